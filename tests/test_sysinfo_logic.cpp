// System Info page logic without widgets, against a scripted tracker (exact
// answers) and the simulator: identity and battery texts, blind-data mask,
// the factory-default question.
#include "headlessfeedback.h"
#include "peerfixture.h"
#include "simline.h"
#include "sysinfologic.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Runs the page logic against a scripted peer. A test pairs a request, given without its line end,
// with a raw reply through answer(), where an empty reply stands for silence. It then calls the
// logic and compares the texts it left, the tips in fb and the bytes from wire(). wire() hands
// over what arrived since the previous call, so a bare call before the action discards older
// traffic.
class SysInfoLogic : public PeerFixture
{
protected:
    CHeadlessFeedback fb;
    // Members are constructed in the order of their declaration, so fb has to stand above logic,
    // which is built from it.
    CSysInfoLogic logic{proto, fb};
};

TEST_F(SysInfoLogic, BatteryText)
{
    // The percentage is capped at 100 (120 shows as 100%) and the voltage keeps one decimal by
    // cutting, so 4.15 shows as 4.1V. A charging field of fewer than two characters, such as "C",
    // counts as Not Charging, while longer text is shown as it came.
    struct Case {
        const char *answer;  // to #C03; empty: no answer
        const char *battery;
    } cases[] = {
        {"#C03,3.7,85\r", "3.7V, 85%, Not Charging"},
        {"#C03,4,100,Charging\r", "4.0V, 100%, Charging"},
        {"#C03,3.9,120\r", "3.9V, 100%, Not Charging"},
        {"#C03,0.9,5,C\r", "0.9V, 5%, Not Charging"},
        {"#C03,0.9,5,OK\r", "0.9V, 5%, OK"},
        {"#C03,4.15,50,charging\r", "4.1V, 50%, charging"},
        {"#C03,3.8,40,\r", "3.8V, 40%, Not Charging"},
        // Figures the tracker did not deliver leave the text empty.
        {"#C03\r", ""},
        {"#C03,3.7\r", ""},
        {"", ""},
    };
    answer("#C02", "#C02,1,2,3,4\r");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        answer("#C03", c.answer);
        // With old text in place, an empty result proves that Read clears the battery text when
        // figures are missing.
        logic.battery = "stale";
        logic.Read();
        EXPECT_EQ(logic.battery, c.battery);
    }
}

TEST_F(SysInfoLogic, BatteryTextFormatting)
{
    // bat_pwr counts tenths of a volt: 37 gives 3.7V. At -5 the whole part is 0, so the sign must
    // be written separately, and INT_MIN cannot be negated as an int. "%1 %2" must come out
    // literally, not be filled in as placeholders. BatteryText does not cap the percentage itself,
    // as the INT_MAX case shows.
    struct Case {
        int bat_pwr, per;
        const char *charging;
        const char *text;
    } cases[] = {
        {37, 85, "", "3.7V, 85%, Not Charging"},
        {40, 100, "x", "4.0V, 100%, Not Charging"},
        {9, 0, "ab", "0.9V, 0%, ab"},
        {-5, -3, nullptr, "-0.5V, -3%, Not Charging"},
        {INT_MIN, 1, "%1 %2", "-214748364.8V, 1%, %1 %2"},
        {INT_MAX, INT_MAX, "on", "214748364.7V, 2147483647%, on"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CSysInfoLogic::BatteryText(c.bat_pwr, c.per, c.charging), c.text) << c.bat_pwr;
}

TEST_F(SysInfoLogic, IdentityTexts)
{
    // The table below stores long_fw.c_str(), so this string must outlive it and stay unchanged.
    const std::string long_fw(40, 'F');
    // The answer carries imei, sn, fw, hw in that order, while the columns here start with fw and
    // hw. Four different values in the first case expose any swap.
    struct Case {
        std::string answer;
        const char *fw, *hw, *imei, *sn;
    } cases[] = {
        {"#C02,861,SN01,R7-ZN-V1.2,HW2\r", "R7-ZN-V1.2", "HW2", "861", "SN01"},
        {"#C02,861,SN01\r", "", "", "", ""},  // two fields of four: no identity
        {"#C02,1,2," + long_fw + ",4\r", long_fw.c_str(), "4", "1", "2"},
        {"", "", "", "", ""},
    };
    answer("#C03", "#C03,3.7,85\r");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        answer("#C02", c.answer);
        logic.fw = logic.hw = logic.imei = logic.sn = "stale";
        logic.Read();
        EXPECT_EQ(logic.fw, c.fw);
        EXPECT_EQ(logic.hw, c.hw);
        EXPECT_EQ(logic.imei, c.imei);
        EXPECT_EQ(logic.sn, c.sn);
    }
}

