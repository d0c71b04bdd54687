// What the lines of a setting file mean: one table of every command family
// that can stand in such a file (its page, the parameter and field names the
// pages show, each field's kind and the range the page accepts), and a
// decoder that explains a line or says what is wrong with it.
//
// The GUI's Setting File window, vornctl show/check/diff, the replay's check
// and the provisioning station all read lines through Decode; nothing else
// interprets a setting line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <climits>
#include <vector>

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------

struct DecodedField {
    QString name;              // "SMS Timezone", "Tow-way Answer"
    QString kind;              // KindName(): "integer", "text", "choice", ...
    QByteArray raw;            // as the line holds it
    QString shown;             // in words: "UDP", "GPRS+SMS#1", "Mon Tue", "***"
    bool placeholder = false;  // holds ${NAME}: filled in later, not checked
    bool guessed = false;      // no page shows it: its name is a trace word, its meaning a guess
};

struct DecodedLine {
    QByteArray line;          // without CR LF
    QString code;             // "B14"; empty when unknown
    QString page, parameter;  // "Main Parameter", "SMS Timezone" ("" when unknown)
    // Identity for comparing: the code plus the index field where the family
    // is indexed ("B23,31", "B19,2", "B26,2"); empty when unknown.
    QString key;
    std::vector<DecodedField> fields;
    // What keeps the line from being sent: the line rules, an unknown code,
    // a field count or form the family's read cannot take, a value the
    // protocol's own Set refuses. Empty when the line can go to a tracker.
    QStringList problems;
    // Shown, never blocking: a value outside the range a page prints, a
    // choice not in the page's list, a text longer than a read brings back.
    QStringList warnings;
    bool lineRules = false;   // a problem is a broken line rule (no --force sends it)
    QStringList setRefusals;  // of the problems, the values the protocol's Set refuses
    bool guessed = false;     // a field of it has a guessed meaning
    QString meaning;          // the form's meaning where its values alone do not say it ("off")
};

// Appended to the names of guessed parameters and fields in every output.
inline constexpr char kGuessedMark[] = "(meaning guessed)";

// One line, with or without its CR LF.
DecodedLine Decode(const QByteArray &line);
// A whole file: one entry per line of the file (blank ones included), so
// entry i is line i + 1. *fileProblems receives every problem prefixed with
// its line number ("line 3: unknown code B99"), and problems of the file as
// a whole (a last line without line end, a line end without CR).
// *fileWarnings receives the warnings in the same form.
std::vector<DecodedLine> DecodeFile(const QByteArray &bytes, QStringList *fileProblems = nullptr,
                                    QStringList *fileWarnings = nullptr);
// One line of a file as cut at its line feed (piece without the LF;
// hasLineFeed false for a last line without one): blank lines, a missing CR
// and the like are problems here, on top of Decode's.
DecodedLine DecodeFileLine(const QByteArray &piece, bool hasLineFeed);
// The line for a screen or a record: its secret (secretfields.h: B01's
// password, B10) to the line end as ***.
QString MaskedLine(const QByteArray &line);
// The value that keeps a formed line out of a file, named as the pages name
// their values: the text holding a line break or a control byte, or, for a
// line too long as a whole, its first text ("APN Username", "SMS Header for
// "SOS"", "Geo #2 Lat/Lng"). Empty for an unknown family or one without a
// text.
QString RefusedValueName(const QByteArray &line);

// "Main Parameter · SMS Timezone"; the raw line when the family is unknown;
// "Further · Cog (meaning guessed)" for a line with a guessed field.
QString LineLabel(const DecodedLine &line);
// The fields in words: "8", "UDP", "5550101, , 110" joined by ", "; the
// line as sent for a form without fields and without a known meaning.
QString ShownValues(const DecodedLine &line);

// What the replay and Import Setting ask before sending a file.
struct FileCheck {
    QStringList problems;     // with line numbers, as DecodeFile gives them
    QStringList warnings;     // the same for the warnings
    QStringList setRefusals;  // the problems that are values a Set refuses, the same way
    int settingLines = 0;     // lines that start with '#' (what a replay sends)
};
FileCheck CheckSettingFile(const QByteArray &bytes);
// What a replay does with a file before sending it: send it, ask first
// (problems; *text names the first ones), or refuse (no setting line at
// all; *text says so).
enum class ReplayVerdict { Send, Ask, Refuse };
ReplayVerdict JudgeReplayFile(const QByteArray &bytes, const QString &fileName, QString *text);
// "line 2: unknown code B99\nline 5: ..." - the first `count` problems and,
// when there are more, "... and N more".
QString FirstProblems(const QStringList &problems, int count = 3);

