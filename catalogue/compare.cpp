#include "compare.h"

#include "catalogue.h"

#include <QHash>

#include <algorithm>

#include <vector>

namespace {

// Week days of the no-movement line when its field is empty: a read takes
// the empty field as every day.
constexpr char kEveryDay[] = "1234567";
constexpr int kWeekDaysField = 6;
constexpr int kNoMovementPreDurField = 7;

struct Side {
    // Last line per key: the last of repeated lines is what the tracker keeps.
    QHash<QString, DecodedLine> byKey;
    QStringList order;  // keys in the order they first appear
};

// An index as the tracker takes it: a number, so "01" is entry 1. Anything
// else stays as written.
QString indexValue(const QByteArray &raw)
{
    bool digits = !raw.isEmpty() && raw.size() <= 9;
    for (char c : raw)
        digits = digits && c >= '0' && c <= '9';
    return digits ? QString::number(raw.toLongLong()) : QString::fromLatin1(raw);
}

// Lines without a known family are compared as whole lines.
QString identity(const DecodedLine &d)
{
    if (d.key.isEmpty())
        return QStringLiteral("=") + QString::fromLatin1(d.line);
    const FamilyDef *family = FindFamily(d.code);
    if (!family || family->indexField < 0 || family->indexField >= int(d.fields.size()))
        return d.key;
    return d.code + QLatin1Char(',') + indexValue(d.fields[std::size_t(family->indexField)].raw);
}

bool numberIs(const DecodedField &f, qint64 value)
{
    bool ok = false;
    return f.raw.toLongLong(&ok) == value && ok;
}

// Whether a read of the tracker can give this line of a plan back.
bool verifiable(const DecodedLine &d, const QStringList &notRead)
{
    const FamilyDef *family = FindFamily(d.code);
    if (!family || !family->exported || notRead.contains(d.code))
        return false;
    // The export reads server 1 only.
    if (d.code == QLatin1String("B00") && d.fields.size() == 3 && numberIs(d.fields[0], 2))
        return false;
    // A line without its entry's index ("#B23") is no entry a read returns.
    if (family->indexField >= 0 && family->indexField >= int(d.fields.size()))
        return false;
    return true;
}

bool setsAnyOf(const DecodedLine &d, const QStringList &entries)
{
    return std::any_of(entries.begin(), entries.end(), [&](const QString &e) { return LineSetsEntry(d, e); });
}

// notVerifiable (and unread) only for the side a read is compared with.
Side collect(const std::vector<DecodedLine> &lines, QStringList *notVerifiable, const QStringList &notRead,
             QStringList *unread = nullptr, const QStringList &unanswered = {})
{
    Side side;
    for (const DecodedLine &d : lines) {
        if (!d.line.startsWith('#'))
            continue;  // blank lines and the like: nothing is sent
        if (notVerifiable && !verifiable(d, notRead)) {
            *notVerifiable << MaskedLine(d.line);
            continue;
        }
        if (unread && setsAnyOf(d, unanswered)) {
            *unread << LineLabel(d) + QStringLiteral(": ") + MaskedLine(d.line);
            continue;
        }
        const QString id = identity(d);
        if (!side.byKey.contains(id))
            side.order << id;
        side.byKey.insert(id, d);
    }
    return side;
}

// Numbers compare by value ("08" is 8, "52.50" is 52.5); everything else
// byte for byte.
bool sameValue(const DecodedField &a, const DecodedField &b)
{
    if (a.raw == b.raw)
        return true;
    if (a.kind != b.kind)
        return false;
    bool okA = false, okB = false;
    if (a.kind == KindName(FieldKind::Integer) || a.kind == KindName(FieldKind::Flag)
        || a.kind == KindName(FieldKind::Choice)) {
        const qint64 x = a.raw.toLongLong(&okA), y = b.raw.toLongLong(&okB);
        return okA && okB && x == y;
    }
    if (a.kind == KindName(FieldKind::Decimal)) {
        const double x = a.raw.toDouble(&okA), y = b.raw.toDouble(&okB);
        return okA && okB && x == y;
    }
    return false;
}

QString changed(const DecodedField &a, const DecodedField &b)
{
    if (a.kind == QLatin1String("password"))
        return QStringLiteral("*** → *** (changed)");
    return a.shown + QStringLiteral(" → ") + b.shown;
}

// A no-movement line with an empty week-day field, as a read gives it back.
void everyDay(DecodedLine &d)
{
    DecodedField &days = d.fields[kWeekDaysField];
    days.raw = kEveryDay;
    days.shown = QStringLiteral("Mon Tue Wed Thu Fri Sat Sun");
}

// The fields of a and b (same family, same field count) a read of the
// tracker returns; a and b may be adjusted to the form a read gives.
std::vector<bool> readableFields(DecodedLine &a, DecodedLine &b)
{
    std::vector<bool> compared(a.fields.size(), true);
    const bool alarm = a.code == QLatin1String("B36") || a.code == QLatin1String("B35");
    if (alarm && (numberIs(a.fields[0], 0) || numberIs(b.fields[0], 0))) {
        // A switched-off detector reads back with its initial values.
        std::fill(compared.begin() + 1, compared.end(), false);
    } else if (a.code == QLatin1String("B76") && int(a.fields.size()) > kNoMovementPreDurField) {
        const bool emptyA = a.fields[kWeekDaysField].raw.isEmpty(), emptyB = b.fields[kWeekDaysField].raw.isEmpty();
        if (emptyA || emptyB)
            // The read stops at the empty field: the duration after it is
            // not the tracker's.
            compared[kNoMovementPreDurField] = false;
        if (emptyA)
            everyDay(a);
        if (emptyB)
            everyDay(b);
    }
    return compared;
}

void compareLine(DecodedLine a, DecodedLine b, bool asRead, QStringList *out)
{
    const QString label = LineLabel(a);
    if (a.fields.size() != b.fields.size() || a.fields.empty()) {
        if (a.line != b.line)
            *out << QStringLiteral("%1: %2 → %3").arg(label, MaskedLine(a.line), MaskedLine(b.line));
        return;
    }
    const std::vector<bool> compared = asRead ? readableFields(a, b) : std::vector<bool>(a.fields.size(), true);
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (!compared[i] || sameValue(a.fields[i], b.fields[i]))
            continue;
        // A one-value parameter is named once: "SMS Timezone: 8 → -5".
        const QString where = a.fields.size() == 1 ? label : label + QStringLiteral(" · ") + a.fields[i].name;
        *out << where + QStringLiteral(": ") + changed(a.fields[i], b.fields[i]);
    }
}

}  // namespace

