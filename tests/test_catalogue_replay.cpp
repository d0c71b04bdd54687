// vornctl replaying a setting file onto the simulated tracker, run as a real
// process (on the in-memory line, clirun.h): the replay checks its file
// first and renders a plan per tracker.
#include "clirun.h"
#include "testfiles.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string str(const QString &s) { return s.toStdString(); }

class FileCommands : public Cli
{
protected:
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString p = path(name);
        writeFile(p, bytes);
        return p;
    }
};

// The replay checks its file first: problems refuse unless --force, a file
// without a setting line is refused, and a plan is rendered per tracker by
// the IMEI the tracker reports.
TEST_F(FileCommands, ReplayChecksAndRendersPerTracker)
{
    const QString port = this->port();
    const QString bad = file("bad.txt", "#B14,13\r\n");
    ProcessRun r = vornctl({"replay", bad, "-p", port});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("SMS Timezone: 13 out of range -12..12"))) << str(r.err);
    EXPECT_TRUE(sim.Lines().empty());
    r = vornctl({"replay", bad, "-p", port, "--force"});
    EXPECT_EQ(r.status, 0) << str(r.err);
    EXPECT_EQ(sim.Lines(), std::vector<std::string>{"#B14,13"});

    EXPECT_EQ(vornctl({"replay", file("empty.txt", "\r\n"), "-p", port, "--force"}).status, 2);
    const QString plan = file("plan.txt", "#B11,${SOS1},,\r\n#B09,${ID}\r\n");
    EXPECT_EQ(vornctl({"replay", plan, "-p", port}).status, 2);  // placeholders need values

    const QString values = file("values.csv", "imei,SOS1,ID\r\n861234050012345,5550101,VT1\r\n999,1,VT2\r\n");
    r = vornctl({"replay", plan, "-p", port, "--values", values});
    EXPECT_EQ(r.status, 0) << str(r.err);
    const std::vector<std::string> sent = sim.Lines();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"#B11,5550101,,", "#B09,VT1"}));

    // No row for this tracker, or a value that breaks the line: nothing sent.
    const std::size_t before = sim.Lines().size();
    r = vornctl({"replay", plan, "-p", port, "--values", file("other.csv", "imei,SOS1,ID\r\n1,2,3\r\n")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no values row for imei 861234050012345"))) << str(r.err);
    r = vornctl({"replay", plan, "-p", port, "--values",
                 file("evil.csv", "imei,SOS1,ID\r\n861234050012345,1,\"x\r\n#B91\"\r\n")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("line 2: line break inside"))) << str(r.err);
    EXPECT_EQ(sim.Lines().size(), before + 2);  // the two identity reads, nothing else

    // A rendered value the Set would refuse stops the plan, unless --force;
    // the line rules hold with --force too.
    const QString tzPlan = file("tz.txt", "#B14,${TZ}\r\n");
    const QString tz = file("tz.csv", "imei,TZ\r\n861234050012345,13\r\n");
    r = vornctl({"replay", tzPlan, "-p", port, "--values", tz});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("13 out of range -12..12"))) << str(r.err);
    r = vornctl({"replay", tzPlan, "-p", port, "--values", tz, "--force"});
    EXPECT_EQ(r.status, 0) << str(r.err);
    EXPECT_EQ(sim.Lines().back(), "#B14,13");
    r = vornctl({"replay", plan, "-p", port, "--force", "--values",
                 file("evil2.csv", "imei,SOS1,ID\r\n861234050012345,1,\"x\r\n#B91\"\r\n")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(sim.Lines().back(), "#B91");
}

}  // namespace