// ${NAME} placeholders: letters, digits and '_', not starting with a digit.
// "$${" stands for a literal "${" in plans and setting files: no placeholder.
bool HasPlaceholder(const QByteArray &text);
// A text as a setting file holds it: every "${" written "$${" (the export).
QByteArray EscapeDollarBrace(const QByteArray &text);
// The line as the tracker gets it: every "$${" sent as "${" (the replay).
QByteArray UnescapeDollarBrace(const QByteArray &text);

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

// What form a value takes. A value the family's read cannot take as that
// form is a problem; one the read takes but a page would not show is a
// warning.
enum class FieldKind {
    Integer,   // a whole number as %d reads it (sign, digits)
    Decimal,   // a text the read takes whole, a decimal fraction where it is a number; else warning
    Text,      // any text; longer than maxLength: will not verify
    Password,  // text, shown as ***
    Phone,     // text; not '+' and digits, or longer than maxLength: warning
    Flag,      // a whole number; not 0 or 1: warning
    FlagSet,   // one 0/1 digit per name in choices ("1011"); else warning
    WeekDays,  // ascending digits 1 (Monday) .. 7 (Sunday), may be empty; else warning
    Time,      // digits and colons, or nothing; not hh:mm 00:00..23:59: warning
    Choice,    // one of choices (raw value -> meaning); not in the list: warning
};
QString KindName(FieldKind kind);

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Integer;
    // Integer, Flag, numeric Choice: what the protocol's Set sends (outside:
    // a problem). Decimal: its whole units.
    qint64 min = INT_MIN, max = INT_MAX;
    // The range a page prints beside the field (outside: a warning).
    qint64 pageMin = INT_MIN, pageMax = INT_MAX;
    int maxLength = 0;                          // Text, Password, Phone: what a read brings back (0: the line's limit)
    QList<QPair<QByteArray, QString>> choices;  // Choice: value -> meaning; FlagSet: digit names
    bool numeric = true;                        // Choice: read as a number (else as a text)
    QString unit;                               // "s", "%", "m"
    bool rest = false;                          // the last field runs to the line end, commas included
    bool guessed = false;                       // no page shows it: named by the command's trace words
    // Where several fields hold what a page shows as one value, that
    // value's name for messages ("Lat/Lng" for Latitude); empty: the name.
    QString valueName;
};

// One shape of a family's line; a family may have several, told apart by
// their field count (B00 "no server" against B00 with address and port).
struct FormDef {
    FormDef(std::vector<FieldDef> f = {}, QString m = {}) : fields(std::move(f)), meaning(std::move(m)) {}
    std::vector<FieldDef> fields;
    QString meaning;  // what a form without values says ("off" for a fence's short line)
};

struct FamilyDef {
    QString code;           // "B14"
    QString page;           // "Main Parameter"
    QString parameter;      // "SMS Timezone"; "%1" is replaced by the index field in words ("Geo #%1")
    bool exported = false;  // the export writes this family (so a read-back can verify it)
    int indexField = -1;    // the field that tells the family's entries apart
    std::vector<FormDef> forms;
    bool guessed = false;  // no page shows it: names taken from the command's own name
    // How messages name a value of an entry: %1 the entry ("Geo #2", "SOS"),
    // %2 the value ("Geo #2 Lat/Lng", "SMS Header for "SOS"").
    QString valueLabel = QStringLiteral("%1 %2");
};

const std::vector<FamilyDef> &Families();
const FamilyDef *FindFamily(const QString &code);
// The form a line with this many fields has (a rest field takes more);
// nullptr when none fits.
const FormDef *MatchForm(const FamilyDef &family, int fieldCount);
// A line of the family with every field at a valid default (the longest form).
QByteArray SampleLine(const FamilyDef &family);
// "#<code>,f1,f2..." (no CR LF).
QByteArray ComposeLine(const QString &code, const QList<QByteArray> &fields);
// One value against its field: the problem that keeps it from being sent
// ("13 out of range -12..12") and the warning shown with it ("-1 not in
// list 0/1/2/3"); both empty when fine. Placeholders are fine.
struct FieldVerdict {
    QString problem;
    QString warning;
    bool refused = false;  // the problem is a value the protocol's Set refuses
};
FieldVerdict JudgeField(const FieldDef &field, const QByteArray &raw);
// The problem alone.
QString CheckField(const FieldDef &field, const QByteArray &raw);
// The value in words (passwords as ***).
QString ShownValue(const FieldDef &field, const QByteArray &raw);
