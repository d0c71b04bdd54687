// The Phone Call page's logic without widgets: the number filter, the
// orders of Read, Save and export, what a silent or partly silent tracker
// leaves, and numbers too long for the page's buffers or the command line.
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "peerfixture.h"
#include "phonecalllogic.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Ints = std::vector<int>;

// The order is that of a B31 line after its index, so a vector can be compared with the line by
// eye: "#B31,2,0,1,0" gives {0, 1, 0} for i = 1.
Ints flagsOf(const CPhoneCallLogic &l, int i) { return {l.two_way[i], l.monitor[i], l.pos_sms[i]}; }

TEST(NumberFilter, KeepsTheDialablePartOnly)
{
    // 31 characters are the longest number kept and 32 the shortest refused; a leading + counts as
    // one of them.
    const std::string d31(31, '5'), d32(32, '5');
    // Leading spaces are skipped, one + may open the number, and the first character that is no
    // digit ends it. So "1+2" keeps "1", and "\t123" keeps nothing because a tab is not skipped.
    // The limit is on what is kept, not on the input: two spaces, 31 digits and " 999" still pass.
    struct Case {
        std::string text;
        std::string kept;   // "FAIL": does not fit 31 characters
        bool null = false;  // pass no text at all
    } cases[] = {
        {"  +8613812345678", "+8613812345678"},
        {"+86 138 1234 5678", "+86"},
        {"   ", ""},
        {"", ""},
        {"", "", true},
        {"abc123", ""},
        {"123-456", "123"},
        {" +", "+"},
        {"++1", "+"},
        {"1+2", "1"},
        {"\t123", ""},
        {"00861234", "00861234"},
        {"١٢٣", ""},  // digits of another script are no dialable digits
        {d31, d31},
        {"+" + std::string(30, '5'), "+" + std::string(30, '5')},
        {d32, "FAIL"},
        {"+" + d31, "FAIL"},
        {"  " + d31 + " 999", d31},
    };
    for (const Case &c : cases) {
        const std::string &text = c.text;
        // The eight bytes beyond the size passed to the filter are a guard. They are filled with x
        // and must survive every row, the refused ones too.
        char buf[CPhoneCallLogic::kNumberBuf + 8];
        memset(buf, 0, CPhoneCallLogic::kNumberBuf);
        memset(buf + CPhoneCallLogic::kNumberBuf, 'x', 8);
        const int n = CPhoneCallLogic::FilterNumber(c.null ? nullptr : text.c_str(), int(text.size()), buf,
                                                    CPhoneCallLogic::kNumberBuf);
        // A refused number is judged by its -1 alone; what the buffer then holds is left open.
        if (c.kept == "FAIL") {
            EXPECT_EQ(n, -1) << text;
        } else {
            EXPECT_EQ(n, int(c.kept.size())) << text;
            EXPECT_EQ(std::string(buf), c.kept) << text;
        }
        EXPECT_EQ(std::string(buf + CPhoneCallLogic::kNumberBuf, 8), "xxxxxxxx") << text;
    }
    // The length given counts, not a terminator.
    char buf[8] = {};
    // Three of the five characters are offered, so 4 and 5 must not be read although they are
    // digits.
    EXPECT_EQ(CPhoneCallLogic::FilterNumber("12345", 3, buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "123");
    // With nowhere to write, the result is the same -1 as for a number that is too long, not 0,
    // which means an empty number.
    EXPECT_EQ(CPhoneCallLogic::FilterNumber("1", 1, nullptr, 8), -1);
}

class PhoneSim : public LogicSimFixture<CPhoneCallLogic>
{
protected:
    // Fills the simulated tracker with a value for each of the nine requests of a Read. The second
    // argument is the index and is used for B31 alone, which holds one set of flags per SOS
    // number. The three sets differ, so flags stored under the wrong number show up.
    void preset()
    {
        sim.SetValue("B74", "", "1");
        sim.SetValue("B73", "", "45");
        sim.SetValue("B72", "", "2,1");
        sim.SetValue("B75", "", "+8613800001111");
        sim.SetValue("B32", "", "80,60,1");
        sim.SetValue("B11", "", "+8613,1234,110");
        sim.SetValue("B31", "1", "1,1,0,1");
        sim.SetValue("B31", "2", "2,0,1,0");
        sim.SetValue("B31", "3", "3,1,1,1");
    }
};

// Export starts with a Read, so its test expects this order on the wire too. Save and the exported
// text each have an order of their own.
const Lines kReadOrder = {"#C04,B74", "#C04,B73",   "#C04,B72",   "#C04,B75",  "#C04,B32",
                          "#C04,B11", "#C04,B31,1", "#C04,B31,2", "#C04,B31,3"};

TEST_F(PhoneSim, SaveBeforeAnyReadSendsNoReminderTypeAndEmptyNumbers)
{
    // With nothing read or typed, the selection is -1 and goes out as it is. Empty numbers keep
    // their commas, so B11 still carries three fields.
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B72,-1,0", "#B75,", "#B73,0", "#B74,0", "#B32,0,0,0", "#B11,,,", "#B31,1,0,0,0",
                             "#B31,2,0,0,0", "#B31,3,0,0,0"}));
    EXPECT_EQ(fb.tips,
              QStringList({"Wrting All Phone Call Parameters...", "Wrting All Phone Call Parameters... Done"}));
    // Save copies the selection into the type, so the type is -1 here and becomes 3 in the next
    // test.
    EXPECT_EQ(logic.reminder_type, -1);
}

