// The Main Parameter page's logic without widgets: the configured SMS
// password, the first showing, the orders of Read, Save and export, what is
// kept when the tracker is silent, and values a command line cannot carry.
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "peerfixture.h"
#include "sysparalogic.h"
#include "trackersim.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Settings of this test binary only, never the user's.
void useTestSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings finds its storage by these two names, so they must be set
    // before the first one is created. Both fixtures that call this do so in SetUpTestSuite, which
    // runs ahead of their first SetUp.
    QCoreApplication::setOrganizationName(QStringLiteral("vorn-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("test_syspara_logic"));
}

// The stored password outlives a test and even the process, so the key is removed on both sides of
// each test here.
class Settings : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { useTestSettings(); }
    void SetUp() override { QSettings().remove(QLatin1String(CSysParaLogic::kPasswordKey)); }
    void TearDown() override { QSettings().remove(QLatin1String(CSysParaLogic::kPasswordKey)); }
};

TEST_F(Settings, ConfiguredPasswordIsUsedOnlyWhenItCanBeSent)
{
    // A password is usable up to 92 characters, the same limit Save applies; at 93 the built-in
    // one takes its place. A line break is refused because the rest, "#B14,5", would go out as a
    // command of its own. A stored number is taken as its digits, but a list is not taken at all.
    struct Case {
        QVariant stored;  // invalid: key absent
        QString shown;
    } cases[] = {
        {QVariant(), "482916"},
        {QStringLiteral("135790"), "135790"},
        {QStringLiteral("pass word"), "pass word"},
        {QStringLiteral(""), "482916"},
        {QString(92, QLatin1Char('7')), QString(92, QLatin1Char('7'))},
        {QString(93, QLatin1Char('7')), "482916"},
        {QStringLiteral("1234\r\n#B14,5"), "482916"},
        {QStringList{"1", "2"}, "482916"},
        {123456, "123456"},
    };
    CProtocol proto;
    CHeadlessFeedback fb;
    for (const Case &c : cases) {
        QSettings s;
        if (c.stored.isValid())
            s.setValue(QLatin1String(CSysParaLogic::kPasswordKey), c.stored);
        else
            s.remove(QLatin1String(CSysParaLogic::kPasswordKey));
        s.sync();
        // The password is looked up during construction, so each case needs a new object, made
        // after the settings are written.
        CSysParaLogic logic(proto, fb);
        EXPECT_EQ(logic.pwd, c.shown) << c.stored.toString().toStdString();
    }
}

// Runs the logic against the simulator. sent() returns the command lines since its last call and
// starts afresh, so successive checks in one test do not see each other's traffic.
class SysSim : public LogicSimFixture<CSysParaLogic>
{
protected:
    static void SetUpTestSuite() { useTestSettings(); }
    void SetUp() override
    {
        QSettings().remove(QLatin1String(CSysParaLogic::kPasswordKey));
        // This override replaces the base SetUp, so it has to call it itself.
        LogicSimFixture::SetUp();
    }
    // Puts values straight into the simulator, so nothing of this shows up in sent(). The
    // arguments follow the order in which Read asks, and each holds the text after the command's
    // comma: "1,0,7" for B70 is answered as "#B70,1,0,7".
    void preset(const char *b14, const char *b71, const char *b70, const char *b29, const char *b10)
    {
        sim.SetValue("B14", "", b14);
        sim.SetValue("B71", "", b71);
        sim.SetValue("B70", "", b70);
        sim.SetValue("B29", "", b29);
        sim.SetValue("B10", "", b10);
    }
};

TEST_F(SysSim, SaveBeforeAnyReadSendsTheStartValuesInSaveOrder)
{
    // Turns a selection of -1 into 0; a selection still at -1 would be saved as "#B71,-1".
    logic.FirstShow();
    logic.Save();
    // Save has an order of its own: B71, B14, B10, B70, B29. Read and export each use a different
    // one, so the three must not be merged into one list.
    EXPECT_EQ(sent(), Lines({"#B71,0", "#B14,0", "#B10,482916", "#B70,0,0,0", "#B29,0,0"}));
    EXPECT_EQ(fb.tips, QStringList({"Wrting All Main Parameters...", "Wrting All Main Parameters... Done"}));
    EXPECT_EQ(sim.Value("B10"), "482916");
}

