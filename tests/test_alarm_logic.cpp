// The Alarm Action page's logic without widgets: the seven B23 lines of a
// Save, what Read makes of full, short and missing answers, the status
// texts, and the export, against the tracker simulator and a scripted peer.
#include "alarmlogic.h"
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
using F = CAlarmLogic;

std::vector<int> flags(const int (&a)[CAlarmLogic::kFlags]) { return std::vector<int>(a, a + CAlarmLogic::kFlags); }

using AlarmSim = LogicSimFixture<CAlarmLogic>;

TEST_F(AlarmSim, NeverReadPageSavesSevenEmptyActionsInOrder)
{
    logic.Save();
    EXPECT_EQ(sent(),
              Lines({"#B23,2,0000,000,000", "#B23,17,0000,000,000", "#B23,22,0000,000,000", "#B23,25,0000,000,000",
                     "#B23,31,0000,000,000", "#B23,33,0000,000,000", "#B23,34,0000,000,000"}));
    EXPECT_EQ(fb.tips, QStringList({"Saving All Alarm Action...", "Saving All Alarm Action...Done"}));
}

TEST_F(AlarmSim, EachBoxTravelsAsItsDigit)
{
    struct Row {
        int code;
        std::vector<int> set;  // flags to check
        const char *line;      // that kind's line
    } rows[] = {
        {33, {F::M3}, "#B23,33,0000,000,001"},
        {34, {F::TwoWay2}, "#B23,34,0000,010,000"},
        {2, {F::GPRS, F::SMS1, F::SMS2}, "#B23,2,1100,100,000"},
        {17, {F::M1, F::SMS3}, "#B23,17,0001,000,100"},
        {31, {F::TwoWay1, F::M2, F::TwoWay3}, "#B23,31,0010,001,010"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        memset(logic.check, 0, sizeof logic.check);
        const int k = CAlarmLogic::KindIndex(r.code);
        ASSERT_GE(k, 0);
        for (int f : r.set)
            logic.check[k][f] = 5;  // any non-zero value is a checked box
        sent();
        logic.Save();
        const Lines l = sent();
        ASSERT_EQ(l.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const std::string other = "#B23," + std::to_string(CAlarmLogic::kCodes[i]) + ",0000,000,000";
            EXPECT_EQ(l[size_t(i)], i == k ? std::string(r.line) : other);
        }
    }
}

TEST_F(AlarmSim, SilentTrackerIsNotReportedAsDone)
{
    sim.SetSilent(true);
    logic.Save();
    EXPECT_EQ(fb.tips, QStringList({"Saving All Alarm Action...", "No answer from the tracker to 7 of 7 commands"}));
}

TEST_F(AlarmSim, ExportReadsThenWritesWhatItRead)
{
    sim.SetValue("B23", "2", "2,1111,010,001");
    logic.check[0][F::GPRS] = 0;  // an unsaved edit the export replaces
    char buf[400];
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, int(sizeof buf));
    const std::string want = "#B23,2,1111,010,001\r\n#B23,17,1100,100,100\r\n#B23,22,1100,100,100\r\n"
                             "#B23,25,1100,100,100\r\n#B23,31,1100,100,100\r\n#B23,33,1100,100,100\r\n"
                             "#B23,34,1100,100,100\r\n";
    EXPECT_EQ(n, int(want.size()));
    EXPECT_EQ(std::string(buf), want);
    EXPECT_EQ(flags(logic.check[0]), (std::vector<int>{1, 1, 1, 1, 0, 1, 0, 0, 0, 1}));

    const size_t two = want.find("#B23,22");
    const int cap = int(two) + 10;  // two whole lines and part of a third
    memset(buf, 'x', sizeof buf);
    EXPECT_EQ(logic.ExportSettings(buf, cap), int(two));
    EXPECT_EQ(std::string(buf), want.substr(0, two));
    EXPECT_EQ(buf[cap], 'x');

    sent();
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_EQ(logic.ExportSettings(nullptr, 10), 0);
    EXPECT_TRUE(sent().empty());
}

class AlarmPeer : public PeerFixture
{
protected:
    void answerAll(const char *groups)
    {
        for (int code : CAlarmLogic::kCodes)
            answer("#C04,B23," + std::to_string(code), "#B23," + std::to_string(code) + groups + "\r");
    }
    CHeadlessFeedback fb;
    CAlarmLogic logic{proto, fb};
};

TEST_F(AlarmPeer, ReadTakesFullShortAndBrokenAnswers)
{
    answerAll(",0000,000,000");
    answer("#C04,B23,2", "#B23,2,1100\r");  // SOS #2 and #3 copy SOS #1
    answer("#C04,B23,17", "#B23,17,0101,010,001\r");
    answer("#C04,B23,22", "#B23,22,1\r");  // the end of the answer counts as set
    answer("#C04,B23,25", "#B23,25\r");    // no digit groups: no answer
    answer("#C04,B23,31", "");             // silent
    // Boxes the two failed kinds show before the Read.
    logic.check[3][F::M3] = 1;
    logic.check[4][F::GPRS] = 1;
    logic.Read();

    EXPECT_EQ(flags(logic.check[0]), (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(flags(logic.check[1]), (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(flags(logic.check[2]), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Nothing known yet about 25 and 31: their boxes stay as they were.
    EXPECT_EQ(flags(logic.check[3]), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(flags(logic.check[4]), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wire(), "#C04,B23,2\r\n#C04,B23,17\r\n#C04,B23,22\r\n#C04,B23,25\r\n#C04,B23,31\r\n"
                      "#C04,B23,33\r\n#C04,B23,34\r\n");
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 2 of 7 requests"}));

    // The export leaves out what it never learnt instead of clearing the
    // target's alarms.
    char buf[400] = {};
    const int n = logic.ExportSettings(buf, int(sizeof buf));
    EXPECT_EQ(std::string(buf, size_t(n)), "#B23,2,1100,100,100\r\n#B23,17,0101,010,001\r\n#B23,22,1111,111,111\r\n"
                                           "#B23,33,0000,000,000\r\n#B23,34,0000,000,000\r\n");
}

TEST_F(AlarmPeer, FailedReadShowsTheLastSavedActions)
{
    for (int code : CAlarmLogic::kCodes) {
        const std::string set = "#B23," + std::to_string(code) + (code == 25 ? ",0010,000,100" : ",0000,000,000");
        answer(set, set + "\r");
    }
    logic.check[3][F::TwoWay1] = 1;
    logic.check[3][F::SMS3] = 1;
    logic.Save();
    EXPECT_EQ(fb.tips.last(), "Saving All Alarm Action...Done");

    answerAll(",1111,111,111");
    answer("#C04,B23,25", "");
    logic.check[3][F::GPRS] = 1;  // unsaved
    logic.Read();
    EXPECT_EQ(flags(logic.check[3]), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(flags(logic.check[0]), (std::vector<int>(10, 1)));
}

}  // namespace
