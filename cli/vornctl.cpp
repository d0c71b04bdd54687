// vornctl's command line: options, commands and their checks, then the
// command. main.cpp only sets the process up around it.
#include "baudrates.h"
#include "cliout.h"
#include "cmd_files.h"
#include "commands.h"
#include "demotracker.h"
#include "portinfo.h"
#include "portrun.h"
#include "vornctl.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct CommandInfo {
    const char *name;
    bool takesArgument;
    bool needsPort;
    bool severalPorts;
    int (*run)(const CliContext &);
};

// One row per command; a new command is one more row and one more line of
// kCommandHelp.
const CommandInfo kCommands[] = {
    {"ports", false, false, false, CmdPorts},
    {"doctor", false, false, false, CmdDoctor},
    {"info", false, true, false, CmdInfo},
    {"export", true, true, false, CmdExport},
    {"replay", true, true, true, CmdReplay},
    {"verify", true, true, false, CmdVerify},
    {"send", true, true, false, CmdSend},
    {"show", true, false, false, CmdShow},
    {"check", true, false, false, CmdCheck},
    {"diff", true, false, false, CmdDiff},
};

const char kCommandHelp[] =
    "\nCommands:\n"
    "  ports          the serial ports: device, stable name, VID:PID, serial number,\n"
    "                 manufacturer, description, and who holds a busy port\n"
    "  doctor         check the port and the system for what keeps a tracker from\n"
    "                 answering, and say how to fix it (--port: that port)\n"
    "  info           firmware, hardware, IMEI, serial number and battery of the tracker\n"
    "  export FILE    read every setting into a setting file (\"-\": standard output)\n"
    "  replay FILE    send a setting file to the tracker(s); several --port: all at once;\n"
    "                 \"-\": standard input\n"
    "  verify FILE    read back what FILE sets, print the settings that differ (--all:\n"
    "                 the whole tracker, its settings FILE does not set listed too)\n"
    "  send LINE      send one command line (CR LF appended), print the answer line\n"
    "  show FILE      what each line of a setting file sets, in words (--format table|csv|json)\n"
    "  check FILE     the problems of a setting file (exit 0 none, 1 problems, 2 unreadable)\n"
    "  diff A B       two setting files compared parameter by parameter (exit 0 same, 1 different)\n"
    "  station PLAN   provisioning station: back up, write, verify, record every tracker plugged in\n"
    "  records        the station's records (vornctl station --help, vornctl records --help)\n"
    "\nExit status: 0 done and every request answered (verify: no difference;\n"
    "doctor: no problem); 1 requests went unanswered or lines unsent (verify:\n"
    "differences; doctor: problems found); 2 bad usage, unknown rate,\n"
    "a port that cannot be opened, a file that cannot be read or written.\n";


int usageError(const QString &text)
{
    CCliOut::Instance().Error(QStringLiteral("vornctl: ") + text, false);
    CCliOut::Instance().Error(QStringLiteral("Try 'vornctl --help' for more information."), false);
    return kExitError;
}

bool parseRate(const QString &text, int &rate)
{
    rate = BaudRates::Parse(text);
    return rate != 0;
}

} // namespace

