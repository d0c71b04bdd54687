// The Fall Detection page's logic without widgets, against the tracker
// simulator: the three lines of a Save, the time-text check and its
// messages, the week-day mask, the "SMS Timezone" reminder, what Read makes
// of switched-off detectors and missing answers, and the export that reads
// all three families before it writes them.
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "motionparalogic.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using M = CMotionParaLogic;

// The tips and boxes are compared by exact text. A full Save adds kSaving, then kDone; a refused
// or unanswered one has some other tip, or none, in the second place.
const QString kSaving = QStringLiteral("Setting Motion Detection Setting...");
const QString kDone = QStringLiteral("Setting Motion Detection Setting...Done");
const QString kReminder =
    QStringLiteral("\"No Movement\" Specified, Please Set \"SMS Timezone\" in \"Main Parameter\" Page");
// After the code come the flag, pre_dur, alm_t, rom, acc and pre_delay of the fall detector. rom
// stands before acc here, while the vectors in the Read tests list acc first.
const char *const kDefaultB36 = "#B36,0,30,30,1,55,0";
// After the code come the flag, angle, pre_dur, alm_t, the packed rom/roa number, rstcog and
// pre_delay. The 3 means that rom and roa are both set.
const char *const kDefaultB35 = "#B35,0,30,30,30,3,15,0";

// Shared ground for the tests: logic is the page under test, sim the tracker that answers it, and
// fb collects what the page tells the user. sent() hands over the lines since its last call and
// forgets them, so a test that skips a look at them must call it once before the next comparison.
class MotionSim : public LogicSimFixture<CMotionParaLogic, 150>
{
protected:
    // Leaves the recorded lines alone; those are emptied by sent().
    void clearFeedback()
    {
        fb.tips.clear();
        fb.messages.clear();
    }
    // Every member to a recognisable value that no Read or default gives.
    void scribble()
    {
        // The flags must be 1 here: with a silent tracker, Read keeps the values of an enabled
        // detector but puts the defaults into a switched-off one.
        logic.fall_en = 1;
        logic.fall_pre_dur = logic.fall_alm_t = logic.fall_acc = logic.fall_pre_delay = 77;
        logic.fall_rom = 0;
        logic.tilt_en = 1;
        logic.tilt_angle = logic.tilt_pre_dur = logic.tilt_alm_t = logic.tilt_rstcog = logic.tilt_pre_delay = 77;
        logic.tilt_rom = logic.tilt_roa = 0;
        logic.nm1_time = logic.nm2_time = logic.nm_pre_dur = logic.nm_pre_delay = 77;
        logic.nm1_start_text = logic.nm1_end_text = logic.nm2_start_text = logic.nm2_end_text = QStringLiteral("old");
        // Bit n of the mask is the day that travels as digit n, Monday 1 to Sunday 7. Bit 0 is not
        // used, so all seven days make 2+4+8+16+32+64+128 = 254.
        logic.SetWeekDays(4 | 64);  // Tuesday and Saturday
    }
};

// No Read comes first, so these are the page's own starting values. They differ from the tracker's
// factory state, which has 08:00, 20:00 and a delay of 10 in B76.
TEST_F(MotionSim, FreshPageSavesItsInitialValues)
{
    logic.Save();
    // B76 carries period 1 (time, start, end), period 2 in the same order, then the days,
    // nm_pre_dur and nm_pre_delay.
    EXPECT_EQ(sent(), Lines({kDefaultB36, kDefaultB35, "#B76,0,00:00,00:00,0,00:00,00:00,1234567,30,0"}));
    EXPECT_EQ(fb.tips, QStringList({kSaving, kDone}));
    EXPECT_TRUE(fb.messages.isEmpty());
}

