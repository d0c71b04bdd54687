/*
 * Decodes, judges, names and masks the setting lines a tracker takes, working from one constant
 * table of families, forms and fields. A line runs from its code to a family (FindFamily), by its
 * field count to a form (MatchForm), then field by field through JudgeField and ShownValue into a
 * DecodedLine. Problems, warnings and setRefusals stay apart: only problems make JudgeReplayFile
 * ask before sending. DecodeFile does the same for whole files, checking line ends as well. The
 * table is built on first use and never changes, so the pointers handed out into it stay valid.
 */
#include "catalogue.h"

#include "alarmkinds.h"
#include "families.h"
#include "secretfields.h"
#include "setlimits.h"
#include "settingline.h"
#include "textbytes.h"

#include <QRegularExpression>

#include <climits>

namespace {

// ---- building the table ------------------------------------------------------
// Small constructors so that the table below reads as data, one family a row.

QList<QPair<QByteArray, QString>> pairs(const char *list)
{
    // "2=SOS|17=Low Battery" -> value/meaning pairs; "GPRS|SMS#1" -> names.
    QList<QPair<QByteArray, QString>> out;
    // Empty parts are skipped, so an empty list string gives no pairs at all. AlarmChoice relies
    // on this when it starts from "" and appends its own.
    for (const QString &item : QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Only the first equals sign splits an item, so a meaning may hold another one. For
        // "2=SOS", eq is 1, the value is "2" and the meaning is "SOS".
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // An item without an equals sign serves as both value and meaning. A FlagSet uses just the
        // meaning, by position, while a text choice such as "TCP" uses both.
        if (eq < 0)
            out.append({item.toLatin1(), item});
        else
            out.append({item.left(eq).toLatin1(), item.mid(eq + 1)});
    }
    return out;
}

// A whole number with no bound of its own.
FieldDef Int(const char *name, const char *unit = "")
{
    // The limits keep the defaults of FieldDef; Refused and Printed wrap the result to narrow
    // them.
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.kind = FieldKind::Integer;
    f.unit = QString::fromUtf8(unit);
    return f;
}

// The range the Set refuses to go beyond.
FieldDef Refused(FieldDef f, qint64 min, qint64 max)
{
    // JudgeField turns a number outside these limits into a problem and marks it refused, which
    // Decode also lists in setRefusals.
    f.min = min;
    f.max = max;
    return f;
}

// The range a page prints but does not enforce.
FieldDef Printed(FieldDef f, qint64 min, qint64 max)
{
    // JudgeField checks these limits for Integer fields only and merely warns, so a value outside
    // them does not count as a problem. SampleLine respects them too.
    f.pageMin = min;
    f.pageMax = max;
    return f;
}

// A maxLength of 0 means no limit. A longer text gives a warning, not a problem, because the line
// can still be sent.
FieldDef Txt(const char *name, int maxLength, FieldKind kind = FieldKind::Text)
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.kind = kind;
    f.maxLength = maxLength;
    return f;
}

FieldDef Rest(FieldDef f)
{
    // This has an effect only on the last field of a form: MatchForm and Decode look at
    // fields.back(). On an earlier field the line would be split at its commas as usual.
    f.rest = true;
    return f;
}

FieldDef Guess(FieldDef f)
{
    // One such field in a decoded line is enough for Decode to mark the whole line, and LineLabel
    // then adds kGuessedMark.
    f.guessed = true;
    return f;
}

// The order of the choices matters: for a FlagSet the position of a name is the position of its
// digit, and SampleLine takes the first entry of a Choice.
FieldDef Of(const char *name, FieldKind kind, const char *choices = "")
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.kind = kind;
    f.choices = pairs(choices);
    return f;
}

FieldDef Choice(const char *name, const char *choices) { return Of(name, FieldKind::Choice, choices); }
// Values are compared as exact text. Left numeric, JudgeField would reject "TCP" as not a whole
// number before it looked at the list.
FieldDef TextChoice(const char *name, const char *choices)
{
    FieldDef f = Choice(name, choices);
    f.numeric = false;
    return f;
}
// No list of choices is needed, since JudgeField and ShownValue know 0 and 1 themselves.
FieldDef Flag(const char *name) { return Of(name, FieldKind::Flag); }

// The alarm kind an entry of B23 and B26 is for.
FieldDef AlarmChoice()
{
    // The list is filled from kAlarmKinds, so a kind added there is accepted and named here
    // without touching the table.
    FieldDef f = Choice("Alarm", "");
    for (const AlarmKind &k : kAlarmKinds)
        f.choices.append({QByteArray::number(k.code), QString::fromLatin1(k.name)});
    return f;
}

// One of several fields that hold what a page shows as one value.
FieldDef PartOf(FieldDef f, const char *value)
{
    // RefusedValueName prefers this name to the field's own, so a bad latitude is reported as
    // "Lat/Lng", the value the user sees.
    f.valueName = QString::fromUtf8(value);
    return f;
}

// How messages name a value of one entry: %1 the entry, %2 the value.
FamilyDef ValuesNamed(FamilyDef family, const char *pattern)
{
    // RefusedValueName fills the pattern, and only for a family with an index field.
    family.valueLabel = QString::fromUtf8(pattern);
    return family;
}

// Shared by the two forms of B19 that carry a position, as the value name of the split latitude
// and longitude and as the name of the single text field, so messages read the same for both.
const char kLatLng[] = "Lat/Lng";

// Builds one row. indexField is the place of the field that tells the entries of a family apart
// (the SOS number of B31, say); -1 means the family has a single entry. That field also fills the
// %1 in the parameter name.
FamilyDef Fam(const char *code, PageId page, const char *parameter, bool exported, std::vector<FormDef> forms,
              int indexField = -1, bool guessed = false)
{
    FamilyDef s;
    s.code = QString::fromLatin1(code);
    s.page = QString::fromUtf8(PageOf(page).name);
    s.parameter = QString::fromUtf8(parameter);
    s.exported = exported;
    s.indexField = indexField;
    s.forms = std::move(forms);
    s.guessed = guessed;
    // The protocol's secret fields are passwords here: shown as ***.
    const int secret = SecretFieldOf(QByteArrayView(code));
    // Fields from the secret index to the end of each form become passwords, whatever kind the row
    // gave them. With index 2, a form of three fields has its last one changed and a form of two
    // is left as it is. This has to run after the forms are in place.
    if (secret >= 0)
        for (FormDef &form : s.forms)
            for (std::size_t i = std::size_t(secret); i < form.fields.size(); ++i)
                form.fields[i].kind = FieldKind::Password;
    return s;
}