TEST_F(SysSim, SaveSendsFlagsAsBitsAndValuesAsTyped)
{
    logic.gps_wifi_seq = 3;
    logic.zone = -12;
    logic.pwd = "13579024";  // longer than a Read can show, sent in full
    // Any non-zero flag is sent as 1, so 5, 0, -1 become "1,0,1". The two B29 numbers are not
    // limited: 150 and -3 go out unchanged.
    logic.hangup = 5;
    logic.pwroff = 0;
    logic.long_v = -1;
    logic.move_stop = 150;
    logic.reset_motion = -3;
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B71,3", "#B14,-12", "#B10,13579024", "#B70,1,0,1", "#B29,150,-3"}));
    EXPECT_EQ(fb.tips.last(), "Wrting All Main Parameters... Done");
}

TEST_F(SysSim, SaveLeavesOutWhatItsLineCannotCarryAndSaysSo)
{
    // The zone may run from -12 to 12 and the password up to 92 characters without a line break. A
    // value outside that drops its own line while the others are still sent. The reasons replace
    // "Done" in the last tip and are joined by "; ", zone first: zone 99 with 93 characters leaves
    // three lines and two reasons.
    struct Case {
        int zone;
        QString pwd;
        Lines lines;
        QString last_tip;
        // clang-format off
    } cases[] = {
        {12, "482916", {"#B71,0", "#B14,12", "#B10,482916", "#B70,0,0,0", "#B29,0,0"}, "Wrting All Main Parameters... Done"},
        {13, "482916", {"#B71,0", "#B10,482916", "#B70,0,0,0", "#B29,0,0"}, "SMS Timezone out of range - not sent"},
        {-13, "482916", {"#B71,0", "#B10,482916", "#B70,0,0,0", "#B29,0,0"}, "SMS Timezone out of range - not sent"},
        {0, QString(92, '9'), {"#B71,0", "#B14,0", "#B10," + std::string(92, '9'), "#B70,0,0,0", "#B29,0,0"},
         "Wrting All Main Parameters... Done"},
        {0, QString(93, '9'), {"#B71,0", "#B14,0", "#B70,0,0,0", "#B29,0,0"}, "SMS Password too long - not sent"},
        {0, "12\r\n#B14,5", {"#B71,0", "#B14,0", "#B70,0,0,0", "#B29,0,0"}, "SMS Password holds a line break - not sent"},
        {99, QString(93, '9'), {"#B71,0", "#B70,0,0,0", "#B29,0,0"},
         "SMS Timezone out of range - not sent; SMS Password too long - not sent"},
    };
    // clang-format on
    for (const Case &c : cases) {
        fb.tips.clear();
        logic.gps_wifi_seq = 0;
        logic.zone = c.zone;
        logic.pwd = c.pwd;
        logic.Save();
        EXPECT_EQ(sent(), c.lines) << c.zone << " " << c.pwd.size();
        EXPECT_EQ(fb.tips, QStringList({"Wrting All Main Parameters...", c.last_tip})) << c.zone;
    }
}