TEST_F(MotionSim, SaveCarriesEveryValueInItsPlace)
{
    logic.fall_en = 5;  // any non-zero flag travels as 1
    // Nearly every number is used once, the tens for fall, the twenties for tilt and the thirties
    // for no movement, so two swapped fields show up in the line.
    logic.fall_pre_dur = 11;
    logic.fall_alm_t = 12;
    logic.fall_acc = 13;
    logic.fall_rom = 0;
    logic.fall_pre_delay = 14;
    logic.tilt_en = 1;
    logic.tilt_angle = 21;
    logic.tilt_pre_dur = 22;
    logic.tilt_alm_t = 23;
    logic.tilt_rstcog = 24;
    logic.tilt_pre_delay = 25;
    logic.nm1_time = 0;
    logic.nm2_time = 32;
    logic.nm1_start_text = QStringLiteral("01:00");
    logic.nm1_end_text = QStringLiteral("02:00");
    logic.nm2_start_text = QStringLiteral("03:00");
    logic.nm2_end_text = QStringLiteral("04:00");
    logic.nm_pre_dur = 33;
    logic.nm_pre_delay = 34;

    // rom and roa travel as one number: 1 for rom plus 2 for roa. Any non-zero value counts as
    // set, so 9 and 9 give 1 + 2 = 3, not 27.
    struct Row {
        int rom, roa;
        const char *b35;
    } rows[] = {
        {0, 0, "#B35,1,21,22,23,0,24,25"},
        {1, 0, "#B35,1,21,22,23,1,24,25"},
        {0, 1, "#B35,1,21,22,23,2,24,25"},
        {9, 9, "#B35,1,21,22,23,3,24,25"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.b35);
        logic.tilt_rom = r.rom;
        logic.tilt_roa = r.roa;
        logic.Save();
        EXPECT_EQ(sent(), Lines({"#B36,1,11,12,0,13,14", r.b35, "#B76,0,01:00,02:00,32,03:00,04:00,1234567,33,34"}));
    }
}