// Rows are matched by code and then by field count, so the order of fields in a form is the order
// on the line. Within a family the first form that fits wins: a form whose last field is Rest also
// takes longer counts, so a longer form has to stand before it to be reached.
std::vector<FamilyDef> buildTable()
{
    using K = FieldKind;
    using namespace SetLimits;
    // Text limits are what a read brings back into the page's buffer (APN
    // texts 49, the SMS password 6, the first two SOS numbers 16, a number
    // 31, an SMS header or a time 19): a longer text is sent but will not
    // verify. Numbers take no range the pages do not print, and only what
    // the Set refuses is refused. Rows mark no passwords: Fam makes the
    // secret fields (secretfields.h) passwords.
    const FieldDef secs[] = {Int("pre-alm Duration", "s"), Int("Alarm Delay", "s"), Int("pre-alm Delay", "s")};
    // Both forms of B35 use this one definition, so the long and the short form cannot drift
    // apart.
    const FieldDef tiltReset =
        Choice("Reset", "0=none|1=Reset-on-Motion|2=Reset-on-Angle|3=Reset-on-Motion + Reset-on-Angle");
    // These are the eight fields the two forms of B76 have in common, in line order. The times
    // stand at places 1, 2, 4 and 5, which warnReadRules names by number: moving them means
    // changing that check too.
    const FieldDef noMovement[] = {
        Int("No Movement #1", "s"),
        Txt("Start Time of \"No Movement #1\"", 19, K::Time),
        Txt("Ending Time of \"No Movement #1\"", 19, K::Time),
        Int("No Movement #2", "s"),
        Txt("Start Time of \"No Movement #2\"", 19, K::Time),
        Txt("Ending Time of \"No Movement #2\"", 19, K::Time),
        Of("Week Days", K::WeekDays),
        Printed(Int("pre-alm Duration", "s"), 6, INT_MAX),
    };
    // What a read of the first two SOS numbers takes (longer: no answer).
    constexpr int kMaxSosRead = ReadLimits::kSosNumber;
    // The braces of a row are the list of forms, then one form, then its fields, with an optional
    // meaning after the fields. A form written with empty fields matches a bare code such as
    // "#B23", which has no comma.
    return {
        // ---- GPRS
        Fam("B02", PageId::Gprs, "GPRS", true, {{{TextChoice("GPRS", "TCP|UDP")}}}),
        Fam("B00", PageId::Gprs, "Server", true,
            {{{Refused(Choice("Server", "0=Close"), kNoServer, kNoServer)}},
             {{Refused(Choice("Server", "1=Server 1|2=Server 2"), kServerMin, kServerMax), Txt("IP", 0),
               Int("Port")}}}),
        Fam("B01", PageId::Gprs, "APN", true,
            {{{Txt("APN", 0), Txt("APN Username", 0), Rest(Txt("APN Password", 0))}}}),
        Fam("B03", PageId::Gprs, "Timing Upload Setting", true,
            {{{Int("Moving Interval", "s"), Int("Stop Interval", "s")}}}),
        Fam("B09", PageId::Gprs, "Tracker ID", false, {{{Txt("Tracker ID", 49)}}}),
        // ---- Main Parameter
        Fam("B14", PageId::MainParameter, "SMS Timezone", true, {{{Refused(Int("SMS Timezone"), kZoneMin, kZoneMax)}}}),
        Fam("B10", PageId::MainParameter, "SMS Password", true, {{{Rest(Txt("SMS Password", 6))}}}),
        Fam("B70", PageId::MainParameter, "Buttons", true,
            {{{Flag("Hang Up by SOS Button"), Flag("Disable Shut Down By PWR Button"),
               Flag("Ring for Long-press SOS/CAL Button")}}}),
        Fam("B71", PageId::MainParameter, "GPS/WiFi Order", true,
            {{{Choice("GPS/WiFi Order",
                      "0=Mode 0: GPS Only|1=Mode 1: GPS-->WiFi|2=Mode 2: WiFi-->GPS|3=Mode 3: Last GPS")}}}),
        Fam("B29", PageId::MainParameter, "Motion Sensor Sensitivity", true,
            {{{Printed(Int("Move/Stop Sensitivity"), 0, 100), Printed(Int("Reset-on-Motion Sensitivity"), 0, 100)}}}),
        // ---- Phone Call
        Fam("B11", PageId::PhoneCall, "SOS Numbers", true,
            {{{Txt("SOS #1", kMaxSosRead, K::Phone), Txt("SOS #2", kMaxSosRead, K::Phone),
               Txt("SOS #3", 0, K::Phone)}}}),
        Fam("B31", PageId::PhoneCall, "SOS #%1", true,
            {{{Refused(Int("SOS Number"), kSosIndexMin, kSosIndexMax), Flag("Tow-way Answer"), Flag("Monitor Answer"),
               Flag("Position SMS")}}},
            0),
        // The read takes the number up to white space, commas included.
        Fam("B75", PageId::PhoneCall, "Favorite Contact", true, {{{Rest(Txt("Favorite Contact", 0, K::Phone))}}}),
        Fam("B73", PageId::PhoneCall, "SOS Dial Interval (Voicemail)", true,
            {{{Int("SOS Dial Interval (Voicemail)", "s")}}}),
        Fam("B74", PageId::PhoneCall, "Auto Answer Incomming Call", true, {{{Flag("Auto Answer Incomming Call")}}}),
        Fam("B72", PageId::PhoneCall, "Incoming Call Reminder Type", true,
            {{{Choice("Incoming Call Reminder Type", "0=No Reminder|1=Ring|2=Vibration|3=Ring + Vibration"),
               Flag("All Number Can Call in")}}}),
        Fam("B32", PageId::PhoneCall, "Self-define Volume", true,
            {{{Int("Speaker", "%"), Int("Microphone", "%"), Flag("Fixed Use of self-define Volume")}}}),
        // ---- Fall Detection
        // The alarms' short forms lack the pre-alarm delay: a read takes them.
        Fam("B36", PageId::FallDetection, "Fall Down Setting", true,
            {{{Flag("Enable"), secs[0], secs[1], Flag("Reset-on-Motion"), Int("Accl Level"), secs[2]}},
             {{Flag("Enable"), secs[0], secs[1], Flag("Reset-on-Motion"), Int("Accl Level")}}}),
        Fam("B35", PageId::FallDetection, "Tilt Setting", true,
            {{{Flag("Enable"), Int("Angle Change"), secs[0], secs[1], tiltReset, Int("Reset-on-Angle"), secs[2]}},
             {{Flag("Enable"), Int("Angle Change"), secs[0], secs[1], tiltReset, Int("Reset-on-Angle")}}}),
        Fam("B76", PageId::FallDetection, "No Movement Setting", true,
            {{{noMovement[0], noMovement[1], noMovement[2], noMovement[3], noMovement[4], noMovement[5], noMovement[6],
               noMovement[7], secs[2]}},
             {{noMovement[0], noMovement[1], noMovement[2], noMovement[3], noMovement[4], noMovement[5], noMovement[6],
               noMovement[7]}}}),
        // ---- SMS Header: the short forms are sent as they stand; what the
        // tracker makes of them is not known.
        ValuesNamed(Fam("B26", PageId::SmsHeader, "%1", true,
                        {{{}}, {{AlarmChoice()}}, {{AlarmChoice(), Rest(Txt("SMS Header", 0))}}}, 0),
                    "%2 for \"%1\""),
        // ---- Geo Fence: the read takes the lat/lng text to the line end.
        Fam("B19", PageId::GeoFence, "Geo #%1", true,
            {{{Printed(Int("Fence"), 1, 4)}, QStringLiteral("off")},
             {{Printed(Int("Fence"), 1, 4), Choice("Alarm", "1=Exit Fence|2=Enter Fence|3=Enter Fence + Exit Fence"),
               Printed(Int("Radius", "m"), 50, INT_MAX), PartOf(Of("Latitude", K::Decimal), kLatLng),
               Rest(PartOf(Of("Longitude", K::Decimal), kLatLng))}},
             {{Printed(Int("Fence"), 1, 4), Choice("Alarm", "1=Exit Fence|2=Enter Fence|3=Enter Fence + Exit Fence"),
               Printed(Int("Radius", "m"), 50, INT_MAX), Txt(kLatLng, 0)}}},
            0),
        // ---- Alarm Action
        Fam("B23", PageId::AlarmAction, "%1", true,
            {{{}},
             {{AlarmChoice()}},
             // The short form with the first group only: a read takes it.
             {{AlarmChoice(), Of("GPRS and SOS #1", K::FlagSet, "GPRS|SMS#1|Two-way#1|M#1")}},
             {{AlarmChoice(), Of("GPRS and SOS #1", K::FlagSet, "GPRS|SMS#1|Two-way#1|M#1"),
               Of("SOS #2", K::FlagSet, "SMS#2|Two-way#2|M#2"), Of("SOS #3", K::FlagSet, "SMS#3|Two-way#3|M#3")}}},
            0),
        // ---- System Info: actions, not settings an export writes
        Fam("B17", PageId::SystemInfo, "Blind Data", false,
            {{{Choice("Clear", "0=nothing|1=GPRS Blind|2=SMS Blind|3=GPRS Blind + SMS Blind")}}}),
        Fam("B91", PageId::SystemInfo, "Factory Default", false, {{{}, QStringLiteral("reset to factory defaults")}}),
        // ---- Families no page shows. Fields the protocol names keep their
        // names; the others are named by the words of their trace texts and
        // marked as guesses. Only what their Set refuses is refused.
        Fam("B04", PageId::Further, "RoamGTI", false, {{{Guess(Int("RoamGTI"))}}}, -1, true),
        Fam("B05", PageId::Further, "DST", false, {{{Guess(Int("DST"))}}}, -1, true),
        Fam("B06", PageId::Further, "MLA", false, {{{Guess(Int("MLA 1")), Guess(Int("MLA 2"))}}}, -1, true),
        Fam("B07", PageId::Further, "Cog", false, {{{Guess(Refused(Int("Cog"), INT_MIN, kCogMax))}}}, -1, true),
        Fam("B08", PageId::Further, "SPD", false, {{{Guess(Int("SPD")), Guess(Flag("buz"))}}}, -1, true),
        Fam("B15", PageId::Further, "SLP", false,
            {{{Guess(Refused(Int("SLP 1"), INT_MIN, kSlpFirstMax)), Guess(Int("SLP 2"))}}}, -1, true),
        Fam("B16", PageId::Further, "SOD", false, {{{Guess(Int("SOD 1")), Guess(Int("SOD 2"))}}}, -1, true),
        Fam("B18", PageId::Further, "InputMode %1", false, {{{Int("Input"), Int("Mode")}}}, 0, true),
        Fam("B21", PageId::Further, "FDA", false, {{{Guess(Int("FDA 1")), Guess(Int("FDA 2"))}}}, -1, true),
        Fam("B22", PageId::Further, "ParkingTime", false, {{{Guess(Int("ParkingTime"))}}}, -1, true),
        Fam("B24", PageId::Further, "AN %1", false,
            {{{Refused(Int("Entry"), kAnEntryMin, kAnEntryMax), Rest(Guess(Txt("AN Text", 0)))}}}, 0, true),
        Fam("B27", PageId::Further, "HDA", false, {{{Int("Speed"), Int("Check Timer")}}}, -1, true),
        Fam("B28", PageId::Further, "HDB", false, {{{Int("Speed"), Int("Check Timer")}}}, -1, true),
        Fam("B33", PageId::Further, "IdlingTime", false, {{{Guess(Int("IdlingTime"))}}}, -1, true),
        Fam("B94", PageId::Further, "LEDCtrl", false, {{{Guess(Flag("LEDCtrl"))}}}, -1, true),
        Fam("F01", PageId::Further, "BuzCtrl", false,
            {{{Choice("Enable", "0=off")}},
             {{Choice("Enable", "1=on"), Int("ACC On Timer"), Int("ACC Off Timer"),
               Choice("Internal Buzzer", "0=on|1=off")}}},
            -1, true),
        Fam("F02", PageId::Further, "LicenseType", false, {{{Rest(Txt("Licence Type Codes", 0))}}}, -1, true),
    };
}