TEST_F(SysInfoLogic, ReadSaysWhenTheTrackerIsSilent)
{
    // Silence on #C02 does not stop Read from asking #C03: both requests are expected on the wire
    // in every case, and the tip counts the unanswered ones.
    struct Case {
        const char *c02, *c03;
        QStringList tips;
    } cases[] = {
        {"#C02,1,2,3,4\r", "#C03,3.7,85\r", {}},
        {"#C02,1,2,3,4\r", "", {"No answer from the tracker to 1 of 2 requests"}},
        {"", "", {"No answer from the tracker to 2 of 2 requests"}},
    };
    for (const Case &c : cases) {
        answer("#C02", c.c02);
        answer("#C03", c.c03);
        fb.tips.clear();
        wire();
        logic.Read();
        EXPECT_EQ(wire(), "#C02\r\n#C03\r\n");
        EXPECT_EQ(fb.tips, c.tips);
    }
}

TEST_F(SysInfoLogic, ClearSendsTheBlindDataMask)
{
    // The mask is gprs_blind as 1 plus sms_blind as 2, so both together send 3.
    struct Case {
        int gprs, sms;
        const char *line;
    } cases[] = {{0, 0, "#B17,0\r\n"}, {1, 0, "#B17,1\r\n"}, {0, 1, "#B17,2\r\n"}, {1, 1, "#B17,3\r\n"}};
    for (const Case &c : cases) {
        // Cuts the closing "\r\n", turning "#B17,3\r\n" into "#B17,3", because replies are keyed
        // by the bare request.
        const std::string request(c.line, strlen(c.line) - 2);
        answer(request, request + "\r");
        logic.gprs_blind = c.gprs;
        logic.sms_blind = c.sms;
        wire();
        logic.Clear();
        EXPECT_EQ(wire(), c.line);
    }
    EXPECT_TRUE(fb.tips.isEmpty()) << "an echoed Clear writes no status";
    EXPECT_TRUE(fb.questions.isEmpty());

    // Replaces the echo scripted for "#B17,1" in the loop with silence, so this Clear has to
    // report its one command as unanswered.
    logic.gprs_blind = 1;
    logic.sms_blind = 0;
    answer("#B17,1", "");
    logic.Clear();
    EXPECT_EQ(fb.tips, QStringList{"No answer from the tracker to 1 of 1 commands"});
}

TEST_F(SysInfoLogic, FactoryDefaultAsksFirst)
{
    const QString question = QStringLiteral(
        "Factory Setting: Reset All Parameters to Factory Default? Click OK to Continue. \r\n\r\n"
        "Note the Factory Default Parameters Can't Refresh Automatically, Click \"Read\" to Check Them.");
    struct Case {
        bool ok;
        const char *echo;
        std::string wire;
        QStringList tips;
    } cases[] = {
        {false, "#B91\r", "", {}},
        {true, "#B91\r", "#B91\r\n", {"All Device Parameters Have Been Set to Factory Mode"}},
        {true, "", "#B91\r\n", {"No answer from the tracker to 1 of 1 commands"}},
    };
    for (const Case &c : cases) {
        answer("#B91", c.echo);
        fb.questionAnswer = c.ok;
        fb.questions.clear();
        fb.tips.clear();
        logic.fw = "kept";
        wire();
        logic.FactoryDefault();
        // A refusal must send nothing. Without this short wait, a command still on its way would
        // be missed and the empty comparison would pass too early.
        if (c.wire.empty())
            peer.WaitLines(1, 100);
        EXPECT_EQ(wire(), c.wire);
        EXPECT_EQ(fb.questions, QStringList{question});
        EXPECT_EQ(fb.tips, c.tips);
        EXPECT_EQ(logic.fw, "kept") << "the page is not refreshed";
    }
}

TEST(SysInfoLogicSim, ReadFromTheSimulator)
{
    // Values chosen to need work: "4" has to gain its decimal and 150 has to be capped, giving
    // "4.0V, 100%". The identity is compared with the simulator's own options.
    SimOptions o;
    o.voltage = "4";
    o.percent = 150;
    o.charging = "Full";
    TrackerSim sim(o);
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    // Declared after sim and line, so it is destroyed before them and the port's user goes before
    // the line itself.
    CProtocol proto;
    ASSERT_EQ(proto.OpenPort(port.c_str(), 9600), 1);
    proto.SetReadTimeout(150);
    CHeadlessFeedback fb;
    CSysInfoLogic logic(proto, fb);
    logic.Read();
    EXPECT_EQ(logic.fw.toStdString(), o.firmware);
    EXPECT_EQ(logic.hw.toStdString(), o.hw);
    EXPECT_EQ(logic.imei.toStdString(), o.imei);
    EXPECT_EQ(logic.sn.toStdString(), o.sn);
    EXPECT_EQ(logic.battery, "4.0V, 100%, Full");
    EXPECT_TRUE(fb.tips.isEmpty());
}

}  // namespace