// Spaces are removed first; what is left may hold only the digits 0 to 9 and colons, or nothing at
// all. Neither the form nor the range of the time is checked, so 0800 and 99:99 go out as typed.
TEST_F(MotionSim, TimeTextsAreCleanedAndChecked)
{
    using Set = std::function<void(M &, const QString &)>;
    const Set s1 = [](M &m, const QString &t) { m.nm1_start_text = t; };
    const Set s2 = [](M &m, const QString &t) { m.nm2_start_text = t; };
    const Set e1 = [](M &m, const QString &t) { m.nm1_end_text = t; };
    const Set e2 = [](M &m, const QString &t) { m.nm2_end_text = t; };
    // Just one of b76 and message is set in each row, and the loop uses b76 to tell an accepted
    // text from a refused one.
    struct Case {
        const char *what;
        Set field;
        QString text;
        const char *b76;      // the no-movement line, or nullptr when refused
        const char *message;  // the box shown instead
    } cases[] = {
        {"spaces dropped", s1, QStringLiteral(" 08:00 "), "#B76,0,08:00,00:00,0,00:00,00:00,1234567,30,0", nullptr},
        {"inner spaces too", e1, QStringLiteral("2 3: 5 9"), "#B76,0,00:00,23:59,0,00:00,00:00,1234567,30,0", nullptr},
        {"no colon", s2, QStringLiteral("0800"), "#B76,0,00:00,00:00,0,0800,00:00,1234567,30,0", nullptr},
        {"no range check", e2, QStringLiteral("99:99"), "#B76,0,00:00,00:00,0,00:00,99:99,1234567,30,0", nullptr},
        {"empty", s1, QString(), "#B76,0,,00:00,0,00:00,00:00,1234567,30,0", nullptr},
        {"only spaces", e2, QStringLiteral("   "), "#B76,0,00:00,00:00,0,00:00,,1234567,30,0", nullptr},
        {"19 characters fit", s1, QStringLiteral("1234567890123456789"),
         "#B76,0,1234567890123456789,00:00,0,00:00,00:00,1234567,30,0", nullptr},
        {"dot", e2, QStringLiteral("8.00"), nullptr,
         "Ending Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"},
        {"letter", s1, QStringLiteral("8h"), nullptr,
         "Start Time of \"No Movement #1\" Invalid (24hr format, e.g.: 23:59)"},
        {"tab is no space", s2, QStringLiteral("\t08:00"), nullptr,
         "Start Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"},
        {"minus", e1, QStringLiteral("-1"), nullptr,
         "Ending Time of \"No Movement #1\" Invalid (24hr format, e.g.: 23:59)"},
        {"other script digit", e1, QString::fromUtf8("\xd9\xa3"), nullptr,
         "Ending Time of \"No Movement #1\" Invalid (24hr format, e.g.: 23:59)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case, so that a bad text from one row cannot spoil the next. It
        // shares proto and fb with the fixture, which is why sent() and fb still see its work.
        CMotionParaLogic m(proto, fb);
        c.field(m, c.text);
        clearFeedback();
        m.Save();
        if (c.b76) {
            EXPECT_EQ(sent(), Lines({kDefaultB36, kDefaultB35, c.b76}));
            EXPECT_EQ(fb.tips, QStringList({kSaving, kDone}));
            EXPECT_TRUE(fb.messages.isEmpty());
        } else {
            // Fall-down and tilt went out; the status keeps the progress text.
            EXPECT_EQ(sent(), Lines({kDefaultB36, kDefaultB35}));
            EXPECT_EQ(fb.tips, QStringList({kSaving}));
            EXPECT_EQ(fb.messages, QStringList({QString::fromUtf8(c.message)}));
        }
    }
}

// The characters of all four texts are checked before any length, and the check stops at the first
// bad text, so the user sees one box for each Save.
TEST_F(MotionSim, FirstBadTextInCheckingOrderIsReported)
{
    // Checked: period 1 start, period 2 start, period 1 end, period 2 end.
    logic.nm1_end_text = QStringLiteral("x");
    logic.nm2_end_text = QStringLiteral("x");
    // Three texts are bad now. Period 1 start is still good, so period 2 start is the first bad
    // one in checking order, although it was set last.
    logic.nm2_start_text = QStringLiteral("x");
    logic.Save();
    EXPECT_EQ(fb.messages, QStringList({"Start Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"}));
    // A bad text wins over an over-long one before it.
    clearFeedback();
    // Drops the lines of the first Save; otherwise the last check would find four lines instead of
    // two.
    sent();
    // Only digits, so the character check passes it; at 20 characters it is one longer than the
    // limit of 19.
    logic.nm1_start_text = QString(20, u'1');
    logic.Save();
    EXPECT_EQ(fb.messages, QStringList({"Start Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"}));
    EXPECT_EQ(sent(), Lines({kDefaultB36, kDefaultB35}));
}

// Unlike a bad character, an over-long time opens no box: the status line names it in place of the
// "Done" text. The order is the same, so period 2 start is named before period 1 end.
TEST_F(MotionSim, OverlongTimesAreNotSentAndNamed)
{
    const QString twenty(20, u'1');
    // Each of these passes alone. Four of them make a B76 line of 102 characters, which is refused
    // as a whole, under a tip that names no single field.
    const QString nineteen(19, u'2');
    using Set = std::function<void(M &)>;
    struct Case {
        const char *what;
        Set set;
        const char *tip;
        // clang-format off
    } cases[] = {
        {"period 1 start", [&](M &m) { m.nm1_start_text = twenty; },
         "Start Time of \"No Movement #1\" too long - not sent"},
        {"period 2 end", [&](M &m) { m.nm2_end_text = QStringLiteral(" ") + twenty + QStringLiteral(" "); },
         "Ending Time of \"No Movement #2\" too long - not sent"},
        {"first of two", [&](M &m) { m.nm1_end_text = twenty; m.nm2_start_text = twenty; },
         "Start Time of \"No Movement #2\" too long - not sent"},
        {"each fits, the line does not",
         [&](M &m) { m.nm1_start_text = m.nm1_end_text = m.nm2_start_text = m.nm2_end_text = nineteen; },
         "No Movement times too long - not sent"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CMotionParaLogic m(proto, fb);
        m.nm1_time = 60;  // no reminder for a setting that was not sent
        c.set(m);
        clearFeedback();
        m.Save();
        EXPECT_EQ(sent(), Lines({"#B36,0,30,30,1,55,0", kDefaultB35}));
        EXPECT_EQ(fb.tips, QStringList({kSaving, QString::fromUtf8(c.tip)}));
        EXPECT_TRUE(fb.messages.isEmpty());
    }
}

TEST_F(MotionSim, WeekDaysTravelAsDigits)
{
    // The columns start with Sunday, but the digits start with Monday and Sunday comes last as 7.
    // Any non-zero flag counts, as the 3 for Saturday shows.
    struct Row {
        int sun, mon, tue, wed, thu, fri, sat;
        const char *days;
    } rows[] = {
        {1, 0, 0, 0, 0, 0, 0, "7"},       {0, 1, 0, 1, 0, 0, 0, "13"},  {0, 0, 0, 0, 0, 0, 0, ""},
        {1, 1, 1, 1, 1, 1, 1, "1234567"}, {0, 0, 0, 0, 1, 1, 3, "456"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.days);
        logic.sun = r.sun;
        logic.mon = r.mon;
        logic.tue = r.tue;
        logic.wed = r.wed;
        logic.thu = r.thu;
        logic.fri = r.fri;
        logic.sat = r.sat;
        logic.Save();
        // Kept in a variable because a second sent() would come back empty. The size is asserted
        // first, since l[2] does not exist if the B76 line was not sent.
        const Lines l = sent();
        ASSERT_EQ(l.size(), 3u);
        // With no day chosen the field stays in the line as nothing between two commas, so the
        // values after it keep their places.
        EXPECT_EQ(l[2], std::string("#B76,0,00:00,00:00,0,00:00,00:00,") + r.days + ",30,0");
    }
}

TEST_F(MotionSim, TimezoneReminderFollowsPeriodOneOnly)
{
    struct Row {
        // Any non-zero time of period 1 calls for the reminder, even -1; period 2 alone never
        // does.
        int t1, t2;
        bool reminder;
    } rows[] = {{60, 0, true}, {0, 60, false}, {-1, 0, true}, {0, 0, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.t1 * 1000 + r.t2);
        logic.nm1_time = r.t1;
        logic.nm2_time = r.t2;
        clearFeedback();
        logic.Save();
        // The reminder is a box on top of a finished Save, so the status still ends with "Done".
        EXPECT_EQ(fb.tips, QStringList({kSaving, kDone}));
        EXPECT_EQ(fb.messages, r.reminder ? QStringList({kReminder}) : QStringList());
    }
}

TEST_F(MotionSim, ReadShowsDefaultsForSwitchedOffDetectors)
{
    // The simulator's factory state: both detectors off, odd values behind.
    scribble();
    // scribble() has just switched both detectors on, so it is the 0 flag in the tracker's answers
    // that brings the defaults in, not the page's earlier state.
    logic.Read();
    EXPECT_EQ(sent(), Lines({"#C04,B36", "#C04,B35", "#C04,B76"}));
    const std::vector<int> fall = {logic.fall_en,  logic.fall_pre_dur, logic.fall_alm_t,
                                   logic.fall_acc, logic.fall_rom,     logic.fall_pre_delay};
    EXPECT_EQ(fall, (std::vector<int>{0, 30, 30, 55, 1, 0}));
    const std::vector<int> tilt = {logic.tilt_en,  logic.tilt_angle, logic.tilt_pre_dur, logic.tilt_alm_t,
                                   logic.tilt_rom, logic.tilt_roa,   logic.tilt_rstcog,  logic.tilt_pre_delay};
    // The packed 3 of the default B35 line appears here as rom 1 and roa 1.
    EXPECT_EQ(tilt, (std::vector<int>{0, 30, 30, 30, 1, 1, 15, 0}));
    // No movement has no such flag, so its fields show what the tracker holds.
    EXPECT_EQ(logic.nm1_start_text, "08:00");
    EXPECT_EQ(logic.nm1_end_text, "20:00");
    EXPECT_EQ(logic.WeekDayMask(), 254);
    EXPECT_EQ(logic.nm_pre_dur, 30);
    EXPECT_EQ(logic.nm_pre_delay, 10);
    EXPECT_TRUE(fb.tips.isEmpty()) << "a full Read writes no status";
}

TEST_F(MotionSim, ReadTakesWhatTheTrackerHolds)
{
    // The fifth value of b35 is unpacked into rom and roa: 2 gives rom 0 and roa 1. The day digits
    // become mask bits: "17" gives 2 | 128. An empty or absent day field means every day, 254.
    struct Case {
        const char *b35;
        int rom, roa;
        const char *b76;
        int wday;
        const char *nm2_end;
    } cases[] = {
        {"1,45,10,20,3,31,5", 1, 1, "60,08:00,20:00,90,21:00,23:30,17,40,12", 2 | 128, "23:30"},
        {"1,45,10,20,2,31,5", 0, 1, "60,08:00,20:00,90,21:00,23:30,246,40,12", 4 | 16 | 64, "23:30"},
        {"1,45,10,20,1,31,5", 1, 0, "60,08:00,20:00,90,21:00,23:59", 254, "23:59"},  // no day field: every day
        {"1,45,10,20,0,31,5", 0, 0, "60,08:00,20:00,90,21:00,23:30,,40,12", 254, "23:30"},
    };
    sim.SetValue("B36", "", "1,12,34,0,7,8");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b76);
        sim.SetValue("B35", "", c.b35);
        sim.SetValue("B76", "", c.b76);
        // Needed in each round: without it a Read that skipped a member could pass on the value
        // left by the row before.
        scribble();
        logic.Read();
        const std::vector<int> fall = {logic.fall_en,  logic.fall_pre_dur, logic.fall_alm_t,
                                       logic.fall_acc, logic.fall_rom,     logic.fall_pre_delay};
        EXPECT_EQ(fall, (std::vector<int>{1, 12, 34, 7, 0, 8}));
        EXPECT_EQ(logic.tilt_angle, 45);
        EXPECT_EQ(logic.tilt_pre_dur, 10);
        EXPECT_EQ(logic.tilt_alm_t, 20);
        EXPECT_EQ(logic.tilt_rom, c.rom);
        EXPECT_EQ(logic.tilt_roa, c.roa);
        EXPECT_EQ(logic.tilt_rstcog, 31);
        EXPECT_EQ(logic.tilt_pre_delay, 5);
        EXPECT_EQ(logic.nm1_time, 60);
        EXPECT_EQ(logic.nm2_time, 90);
        EXPECT_EQ(logic.nm2_start_text, "21:00");
        EXPECT_EQ(logic.nm2_end_text, c.nm2_end);
        EXPECT_EQ(logic.WeekDayMask(), c.wday);
        EXPECT_TRUE(fb.tips.isEmpty());
    }
}

