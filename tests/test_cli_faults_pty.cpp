// vornctl against the faults of the line itself, on a pseudo-terminal: a
// line too slow for the answer time-out, a hang-up, the tracker unplugged.
// The exit status, the last status text and what the setting file holds
// afterwards (nothing, the old file, or exactly the good export). The
// faults of the answers are in test_cli_faults.cpp.
#include "clipty.h"
#include "exportpreset.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CliFaultsPty : public CliPty
{
protected:
    void SetUp() override
    {
        CliPty::SetUp();
        exportpreset::presetNonDefaults(sim);
        sim.SetFirmware(exportpreset::kServerModel);
    }
};

TEST_F(CliFaultsPty, ExportOnEveryLineFault)
{
    // The export of the same tracker without any fault.
    ASSERT_EQ(vornctl({QStringLiteral("export"), path("good.txt"), QStringLiteral("-p"), port()}).status, 0);
    const QByteArray good = readAll(path("good.txt"));
    ASSERT_EQ(good.count("\r\n"), 39);

    enum Content { Old, Good };
    struct Case {
        const char *name;
        std::function<void(SimOptions &)> fault;
        int status;
        const char *status_text;  // the last status line on standard output
        Content content;
    };
    const char *const silentText = "The tracker does not answer - no setting file written";
    const std::vector<Case> cases = {
        // 150 baud: no answer line arrives whole within the answer time-out.
        {"trickle slower than the time-out", [](SimOptions &o) { o.trickleBaud = 150; }, 1, silentText, Old},
        {"hang-up in the second answer", [](SimOptions &o) { o.hangUpAfter = 1; }, 1, nullptr, Old},
        {"hang-up in the middle", [](SimOptions &o) { o.hangUpAfter = 20; }, 1, nullptr, Old},
        {"hang-up at the last answer", [](SimOptions &o) { o.hangUpAfter = 40; }, 1, nullptr, Old},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrackerSim t;
        SimOptions o = sim.Options();
        c.fault(o);
        t.SetOptions(o);
        exportpreset::presetNonDefaults(t);
        ASSERT_TRUE(t.Start());
        QFile::remove(path("out.txt"));
        QFile old(path("out.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("#OLD\r\n");
        old.close();
        const Result r = vornctl(
            {QStringLiteral("export"), path("out.txt"), QStringLiteral("-p"), QString::fromStdString(t.DevicePath())});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        if (c.status_text) {
            // Status texts are narration: standard error, as standard output is no terminal.
            EXPECT_EQ(lastStatusText(r.err), QString::fromLatin1(c.status_text)) << r.err.toStdString();
        }
        EXPECT_EQ(readAll(path("out.txt")), c.content == Good ? good : QByteArray("#OLD\r\n"));
    }
}

// The tracker unplugged (its simulator killed) while vornctl works.
TEST_F(CliFaultsPty, TrackerKilledMidExportAndMidReplay)
{
    const QStringList plan = {QStringLiteral("export"), path("good.txt"), QStringLiteral("-p"), port()};
    ASSERT_EQ(vornctl(plan).status, 0);

    for (const char *command : {"export", "replay"}) {
        SCOPED_TRACE(command);
        QProcess sim;
        sim.start(QStringLiteral(VORN_SIM_PATH),
                  {QStringLiteral("--firmware"), QString::fromLatin1(exportpreset::kServerModel)});
        ASSERT_TRUE(sim.waitForReadyRead(5000));
        const QString device = QString::fromLatin1(sim.readLine().trimmed());
        QFile::remove(path("out.txt"));
        QFile old(path("out.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("#OLD\r\n");
        old.close();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QString::fromLatin1(kShortWait));
        run.setProcessEnvironment(env);
        const bool isExport = QLatin1String(command) == QLatin1String("export");
        run.start(QStringLiteral(VORNCTL_PATH),
                  {QString::fromLatin1(command), isExport ? path("out.txt") : path("good.txt"), QStringLiteral("-p"),
                   device});
        ASSERT_TRUE(run.waitForStarted());
        // Part of the way through: the export reads for about 3 s, the
        // replay of 39 lines takes about 4 s.
        QThread::msleep(1200);
        sim.kill();
        sim.waitForFinished();
        ASSERT_TRUE(run.waitForFinished(60000));
        // The status texts: on standard error, standard output being no terminal.
        const QString out = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 1) << out.toStdString();
        if (isExport) {
            EXPECT_EQ(readAll(path("out.txt")), QByteArray("#OLD\r\n")) << "no part of a file";
        } else {
            // Some lines answered before the unplug, the rest not.
            const QString summary = lastStatusText(out);
            EXPECT_TRUE(summary.endsWith(QStringLiteral("out of 39 Command Strings Set"))) << summary.toStdString();
            EXPECT_FALSE(summary.startsWith(QStringLiteral("39 out of"))) << summary.toStdString();
        }
    }
}

}  // namespace
