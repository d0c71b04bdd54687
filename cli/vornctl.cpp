// vornctl's command line: the options and commands of clitable.h parsed
// and checked, then the command. main.cpp only sets the process up around it.
#include "baudrates.h"
#include "cliout.h"
#include "clitable.h"
#include "commands.h"
#include "demotracker.h"
#include "platform.h"
#include "portinfo.h"
#include "portrun.h"
#include "vornctl.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Returns the exit status so that a failed check can report and leave in one statement. With a
// command the hint reads 'vornctl replay --help', without one 'vornctl --help'; the blank after
// the name comes from the argument, not from the pattern.
int usageError(const QString &text, const QString &command = {})
{
    CCliOut::Instance().Error(QStringLiteral("vornctl: ") + text, false);
    CCliOut::Instance().Error(QStringLiteral("Try 'vornctl %1--help' for more information.")
                                  .arg(command.isEmpty() ? QString() : command + QLatin1Char(' ')),
                              false);
    return kExitError;
}

// 0 stands for a rate that could not be parsed. It is written to rate even then, so the caller
// must not go on with rate after false.
bool parseRate(const QString &text, int &rate)
{
    rate = BaudRates::Parse(text);
    return rate != 0;
}

// vornctl's text is UTF-8 on every system (the Windows console is switched
// to it), never the ANSI code page.
void print(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

}  // namespace