// Read does not cut a time to the length that Save accepts. The 30 characters stay visible on the
// page, and Save then refuses them instead of sending a shortened time.
TEST_F(MotionSim, LongTimeFromTheTrackerIsKeptWholeAndRefusedOnSave)
{
    const std::string t(30, '1');
    sim.SetValue("B76", "", "60," + t + ",20:00,0,00:00,00:00,1,30,10");
    logic.Read();
    EXPECT_EQ(logic.nm1_start_text.toStdString(), t);
    // Drops the three requests of the Read, so the count below covers the Save alone: B36 and B35,
    // without B76.
    sent();
    logic.Save();
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(fb.tips.last(), "Start Time of \"No Movement #1\" too long - not sent");
}

TEST_F(MotionSim, UnansweredReadKeepsWhatTheRulesKeep)
{
    struct Case {
        const char *what;
        std::set<std::string> silent;
        const char *tip;
    } cases[] = {
        {"no-movement", {"B76"}, "No answer from the tracker to 1 of 3 requests"},
        {"everything", {"B36", "B35", "B76"}, "No answer from the tracker to 3 of 3 requests"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sim.SetSilentCodes(c.silent);
        // The first round's answers switch both detectors off, so they must be switched on again
        // before the round in which all is silent.
        scribble();
        fb.tips.clear();
        logic.Read();
        EXPECT_EQ(fb.tips, QStringList({QString::fromUtf8(c.tip)}));
        // No-movement: texts empty, delay 0, the rest and the days as they were.
        EXPECT_EQ(logic.nm1_start_text, "");
        EXPECT_EQ(logic.nm2_end_text, "");
        EXPECT_EQ(logic.nm_pre_delay, 0);
        EXPECT_EQ(logic.nm1_time, 77);
        EXPECT_EQ(logic.nm_pre_dur, 77);
        // No answer keeps the days as they were, whereas an answer with an empty day field sets
        // them all.
        EXPECT_EQ(logic.WeekDayMask(), 4 | 64);
    }
    // Silent fall-down and tilt with enabled detectors keep their values,
    // apart from the fall pre-alarm delay.
    EXPECT_EQ(logic.fall_acc, 77);
    // Set to 0 by the missing answer, while the tilt delay below keeps its 77. The two detectors
    // differ here, and both results are expected.
    EXPECT_EQ(logic.fall_pre_delay, 0);
    EXPECT_EQ(logic.tilt_angle, 77);
    EXPECT_EQ(logic.tilt_rom, 0);
    EXPECT_EQ(logic.tilt_roa, 0);
    EXPECT_EQ(logic.tilt_pre_delay, 77);
    // Switched off before: the defaults.
    logic.fall_en = 0;
    // The tracker is still silent for all three codes, so the page's own flags alone decide that
    // the next Read fills in the defaults.
    logic.tilt_en = 0;
    logic.Read();
    EXPECT_EQ(logic.fall_acc, 55);
    EXPECT_EQ(logic.tilt_rstcog, 15);
}

// Save goes on after a command without an answer, and the count of those takes the place of
// "Done".
TEST_F(MotionSim, UnansweredSaveSaysSo)
{
    sim.SetSilentCodes({"B35"});
    logic.Save();
    EXPECT_EQ(fb.tips, QStringList({kSaving, "No answer from the tracker to 1 of 3 commands"}));
    clearFeedback();
    // The refused B76 line is never sent, so it does not count as a command: 1 of 2, not 1 of 3.
    // The two remarks share one tip, the refusal first.
    logic.nm2_end_text = QString(20, u'1');
    logic.Save();
    EXPECT_EQ(fb.tips, QStringList({kSaving, "Ending Time of \"No Movement #2\" too long - not sent; "
                                             "No answer from the tracker to 1 of 2 commands"}));
}

// The export reads B36, B35 and B76 and writes all three from the answers.
TEST_F(MotionSim, ExportReadsAllThreeFamilies)
{
    sim.SetValue("B36", "", "1,12,34,0,7,8");
    sim.SetValue("B35", "", "1,45,10,20,2,31,5");
    sim.SetValue("B76", "", "60,08:00,20:00,0,00:00,23:59,135,30,10");
    char buf[512];
    // Filled with something other than zero, so that the check of buf[n] proves the export wrote
    // the terminator itself.
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, sizeof buf);
    const std::string expect = "#B36,1,12,34,0,7,8\r\n"
                               "#B35,1,45,10,20,2,31,5\r\n"
                               "#B76,60,08:00,20:00,0,00:00,23:59,135,30,10\r\n";
    // The result counts the characters without the terminator. A negative one must not reach
    // std::size_t, where it would become a huge length.
    EXPECT_EQ(std::string(buf, std::size_t(n > 0 ? n : 0)), expect);
    EXPECT_EQ(buf[n], 0);
    // The export does its own Read and sends no setting to the tracker.
    EXPECT_EQ(sent(), Lines({"#C04,B36", "#C04,B35", "#C04,B76"}));
    EXPECT_EQ(logic.tilt_roa, 1) << "the page holds what was exported";
}