// ---- reading values ---------------------------------------------------------------

// A placeholder, or the escape "$${" (captures nothing).
const QRegularExpression &placeholderPattern()
{
    // The escape has to be matched as well: without it "$${a}" would be found as the placeholder
    // "${a}" from its second dollar on. Only the second alternative fills capture 1, which is how
    // HasPlaceholder tells the two apart.
    static const QRegularExpression re(QStringLiteral("\\$\\$\\{|\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    return re;
}

// At most 12 bytes are taken, which is enough for "-2147483648" (11) and too few to overflow the
// 64-bit conversion. The value may be written even when the result is false, so callers use it
// only on true.
bool parseInt(const QByteArray &raw, qint64 *value)
{
    // What %d takes into an int: an optional sign and digits ("+8" is 8).
    if (raw.isEmpty() || raw.size() > 12)
        return false;
    // The sign is stepped over so that the digit check sees digits alone.
    int i = (raw[0] == '-' || raw[0] == '+') ? 1 : 0;
    // A lone sign has no digits and is no number.
    if (i == raw.size())
        return false;
    // Checked by hand because a blank or any other stray byte has to fail.
    for (; i < raw.size(); ++i)
        if (raw[i] < '0' || raw[i] > '9')
            return false;
    bool ok = false;
    *value = raw.toLongLong(&ok);
    // The text has to fit a 32-bit int: "2147483648" is converted without trouble and still
    // rejected here.
    return ok && *value >= INT_MIN && *value <= INT_MAX;
}

// Takes an optional sign, one to nine digits and an optional fraction of up to twenty. "22.5" and
// "-7" pass, ".5" and "5." do not.
bool parseDecimal(const QByteArray &raw, double *value)
{
    static const QRegularExpression re(QStringLiteral("^[-+]?[0-9]{1,9}(\\.[0-9]{1,20})?$"));
    if (!re.match(QString::fromLatin1(raw)).hasMatch())
        return false;
    bool ok = false;
    *value = raw.toDouble(&ok);
    return ok;
}

QString rangeText(qint64 min, qint64 max)
{
    // A limit at the edge of int stands for no limit on that side, so 50 to INT_MAX reads "at
    // least 50" instead of showing a huge number.
    if (max >= INT_MAX)
        return QStringLiteral("at least %1").arg(min);
    if (min <= INT_MIN)
        return QStringLiteral("at most %1").arg(max);
    return QStringLiteral("%1..%2").arg(min).arg(max);
}

// Gives the raw values, not their meanings, since a warning has to show what could be written on
// the line: "0/1/2/3".
QString choiceList(const FieldDef &f)
{
    QStringList values;
    for (const auto &c : f.choices)
        values << QString::fromLatin1(c.first);
    return values.join(QLatin1Char('/'));
}

// With isNumber false only an exact match of the bytes counts; number is then ignored.
bool inChoices(const FieldDef &f, const QByteArray &raw, qint64 number, bool isNumber)
{
    for (const auto &c : f.choices) {
        if (c.first == raw)
            return true;
        qint64 v = 0;
        // A number chosen by value: "+2" and "02" are 2.
        if (isNumber && parseInt(c.first, &v) && v == number)
            return true;
    }
    return false;
}

// Monday is at index 0, so a day digit c is looked up as c - '1'. The order has to stay as it is.
const QStringList kDayNames = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                               QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                               QStringLiteral("Sun")};

}  // namespace

