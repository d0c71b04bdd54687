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

#include <vector>

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------

struct DecodedField {
    QString name;      // "SMS Timezone", "Tow-way Answer"
    QString kind;      // KindName(): "integer", "text", "choice", ...
    QByteArray raw;    // as the line holds it
    QString shown;     // in words: "UDP", "GPRS+SMS#1", "Mon Tue", "***"
    bool placeholder = false;  // holds ${NAME}: filled in later, not checked
};

struct DecodedLine {
    QByteArray line;          // without CR LF
    QString code;             // "B14"; empty when unknown
    QString page, parameter;  // "Main Parameter", "SMS Timezone" ("" when unknown)
    // Identity for comparing: the code plus the index field where the family
    // is indexed ("B23,31", "B19,2", "B26,2"); empty when unknown.
    QString key;
    std::vector<DecodedField> fields;
    QStringList problems;     // empty when the line is fine
    QString meaning;          // the form's meaning where its values alone do not say it ("off")
};

// One line, with or without its CR LF.
DecodedLine Decode(const QByteArray &line);
// A whole file: one entry per line of the file (blank ones included), so
// entry i is line i + 1. *fileProblems receives every problem prefixed with
// its line number ("line 3: unknown code B99"), and problems of the file as
// a whole (a last line without line end, a line end without CR).
std::vector<DecodedLine> DecodeFile(const QByteArray &bytes, QStringList *fileProblems = nullptr);
// One line of a file as cut at its line feed (piece without the LF;
// hasLineFeed false for a last line without one): blank lines, a missing CR
// and the like are problems here, on top of Decode's.
DecodedLine DecodeFileLine(const QByteArray &piece, bool hasLineFeed);
// The line for a screen or a record: passwords (B01 password, B10) as ***.
QString MaskedLine(const QByteArray &line);

// "Main Parameter · SMS Timezone"; the raw line when the family is unknown.
QString LineLabel(const DecodedLine &line);
// The fields in words: "8", "UDP", "5550101, , 110" joined by ", ".
QString ShownValues(const DecodedLine &line);

// What the replay and Import Setting ask before sending a file.
struct FileCheck {
    QStringList problems;  // with line numbers, as DecodeFile gives them
    int settingLines = 0;  // lines that start with '#' (what a replay sends)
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
bool HasPlaceholder(const QByteArray &text);

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

enum class FieldKind {
    Integer,   // min..max
    Decimal,   // min..max, a decimal fraction allowed
    Text,      // at most maxLength bytes (0: only the line's limit)
    Password,  // text, shown as ***
    Phone,     // an optional '+' and digits, at most maxLength
    Flag,      // 0 off, 1 on
    FlagSet,   // one 0/1 digit per name in choices ("1011")
    WeekDays,  // ascending digits 1 (Monday) .. 7 (Sunday), may be empty
    Time,      // hh:mm, 00:00 .. 23:59
    Choice,    // one of choices (raw value -> meaning)
};
QString KindName(FieldKind kind);

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Integer;
    qint64 min = 0, max = 0;      // Integer; Decimal (whole units)
    int maxLength = 0;            // Text, Password, Phone (0: line limit)
    QList<QPair<QByteArray, QString>> choices;  // Choice: value -> meaning; FlagSet: digit names
    QString unit;                 // "s", "%", "m"
    bool rest = false;            // the last field runs to the line end, commas included
};

// One shape of a family's line; a family may have several, told apart by
// their field count (B00 "no server" against B00 with address and port).
struct FormDef {
    FormDef(std::vector<FieldDef> f = {}, QString m = {}) : fields(std::move(f)), meaning(std::move(m)) {}
    std::vector<FieldDef> fields;
    QString meaning;  // what a form without values says ("off" for a fence's short line)
};

struct FamilyDef {
    QString code;        // "B14"
    QString page;        // "Main Parameter"
    QString parameter;   // "SMS Timezone"; "%1" is replaced by the index field in words ("Geo #%1")
    bool exported = false;   // the export writes this family (so a read-back can verify it)
    int indexField = -1;     // the field that tells the family's entries apart
    std::vector<FormDef> forms;
    bool guessed = false;    // no page shows it: names taken from the command's own name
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
// Checks one value against its field: empty when fine, else the reason
// ("13 out of range -12..12"). Placeholders are fine.
QString CheckField(const FieldDef &field, const QByteArray &raw);
// The value in words (passwords as ***).
QString ShownValue(const FieldDef &field, const QByteArray &raw);