TEST_F(PhoneSim, SaveFiltersNumbersAndSendsValuesAsTyped)
{
    // Numeric values are neither clamped nor checked: -5 and 150 reach the wire. The flags are
    // reduced to 0 or 1, so all_in = 4 and fix = 7 are both sent as 1.
    logic.reminder_sel = 3;
    logic.all_in = 4;
    logic.pick = 1;
    logic.interval = -5;
    logic.speaker = 150;
    logic.mic = 60;
    logic.fix = 7;
    logic.favcaller = "  +8613812345678";
    logic.sos[0] = "+86 138 1234";
    logic.sos[1] = "   ";
    logic.sos[2] = "110-2";
    // Each SOS number gets its own pattern across the three arrays: 1,0,1 then 0,1,1 then 1,0,0.
    // Swapped indexes or swapped flags would change a B31 line.
    const int two_way[3] = {1, 0, 1}, monitor[3] = {0, 1, 0}, pos_sms[3] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        logic.two_way[i] = two_way[i];
        logic.monitor[i] = monitor[i];
        logic.pos_sms[i] = pos_sms[i];
    }
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B72,3,1", "#B75,+8613812345678", "#B73,-5", "#B74,1", "#B32,150,60,1", "#B11,+86,,110",
                             "#B31,1,1,0,1", "#B31,2,0,1,1", "#B31,3,1,0,0"}));
    EXPECT_EQ(logic.reminder_type, 3);
    // The filter works on a copy: "+86" went out, while the field still holds the full text.
    EXPECT_EQ(logic.sos[0], "+86 138 1234") << "the page keeps what was typed";
    EXPECT_EQ(fb.tips.last(), "Wrting All Phone Call Parameters... Done");
}

