/*
 * Defines the command line of vornctl as two constant tables, one of options and one of commands,
 * and builds the help texts from them. A command row names the set of options it takes, its output
 * formats, its handler and an optional check of the parsed options. The lookup functions hand out
 * pointers and references into the tables, which stay valid for the whole run. Both help functions
 * walk the same rows, so a new row shows up in the help without further work, in table order.
 */
#include "clitable.h"

#include "baudrates.h"
#include "cmd_files.h"
#include "cmd_station.h"
#include "recordjournal.h"
#include "recordstore.h"
#include "station.h"

#include <iterator>

namespace {

// The option table stores this function and the two below, not their results, so a default path is
// worked out when optionHelp asks for it.
QString defaultDb() { return CRecordStore::DefaultDatabasePath(); }

QString defaultJournal() { return CRecordJournal::DefaultPath(); }

QString defaultBackupDir() { return CStation::DefaultBackupDir(); }

QString checkReplay(CliContext &ctx)
{
    // An empty name alone could also mean that the option was left out; backupGiven tells the two
    // apart. An empty return means no objection.
    if (ctx.backupGiven && ctx.backup.isEmpty())
        return QStringLiteral("--backup needs a file name");
    return {};
}

using O = CliOption;

// Each row holds id, short name, long name, value name, help and default. An option without a
// short name has "" there, not nullptr, because optionLeft reads its first character; a null value
// name marks a plain switch. A help text with a default function must end in a full stop, which
// optionHelp cuts off and puts back. The first row is also what CliOptionOf falls back to.
const CliOptionDef kCliOptions[] = {
    {O::Port, "p", "port", "PORT", "A port name as `ports` lists it, or a device path; replay takes several.", nullptr},
    {O::Baud, "b", "baud", "RATE", "{rates}.", nullptr},
    {O::Demo, "", "demo", nullptr, "Talk to a built-in simulated tracker instead of a port.", nullptr},
    {O::Exclusive, "", "exclusive", nullptr,
     "Refuse a port another program holds open (without it: a warning that names the program, and on).", nullptr},
    {O::Trace, "", "trace", nullptr, "Write the diagnostic trace to standard error.", nullptr},
    {O::Quiet, "q", "quiet", nullptr,
     "Results only: no status texts, progress or summary lines (errors still go to standard error).", nullptr},
    {O::Verbose, "v", "verbose", nullptr,
     "The trace's summary of each port on standard error: rate, requests, unanswered, time.", nullptr},
    {O::Format, "", "format", "FORMAT",
     "How results are written: text, or json (one JSON object per line); show also takes table and csv; "
     "records is table, csv or json (one array).",
     nullptr},
    {O::AllowPartial, "", "allow-partial", nullptr, "Write the setting file even when some requests went unanswered.",
     nullptr},
    {O::DryRun, "", "dry-run", nullptr, "Print what would be sent (passwords masked), send nothing.", nullptr},
    {O::Backup, "", "backup", "FILE", "First export the tracker's settings to FILE; no replay when that fails.",
     nullptr},
    {O::Force, "", "force", nullptr, "Send a file with problems all the same.", nullptr},
    {O::Values, "", "values", "CSV",
     "Fill ${NAME} placeholders per tracker from this CSV (a header; first column imei or sn, the others the "
     "placeholder names).",
     nullptr},
    {O::All, "", "all", nullptr, "Read the whole tracker and also list its settings that FILE does not set.", nullptr},
    {O::Watch, "", "watch", "GLOB",
     "Device-path glob to watch (repeatable); replaces the defaults /dev/serial/by-id/*, /dev/ttyUSB*, "
     "/dev/ttyACM* and the USB serial adapters of the system's port list.",
     nullptr},
    {O::Db, "", "db", "FILE|URL",
     "The record store: an SQLite FILE or postgresql://user@host[:port]/name (the password from PGPASSWORD, "
     "~/.pgpass or PGSERVICE, not the address).",
     defaultDb},
    {O::Journal, "", "journal", "FILE", "The local journal every record goes to first.", defaultJournal},
    {O::BackupDir, "", "backup-dir", "DIR", "Folder for the backups.", defaultBackupDir},
    {O::NoBackup, "", "no-backup", nullptr, "Do not back up first.", nullptr},
    {O::Operator, "", "operator", "NAME", "Name recorded as operator (default the login name).", nullptr},
    {O::Once, "", "once", nullptr, "Exit when the trackers present at start are done.", nullptr},
    {O::Max, "", "max", "N", "Exit after N cycles.", nullptr},
    {O::NewOnly, "", "new-only", nullptr, "Leave the ports present at start alone.", nullptr},
    {O::Imei, "", "imei", "IMEI", "Only this IMEI.", nullptr},
    {O::Since, "", "since", "DATE", "Only cycles started at or after DATE (2026-12-15 or 2026-12-15T10:00, UTC).",
     nullptr},
    {O::Result, "", "result", "RESULT", "pass, fail or interrupted.", nullptr},
};

// Shared by the commands that talk to a tracker; a row adds its own options to it with |.
constexpr CliOptionSet kTracker = CliOptions({O::Port, O::Baud, O::Demo, O::Exclusive, O::Trace, O::Quiet, O::Verbose});

// The arguments text must be "" rather than nullptr when there are none, because commandLeft reads
// its first character. The help starts in lower case and has no final full stop, since
// CliCommandHelpText supplies both the capital and the stop. Formats are separated by single
// spaces with the default first; nullptr means the command has no choice of format, as for send.
const CliCommandDef kCliCommands[] = {
    {"ports", "", 0, "",
     "the serial ports: device, stable name, VID:PID, serial number, manufacturer, description, "
     "and who holds a busy port",
     CliOptions({O::Quiet}), "text json", false, CmdPorts, nullptr},
    {"doctor", "", 0, "",
     "check the port and the system for what keeps a tracker from answering, and say how to "
     "fix it (--port: that port)",
     CliOptions({O::Port, O::Baud, O::Trace, O::Quiet}), "text json", false, CmdDoctor, nullptr},
    {"info", "", 0, "", "firmware, hardware, IMEI, serial number and battery of the tracker", kTracker, "text json",
     true, CmdInfo, nullptr},
    {"export", "FILE", 1, "a FILE", "read every setting into a setting file (\"-\": standard output)",
     kTracker | CliOptions({O::AllowPartial}), "text json", true, CmdExport, nullptr},
    {"replay", "FILE", 1, "a FILE",
     "send a setting file to the tracker(s); several --port: all at once; \"-\": "
     "standard input",
     kTracker | CliOptions({O::AllowPartial, O::DryRun, O::Backup, O::Force, O::Values}), "text json", true, CmdReplay,
     checkReplay},
    {"verify", "FILE", 1, "a FILE",
     "read back what FILE sets, print the settings that differ (--all: the whole "
     "tracker, its settings FILE does not set listed too)",
     kTracker | CliOptions({O::All}), "text json", true, CmdVerify, nullptr},
    {"send", "LINE", 1, "a LINE", "send one command line (CR LF appended), print the answer line", kTracker, nullptr,
     true, CmdSend, nullptr},
    {"show", "FILE", 1, "a FILE", "what each line of a setting file sets, in words", CliOptions({O::Quiet}),
     "text table csv json", false, CmdShow, nullptr},
    {"check", "FILE", 1, "a FILE", "the problems of a setting file (exit 0 none, 1 problems, 2 unreadable)",
     CliOptions({O::Quiet}), "text json", false, CmdCheck, nullptr},
    {"diff", "A B", 2, "two files", "two setting files compared parameter by parameter (exit 0 same, 1 different)",
     CliOptions({O::Quiet}), "text json", false, CmdDiff, nullptr},
    {"station", "PLAN", 1, "a PLAN",
     "provisioning station: back up, write, verify and record every tracker plugged "
     "in",
     CliOptions({O::Values, O::Watch, O::Db, O::Journal, O::BackupDir, O::NoBackup, O::Operator, O::Once, O::Max,
                 O::NewOnly, O::Baud, O::Trace}),
     "text json", false, CmdStation, CheckStationOptions},
    {"records", "", 0, "", "the station's records, newest first",
     CliOptions({O::Db, O::Journal, O::Imei, O::Since, O::Result, O::Trace}), "table csv json", false, CmdRecords,
     CheckRecordsOptions},
};

// Read as Latin-1 when printed, so it has to stay plain ASCII. It holds no line breaks; wrapped()
// puts them in.
const char kExitHelp[] =
    "Exit status: 0 done and every request answered (verify, diff: no difference; check, show, doctor: no "
    "problem); 1 requests went unanswered or lines unsent (verify, diff: differences; check, show, doctor: "
    "problems); 2 bad usage (the message ends with \"Try 'vornctl --help'\") or a runtime failure: an unknown "
    "rate, a port that cannot be opened or is held by another program with --exclusive, a file that cannot be "
    "read or written.";

constexpr int kWidth = 79;

// text wrapped at word ends to kWidth, every line but the first indented.
QString wrapped(const QString &text, int indent)
{
    // The caller has already filled the first line up to indent, so counting starts there and that
    // line gets no indent of its own. Runs of spaces shrink to one, and a line break inside the
    // text would not reset the column.
    QString out;
    int column = indent;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A line may be exactly kWidth long: at column 70 a word of 8 letters fits (70 + 1 + 8 =
        // 79), one of 9 moves down. A word too long for the whole column is not split; it goes on
        // a line of its own and runs over.
        if (column > indent && column + 1 + word.size() > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (column > indent) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out;
}

// "  left   text", the text wrapped in its own column.
QString entry(const QString &left, const QString &text, int column)
{
    QString line = QStringLiteral("  ") + left;
    // At least two spaces must part the columns. With column 26, "  -p, --port PORT" is 17 long
    // and gets 9 spaces; a left side of 24 still fits, and at 25 the text starts on the next line.
    // This test also keeps the count in the else branch from going negative.
    if (line.size() + 2 > column)
        line += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
    else
        line += QString(column - line.size(), QLatin1Char(' '));
    return line + wrapped(text, column) + QLatin1Char('\n');
}

QString optionLeft(const CliOptionDef &o)
{
    // Gives "-p, --port PORT" for an option with a short name and a value, and "--demo" for a bare
    // switch.
    QString left = *o.shortName ? QStringLiteral("-%1, --%2").arg(QLatin1String(o.shortName), QLatin1String(o.longName))
                                : QStringLiteral("--%1").arg(QLatin1String(o.longName));
    if (o.valueName)
        left += QLatin1Char(' ') + QLatin1String(o.valueName);
    return left;
}

QString optionHelp(const CliOptionDef &o)
{
    // {rates}: the rate list, from the one list of rates.
    QString text = QString::fromUtf8(o.help).replace(QStringLiteral("{rates}"), BaudRates::ListText(true));
    if (o.defaultText) {
        // Drops the final full stop so that the default goes inside the sentence: "Folder for the
        // backups." becomes "Folder for the backups (default DIR).", with the real path for DIR.
        text.chop(1);
        text += QStringLiteral(" (default %1).").arg(o.defaultText());
    }
    return text;
}

QString commandLeft(const CliCommandDef &c)
{
    // Gives "diff A B" with arguments and just "ports" without.
    return *c.arguments ? QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.arguments))
                        : QString::fromLatin1(c.name);
}

// Kept apart because -h is not a row of kCliOptions; both help texts add it by hand after their
// option loop.
const QString kHelpLine = QStringLiteral("Show this help (after a COMMAND: that command's options).");

}  // namespace