TEST_F(SysSim, ReadAsksInReadOrderAndFillsEveryValue)
{
    // The third key flag arrives as 7 and is kept as 1. The eight-character password is cut to six
    // on reading, although Save would send all eight if they were typed.
    preset("-5", "2", "1,0,7", "40,70", "13579024");
    logic.Read();
    EXPECT_EQ(sent(), Lines({"#C04,B14", "#C04,B71", "#C04,B70", "#C04,B29", "#C04,B10"}));
    EXPECT_EQ(logic.zone, -5);
    EXPECT_EQ(logic.gps_wifi_seq, 2);
    EXPECT_EQ((std::vector<int>{logic.hangup, logic.pwroff, logic.long_v}), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(logic.move_stop, 40);
    EXPECT_EQ(logic.reset_motion, 70);
    EXPECT_EQ(logic.pwd, "135790") << "at most six characters";
    EXPECT_TRUE(fb.tips.isEmpty()) << "an answered Read writes no status text";
}

TEST_F(SysSim, OrderOutsideTheListLeavesNoSelectionAndSavesMinusOne)
{
    for (const char *order : {"4", "-1", "99"}) {
        preset("0", order, "0,0,0", "1,2", "482916");
        // Starts from a valid selection, so the -1 checked below must come from Read.
        logic.gps_wifi_seq = 1;
        logic.Read();
        EXPECT_EQ(logic.gps_wifi_seq, -1) << order;
        // Discards the five requests of Read, so that front() is the first line of Save.
        sent();
        logic.Save();
        EXPECT_EQ(sent().front(), "#B71,-1") << order;
    }
}

TEST_F(SysSim, SilentTrackerKeepsValuesEmptiesPasswordAndSaysSo)
{
    logic.gps_wifi_seq = 3;
    logic.zone = 7;
    logic.hangup = 1;
    logic.move_stop = 33;
    logic.reset_motion = 44;
    // Five requests in a row will run into the timeout, so it is shortened to keep the test quick.
    proto.SetReadTimeout(100);
    sim.SetSilent(true);
    logic.Read();
    EXPECT_EQ(logic.zone, 7);
    EXPECT_EQ(logic.gps_wifi_seq, 3) << "the combo box keeps its selection";
    EXPECT_EQ(logic.hangup, 1);
    EXPECT_EQ(logic.move_stop, 33);
    EXPECT_EQ(logic.reset_motion, 44);
    EXPECT_EQ(logic.pwd, "");
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 5 of 5 requests"}));

    fb.tips.clear();
    // The silent Read emptied the password, so one is typed in again before saving.
    logic.pwd = "111111";
    logic.Save();
    EXPECT_EQ(fb.tips.last(), "No answer from the tracker to 5 of 5 commands");
    fb.tips.clear();
    // A value left out is not counted as a command: without the zone line, four are sent and "4 of
    // 4" go unanswered. The range message comes before the count.
    logic.zone = 20;
    logic.Save();
    EXPECT_EQ(fb.tips.last(), "SMS Timezone out of range - not sent; No answer from the tracker to 4 of 4 commands");
}

TEST_F(SysSim, FirstShowingSelectsModeZeroOnlyOnceAndOnlyOverNoSelection)
{
    struct Case {
        int before;  // selection before the first showing
        int after;
    } cases[] = {{-1, 0}, {2, 2}, {0, 0}};
    for (const Case &c : cases) {
        CSysParaLogic fresh(proto, fb);
        fresh.gps_wifi_seq = c.before;
        EXPECT_EQ(fresh.first_show, 1);
        fresh.FirstShow();
        EXPECT_EQ(fresh.gps_wifi_seq, c.after) << c.before;
        EXPECT_EQ(fresh.first_show, 0);
        // Recreates the state that the first call would change; since first_show is now 0, the
        // second call must leave it alone.
        fresh.gps_wifi_seq = -1;
        fresh.FirstShow();
        EXPECT_EQ(fresh.gps_wifi_seq, -1) << "later showings change nothing";
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(SysSim, ExportReadsThenWritesInExportOrder)
{
    preset("-5", "2", "1,0,1", "40,70", "135790");
    char buf[1024];
    // The filler makes the closing zero byte checked below provably written by the export.
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, sizeof buf);
    // Export order is B14, B10, B70, B71, B29, although the values are requested in Read order.
    const std::string expected = "#B14,-5\r\n#B10,135790\r\n#B70,1,0,1\r\n#B71,2\r\n#B29,40,70\r\n";
    EXPECT_EQ(std::string(buf, size_t(n)), expected);
    EXPECT_EQ(buf[n], '\0');
    EXPECT_EQ(sent(), Lines({"#C04,B14", "#C04,B71", "#C04,B70", "#C04,B29", "#C04,B10"}));
    EXPECT_EQ(logic.zone, -5) << "the page shows what it exported";

    // An order outside the list is exported as -1, the same value Read leaves in the selection,
    // not as the 7 the tracker holds.
    sim.SetValue("B71", "", "7");
    EXPECT_EQ(std::string(buf, size_t(logic.ExportSettings(buf, sizeof buf))),
              "#B14,-5\r\n#B10,135790\r\n#B70,1,0,1\r\n#B71,-1\r\n#B29,40,70\r\n");
}

TEST_F(SysSim, ExportNeverWritesBeyondItsCapacity)
{
    preset("-5", "2", "1,0,1", "40,70", "135790");
    EXPECT_EQ(logic.ExportSettings(nullptr, 100), 0);
    char buf[64];
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_TRUE(sent().empty()) << "no capacity, no exchange";

    // "#B14,-5\r\n" is 9 characters, "#B10,135790\r\n" 13, "#B70,1,0,1\r\n" 12,
    // "#B71,2\r\n" 8, "#B29,40,70\r\n" 12.
    struct Case {
        // One byte of the capacity belongs to the closing zero. Lines are written whole or
        // skipped, and later ones are still tried. With 19, B14 takes 9; B10 would need 9+13+1=23
        // and B70 22, so both are skipped; B71 needs 18 and fits. All five need 54+1=55.
        int cap;
        std::string text;
    } cases[] = {
        {1, ""},
        {9, "#B71,2\r\n"},  // only the shortest line fits
        {10, "#B14,-5\r\n"},
        {19, "#B14,-5\r\n#B71,2\r\n"},  // B10 and B70 do not fit, B71 does
        {23, "#B14,-5\r\n#B10,135790\r\n"},
        {55, "#B14,-5\r\n#B10,135790\r\n#B70,1,0,1\r\n#B71,2\r\n#B29,40,70\r\n"},
    };
    for (const Case &c : cases) {
        memset(buf, 'x', sizeof buf);
        const int n = logic.ExportSettings(buf, c.cap);
        EXPECT_EQ(std::string(buf, size_t(n)), c.text) << c.cap;
        EXPECT_EQ(buf[n], '\0') << c.cap;
        // buf[cap - 1] is the last byte the export may touch; everything from cap onwards must
        // still hold the filler.
        for (size_t i = size_t(c.cap); i < sizeof buf; ++i)
            ASSERT_EQ(buf[i], 'x') << "byte " << i << " of capacity " << c.cap;
    }
}

TEST_F(SysSim, PasswordIsNeverTracedNorShownInStatus)
{
    TraceCapture trace;
    // Two different passwords cover both directions: this one arrives in an answer to Read, the
    // other leaves in a Save command.
    sim.SetValue("B10", "", "246813");
    logic.Read();
    logic.pwd = "975310";
    logic.Save();
    for (const QString &line : TraceCapture::lines) {
        EXPECT_FALSE(line.contains("246813")) << line.toStdString();
        EXPECT_FALSE(line.contains("975310")) << line.toStdString();
    }
    for (const QString &tip : fb.tips)
        EXPECT_FALSE(tip.contains("975310"));
    // Without captured lines the loop above would pass without checking anything.
    EXPECT_FALSE(TraceCapture::lines.isEmpty());
}

// Answers that leave values out.
class SysPeer : public PeerFixture
{
protected:
    CHeadlessFeedback fb;
    CSysParaLogic logic{proto, fb};
};

TEST_F(SysPeer, PartialAnswersChangeOnlyWhatTheyCarry)
{
    // Numbers that cannot be parsed or are absent keep the old value. The key flags are taken all
    // three or not at all, so the 1 that did arrive is ignored. The B29 pair is taken one by one:
    // 40 is stored, reset_motion stays 9, and the answer still counts as given. That leaves B14,
    // B71 and B70 as the three reported.
    answer("#C04,B14", "#B14,x\r");
    answer("#C04,B71", "#B71,\r");
    answer("#C04,B70", "#B70,1\r");
    answer("#C04,B29", "#B29,40\r");
    answer("#C04,B10", "#B10,1234\r");
    logic.zone = 3;
    logic.gps_wifi_seq = 2;
    logic.pwroff = 1;
    logic.reset_motion = 9;
    // Remembers the start value instead of assuming one, as the check is that Read leaves it
    // unchanged.
    const int hangup = logic.hangup;
    logic.Read();
    EXPECT_EQ(logic.zone, 3);
    EXPECT_EQ(logic.gps_wifi_seq, 2);
    EXPECT_EQ(logic.hangup, hangup) << "one key flag of three is no answer";
    EXPECT_EQ(logic.pwroff, 1);
    EXPECT_EQ(logic.move_stop, 40);
    EXPECT_EQ(logic.reset_motion, 9);
    EXPECT_EQ(logic.pwd, "1234");
    EXPECT_EQ(wire(), "#C04,B14\r\n#C04,B71\r\n#C04,B70\r\n#C04,B29\r\n#C04,B10\r\n");
    // The zone, the order and the key flags did not come in their form.
    ASSERT_EQ(fb.tips.size(), 1);
    EXPECT_TRUE(fb.tips[0].contains(QStringLiteral("3 of 5"))) << fb.tips[0].toStdString();
}

}  // namespace