TEST_F(PhoneSim, NumbersTooLongAreNotSentAndNamed)
{
    const QString d31(31, '1'), d32(32, '1'), d20(20, '2');
    // A number that is too long blocks just the line that would carry it. One bad SOS number
    // therefore holds back all of B11, while B75 and the other settings still go out. The last tip
    // then lists every refused number, joined by "; ", in place of the Done text.
    struct Case {
        QString fav, sos1, sos2, sos3;
        // Whether the B75 and the B11 line are expected on the wire.
        bool b75, b11;
        QString last_tip;
    } cases[] = {
        {d31, "1", "2", "3", true, true, "Wrting All Phone Call Parameters... Done"},
        {d32, "1", "2", "3", false, true, "Favorite Contact too long - not sent"},
        {"1", "1", d32, "3", true, false, "SOS #2 too long - not sent"},
        {d32, d32, "2", "+" + d31, false, false,
         "Favorite Contact too long - not sent; SOS #1 too long - not sent; SOS #3 too long - not sent"},
        // Each fits its buffer, together they overflow the B11 line.
        {"1", d31, d31, d31, true, false, "SOS numbers too long - not sent"},
        {"1", d31, d20, d31, true, true, "Wrting All Phone Call Parameters... Done"},
    };
    // The same page object serves all rows, so each row sets all four numbers and clears the tips
    // of the row before.
    for (const Case &c : cases) {
        fb.tips.clear();
        logic.favcaller = c.fav;
        logic.sos[0] = c.sos1;
        logic.sos[1] = c.sos2;
        logic.sos[2] = c.sos3;
        logic.Save();
        const Lines lines = sent();
        // Only the code, the first four characters, is compared. This test is about which lines go
        // out and in what order, not about their values.
        Lines codes;
        for (const std::string &l : lines)
            codes.push_back(l.substr(0, 4));
        Lines expected = {"#B72"};
        if (c.b75)
            expected.push_back("#B75");
        expected.insert(expected.end(), {"#B73", "#B74", "#B32"});
        if (c.b11)
            expected.push_back("#B11");
        // The flags of the three SOS numbers are sent even when B11 itself is held back.
        expected.insert(expected.end(), {"#B31", "#B31", "#B31"});
        EXPECT_EQ(codes, expected) << c.last_tip.toStdString();
        EXPECT_EQ(fb.tips.last(), c.last_tip);
        // The 2 stands for CR LF, which sent() leaves out. Three numbers of 31 make 5 + 93 + 2 =
        // 100 characters and are refused; with 20 in the middle the line has 89 and goes out.
        for (const std::string &l : lines)
            EXPECT_LE(l.size() + 2, size_t(CProtocol::kMaxLine));
    }
}

TEST_F(PhoneSim, ReadAsksInReadOrderAndFillsEveryValue)
{
    preset();
    logic.Read();
    EXPECT_EQ(sent(), kReadOrder);
    EXPECT_EQ(logic.pick, 1);
    EXPECT_EQ(logic.interval, 45);
    EXPECT_EQ(logic.reminder_type, 2);
    // The selection follows the type just read, as long as the type is one the list offers; the
    // next test covers the other case.
    EXPECT_EQ(logic.reminder_sel, 2);
    EXPECT_EQ(logic.all_in, 1);
    EXPECT_EQ(logic.favcaller, "+8613800001111");
    EXPECT_EQ((Ints{logic.speaker, logic.mic, logic.fix}), (Ints{80, 60, 1}));
    EXPECT_EQ(logic.sos[0], "+8613");
    EXPECT_EQ(logic.sos[1], "1234");
    EXPECT_EQ(logic.sos[2], "110");
    EXPECT_EQ(flagsOf(logic, 0), (Ints{1, 0, 1}));
    EXPECT_EQ(flagsOf(logic, 1), (Ints{0, 1, 0}));
    EXPECT_EQ(flagsOf(logic, 2), (Ints{1, 1, 1}));
    // A Read that gets all its answers shows no tip at all.
    EXPECT_TRUE(fb.tips.isEmpty());
}

