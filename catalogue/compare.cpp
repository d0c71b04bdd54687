#include "compare.h"

#include "catalogue.h"

#include <QHash>

namespace {

struct Side {
    // Last line per key: the last of repeated lines is what the tracker keeps.
    QHash<QString, DecodedLine> byKey;
    QStringList order;  // keys in the order they first appear
};

// Lines without a known family are compared as whole lines.
QString identity(const DecodedLine &d)
{
    return d.key.isEmpty() ? QStringLiteral("=") + QString::fromLatin1(d.line) : d.key;
}

Side collect(const std::vector<DecodedLine> &lines, QStringList *notVerifiable)
{
    Side side;
    for (const DecodedLine &d : lines) {
        if (!d.line.startsWith('#'))
            continue;  // blank lines and the like: nothing is sent
        if (notVerifiable) {
            const FamilyDef *family = FindFamily(d.code);
            if (!family || !family->exported) {
                *notVerifiable << MaskedLine(d.line);
                continue;
            }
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

void compareLine(const DecodedLine &a, const DecodedLine &b, QStringList *out)
{
    const QString label = LineLabel(a);
    if (a.fields.size() != b.fields.size() || a.fields.empty()) {
        if (a.line != b.line)
            *out << QStringLiteral("%1: %2 → %3").arg(label, MaskedLine(a.line), MaskedLine(b.line));
        return;
    }
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (sameValue(a.fields[i], b.fields[i]))
            continue;
        // A one-value parameter is named once: "SMS Timezone: 8 → -5".
        const QString where = a.fields.size() == 1 ? label : label + QStringLiteral(" · ") + a.fields[i].name;
        *out << where + QStringLiteral(": ") + changed(a.fields[i], b.fields[i]);
    }
}

} // namespace

CompareResult CompareSettings(const QByteArray &expected, const QByteArray &actual, CompareScope scope,
                              const QString &nameA, const QString &nameB)
{
    CompareResult result;
    const Side a = collect(DecodeFile(expected), scope == CompareScope::Files ? nullptr : &result.notVerifiable);
    const Side b = collect(DecodeFile(actual), nullptr);
    for (const QString &id : a.order) {
        const DecodedLine &la = a.byKey[id];
        const auto other = b.byKey.constFind(id);
        if (other == b.byKey.constEnd())
            result.differences << QStringLiteral("only in %1: %2: %3").arg(nameA, LineLabel(la), MaskedLine(la.line));
        else
            compareLine(la, *other, &result.differences);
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
