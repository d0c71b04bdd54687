// The Geo Fence page's logic without widgets: the lines Save sends for each
// fence, what Read makes of the tracker's answers, the status texts, and the
// export, against the tracker simulator and a scripted peer.
#include "geofencelogic.h"
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "peerfixture.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

void setAll(CGeoFenceLogic &g, const QString &latlng, int radius, int enter, int exit)
{
    for (auto &f : g.fence)
        f = {latlng, radius, enter, exit};
}

using GeoSim = LogicSimFixture<CGeoFenceLogic>;

TEST_F(GeoSim, SaveSendsEachFenceAsTyped)
{
    struct Row {
        const char *latlng;
        int radius, enter, exit;
        const char *tail;  // after "#B19,<n>"
    } rows[] = {
        {"22.5, 114.1", 100, 1, 1, ",3,100,22.5,114.1"},     // the space goes
        {" 22.5 , 114.1 ", 100, 0, 1, ",1,100,22.5,114.1"},  // every space goes
        {"22.5,114.1", 100, 1, 0, ",2,100,22.5,114.1"},
        {"22.5,114.1", 100, 7, -3, ",3,100,22.5,114.1"},  // any non-zero flag is set
        {"22.5,114.1", 20, 1, 1, ",3,20,22.5,114.1"},     // below the note's 50: sent as is
        {"not a place", 60, 1, 1, ",3,60,notaplace"},
        {"22.5,114.1", 0, 1, 1, ""},    // no radius: short form
        {"22.5,114.1", 100, 0, 0, ""},  // nothing to watch: short form
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.latlng);
        sent();
        fb.tips.clear();
        setAll(logic, r.latlng, r.radius, r.enter, r.exit);
        logic.Save();
        Lines want;
        for (int n = 1; n <= 4; ++n)
            want.push_back("#B19," + std::to_string(n) + r.tail);
        EXPECT_EQ(sent(), want);
        EXPECT_EQ(fb.tips, QStringList({"Saving All Geo...", "Geo #1 Saved...", "Geo #2 Saved...", "Geo #3 Saved...",
                                        "Geo #4 Saved..."}));
    }
}

TEST_F(GeoSim, NeverReadPageSavesFourShortForms)
{
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B19,1", "#B19,2", "#B19,3", "#B19,4"}));
    EXPECT_EQ(fb.tips.last(), "Geo #4 Saved...");
}

TEST_F(GeoSim, OverlongCentreIsHeldBackAndNamed)
{
    const QString fits = QString(39, '1');                              // fills the transfer buffer
    const QString tooLong = QString(20, '2') + " " + QString(20, '3');  // 40 once the space goes
    logic.fence[0] = {fits, 100, 1, 1};
    logic.fence[1] = {tooLong, 100, 1, 1};
    logic.fence[2] = {tooLong, 0, 1, 1};  // short form: the centre is not sent anyway
    logic.fence[3] = {"1,2", 100, 1, 1};
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B19,1,3,100," + fits.toStdString(), "#B19,3", "#B19,4,3,100,1,2"}));
    EXPECT_TRUE(fb.tips.contains("Geo #2 Lat/Lng too long - not sent"));
    EXPECT_EQ(fb.tips.last(), "Geo #2 Lat/Lng too long - not sent");
}

TEST_F(GeoSim, SilentTrackerIsNotReportedAsSaved)
{
    sim.SetSilent(true);
    logic.Save();
    EXPECT_EQ(fb.tips.last(), "No answer from the tracker to 4 of 4 commands");
    EXPECT_FALSE(fb.tips.contains("Geo #1 Saved..."));
}

TEST_F(GeoSim, ReadShowsEmptyFencesAndSavesThemBackShort)
{
    setAll(logic, "9,9", 500, 1, 1);
    logic.Read();
    for (const auto &f : logic.fence) {
        EXPECT_EQ(f.latlng, "0.0,0.0");
        EXPECT_EQ(f.radius, 0);
        EXPECT_EQ(f.enter, 0);
        EXPECT_EQ(f.exit, 0);
    }
    EXPECT_TRUE(fb.tips.isEmpty()) << "a fully answered Read writes no status";
    sent();
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B19,1", "#B19,2", "#B19,3", "#B19,4"}));
}

