// vornctl: the command-line companion of vorn. It runs the very page logic
// and batch code of the GUI, with one protocol object per port.
#include "cliout.h"
#include "cmd_station.h"
#include "platform.h"
#include "vornctl.h"

#include <QCoreApplication>

#include <cstring>

namespace {
void traceHandler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    const QString category = context.category ? QString::fromLatin1(context.category) : QString();
    CCliOut::Instance().Trace(category.isEmpty() || category == QLatin1String("default")
                                  ? message
                                  : category + QStringLiteral(": ") + message);
}

int run(int argc, char **argv)
{
    // A reader that closes the pipe early (export - | head) is a write
    // error to report with a status, not a silent death.
    Platform::IgnoreBrokenPipe();
    Platform::UseUtf8Console();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vornctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORN_VERSION));
    qInstallMessageHandler(traceHandler);
    // Taken before the password is wiped from argv (which Qt reads again).
    const QStringList args = QCoreApplication::arguments();
    WipeDatabasePasswords(argc, argv);
    const int status = RunVornctl(args, false);
    // Lines that never reached standard output (a full disk, a file-size
    // limit) are a failed run, not a silent one.
    if (CCliOut::Instance().StdoutFailed()) {
        CCliOut::Instance().Error(
            QStringLiteral("vornctl: cannot write to standard output: ") + CCliOut::Instance().StdoutFailure(), false);
        return 2;
    }
    return status;
}

}  // namespace

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
    // The output is written and the application object is gone.
    Platform::EndProcess(status);
    return status;
}