// The order of the stages matters: parsing, help and version, the command and its options, the
// context, and only then output settings, simulated tracker and ports. Each stage relies on the
// ones before it, and a failed check returns through usageError before the command runs.
int RunVornctl(const QStringList &arguments, bool parseOnly)
{
    QCommandLineParser parser;
    // Keeps each option under its table id, so the code below asks by id and not by spelling. at()
    // throws for an id that has no row in the table, so an id used below needs one.
    std::map<CliOption, QCommandLineOption> options;
    std::size_t optionCount = 0;
    const CliOptionDef *optionTable = CliOptionTable(&optionCount);
    for (std::size_t i = 0; i < optionCount; ++i) {
        const CliOptionDef &o = optionTable[i];
        QStringList names;
        // An empty short name marks an option with a long form only.
        if (*o.shortName)
            names << QLatin1String(o.shortName);
        names << QLatin1String(o.longName);
        // A value name makes the option take a value; without one it is a plain switch.
        const QCommandLineOption option =
            o.valueName ? QCommandLineOption(names, QString(), QLatin1String(o.valueName)) : QCommandLineOption(names);
        parser.addOption(option);
        options.emplace(o.id, option);
    }
    // These two stand outside the table, so the check for options the command does not take never
    // sees them.
    const QCommandLineOption helpOpt(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOpt(QStringLiteral("version"));
    parser.addOptions({helpOpt, versionOpt});
    auto isSet = [&](CliOption id) { return parser.isSet(options.at(id)); };
    auto value = [&](CliOption id) { return parser.value(options.at(id)); };

    // parse() reports an error and returns, where process() would print and end the program
    // itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    const CliCommandDef *command = positional.isEmpty() ? nullptr : CliCommandNamed(positional[0]);
    // Help comes before the checks on command and arguments, so it works with none or too few of
    // them. An unknown command name gets the general help and kExitDone.
    if (parser.isSet(helpOpt)) {
        print(command ? CliCommandHelpText(*command) : CliHelpText());
        return kExitDone;
    }
    if (parser.isSet(versionOpt)) {
        std::printf("vornctl %s\n", VORN_VERSION);
        return kExitDone;
    }
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(positional[0]));
    const QString name = positional[0];
    // An option the command would ignore is a mistake the user should hear of.
    for (std::size_t i = 0; i < optionCount; ++i) {
        const CliOptionDef &o = optionTable[i];
        if (isSet(o.id) && !CliTakes(*command, o.id))
            return usageError(QStringLiteral("%1 does not take --%2").arg(name, QLatin1String(o.longName)), name);
    }
    // The command's own name is the first positional, hence the 1 taken off. With argumentCount 1,
    // a bare command counts 0 and is told what it needs; two arguments count 2 and the last one is
    // named as too many.
    if (positional.size() - 1 < command->argumentCount)
        return usageError(QStringLiteral("%1 needs %2").arg(name, QLatin1String(command->needs)), name);
    if (positional.size() - 1 > command->argumentCount)
        return usageError(QStringLiteral("too many arguments: '%1'").arg(positional.last()), name);

    CliContext ctx;
    // value() gives an empty string past the end of the list, so commands with fewer arguments
    // need no case of their own.
    ctx.argument = positional.value(1);
    ctx.argument2 = positional.value(2);
    const QStringList formats = CliFormats(*command);
    if (!formats.isEmpty()) {
        // The first format listed for the command is its default, so the order of that list
        // matters.
        const QString format = isSet(CliOption::Format) ? value(CliOption::Format) : formats.first();
        if (!formats.contains(format)) {
            QStringList others = formats;
            const QString last = others.takeLast();
            return usageError(QStringLiteral("unknown format '%1' for %2: use %3 or %4")
                                  .arg(format, name, others.join(QStringLiteral(", ")), last),
                              name);
        }
        // "text" is passed on under the name "table", so commands must compare ctx.format with
        // "table".
        ctx.json = format == QLatin1String("json");
        ctx.format = format == QLatin1String("text") ? QStringLiteral("table") : format;
    }
    ctx.allowPartial = isSet(CliOption::AllowPartial);
    ctx.dryRun = isSet(CliOption::DryRun);
    // value() is empty both for an absent option and for one given an empty value; this flag keeps
    // the two apart.
    ctx.backupGiven = isSet(CliOption::Backup);
    ctx.backup = value(CliOption::Backup);
    ctx.all = isSet(CliOption::All);
    ctx.values = value(CliOption::Values);
    ctx.force = isSet(CliOption::Force);
    ctx.quiet = isSet(CliOption::Quiet);
    ctx.verbose = isSet(CliOption::Verbose);
    ctx.exclusive = isSet(CliOption::Exclusive);
    ctx.trace = isSet(CliOption::Trace);
    ctx.watch = parser.values(options.at(CliOption::Watch));
    ctx.db = value(CliOption::Db);
    ctx.journal = value(CliOption::Journal);
    ctx.backupDir = value(CliOption::BackupDir);
    ctx.noBackup = isSet(CliOption::NoBackup);
    ctx.operatorName = value(CliOption::Operator);
    ctx.once = isSet(CliOption::Once);
    ctx.newOnly = isSet(CliOption::NewOnly);
    ctx.imei = value(CliOption::Imei);
    ctx.result = value(CliOption::Result);
    // Set only when given, so that an absent --max or --since leaves the field as CliContext set
    // it up.
    if (isSet(CliOption::Max))
        ctx.maxText = value(CliOption::Max);
    if (isSet(CliOption::Since))
        ctx.sinceText = value(CliOption::Since);
    if (ctx.quiet && ctx.verbose)
        return usageError(QStringLiteral("--quiet and --verbose exclude each other"), name);
    // Without --baud the rate keeps the default of CliContext. A bad rate overwrites it with 0,
    // but the return follows at once.
    if (isSet(CliOption::Baud) && !parseRate(value(CliOption::Baud), ctx.baud))
        return usageError(BaudRates::UnknownRateMessage(value(CliOption::Baud)), name);
    ctx.ports = parser.values(options.at(CliOption::Port));
    for (const QString &p : ctx.ports)
        if (p.isEmpty())
            return usageError(QStringLiteral("empty port name"), name);
    // The command's own check is optional, and an empty answer means no objection. It runs once
    // ports and rate are filled in, but sees only the ports the user typed: the simulated one is
    // added further down.
    if (command->check)
        if (const QString why = command->check(ctx); !why.isEmpty())
            return usageError(why, name);
    // A dry run only reads the file.
    const bool needsPort = command->needsTracker && !ctx.dryRun;
    // Commands that open no tracker may still use one port name, for instance to look at it.
    if (!needsPort && ctx.ports.size() > 1)
        return usageError(QStringLiteral("%1 takes at most one --port").arg(name), name);
    // A dry run gets past this test, and no simulated tracker is started for it either.
    if (needsPort && isSet(CliOption::Demo) && !ctx.ports.isEmpty())
        return usageError(QStringLiteral("--demo and --port exclude each other"), name);

    // A missing --port is found only below, so parseOnly returns kExitDone for a command line that
    // lacks one.
    if (parseOnly)
        return kExitDone;
    if (ctx.trace)
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=true"));
    // The output object is shared by the whole process and must be set before the simulated
    // tracker or the command writes its first line.
    CCliOut &out = CCliOut::Instance();
    out.SetJson(ctx.json);
    out.SetQuiet(ctx.quiet);
    out.SetVerbose(ctx.verbose);
    // Results alone on standard output wherever a program reads it; a person
    // at a terminal sees the status texts there too.
    out.SetNarrationToStderr(ctx.json || !Platform::IsTerminal(stdout));

    // Declared out here so that the simulated tracker outlives the block and still answers while
    // the command runs.
    std::unique_ptr<CDemoTracker> sim;
    if (needsPort) {
        if (isSet(CliOption::Demo)) {
            sim = std::make_unique<CDemoTracker>();
            if (!sim->Start()) {
                out.Error(QStringLiteral("vornctl: the simulated tracker could not start"), false);
                return kExitError;
            }
            // From here on the simulated tracker is a port like any other. It is the only entry,
            // since --demo with --port was refused above, so the port checks below cannot return
            // before Stop() is reached.
            ctx.ports << sim->PortName();
        }
        if (ctx.ports.isEmpty())
            return usageError(QStringLiteral("%1 needs a tracker: give --port PORT ('vornctl ports' lists them) "
                                             "or --demo")
                                  .arg(name),
                              name);
        if (ctx.ports.size() > 1 && name != QLatin1String("replay"))
            return usageError(QStringLiteral("%1 takes one --port; only replay takes several").arg(name), name);
        // One tracker reached by two names (a link, a stable name) would get
        // every line twice from two threads at once.
        QStringList keys;
        // Each name is compared by its key with those before it; the message shows the later name
        // as the user typed it.
        for (const QString &p : ctx.ports) {
            const QString key = PortKey(p);
            if (keys.contains(key))
                return usageError(QStringLiteral("the same port is named twice: %1").arg(p), name);
            keys << key;
        }
    }

    const int status = command->run(ctx);
    if (sim)
        sim->Stop();
    return status;
}