// Returns the first form that fits the count, or null. The pointer leads into the family given and
// lives as long as it does. For B01, with three fields and the last one Rest, the counts 3, 4 and
// 5 fit and 2 does not.
const FormDef *MatchForm(const FamilyDef &family, int count)
{
    for (const FormDef &form : family.forms) {
        const int n = int(form.fields.size());
        // The n > 0 test comes first because back() on a form without fields is undefined.
        const bool rest = n > 0 && form.fields.back().rest;
        if (count == n || (rest && count > n))
            return &form;
    }
    return nullptr;
}

namespace {

// Lists the sizes of the forms for the message on a wrong count, "0 or 1 or 3" for B26. A Rest
// field is not mentioned, so a family may take more than the number shown.
QString countsText(const FamilyDef &family)
{
    QStringList counts;
    for (const FormDef &form : family.forms)
        counts << QString::number(form.fields.size());
    return counts.join(QStringLiteral(" or "));
}

// Reads the shown text of the index field, so Decode has to fill line.fields first. For B31 with
// index 2, "SOS #%1" becomes "SOS #2".
QString parameterName(const FamilyDef &family, const DecodedLine &line)
{
    if (!family.parameter.contains(QLatin1String("%1")))
        return family.parameter;
    if (family.indexField >= 0 && family.indexField < int(line.fields.size()))
        return QString(family.parameter)
            .replace(QLatin1String("%1"), line.fields[std::size_t(family.indexField)].shown);
    // A short form without its index ("#B23"): what it does is not known,
    // so it is named by the line as sent.
    return QString::fromLatin1(line.line);
}

// Takes off one complete CR LF and nothing else. A lone CR or LF stays in the line, so
// CheckSettingLine is handed it.
QByteArray stripLineEnd(const QByteArray &line)
{
    if (line.endsWith("\r\n"))
        return line.left(line.size() - 2);
    return line;
}

}  // namespace

// ---- the table ----------------------------------------------------------------------

const std::vector<FamilyDef> &Families()
{
    // Built at the first call; the language makes this initialisation happen once even with
    // several threads. Nothing alters the table later, which keeps the pointers from FindFamily
    // and MatchForm valid.
    static const std::vector<FamilyDef> table = buildTable();
    return table;
}

// The code has to match exactly, case included: "b03" is not found. Returns null for an unknown
// code.
const FamilyDef *FindFamily(const QString &code)
{
    for (const FamilyDef &f : Families())
        if (f.code == code)
            return &f;
    return nullptr;
}

QString KindName(FieldKind kind)
{
    // There is no default case, so a compiler can point out a new FieldKind that is not named
    // here.
    switch (kind) {
    case FieldKind::Integer: return QStringLiteral("integer");
    case FieldKind::Decimal: return QStringLiteral("decimal");
    case FieldKind::Text: return QStringLiteral("text");
    case FieldKind::Password: return QStringLiteral("password");
    case FieldKind::Phone: return QStringLiteral("phone number");
    case FieldKind::Flag: return QStringLiteral("flag");
    case FieldKind::FlagSet: return QStringLiteral("flag set");
    case FieldKind::WeekDays: return QStringLiteral("week days");
    case FieldKind::Time: return QStringLiteral("time");
    case FieldKind::Choice: return QStringLiteral("choice");
    }
    return {};
}

// True only for a real placeholder such as "${name}". A text with nothing but escapes, like
// "$${name}", gives false.
bool HasPlaceholder(const QByteArray &text)
{
    // A quick way out for ordinary values, which spares them the regular expression.
    if (!text.contains("${"))
        return false;
    auto it = placeholderPattern().globalMatch(QString::fromLatin1(text));
    while (it.hasNext())
        if (it.next().hasCaptured(1))
            return true;
    return false;
}

// Puts a dollar before each "${", so that the text is taken literally: "a${b}" becomes "a$${b}".
QByteArray EscapeDollarBrace(const QByteArray &text)
{
    QByteArray out = text;
    return out.replace("${", "$${");
}

// The reverse of EscapeDollarBrace. Even a text that held "$${" comes back: escaped it is "$$${",
// and this turns it into "$${" again.
QByteArray UnescapeDollarBrace(const QByteArray &text)
{
    QByteArray out = text;
    return out.replace("$${", "${");
}

