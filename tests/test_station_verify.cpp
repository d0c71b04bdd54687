// Verify after a write reads back only what the plan set: the station's
// cycle and vornctl verify against the simulator on the in-memory line,
// counted on its wire, and their verdicts on trackers that hold exactly the
// plan.
#include "clirun.h"
#include "cycle.h"
#include "exportpreset.h"
#include "stationbench.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The lines the simulator got from index `from` on.
Lines since(const TrackerSim &sim, std::size_t from)
{
    const Lines all = sim.Lines();
    return Lines(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
}

// One cycle on sim, started in memory, through a port that is a file in dir
// opened as a named in-memory line (the cycle takes a port whose file is
// gone for an unplugged one).
StationRecord cycle(TrackerSim &sim, const QByteArray &plan, const QString &dir, bool backup,
                    const CycleEventSink &sink = {})
{
    StationPlan p;
    p.name = QStringLiteral("plan.txt");
    p.bytes = plan;
    const QString port = dir + QStringLiteral("/tracker");
    QFile portFile(port);
    EXPECT_TRUE(portFile.open(QIODevice::WriteOnly));
    const NamedSimLine line(port, &sim);
    CycleOptions o;
    o.port = port;
    o.backup = backup;
    o.backupDir = dir;
    o.readTimeoutMs = 300;
    const std::atomic<bool> interrupt{false};
    return RunCycle(p, o, interrupt, sink);
}

const QByteArray kSmallPlan = "#B14,-5\r\n#B11,5551001,,\r\n";

}  // namespace

TEST(StationVerify, ASmallPlanIsReadBackWithItsOwnRequestsOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TrackerSim sim;
    sim.StartInMemory();
    exportpreset::presetNonDefaults(sim);

    const StationRecord r = cycle(sim, kSmallPlan, dir.path(), true);
    EXPECT_EQ(r.result, QStringLiteral("pass")) << r.reason.toStdString();
    // Identity, the whole backup, the plan, then only the plan's two reads.
    Lines expected = {"#C02", "#C03"};
    for (const std::string &line : exportpreset::expectedRequests(true))
        expected.push_back(line);
    for (const char *line : {"#B14,-5", "#B11,5551001,,", "#C04,B14", "#C04,B11"})
        expected.push_back(line);
    EXPECT_EQ(sim.Lines(), expected);
}

TEST(StationVerify, TrackersHoldingThePlanPassAndOnlyRealDifferencesFail)
{
    struct Case {
        const char *name;
        QByteArray plan;
        std::string firmware;
        const char *result;
        const char *inReason;    // part of the reason on fail
        const char *difference;  // one entry of the record's differences
        bool lose = false;       // the tracker loses the time zone before the read-back
    };
    const Case cases[] = {
        {"alarms switched off", "#B36,0,10,20,0,50,5\r\n#B35,0,45,10,20,0,30,5\r\n", exportpreset::kServerModel, "pass",
         "", ""},
        {"no week day", "#B76,1,07:30,19:45,1,22:00,23:30,,40,15\r\n", exportpreset::kServerModel, "pass", "", ""},
        {"index with a zero", "#B31,01,1,0,1\r\n#B19,02,3,200,52.5,13.4\r\n", exportpreset::kServerModel, "pass", "",
         ""},
        {"model without server lines", "#B02,UDP\r\n#B00,1,tracker.example.org,5050\r\n#B14,3\r\n", "R7-ZN-V1.0.0",
         "pass", "", "not verifiable: #B02,UDP"},
        // The tracker loses a value between the write and the read-back.
        {"value lost", "#B71,2\r\n#B14,3\r\n", exportpreset::kServerModel, "fail",
         "1 differing line(s): Main Parameter · SMS Timezone: 3 → 8", "Main Parameter · SMS Timezone: 3 → 8", true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimOptions options;
        options.firmware = c.firmware;
        TrackerSim sim(options);
        sim.StartInMemory();
        const StationRecord r = cycle(sim, c.plan, dir.path(), false, [&](const CycleEvent &e) {
            if (c.lose && e.step == QLatin1String("verify") && e.text == QLatin1String("reading back"))
                sim.SetValue("B14", "", "8");
        });
        EXPECT_EQ(r.result, QLatin1String(c.result)) << r.reason.toStdString();
        EXPECT_TRUE(r.reason.contains(QString::fromUtf8(c.inReason))) << r.reason.toStdString();
        if (*c.difference) {
            EXPECT_TRUE(r.differences.contains(QString::fromUtf8(c.difference)))
                << r.differences.join('|').toStdString();
        }
    }
}

TEST_F(Cli, VerifyReadsWhatTheFileSetsAndAllTheWholeTracker)
{
    exportpreset::presetNonDefaults(sim);
    sim.SetValue("B14", "", "-5");
    sim.SetValue("B11", "", "5551001,,");
    writeFile(path("plan.txt"), kSmallPlan);

    std::size_t from = sim.Lines().size();
    const Result v = vornctl({QStringLiteral("verify"), path("plan.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(v.status, 0) << v.out.toStdString() << v.err.toStdString();
    EXPECT_TRUE(v.out.endsWith(QStringLiteral("No difference from plan.txt\n"))) << v.out.toStdString();
    EXPECT_FALSE(v.out.contains(QStringLiteral("only in tracker")));
    EXPECT_EQ(since(sim, from), Lines({"#C04,B14", "#C04,B11"}));

    // --all reads everything and lists what the file does not set.
    from = sim.Lines().size();
    const Result all =
        vornctl({QStringLiteral("verify"), path("plan.txt"), QStringLiteral("-p"), port(), QStringLiteral("--all")});
    EXPECT_EQ(all.status, 1);
    EXPECT_TRUE(all.out.contains(QStringLiteral("only in tracker: Main Parameter · GPS/WiFi Order: #B71,2")))
        << all.out.toStdString();
    EXPECT_FALSE(all.out.contains(QStringLiteral("SMS Timezone")));
    EXPECT_EQ(since(sim, from), exportpreset::expectedRequests(true));

    // A difference in what the file sets, and --all outside verify.
    sim.SetValue("B14", "", "8");
    const Result diff = vornctl({QStringLiteral("verify"), path("plan.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(diff.status, 1);
    EXPECT_TRUE(diff.out.contains(QStringLiteral("Main Parameter · SMS Timezone: -5 → 8"))) << diff.out.toStdString();
    EXPECT_EQ(vornctl({QStringLiteral("export"), path("e.txt"), QStringLiteral("-p"), port(), QStringLiteral("--all")})
                  .status,
              2);
}
