// vornctl against every fault the simulator can play: the exit status, the
// last status text and what the setting file holds afterwards (nothing, the
// old file, or exactly the good export). A green result must mean a right
// file; a wrong file must never come with a zero status. Here the faults of
// the answers, on the in-memory line; those of the line itself (a slow
// line, a hang-up, an unplug) are in test_cli_faults_pty.cpp.
#include "clirun.h"
#include "exportpreset.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CliFaults : public Cli
{
protected:
    void SetUp() override
    {
        Cli::SetUp();
        exportpreset::presetNonDefaults(sim);
        sim.SetFirmware(exportpreset::kServerModel);
    }
};

TEST_F(CliFaults, ExportOnEveryAnswerFault)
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
        {"no fault", [](SimOptions &) {}, 0, "Read and Save All Settings Done...", Good},
        {"silent", [](SimOptions &o) { o.silent = true; }, 1, silentText, Old},
        {"silent code", [](SimOptions &o) { o.silentCodes = {"B14"}; }, 1, "Reading Alarm Action Setting...", Old},
        {"noise with #", [](SimOptions &o) { o.noise = "#GPS,22.5,114.1\r"; }, 0, "Read and Save All Settings Done...",
         Good},
        {"noise without #", [](SimOptions &o) { o.noise = "+CREG: 1\r"; }, 0, "Read and Save All Settings Done...",
         Good},
        {"cut short", [](SimOptions &o) { o.cutShort = 3; }, 1, silentText, Old},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrackerSim t;
        SimOptions o = sim.Options();
        c.fault(o);
        t.SetOptions(o);
        exportpreset::presetNonDefaults(t);
        t.StartInMemory();
        QFile::remove(path("out.txt"));
        QFile old(path("out.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("#OLD\r\n");
        old.close();
        const Result r =
            VornctlOnLines({{QStringLiteral("faulty"), &t}},
                           {QStringLiteral("export"), path("out.txt"), QStringLiteral("-p"), QStringLiteral("faulty")});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        if (c.status_text) {
            // Status texts are narration: standard error, as standard output is no terminal.
            EXPECT_EQ(lastStatusText(r.err), QString::fromLatin1(c.status_text)) << r.err.toStdString();
        }
        EXPECT_EQ(readAll(path("out.txt")), c.content == Good ? good : QByteArray("#OLD\r\n"));
    }
}

}  // namespace