// Sorts a raw value into one of four results: nothing to say, a warning (it can be sent but is
// doubtful), a problem, or a problem that is also refused. Only the Integer, Flag and Choice kinds
// can give a problem; the other kinds warn at most.
FieldVerdict JudgeField(const FieldDef &f, const QByteArray &raw)
{
    FieldVerdict v;
    // The final value is not known yet, so a template passes without remark and has to be judged
    // again once it is filled in.
    if (HasPlaceholder(raw))
        return v;
    const QString shownRaw = QString::fromLatin1(raw);
    // Shared by Text, Password, Phone and Time. The length counts bytes, and a maxLength of 0
    // turns the check off.
    auto tooLong = [&] {
        if (f.maxLength > 0 && raw.size() > f.maxLength)
            v.warning =
                QStringLiteral("text longer than %1 characters: a read brings back only %1, so it will not verify")
                    .arg(f.maxLength);
    };
    switch (f.kind) {
    case FieldKind::Integer:
    case FieldKind::Flag:
    case FieldKind::Choice: {
        qint64 n = 0;
        const bool number = parseInt(raw, &n);
        // Has to come before the whole-number test, which a value like "TCP" would fail.
        if (f.kind == FieldKind::Choice && !f.numeric) {
            if (!inChoices(f, raw, 0, false))
                v.warning = QStringLiteral("\"%1\" not in list %2").arg(shownRaw, choiceList(f));
            return v;
        }
        if (!number) {
            v.problem = QStringLiteral("\"%1\" is not a whole number").arg(shownRaw);
            return v;
        }
        // A number outside min and max gets both a problem and the refused mark. Returning here
        // keeps a second remark about the page's range or the list from being added.
        if (n < f.min || n > f.max) {
            v.problem = QStringLiteral("%1 out of range %2").arg(n).arg(rangeText(f.min, f.max));
            v.refused = true;
            return v;
        }
        // The checks from here on only warn. A Flag of 2 gives "2 not in list 0/1", and ShownValue
        // then shows the 2 as it stands.
        if (f.kind == FieldKind::Integer && (n < f.pageMin || n > f.pageMax))
            v.warning = QStringLiteral("%1 outside the page's range %2").arg(n).arg(rangeText(f.pageMin, f.pageMax));
        else if (f.kind == FieldKind::Flag && n != 0 && n != 1)
            v.warning = QStringLiteral("%1 not in list 0/1").arg(n);
        else if (f.kind == FieldKind::Choice && !inChoices(f, raw, n, true))
            v.warning = QStringLiteral("%1 not in list %2").arg(n).arg(choiceList(f));
        return v;
    }
    case FieldKind::Decimal: {
        // A text to the read (a lat/lng), compared by value where it is one.
        double d = 0;
        // The number itself is not used; only whether the text is one matters.
        if (!parseDecimal(raw, &d))
            v.warning = QStringLiteral("\"%1\" is not a number").arg(shownRaw);
        return v;
    }
    case FieldKind::Text:
    case FieldKind::Password: tooLong(); return v;
    case FieldKind::Phone: {
        // An empty text and a lone plus also match, so clearing a phone number gives no warning.
        static const QRegularExpression re(QStringLiteral("^\\+?[0-9]*$"));
        if (!re.match(shownRaw).hasMatch())
            v.warning = QStringLiteral("\"%1\" is not a phone number (+ and digits)").arg(shownRaw);
        else
            tooLong();
        return v;
    }
    case FieldKind::FlagSet: {
        // One digit is wanted for each choice. ShownValue uses a digit's place as index into the
        // choices and relies on a warning whenever the lengths differ.
        bool digits = raw.size() == f.choices.size();
        for (char c : raw)
            digits = digits && (c == '0' || c == '1');
        if (!digits)
            v.warning = QStringLiteral("\"%1\" is not %2 digits 0 or 1").arg(shownRaw).arg(f.choices.size());
        return v;
    }
    case FieldKind::WeekDays: {
        // Each digit has to be greater than the one before, which also rules out a day given
        // twice. "135" passes; "31" fails at its second digit because 1 is not above 3. An empty
        // value, no day at all, passes.
        char last = '0';
        for (char c : raw) {
            if (c < '1' || c > '7' || c <= last) {
                v.warning = QStringLiteral("\"%1\" is not ascending day digits 1 (Monday) to 7 (Sunday)").arg(shownRaw);
                break;
            }
            last = c;
        }
        return v;
    }
    case FieldKind::Time: {
        // Two patterns give two messages: "7h30" is not made of digits and colons, while "24:00"
        // is but names no time of day. An empty time passes here; warnReadRules looks at it for
        // B76.
        static const QRegularExpression form(QStringLiteral("^[0-9:]*$"));
        static const QRegularExpression time(QStringLiteral("^([01]?[0-9]|2[0-3]):[0-5][0-9]$"));
        if (!form.match(shownRaw).hasMatch())
            v.warning = QStringLiteral("\"%1\" is not a time (digits and colons)").arg(shownRaw);
        else if (!raw.isEmpty() && !time.match(shownRaw).hasMatch())
            v.warning = QStringLiteral("\"%1\" is not a time 00:00..23:59").arg(shownRaw);
        else
            tooLong();
        return v;
    }
    }
    return v;
}

QString CheckField(const FieldDef &f, const QByteArray &raw) { return JudgeField(f, raw).problem; }

