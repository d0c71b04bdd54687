// Every test binary gets a QCoreApplication-derived object first: the serial
// port and the pauses run Qt event loops. GUI binaries define VORN_GUI_TESTS.
#include <gtest/gtest.h>

#ifdef VORN_GUI_TESTS
#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

#include "platform.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

int runTests(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Each test process keeps its settings (last folder, remembered ports)
    // to itself: ctest runs test cases side by side, and a user's own
    // settings are none of a test's business.
    // Files, not Windows' registry (which every process shares and which
    // outlives the run), in a folder of the process's own.
    QTemporaryDir settingsHome;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsHome.path());
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char **argv)
{
    const int status = runTests(argc, argv);
    // As the programs end: on Windows without the DLLs' detach stage, which
    // can wait for ever on a thread the exit killed.
    Platform::EndProcess(status);
    return status;
}