TEST_F(PhoneSim, ReminderTypeOutsideTheListLeavesNoSelectionButIsExported)
{
    preset();
    sim.SetValue("B72", "", "4,0");
    // Starting from 1 proves that the Read sets the selection to -1 and does not merely leave it
    // alone.
    logic.reminder_sel = 1;
    char buf[1024];
    const int n = logic.ExportSettings(buf, sizeof buf);
    EXPECT_EQ(logic.reminder_sel, -1);
    // Export writes the type as read, 4, and not the selection. A value the page cannot show thus
    // survives an export, but not a Save.
    EXPECT_NE(std::string(buf, size_t(n)).find("#B72,4,0\r\n"), std::string::npos);
    // Takes the requests of the export's own Read off the record, so that the next sent() starts
    // with the Save.
    sent();
    logic.Save();
    EXPECT_EQ(sent().front(), "#B72,-1,0") << "Save sends the selection";
}

TEST_F(PhoneSim, SilentTrackerEmptiesNumbersAndKeepsTheRest)
{
    logic.reminder_sel = 1;
    logic.reminder_type = 1;
    logic.pick = 1;
    logic.interval = 30;
    logic.speaker = 70;
    logic.favcaller = "123";
    logic.sos[1] = "456";
    logic.two_way[2] = 1;
    logic.monitor[1] = 1;
    // All nine requests, and later all nine commands, have to wait out this time, so it is set
    // before the tracker goes silent.
    proto.SetReadTimeout(100);
    sim.SetSilent(true);
    logic.Read();
    EXPECT_EQ(logic.reminder_sel, 1);
    EXPECT_EQ(logic.reminder_type, 1);
    EXPECT_EQ(logic.pick, 1);
    EXPECT_EQ(logic.interval, 30);
    EXPECT_EQ(logic.speaker, 70);
    // The numbers are the exception: they come back empty without an answer, whereas flags and
    // plain values keep what they held.
    EXPECT_EQ(logic.favcaller, "");
    EXPECT_EQ(logic.sos[1], "");
    EXPECT_EQ(flagsOf(logic, 0), (Ints{0, 0, 0}));
    EXPECT_EQ(flagsOf(logic, 1), (Ints{0, 1, 0}));
    EXPECT_EQ(flagsOf(logic, 2), (Ints{1, 0, 0}));
    // Unanswered requests are counted and reported once at the end, not one tip for each.
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 9 of 9 requests"}));

    fb.tips.clear();
    logic.Save();
    EXPECT_EQ(fb.tips.last(), "No answer from the tracker to 9 of 9 commands");
}

TEST_F(PhoneSim, ExportReadsThenWritesInExportOrderWithoutFilter)
{
    preset();
    char buf[1024];
    // Filled with x, not zeros, so that the terminator checked below must have been written by the
    // export.
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, size_t(n)),
              "#B11,+8613,1234,110\r\n#B31,1,1,0,1\r\n#B31,2,0,1,0\r\n#B31,3,1,1,1\r\n#B75,+8613800001111\r\n"
              "#B73,45\r\n#B74,1\r\n#B72,2,1\r\n#B32,80,60,1\r\n");
    EXPECT_EQ(buf[n], '\0');
    EXPECT_EQ(sent(), kReadOrder);

    // Without a usable buffer the export gives up before its Read, so the tracker is not asked
    // anything.
    EXPECT_EQ(logic.ExportSettings(nullptr, 10), 0);
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_TRUE(sent().empty());

    // A short buffer takes only the lines that fit and nothing beyond.
    memset(buf, 'x', sizeof buf);
    // A line that does not fit is skipped and later, shorter ones are still tried. B11 takes 21
    // bytes and the first B31 14, which makes 35. The next B31 (14) and B75 (21) are too long, but
    // B73 takes 9 and ends at 44, leaving the 45th byte for the terminator.
    const int m = logic.ExportSettings(buf, 45);
    EXPECT_EQ(std::string(buf, size_t(m)), "#B11,+8613,1234,110\r\n#B31,1,1,0,1\r\n#B73,45\r\n");
    EXPECT_EQ(buf[m], '\0');
    EXPECT_EQ(std::string(buf + 45, 8), "xxxxxxxx");
}

