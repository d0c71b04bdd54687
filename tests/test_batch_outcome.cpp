// What happened to a run of exchanges, taken from real runs on the simulated
// tracker: the export, the replay and a single read each give the same
// outcome kinds and the same words, whoever says them (GUI, vornctl,
// station).
#include "batch.h"
#include "outcome.h"
#include "simpages.h"
#include "sysinfologic.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct ExportCase {
    const char *name;
    bool silent;
    std::set<std::string> silentCodes;
    Happened what;
    const char *text;  // the start of OutcomeText
};

}  // namespace

TEST(Outcome, ExportsSayWhatHappenedInOneWording)
{
    const ExportCase cases[] = {
        {"all answered", false, {}, Happened::Answered, "every request answered"},
        {"one family silent", false, {"B14"}, Happened::Unanswered, "1 of "},
        {"tracker silent", true, {}, Happened::Silent, "the tracker does not answer"},
    };
    for (const ExportCase &c : cases) {
        SimPages t(true);
        ASSERT_TRUE(t.ok) << c.name;
        t.sim.SetSilent(c.silent);
        t.sim.SetSilentCodes(c.silentCodes);
        const ExportResult r = ExportSettings(t.proto, t.fb, t.pages.Pages());
        const RunOutcome o = OutcomeOf(r);
        EXPECT_EQ(o.what, c.what) << c.name;
        EXPECT_TRUE(OutcomeText(o).startsWith(QLatin1String(c.text))) << c.name << ": " << OutcomeText(o).toStdString();
        EXPECT_EQ(o.asked, r.requests) << c.name;
        if (c.what == Happened::Unanswered) {
            // The count and the page, as vornctl and the station both say it.
            EXPECT_EQ(OutcomeText(o), QStringLiteral("1 of %1 requests unanswered (Main Parameter)").arg(r.requests));
        }
    }
}

TEST(Outcome, AReplayCountsLinesAndNeverCallsTheTrackerSilent)
{
    SimPages t(false);
    ASSERT_TRUE(t.ok);
    t.sim.SetSilent(true);
    QBuffer file;
    file.setData("#B14,8\r\n#B71,2\r\n");
    file.open(QIODevice::ReadOnly);
    const RunOutcome o = OutcomeOf(RunReplay(t.proto, t.fb, file));
    // A replay sends every line whatever the first one got.
    EXPECT_EQ(o.what, Happened::Unanswered);
    EXPECT_EQ(OutcomeText(o), QStringLiteral("2 of 2 lines unanswered"));

    t.sim.SetSilent(false);
    file.seek(0);
    EXPECT_EQ(OutcomeText(OutcomeOf(RunReplay(t.proto, t.fb, file))), QStringLiteral("every line answered"));
}

TEST(Outcome, ASingleReadBetweenTwoCountsIsSilentOnlyWhenNothingCameBack)
{
    SimPages t(false);
    ASSERT_TRUE(t.ok);
    for (const bool silent : {false, true}) {
        t.sim.SetSilent(silent);
        CSysInfoLogic info(t.proto, t.fb);
        const CProtocol::Stats before = t.proto.GetStats();
        info.Read();
        const RunOutcome o = OutcomeOf(before, t.proto.GetStats());
        EXPECT_EQ(o.what, silent ? Happened::Silent : Happened::Answered);
        EXPECT_GT(o.asked, 0);
    }
    // No exchange at all is not a silent tracker.
    const CProtocol::Stats now = t.proto.GetStats();
    EXPECT_EQ(OutcomeOf(now, now).what, Happened::Answered);
}