const CliOptionDef *CliOptionTable(std::size_t *count)
{
    *count = std::size(kCliOptions);
    return kCliOptions;
}

const CliCommandDef *CliCommandTable(std::size_t *count)
{
    *count = std::size(kCliCommands);
    return kCliCommands;
}

const CliOptionDef &CliOptionOf(CliOption id)
{
    // An id without a row yields the first row, the one for --port, because a reference has to
    // refer to something. The caller gets no sign of it, so each CliOption needs its row.
    for (const CliOptionDef &o : kCliOptions)
        if (o.id == id)
            return o;
    return kCliOptions[0];
}

const CliCommandDef *CliCommandNamed(const QString &name)
{
    // The match is exact and case-sensitive: "Ports" or a shortened name gives nullptr.
    for (const CliCommandDef &c : kCliCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Keeps the order of the table, so the first entry is the default; "text json" gives text, then
// json. The list is empty for a command without formats.
QStringList CliFormats(const CliCommandDef &c)
{
    return c.formats ? QString::fromLatin1(c.formats).split(QLatin1Char(' ')) : QStringList();
}

QString CliHelpText()
{
    QStringList names;
    for (const CliCommandDef &c : kCliCommands)
        names << QString::fromLatin1(c.name);
    QString text = QStringLiteral("Usage: vornctl [options] COMMAND [ARGUMENT...]\n")
                   + wrapped(QStringLiteral("Command-line companion of vorn: reads, exports and replays the settings "
                                            "of GPS trackers on serial ports."),
                             0)
                   + QStringLiteral("\n\nArguments:\n");
    constexpr int kColumn = 26;
    text += entry(QStringLiteral("COMMAND"), names.join(QStringLiteral(", ")) + QLatin1Char('.'), kColumn);
    text +=
        entry(QStringLiteral("ARGUMENT"), QStringLiteral("FILE, LINE, PLAN or A B, as the command needs."), kColumn);
    text += QStringLiteral("\nCommands:\n");
    for (const CliCommandDef &c : kCliCommands)
        text += entry(commandLeft(c), QString::fromUtf8(c.help), kColumn);
    text += QStringLiteral("\nOptions (vornctl COMMAND --help: the options of one command):\n");
    // The command rows say which options they take; this loop turns that round and lists the
    // commands for each option. --values ends in "[replay, station]", --force in "[replay]". The
    // list is joined on before wrapping, so it breaks across lines with the rest of the text.
    for (const CliOptionDef &o : kCliOptions) {
        QStringList takers;
        for (const CliCommandDef &c : kCliCommands)
            if (CliTakes(c, o.id))
                takers << QString::fromLatin1(c.name);
        text += entry(optionLeft(o), optionHelp(o) + QStringLiteral(" [%1]").arg(takers.join(QStringLiteral(", "))),
                      kColumn);
    }
    text += entry(QStringLiteral("-h, --help"), kHelpLine, kColumn);
    text += entry(QStringLiteral("--version"), QStringLiteral("Show the version."), kColumn);
    return text + QStringLiteral("\n") + wrapped(QString::fromLatin1(kExitHelp), 0) + QLatin1Char('\n');
}

QString CliCommandHelpText(const CliCommandDef &c)
{
    QString usage = QStringLiteral("Usage: vornctl %1 [options]\n").arg(commandLeft(c));
    QString help = QString::fromUtf8(c.help);
    // Needs a help text that is not empty, as there would be no first character to change.
    help[0] = help[0].toUpper();
    QString text = usage + wrapped(help + QLatin1Char('.'), 0) + QStringLiteral("\n\nOptions:\n");
    constexpr int kColumn = 26;
    for (const CliOptionDef &o : kCliOptions) {
        if (!CliTakes(c, o.id))
            continue;
        QString line = optionHelp(o);
        // The table's text for --format covers all commands at once, so it is replaced by this
        // command's own choice. For show, "text table csv json" becomes "text (default), table,
        // csv or json". The sentence needs two formats or more: an empty list has no first entry
        // to mark, and a single one would leave nothing before "or".
        if (o.id == CliOption::Format) {
            QStringList formats = CliFormats(c);
            formats.first() += QStringLiteral(" (default)");
            const QString last = formats.takeLast();
            line = QStringLiteral("How results are written: %1 or %2.").arg(formats.join(QStringLiteral(", ")), last);
        }
        text += entry(optionLeft(o), line, kColumn);
    }
    text += entry(QStringLiteral("-h, --help"), kHelpLine, kColumn);
    return text;
}
