// vornctl's commands and options, written once. The parser, the help (general
// and per command), the checks of which command takes which option, and the
// tests of the man page and the bash completion all read these two tables.
//
// A new option: one row in kCliOptions (and its field in CliContext). A new
// command: one row in kCliCommands naming the options it takes, its Cmd
// function, a paragraph in doc/vornctl.1.in and a word in
// doc/vornctl.bash-completion (the docs test says what is missing).
#pragma once

#include "commands.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

enum class CliOption : unsigned {
    Port,
    Baud,
    Demo,
    Exclusive,
    Trace,
    Quiet,
    Verbose,
    Format,
    AllowPartial,
    DryRun,
    Backup,
    Force,
    Values,
    All,
    Watch,
    Db,
    Journal,
    BackupDir,
    NoBackup,
    Operator,
    Once,
    Max,
    NewOnly,
    Imei,
    Since,
    Result,
};

struct CliOptionDef {
    CliOption id;
    const char *shortName;  // "" when none
    const char *longName;
    const char *valueName;  // nullptr: a switch
    const char *help;
    QString (*defaultText)();  // said as "(default ...)"; nullptr: none
};

using CliOptionSet = std::uint32_t;

constexpr CliOptionSet CliOptions(std::initializer_list<CliOption> list)
{
    CliOptionSet set = 0;
    for (CliOption o : list)
        set |= CliOptionSet(1) << unsigned(o);
    return set;
}

struct CliCommandDef {
    const char *name;
    const char *arguments;  // as the usage line shows them: "FILE", "A B", ""
    int argumentCount;      // exactly this many after the command
    const char *needs;      // said when they are missing: "a FILE"
    const char *help;       // for the command list of --help
    CliOptionSet options;   // --help and --version: every command
    const char *formats;    // --format values, the default first; nullptr: no --format
    bool needsTracker;      // opens --port (or --demo) before it runs
    int (*run)(const CliContext &);
    // Checks and converts the values of its own options; the usage error,
    // or empty. nullptr: nothing to check.
    QString (*check)(CliContext &);
};

// Every option, in the order --help lists them.
const CliOptionDef *CliOptionTable(std::size_t *count);
// Every command, in the order --help lists them.
const CliCommandDef *CliCommandTable(std::size_t *count);

const CliOptionDef &CliOptionOf(CliOption id);
const CliCommandDef *CliCommandNamed(const QString &name);
inline bool CliTakes(const CliCommandDef &c, CliOption o)
{
    return (c.options >> unsigned(o)) & 1u || (o == CliOption::Format && c.formats);
}
// The command's --format values.
QStringList CliFormats(const CliCommandDef &c);

// vornctl --help, and vornctl COMMAND --help.
QString CliHelpText();
QString CliCommandHelpText(const CliCommandDef &c);