// Turns a raw value into display text. A value that cannot be interpreted is shown as it was
// written, so the reader sees what is really on the line.
QString ShownValue(const FieldDef &f, const QByteArray &raw)
{
    // Comes before everything else, so a password that is too long or holds a placeholder is
    // hidden as well.
    if (f.kind == FieldKind::Password)
        return QStringLiteral("***");
    const FieldVerdict verdict = JudgeField(f, raw);
    // Past this point an Integer, a Flag and a numeric Choice are known to have parsed, so n is
    // good for them.
    if (HasPlaceholder(raw) || !verdict.problem.isEmpty())
        return QString::fromLatin1(raw);
    qint64 n = 0;
    const bool number = parseInt(raw, &n);
    switch (f.kind) {
    case FieldKind::Integer:
        // "+8" reads as 8 and shows so.
        return (f.unit.isEmpty() ? QString::number(n) : QString::number(n) + QLatin1Char(' ') + f.unit);
    case FieldKind::Flag:
        return n == 1 ? QStringLiteral("on") : n == 0 ? QStringLiteral("off") : QString::fromLatin1(raw);
    case FieldKind::FlagSet: {
        // A warning means a wrong length or a foreign character; the loop below would then index
        // outside the choices or give a wrong list.
        if (!verdict.warning.isEmpty())
            return QString::fromLatin1(raw);
        // With the choices "GPRS|SMS#1|Two-way#1|M#1", "1010" is shown as "GPRS+Two-way#1" and
        // "0000" as "none".
        QStringList on;
        for (int i = 0; i < raw.size(); ++i)
            if (raw[i] == '1')
                on << f.choices[i].second;
        return on.isEmpty() ? QStringLiteral("none") : on.join(QLatin1Char('+'));
    }
    case FieldKind::WeekDays: {
        // Without a warning the digits lie between 1 and 7, which keeps the index into kDayNames
        // within its seven names. "135" becomes "Mon Wed Fri".
        if (!verdict.warning.isEmpty())
            return QString::fromLatin1(raw);
        QStringList days;
        for (char c : raw)
            days << kDayNames[c - '1'];
        return days.isEmpty() ? QStringLiteral("no day") : days.join(QLatin1Char(' '));
    }
    case FieldKind::Choice:
        // A numeric choice also matches by value, so "02" gets the meaning of "2". A value that is
        // not in the list falls through and is shown raw.
        for (const auto &c : f.choices) {
            qint64 v = 0;
            if (c.first == raw || (f.numeric && number && parseInt(c.first, &v) && v == n))
                return c.second;
        }
        break;
    case FieldKind::Text:
    case FieldKind::Phone: return raw.isEmpty() ? QStringLiteral("(empty)") : QString::fromLatin1(raw);
    default: break;
    }
    return QString::fromLatin1(raw);
}

// Joins the parts and nothing more: no line end is added, and a comma inside a field is not
// escaped, so it reads as a separator when decoded. Without fields the result is the bare code, as
// in "#B91".
QByteArray ComposeLine(const QString &code, const QList<QByteArray> &fields)
{
    QByteArray line = '#' + code.toLatin1();
    for (const QByteArray &f : fields)
        line += ',' + f;
    return line;
}

// Makes a line to start from, using the longest form and a plain value for each field. Texts,
// phone numbers, passwords and week days are left empty.
QByteArray SampleLine(const FamilyDef &family)
{
    const FormDef *longest = nullptr;
    // The strict comparison keeps the first of several forms of equal length.
    for (const FormDef &form : family.forms)
        if (!longest || form.fields.size() > longest->fields.size())
            longest = &form;
    QList<QByteArray> raws;
    if (longest) {
        for (const FieldDef &f : longest->fields) {
            switch (f.kind) {
            case FieldKind::Integer:
            case FieldKind::Decimal: {
                // Takes the overlap of the refused and the printed range, then the value in it
                // nearest to 0. A radius printed as 50 and up gives 50; a range that includes 0
                // gives 0.
                const qint64 lo = std::max(f.min, f.pageMin), hi = std::min(f.max, f.pageMax);
                raws << QByteArray::number(std::max<qint64>(lo, std::min<qint64>(0, hi)));
                break;
            }
            case FieldKind::Flag: raws << "0"; break;
            case FieldKind::FlagSet: raws << QByteArray(f.choices.size(), '0'); break;
            case FieldKind::Time: raws << "00:00"; break;
            case FieldKind::Choice: raws << (f.choices.isEmpty() ? QByteArray() : f.choices.first().first); break;
            default: raws << QByteArray(); break;
            }
        }
    }
    return ComposeLine(family.code, raws);
}

// ---- decoding -------------------------------------------------------------------------

namespace {
// Values a line sets that a read of the tracker does not bring back as
// written: the tracker takes the line, but a verify cannot find it.
void warnReadRules(DecodedLine &d)
{
    // Works on a filled DecodedLine and goes by the code, so Decode calls it after code and fields
    // are set. The conditions form one chain: a line gets the warning of its own code, and at most
    // one.
    const int n = int(d.fields.size());
    for (const DecodedField &f : d.fields)
        if (f.placeholder)
            return;  // judged once its values are in
    // A place beyond the last field reads as empty, which spares the checks below a bounds test.
    auto raw = [&](int i) { return i < n ? d.fields[std::size_t(i)].raw : QByteArray(); };
    auto warn = [&](int i, const char *why) {
        d.warnings << QStringLiteral("%1: %2").arg(d.fields[std::size_t(i)].name, QLatin1String(why));
    };
    const char *stopsAtBlank = "holds a blank: a read stops at it, so it will not verify";
    if (d.code == QLatin1String("B10") && n == 1 && raw(0).contains(' ')) {
        warn(0, stopsAtBlank);
    } else if (d.code == QLatin1String("B01") && n == 3) {
        // The read takes the fields up to the first empty one.
        const int empty = raw(0).isEmpty() ? 0 : raw(1).isEmpty() ? 1 : -1;
        // Finds the first filled field behind the empty one, since that is what a read would lose.
        // "internet,,pw" has empty 1 and lost 2; ",user,pw" has empty 0 and lost 1; "internet,,"
        // loses nothing and gets no warning.
        const int lost = empty < 0 ? -1 : !raw(empty + 1).isEmpty() ? empty + 1 : !raw(2).isEmpty() ? 2 : -1;
        if (lost >= 0)
            warn(lost, empty == 0 ? "follows an empty APN: a read stops there, so it will not verify"
                                  : "follows an empty APN Username: a read stops there, so it will not verify");
        else if (raw(2).contains(' '))
            warn(2, stopsAtBlank);
    } else if (d.code == QLatin1String("B76") && n >= 6) {
        // The places of the four times in B76, as laid out in noMovement.
        for (int i : {1, 2, 4, 5})
            if (raw(i).isEmpty()) {
                warn(i, "empty: a read stops at it, so the rest of the line will not verify");
                // One warning is enough: the first empty time already ends the read, so later ones
                // add nothing.
                break;
            }
    } else if (d.code == QLatin1String("B00") && n == 3 && raw(1).size() <= 1) {
        warn(1, "one character or none: the tracker takes it as no server, so it will not verify");
    }
}
}  // namespace