CompareResult CompareSettings(const QByteArray &expected, const QByteArray &actual, CompareScope scope,
                              const QString &nameA, const QString &nameB, const QStringList &notRead,
                              const QStringList &unanswered)
{
    CompareResult result;
    const bool asRead = scope != CompareScope::Files;
    const Side a = collect(DecodeFile(expected), asRead ? &result.notVerifiable : nullptr, notRead,
                           asRead ? &result.notRead : nullptr, unanswered);
    Side b = collect(DecodeFile(actual), nullptr, {});
    // Whatever a read gave for an entry that got no answer is no value of
    // the tracker's.
    if (asRead)
        b.order.removeIf([&](const QString &id) { return setsAnyOf(b.byKey[id], unanswered); });
    for (const QString &id : a.order) {
        const DecodedLine &la = a.byKey[id];
        const auto other = b.byKey.constFind(id);
        if (other == b.byKey.constEnd())
            result.differences << QStringLiteral("only in %1: %2: %3").arg(nameA, LineLabel(la), MaskedLine(la.line));
        else
            compareLine(la, *other, asRead, &result.differences);
    }
    for (const QString &id : b.order) {
        if (scope == CompareScope::Plan || a.byKey.contains(id))
            continue;
        const DecodedLine &lb = b.byKey[id];
        result.differences << QStringLiteral("only in %1: %2: %3").arg(nameB, LineLabel(lb), MaskedLine(lb.line));
    }
    result.same = result.differences.isEmpty();
    return result;
}

bool LineSetsEntry(const DecodedLine &d, const QString &entry)
{
    if (d.code.isEmpty())
        return false;
    const QString code = entry.section(QLatin1Char(','), 0, 0);
    if (code != d.code)
        return false;
    const FamilyDef *family = FindFamily(d.code);
    if (!family || family->indexField < 0 || code == entry)
        return true;
    return identity(d) == entry;
}

QStringList ReadBackKeys(const QByteArray &plan)
{
    QStringList keys;
    for (const DecodedLine &d : DecodeFile(plan)) {
        if (!d.line.startsWith('#') || d.key.isEmpty() || !verifiable(d, {}))
            continue;
        const QString id = identity(d);
        if (!keys.contains(id))
            keys << id;
    }
    return keys;
}
