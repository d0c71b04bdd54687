// vornctl given what an attacker or a bad day gives it: a silent tracker,
// control characters meant for the terminal and formulas meant for a
// spreadsheet. The tracker is on the in-memory line; the cases that need
// POSIX files and devices are in test_cli_hostile_posix.cpp.
#include "clirun.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CliHostile : public Cli
{
protected:
    void SetUp() override
    {
        Cli::SetUp();
        writeFile(path("plan.txt"), "#B14,${TZ}\r\n");
        writeFile(path("fixed.txt"), "#B14,3\r\n#B11,5551001,,\r\n");
        writeFile(path("values.csv"), "imei,TZ\r\n861000000000001,2\r\n");
    }
};

}  // namespace

// A plan with values on a tracker that says nothing: no answer, not "no SN".
// A silent tracker is said once, in the command's own words: no command
// but export speaks of a setting file it did not write.
TEST_F(CliHostile, ASilentTrackerIsSaidOnceInTheCommandsOwnWords)
{
    sim.SetSilent(true);
    const struct {
        const char *name;
        QStringList args;
        const char *says;
    } cases[] = {
        {"replay with values",
         {QStringLiteral("replay"), path("plan.txt"), QStringLiteral("--values"), path("values.csv"),
          QStringLiteral("-p"), port()},
         "the tracker does not answer"},
        {"verify",
         {QStringLiteral("verify"), path("fixed.txt"), QStringLiteral("-p"), port()},
         "the tracker does not answer — nothing compared"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = vornctl(c.args);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("tells no"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("setting file"))) << r.err.toStdString();
    }
}

// Spreadsheet formulas and terminal controls in what show prints.
TEST_F(CliHostile, ShowDefusesFormulasAndEscapesC1Controls)
{
    writeFile(path("odd.txt"), "#B14,-5\r\n#B01,ap\xc2\x9b"
                               "2J\x9bn,u,p\r\n");
    const Result csv =
        vornctl({QStringLiteral("show"), path("odd.txt"), QStringLiteral("--format"), QStringLiteral("csv")});
    EXPECT_TRUE(csv.out.contains(QLatin1String(",'-5,"))) << csv.out.toStdString();
    const Result table = vornctl({QStringLiteral("show"), path("odd.txt")});
    EXPECT_FALSE(table.rawOut.contains("\xc2\x9b")) << table.out.toStdString();
    EXPECT_FALSE(table.rawOut.contains('\x9b')) << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(QLatin1String("\\x9b"))) << table.out.toStdString();
}
