// The application: one modal main window; the process ends when it closes.
// --demo starts the tracker simulator in-process and lists its device first;
// --port and --baud preselect the port and the rate.
#include "baudrates.h"
#include "filewindow.h"
#include "platform.h"
#include "protocol.h"
#include "demotracker.h"
#include "dlgbuilder.h"
#include "stationwindow.h"
#include "translations.h"
#include "vorndlg.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Whether the command line asks for help or the version: those are printed
// without a display, so no window system is started for them.
bool wantsTextOnly(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char *option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

int run(int argc, char **argv)
{
    // Help, version and mistakes reach the console vorn was started from.
    Platform::UseParentConsole();
    const std::unique_ptr<QCoreApplication> app = wantsTextOnly(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
    // Message boxes are captioned with the executable's name.
    if (argc > 0 && argv[0])
        QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
    QCoreApplication::setApplicationVersion(QStringLiteral(VORN_VERSION));
    SetApplicationIdentity();
    // Every window in a face that is installed (the system may name one it
    // lacks, and the fallback for that may be a serif face).
    if (qobject_cast<QApplication *>(app.get()))
        QApplication::setFont(DialogFont());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configuration tool for GPS trackers on a serial port."));
    const QCommandLineOption portOpt({QStringLiteral("p"), QStringLiteral("port")},
                                     QStringLiteral("Preselect this port: a device path, a stable name "
                                                    "(/dev/serial/by-id/...) or a name such as ttyUSB0."),
                                     QStringLiteral("PORT"));
    const QCommandLineOption baudOpt({QStringLiteral("b"), QStringLiteral("baud")},
                                     QStringLiteral("Preselect the rate: %1.").arg(BaudRates::ListText()),
                                     QStringLiteral("RATE"));
    const QCommandLineOption demoOpt(QStringLiteral("demo"),
                                     QStringLiteral("Start a simulated tracker and list its port first."));
    const QCommandLineOption stationOpt(QStringLiteral("station"),
                                        QStringLiteral("Open the provisioning station window only."));
    const QCommandLineOption languageOpt(
        QStringLiteral("language"),
        QStringLiteral("Show the windows in this language (%1, or en); by default the system's.")
            .arg(AvailableTranslations().join(QStringLiteral(", "))),
        QStringLiteral("LANG"));
    parser.addOptions({portOpt, baudOpt, demoOpt, stationOpt, languageOpt});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Setting files to open in Setting File windows."),
                                 QStringLiteral("[FILE...]"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Help, version and mistakes are printed, not shown in a box.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "vorn: %s\nTry 'vorn --help' for more information.\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("vorn %s\n", VORN_VERSION);
        return 0;
    }
    for (const QString &arg : parser.positionalArguments()) {
        if (!QFileInfo(arg).isFile()) {
            std::fprintf(stderr, "vorn: %s: no such file\n", qPrintable(arg));
            return 2;
        }
    }
    // The windows speak the user's language where vorn has it (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG; --language before them all).
    InstallTranslations(TranslationLocale(parser.value(languageOpt)));
    if (parser.isSet(stationOpt)) {
        CStationWindow window;
        window.show();
        return QCoreApplication::exec();
    }

    QStringList extra_ports;
    std::unique_ptr<CDemoTracker> sim;
    if (parser.isSet(demoOpt)) {
        sim = std::make_unique<CDemoTracker>();
        if (sim->Start())
            extra_ports << sim->PortName();
        else
            qWarning("vorn: the tracker simulator could not start");
    }

    // The simulator outlives the window; the port, if still open, is closed
    // by the protocol object at process end.
    int rc;
    {
        CvornDlg dlg(extra_ports);
        if (sim && !extra_ports.isEmpty())
            dlg.MarkSimulatedPort(extra_ports.first());
        if (parser.isSet(portOpt))
            dlg.SelectPort(parser.value(portOpt));
        if (parser.isSet(baudOpt) && !dlg.SelectBaud(parser.value(baudOpt).toInt())) {
            std::fprintf(stderr, "vorn: %s\n", qPrintable(BaudRates::UnknownRateMessage(parser.value(baudOpt))));
            return 2;
        }
        // vorn FILE.txt: the file opens in a Setting File window as well.
        for (const QString &arg : parser.positionalArguments())
            if (QFileInfo(arg).isFile())
                OpenSettingFileWindow(theProtocol, arg, &dlg);
        dlg.exec();
        rc = 0;
    }
    return rc;
}

}  // namespace

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
    // Every window, the simulator and the application object are gone; on
    // Windows the process ends without the DLLs' detach stage.
    Platform::EndProcess(status);
    return status;
}