TEST_F(GeoSim, ExportReadsThenWritesWhatItRead)
{
    sim.SetValue("B19", "1", "1,3,200,22.5, 114.0");
    sim.SetValue("B19", "3", "3,1,80,-33.9,151.2");
    setAll(logic, "unsaved", 999, 1, 1);
    char buf[256];
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, int(sizeof buf));
    const std::string want = "#B19,1,3,200,22.5, 114.0\r\n#B19,2\r\n#B19,3,1,80,-33.9,151.2\r\n#B19,4\r\n";
    EXPECT_EQ(n, int(want.size()));
    EXPECT_EQ(std::string(buf), want);  // zero byte after the last line
    EXPECT_EQ(logic.fence[0].latlng, "22.5, 114.0") << "the page shows what was read";
    EXPECT_EQ(sent(), Lines({"#C04,B19,1", "#C04,B19,2", "#C04,B19,3", "#C04,B19,4"}));

    // A capacity that ends inside a line: whole lines only, nothing beyond cap.
    const int cap = int(strlen("#B19,1,3,200,22.5, 114.0\r\n#B19,2\r\n")) + 5;
    memset(buf, 'x', sizeof buf);
    EXPECT_EQ(logic.ExportSettings(buf, cap), cap - 5);
    EXPECT_EQ(std::string(buf), "#B19,1,3,200,22.5, 114.0\r\n#B19,2\r\n");
    EXPECT_EQ(buf[cap], 'x');

    sent();
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_EQ(logic.ExportSettings(nullptr, 100), 0);
    EXPECT_TRUE(sent().empty());
}

// Exact answers, including a fence that gets none.
class GeoPeer : public PeerFixture
{
protected:
    CHeadlessFeedback fb;
    CGeoFenceLogic logic{proto, fb};
};

TEST_F(GeoPeer, ReadTakesEachAnswerAndKeepsAnUnansweredFence)
{
    answer("#C04,B19,1", "#B19,1,3,200,22.5,114.0\r");
    answer("#C04,B19,2", "#B19,2,EMPTY\r");
    answer("#C04,B19,3", "#B19,3,1,100,a, b,c\r");  // the rest of the line is the centre
    setAll(logic, "kept", 77, 1, 0);
    logic.Read();

    struct Want {
        const char *latlng;
        int radius, enter, exit;
    } want[] = {{"22.5,114.0", 200, 1, 1}, {"0.0,0.0", 0, 0, 0}, {"a, b,c", 100, 0, 1}, {"kept", 77, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(logic.fence[i].latlng, want[i].latlng);
        EXPECT_EQ(logic.fence[i].radius, want[i].radius);
        EXPECT_EQ(logic.fence[i].enter, want[i].enter);
        EXPECT_EQ(logic.fence[i].exit, want[i].exit);
    }
    EXPECT_EQ(wire(), "#C04,B19,1\r\n#C04,B19,2\r\n#C04,B19,3\r\n#C04,B19,4\r\n");
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 1 of 4 requests"}));
}

TEST_F(GeoPeer, LongestCentreFromTheTrackerIsReadWholeButNeverSentOrExported)
{
    // Fills the 99-byte answer line; the set line would need 101.
    const std::string head = "#B19,1,3,200,";
    const std::string centre(99 - head.size(), '5');
    answer("#C04,B19,1", head + centre + "\r");
    answer("#C04,B19,2", "#B19,2,1,50,1,2\r");
    answer("#C04,B19,3", "#B19,3,EMPTY\r");
    answer("#C04,B19,4", "#B19,4,EMPTY\r");
    char buf[300] = {};
    const int n = logic.ExportSettings(buf, int(sizeof buf));
    EXPECT_EQ(logic.fence[0].latlng.toStdString(), centre);
    EXPECT_EQ(std::string(buf, size_t(n)), "#B19,2,1,50,1,2\r\n#B19,3\r\n#B19,4\r\n");
    // The line is refused, and counted: the export names it and writes no file.
    const auto refused = proto.TakeFormatRefusals();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].line.startsWith("#B19,1,3,200,555"));
    EXPECT_EQ(refused[0].fault, LineFault::TooLong);

    answer("#B19,2,1,50,1,2", "#B19,2,1,50,1,2\r");
    answer("#B19,3", "#B19,3\r");
    answer("#B19,4", "#B19,4\r");
    wire();
    fb.tips.clear();
    logic.Save();
    EXPECT_EQ(wire(), "#B19,2,1,50,1,2\r\n#B19,3\r\n#B19,4\r\n");
    EXPECT_EQ(fb.tips.last(), "Geo #1 Lat/Lng too long - not sent");
}

}  // namespace