// Takes a line with or without its CR LF and always returns a result; faults are collected in it,
// not thrown. Some paths return early, so code, page and fields may be empty and callers have to
// allow for that.
DecodedLine Decode(const QByteArray &input)
{
    DecodedLine d;
    d.line = stripLineEnd(input);
    const LineFault fault = CheckSettingLine(d.line, false);
    // A template may grow or shrink when its placeholders are filled in:
    // its length is checked once rendered.
    if (fault != LineFault::None && !(fault == LineFault::TooLong && HasPlaceholder(d.line))) {
        d.problems << LineFaultText(fault);
        // Tells a fault of the line as a whole from a problem with its code, its field count or a
        // value, which are added without this mark.
        d.lineRules = true;
    }
    // Only these two faults leave no code to look up. After any other the decoding goes on, so the
    // user sees the fields as well as the fault.
    if (fault == LineFault::Empty || fault == LineFault::NoHash)
        return d;

    // For "#B03,60,300" the comma is at 4 and mid(1, 3) gives "B03". Without a comma, -1 takes the
    // rest of the line as the code.
    const qsizetype comma = d.line.indexOf(',');
    const QByteArray code = d.line.mid(1, comma < 0 ? -1 : comma - 1);
    const FamilyDef *family = FindFamily(QString::fromLatin1(code));
    // d.code stays empty on this path, so LineLabel shows the line itself.
    if (!family && code == "C04") {
        // The tool's own read request: the tracker answers it, nothing is set.
        d.warnings << QStringLiteral("a read request, sends nothing useful");
        return d;
    }
    if (!family) {
        d.problems << QStringLiteral("unknown code %1").arg(QString::fromLatin1(code));
        return d;
    }
    // Set before the field count is checked, so that a line with a wrong count still has its page
    // and family.
    d.code = family->code;
    d.page = family->page;
    d.key = family->code;

    // Without a comma the list stays empty, but a comma with nothing behind it gives one empty
    // field: "#B23" has no fields, "#B23," has one. The two match different forms.
    QList<QByteArray> raws;
    if (comma >= 0)
        raws = d.line.mid(comma + 1).split(',');
    const FormDef *form = MatchForm(*family, int(raws.size()));
    if (!form) {
        // No fields have been filled yet, so a family with %1 in its name is named by the whole
        // line here.
        d.parameter = parameterName(*family, d);
        d.problems << QStringLiteral("wrong field count %1, %2 takes %3")
                          .arg(raws.size())
                          .arg(family->code, countsText(*family));
        return d;
    }
    const int n = int(form->fields.size());
    // For B01 with "a,b,c,d" there are four pieces and n is 3: the first two stay, and "c,d" is
    // joined again as the third. Afterwards raws has exactly n entries, which the loop below
    // depends on.
    if (n > 0 && form->fields.back().rest && raws.size() > n) {
        // The last field runs to the line end, commas included.
        QList<QByteArray> joined = raws.mid(0, n - 1);
        joined << raws.mid(n - 1).join(',');
        raws = joined;
    }
    for (int i = 0; i < n; ++i) {
        const FieldDef &def = form->fields[std::size_t(i)];
        DecodedField f;
        f.name = def.name;
        f.kind = KindName(def.kind);
        f.raw = raws[i];
        f.placeholder = HasPlaceholder(f.raw);
        f.shown = ShownValue(def, f.raw);
        f.guessed = def.guessed;
        // The mark for the line comes from its fields, not from the guessed flag of the family.
        d.guessed = d.guessed || def.guessed;
        const FieldVerdict verdict = JudgeField(def, f.raw);
        if (!verdict.problem.isEmpty())
            d.problems << QStringLiteral("%1: %2").arg(def.name, verdict.problem);
        // A refused value is listed twice on purpose: among the problems, and here so that callers
        // can pick out what the Set will not take.
        if (verdict.refused)
            d.setRefusals << QStringLiteral("%1: %2").arg(def.name, verdict.problem);
        if (!verdict.warning.isEmpty())
            d.warnings << QStringLiteral("%1: %2").arg(def.name, verdict.warning);
        d.fields.push_back(f);
    }
    // From here to the end the finished fields are needed: the byte warnings, the name with its
    // index and the read rules all look at d.fields.
    d.warnings << TextByteWarnings(d);
    d.parameter = parameterName(*family, d);
    d.meaning = form->meaning;
    warnReadRules(d);
    // The key tells entries of one family apart, "B19,2" against "B19,3"; other families keep the
    // bare code. It uses the raw text of the index, not its shown form.
    if (family->indexField >= 0 && family->indexField < n)
        d.key += QLatin1Char(',') + QString::fromLatin1(raws[family->indexField]);
    return d;
}

// piece is what stands between two line feeds, with its CR still on it. hasLineFeed tells whether
// a line feed followed, which the piece alone cannot show.
DecodedLine DecodeFileLine(const QByteArray &piece, bool hasLineFeed)
{
    DecodedLine d;
    if (piece.isEmpty() && hasLineFeed) {
        d.problems << QStringLiteral("line feed without CR: the replay stops here");
    } else if (piece == "\r" && hasLineFeed) {
        d.warnings << QStringLiteral("blank line: the replay skips it");
    } else {
        // The line feed lost in splitting is put back so that Decode takes off the complete line
        // end. Without it the CR would stay in the line and be judged as part of it.
        d = Decode(piece.endsWith('\r') && hasLineFeed ? piece + '\n' : piece);
        if (!hasLineFeed)
            d.problems << QStringLiteral("no line end: the replay does not send it");
        else if (!piece.endsWith('\r') && d.problems.isEmpty())
            d.problems << QStringLiteral("line ends without CR");
    }
    return d;
}

// Gives one entry for each line, blank and faulty ones included, so index i is always line i + 1
// of the file. Either list pointer may be null; a list given is replaced, not added to.
std::vector<DecodedLine> DecodeFile(const QByteArray &bytes, QStringList *fileProblems, QStringList *fileWarnings)
{
    std::vector<DecodedLine> lines;
    QStringList problems, warnings;
    QList<QByteArray> pieces = bytes.split('\n');
    // Splitting leaves an empty last piece when the file ends in a line feed. "a\r\nb" gives "a\r"
    // and "b" and is unterminated; "a\r\n" gives "a\r" and an empty piece, which is dropped. An
    // empty file ends up with no lines.
    const bool unterminated = !pieces.isEmpty() && !pieces.last().isEmpty();
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();  // what follows the last line end
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Only the last piece can lack its line feed.
        const bool hasLf = !(i == pieces.size() - 1 && unterminated);
        DecodedLine d = DecodeFileLine(pieces[i], hasLf);
        for (const QString &p : d.problems)
            problems << QStringLiteral("line %1: %2").arg(i + 1).arg(p);
        for (const QString &w : d.warnings)
            warnings << QStringLiteral("line %1: %2").arg(i + 1).arg(w);
        lines.push_back(std::move(d));
    }
    if (fileProblems)
        *fileProblems = problems;
    if (fileWarnings)
        *fileWarnings = warnings;
    return lines;
}