TEST_F(MotionSim, ExportOfSwitchedOffDetectorsCarriesTheDefaults)
{
    // A Read of a switched-off detector shows the defaults; the export
    // writes what the page then shows.
    char buf[256] = {};
    const int n = logic.ExportSettings(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, std::size_t(n)), std::string(kDefaultB36) + "\r\n" + kDefaultB35
                                                    + "\r\n#B76,0,08:00,20:00,0,00:00,00:00,1234567,30,10\r\n");
}

// The export writes whole lines only, and always keeps one byte for the terminator. A line that
// does not fit with it is left out, not cut.
TEST_F(MotionSim, ExportStaysInsideItsCapacity)
{
    // The 2 is for the line end, \r\n. That makes 19 + 2 = 21 and 22 + 2 = 24, so a capacity of 22
    // holds one line and 46 holds two.
    const int line1 = int(strlen(kDefaultB36)) + 2;
    const int line2 = int(strlen(kDefaultB35)) + 2;
    struct Row {
        int cap;
        int expect;
    } rows[] = {
        {1, 0},
        {line1, 0},          // no room for the terminator
        {line1 + 1, line1},  // the first line only
        {line1 + line2 + 1, line1 + line2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.cap);
        char buf[300];
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(logic.ExportSettings(buf, r.cap), r.expect);
        // Starts at the first byte beyond the stated capacity; the real buffer is larger, so an
        // overrun shows as a changed 'x'.
        for (std::size_t i = std::size_t(r.cap); i < sizeof buf; ++i)
            ASSERT_EQ(buf[i], 'x') << "written past the capacity at " << i;
    }
    // Drops the requests of the exports above, so the last check concerns only the three calls
    // that follow.
    sent();
    char buf[8];
    EXPECT_EQ(logic.ExportSettings(nullptr, 100), 0);
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_EQ(logic.ExportSettings(buf, -5), 0);
    EXPECT_TRUE(sent().empty()) << "nothing is read without a buffer";
}

}  // namespace