int RunVornctl(const QStringList &arguments, bool parseOnly)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Command-line companion of vorn: reads, exports and replays the "
                                                    "settings of GPS trackers on serial ports."));
    const QCommandLineOption portOpt({QStringLiteral("p"), QStringLiteral("port")},
                                     QStringLiteral("A port name as `ports` lists it, or a device path; replay "
                                                    "takes several."),
                                     QStringLiteral("PORT"));
    const QCommandLineOption baudOpt({QStringLiteral("b"), QStringLiteral("baud")},
                                     BaudRates::ListText(true) + QLatin1Char('.'),
                                     QStringLiteral("RATE"), QString::number(BaudRates::kDefault));
    const QCommandLineOption demoOpt(QStringLiteral("demo"),
                                     QStringLiteral("Talk to a built-in simulated tracker instead of a port."));
    const QCommandLineOption traceOpt(QStringLiteral("trace"),
                                      QStringLiteral("Write the diagnostic trace to standard error."));
    const QCommandLineOption partialOpt(QStringLiteral("allow-partial"),
                                        QStringLiteral("export: write the file even when some requests went "
                                                       "unanswered."));
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       QStringLiteral("text (default) or json: one JSON document, JSON lines for "
                                                      "replay and export events; show also takes table and csv."),
                                       QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption dryRunOpt(QStringLiteral("dry-run"),
                                       QStringLiteral("replay: print what would be sent (passwords masked), send "
                                                      "nothing."));
    const QCommandLineOption backupOpt(QStringLiteral("backup"),
                                       QStringLiteral("replay: first export the tracker's settings to FILE; no "
                                                      "replay when that fails."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption forceOpt(QStringLiteral("force"),
                                      QStringLiteral("replay: send a file with problems all the same."));
    const QCommandLineOption valuesOpt(QStringLiteral("values"),
                                       QStringLiteral("replay: fill ${NAME} placeholders per tracker from this CSV "
                                                      "(first column imei or sn)."),
                                       QStringLiteral("CSV"));
    const QCommandLineOption allOpt(QStringLiteral("all"),
                                    QStringLiteral("verify: read the whole tracker and also list its settings that "
                                                   "FILE does not set."));
    parser.addOptions({portOpt, baudOpt, demoOpt, traceOpt, partialOpt, formatOpt, dryRunOpt, backupOpt, forceOpt,
                       valuesOpt, allOpt});
    const QCommandLineOption helpOpt = parser.addHelpOption();
    const QCommandLineOption versionOpt = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("ports, doctor, info, export, replay, verify or send."));
    parser.addPositionalArgument(QStringLiteral("ARGUMENT"), QStringLiteral("FILE or LINE, as the command needs."),
                                 QStringLiteral("[ARGUMENT]"));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(helpOpt)) {
        const QByteArray text = (parser.helpText() + QString::fromLatin1(kCommandHelp)).toLocal8Bit();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return kExitDone;
    }
    if (parser.isSet(versionOpt)) {
        std::printf("vornctl %s\n", VORN_VERSION);
        return kExitDone;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const CommandInfo *command = nullptr;
    for (const CommandInfo &c : kCommands)
        if (positional[0] == QLatin1String(c.name))
            command = &c;
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(positional[0]));
    if (command->takesArgument && positional.size() < 2)
        return usageError(QStringLiteral("%1 needs %2")
                              .arg(positional[0], positional[0] == QLatin1String("send") ? QStringLiteral("a LINE")
                                                                                          : QStringLiteral("a FILE")));
    if (positional.size() > (command->takesArgument ? 2 : 1) + (command->run == CmdDiff ? 1 : 0))
        return usageError(QStringLiteral("too many arguments: '%1'").arg(positional.last()));

    CliContext ctx;
    if (command->takesArgument)
        ctx.argument = positional[1];
    ctx.allowPartial = parser.isSet(partialOpt);
    const QString format = parser.value(formatOpt);
    const bool tableFormats = positional[0] == QLatin1String("show");
    if (format != QLatin1String("text") && format != QLatin1String("json")
        && !(tableFormats && (format == QLatin1String("table") || format == QLatin1String("csv"))))
        return usageError(QStringLiteral("unknown format '%1': use text or json%2")
                              .arg(format, tableFormats ? QStringLiteral(", table or csv") : QString()));
    ctx.json = format == QLatin1String("json");
    ctx.format = format == QLatin1String("text") ? QStringLiteral("table") : format;
    CCliOut::Instance().SetJson(ctx.json);
    ctx.dryRun = parser.isSet(dryRunOpt);
    ctx.backup = parser.value(backupOpt);
    if ((ctx.dryRun || parser.isSet(backupOpt)) && positional[0] != QLatin1String("replay"))
        return usageError(QStringLiteral("--dry-run and --backup belong to replay"));
    if (parser.isSet(backupOpt) && ctx.backup.isEmpty())
        return usageError(QStringLiteral("--backup needs a file name"));
    ctx.all = parser.isSet(allOpt);
    if (ctx.all && positional[0] != QLatin1String("verify"))
        return usageError(QStringLiteral("--all belongs to verify"));
    ctx.argument2 = positional.value(2);
    ctx.values = parser.value(valuesOpt);
    ctx.force = parser.isSet(forceOpt);
    if (!parseRate(parser.value(baudOpt), ctx.baud))
        return usageError(BaudRates::UnknownRateMessage(parser.value(baudOpt)));
    ctx.ports = parser.values(portOpt);
    for (const QString &p : ctx.ports)
        if (p.isEmpty())
            return usageError(QStringLiteral("empty port name"));
    // A dry run only reads the file.
    const bool needsPort = command->needsPort && !ctx.dryRun;
    if (!needsPort && ctx.ports.size() > 1)
        return usageError(QStringLiteral("%1 takes at most one --port").arg(positional[0]));

    if (parseOnly)
        return kExitDone;
    if (parser.isSet(traceOpt))
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=true"));

    std::unique_ptr<CDemoTracker> sim;
    if (needsPort) {
        if (parser.isSet(demoOpt)) {
            if (!ctx.ports.isEmpty())
                return usageError(QStringLiteral("--demo and --port exclude each other"));
            sim = std::make_unique<CDemoTracker>();
            if (!sim->Start()) {
                CCliOut::Instance().Error(QStringLiteral("vornctl: the simulated tracker could not start"), false);
                return kExitError;
            }
            ctx.ports << sim->PortName();
        }
        if (ctx.ports.isEmpty())
            return usageError(QStringLiteral("%1 needs a tracker: give --port PORT ('vornctl ports' lists them) "
                                             "or --demo")
                                  .arg(positional[0]));
        if (ctx.ports.size() > 1 && !command->severalPorts)
            return usageError(QStringLiteral("%1 takes one --port; only replay takes several").arg(positional[0]));
        // One tracker reached by two names (a link, a stable name) would get
        // every line twice from two threads at once.
        QStringList keys;
        for (const QString &p : ctx.ports) {
            const QString key = PortKey(p);
            if (keys.contains(key))
                return usageError(QStringLiteral("the same port is named twice: %1").arg(p));
            keys << key;
        }
    }

    const int status = command->run(ctx);
    if (sim)
        sim->Stop();
    return status;
}