// For showing a line without its secret. It works on the bytes through SecretOffset and needs no
// decoding, so a line that Decode finds faulty can be masked too.
QString MaskedLine(const QByteArray &input)
{
    const QByteArray line = stripLineEnd(input);
    // The secret to the line end, an empty one too, becomes ***.
    const qsizetype secret = SecretOffset(line);
    if (secret < 0)
        return QString::fromLatin1(line);
    return QString::fromLatin1(line.left(secret) + "***");
}

namespace {
// A value a user types or a tracker sends as text; numbers, flags and
// choices by number are formed by the Format itself and break no line.
bool isText(const FieldDef &f)
{
    // Decides which fields RefusedValueName looks at. A kind not listed counts as text, so a new
    // one is checked unless it is excluded here.
    switch (f.kind) {
    case FieldKind::Integer:
    case FieldKind::Flag:
    case FieldKind::FlagSet: return false;
    case FieldKind::Choice: return !f.numeric;
    default: return true;
    }
}
}  // namespace

// Finds which value of a line to name when the line cannot be sent: the first text value that
// IsLineSafeText rejects, or else the first text value. Empty when the line has no hash, a code
// not in the table or no text value.
QString RefusedValueName(const QByteArray &input)
{
    const QByteArray line = stripLineEnd(input);
    if (!line.startsWith('#'))
        return {};
    // Splitting always gives at least one piece, so takeFirst has something to take; what remains
    // are the field values.
    QList<QByteArray> values = line.mid(1).split(',');
    const FamilyDef *family = FindFamily(QString::fromLatin1(values.takeFirst()));
    if (!family)
        return {};
    // A text holding commas may leave no form that fits: the fields are then
    // taken by their places in the longest form.
    const FormDef *form = MatchForm(*family, int(values.size()));
    // For "#B09,a,b" there are two values, but the only form has one field. That form is used all
    // the same, and the result is "Tracker ID".
    if (!form)
        for (const FormDef &f : family->forms)
            if (!form || f.fields.size() > form->fields.size())
                form = &f;
    if (!form)
        return {};
    QString name;
    // Both bounds are needed, because the longest form may have more fields than the line has
    // values, or fewer.
    for (std::size_t i = 0; i < form->fields.size() && qsizetype(i) < values.size(); ++i) {
        const FieldDef &f = form->fields[i];
        if (!isText(f))
            continue;
        // A Rest field is put together again with its commas, as Decode does, so that the whole
        // value is tested.
        const QByteArray value = f.rest ? values.mid(qsizetype(i)).join(',') : values[qsizetype(i)];
        const bool bad = !IsLineSafeText(value);
        // The first text value is kept as a fallback, and a bad one replaces it. The loop ends at
        // the first bad value, so a later field cannot take its place.
        if (name.isEmpty() || bad)
            name = f.valueName.isEmpty() ? f.name : f.valueName;
        if (bad)
            break;
    }
    // The index is checked against both the values and the form, since after the fallback above
    // their lengths need not agree.
    const int index = family->indexField;
    if (name.isEmpty() || index < 0 || index >= int(values.size()) || index >= int(form->fields.size()))
        return name;
    const QString entry =
        QString(family->parameter)
            .replace(QLatin1String("%1"), ShownValue(form->fields[std::size_t(index)], values[index]));
    // Both texts go in with one arg call, so a "%2" inside the entry is not taken for a
    // placeholder. For B26 the result is the value's name, then "for" and the alarm in quotes.
    return family->valueLabel.arg(entry, name);
}

QString LineLabel(const DecodedLine &line)
{
    // No code means the line was empty, had no hash, had an unknown code or was a C04 request. The
    // line itself is then the only name there is, masked in case it holds a secret.
    if (line.code.isEmpty())
        return MaskedLine(line.line);
    const QString label = line.page + QStringLiteral(" · ") + line.parameter;
    return line.guessed ? label + QLatin1Char(' ') + QLatin1String(kGuessedMark) : label;
}

QString ShownValues(const DecodedLine &line)
{
    // A form without fields whose effect is not known ("#B23"): the line as sent.
    if (line.fields.empty() && line.meaning.isEmpty() && !line.code.isEmpty() && line.problems.isEmpty())
        return MaskedLine(line.line);
    // The shown texts already hide passwords, so joining them reveals none.
    QStringList values;
    for (const DecodedField &f : line.fields)
        values << f.shown;
    return values.join(QStringLiteral(", "));
}

// Runs DecodeFile and adds what only a whole file can tell: how many setting lines there are and
// which values on which line the Set refuses.
FileCheck CheckSettingFile(const QByteArray &bytes)
{
    FileCheck check;
    const std::vector<DecodedLine> lines = DecodeFile(bytes, &check.problems, &check.warnings);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Counts by the leading hash alone, so a line with an unknown code or a bad value counts
        // too. Zero therefore means that nothing in the file even looks like a setting.
        if (lines[i].line.startsWith('#'))
            ++check.settingLines;
        for (const QString &r : lines[i].setRefusals)
            check.setRefusals << QStringLiteral("line %1: %2").arg(i + 1).arg(r);
    }
    return check;
}

// Keeps a message short: of 8 problems with count 5, the first five are shown, followed by "...
// and 3 more".
QString FirstProblems(const QStringList &problems, int count)
{
    QStringList shown = problems.mid(0, count);
    if (problems.size() > count)
        shown << QStringLiteral("... and %1 more").arg(problems.size() - count);
    return shown.join(QLatin1Char('\n'));
}

// Gives Refuse when there is no setting line, Send when there are no problems, and Ask otherwise.
// Warnings do not change the verdict and are not put into the text.
ReplayVerdict JudgeReplayFile(const QByteArray &bytes, const QString &fileName, QString *text)
{
    const FileCheck check = CheckSettingFile(bytes);
    QString scratch;
    // text may be null; the message then goes into a scratch string, so the code below need not
    // ask each time.
    QString &out = text ? *text : scratch;
    // Has to come first: an empty file has no problems either and would otherwise be judged fit to
    // send.
    if (check.settingLines == 0) {
        out = QStringLiteral("%1 holds no setting line at all - nothing sent").arg(fileName);
        return ReplayVerdict::Refuse;
    }
    if (check.problems.isEmpty()) {
        // Cleared so that a caller who uses the same string again does not show an old message.
        out.clear();
        return ReplayVerdict::Send;
    }
    // The heading gives the full number of problems, while the list below it may be cut short by
    // FirstProblems.
    out = QStringLiteral("%1 has %2 problem(s):\n%3\n\nSend it all the same?")
              .arg(fileName)
              .arg(check.problems.size())
              .arg(FirstProblems(check.problems));
    return ReplayVerdict::Ask;
}