// Exact answers: one number's flags missing, numbers longer than a Save can
// carry, partial answers.
class PhonePeer : public PeerFixture
{
protected:
    // An override replaces the base SetUp, so the base has to be called by hand. The timeout
    // matters because each test here leaves some requests unanswered.
    void SetUp() override
    {
        PeerFixture::SetUp();
        proto.SetReadTimeout(100);
    }
    // Must stay above logic: members are built in the order of declaration, and logic is handed fb
    // when it is built.
    CHeadlessFeedback fb;
    CPhoneCallLogic logic{proto, fb};
};

TEST_F(PhonePeer, UnansweredSosFlagsKeepThatNumbersOwnFlags)
{
    answer("#C04,B31,1", "#B31,1,1,1,1\r");
    answer("#C04,B31,3", "#B31,3,0,0,1\r");
    // Set beforehand so that the three outcomes differ: kept flags give 0,0,1, cleared ones 0,0,0,
    // and those taken over from SOS #1 would give 1,1,1.
    logic.pos_sms[1] = 1;
    logic.Read();
    EXPECT_EQ(flagsOf(logic, 0), (Ints{1, 1, 1}));
    EXPECT_EQ(flagsOf(logic, 1), (Ints{0, 0, 1})) << "not SOS #1's rights";
    EXPECT_EQ(flagsOf(logic, 2), (Ints{0, 0, 1}));
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 7 of 9 requests"}));
}

TEST_F(PhonePeer, LongNumbersAreShownWholeAndThenRefusedBySave)
{
    // 41 and 60 characters, both above the 31 that Save can send. Reading must not cut them, since
    // a shortened number would look valid and be saved as a different one.
    const std::string third = "+" + std::string(40, '7');
    const std::string fav(60, '8');
    answer("#C04,B11", "#B11,1,2," + third + "\r");
    answer("#C04,B75", "#B75," + fav + "\r");
    logic.Read();
    EXPECT_EQ(logic.sos[2].toStdString(), third);
    EXPECT_EQ(logic.favcaller.toStdString(), fav);
    // Drops the requests of the Read, so that w holds only what Save sends.
    wire();
    logic.Save();
    const std::string w = wire();
    EXPECT_EQ(w.find("#B75"), std::string::npos);
    EXPECT_EQ(w.find("#B11"), std::string::npos);
    // Nine commands less B75 and B11 leave seven, and this peer answers none of them. Refusals
    // come first, then the count of missing answers.
    EXPECT_EQ(fb.tips.last(), "Favorite Contact too long - not sent; SOS #3 too long - not sent; "
                              "No answer from the tracker to 7 of 7 commands");
}

TEST_F(PhonePeer, ShortAnswersChangeNothingEmptyFieldsRead)
{
    // Answers without all their fields count as none.
    answer("#C04,B72", "#B72,3\r");
    answer("#C04,B32", "#B32,55,44\r");
    answer("#C04,B11", "#B11,112,119,\r");
    // Values that differ from an unset state, so that a partly applied answer would be noticed.
    // B72 lacks its second field and B32 its third; B11 has all three, the last one empty.
    logic.all_in = 1;
    logic.fix = 1;
    logic.sos[2] = "old";
    const int type = logic.reminder_type, speaker = logic.speaker, mic = logic.mic;
    logic.Read();
    EXPECT_EQ(logic.reminder_type, type);
    // Makes sure the check above can fail: had the old type been 3 already, taking the short
    // answer would have gone unseen.
    EXPECT_NE(type, 3);
    EXPECT_EQ(logic.all_in, 1);
    EXPECT_EQ((Ints{logic.speaker, logic.mic, logic.fix}), (Ints{speaker, mic, 1}));
    EXPECT_EQ(logic.sos[0], "112");
    EXPECT_EQ(logic.sos[1], "119");
    EXPECT_EQ(logic.sos[2], "") << "the Read clears its number buffers";
}

}  // namespace
