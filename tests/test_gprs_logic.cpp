// GPRS page logic without widgets, against the tracker simulator on a real
// pty: the model check, the server and timing sequences with their lines on
// the wire and status texts, over-long texts, and the export.
#include "gprsparalogic.h"
#include "headlessfeedback.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Firmware text of a model that may be asked about its server. SetUp gives it to the simulator, so
// a test that sets no firmware of its own starts with a tracker that gets the full server
// sequence.
const char *const kServerModel = "V3-GX-2.4";

// Compared as a whole list, so the order counts and an extra or missing line fails. The model
// query #C02 comes first because its answer decides whether the three server questions are asked
// at all; the APN comes last.
const Lines kServerReadLines = {"#C02", "#C04,S02", "#C04,B00,1", "#C04,B02", "#C04,B01"};
// What is left for a model without server support: the model query and the APN, which is read for
// both kinds of model.
const Lines kNoServerReadLines = {"#C02", "#C04,B01"};

// Joins the page logic to a simulated tracker: logic talks through proto, proto through the port
// that line opens, and sim answers and keeps the received lines. Googletest builds a new fixture
// for each test, so values, silences and marks don't carry over between tests, only between the
// cases of one test's loop.
class GprsLogic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimOptions o;
        o.firmware = kServerModel;
        sim = std::make_unique<TrackerSim>(o);
        // An empty name means there is no port. A failed ASSERT in SetUp makes googletest skip the
        // test body, so no test runs on a closed port.
        const std::string port = line.Start(*sim, TestLine::Memory);
        ASSERT_FALSE(port.empty());
        ASSERT_EQ(proto.OpenPort(port.c_str(), 9600), 1);
        // A silent code is noticed only when the read times out, and several cases count on
        // silence, so a long limit would slow each of them.
        proto.SetReadTimeout(150);
    }
    // Lines the tracker received since the last call.
    Lines sent()
    {
        // The simulator hands back its whole log, and mark says how much of it was returned
        // before. With mark at 5 and a log of 7 lines, the result is the lines at index 5 and 6.
        // The min keeps the start iterator inside the list if the log is shorter than mark.
        const Lines all = sim->Lines();
        Lines fresh(all.begin() + long(std::min(mark, all.size())), all.end());
        mark = all.size();
        return fresh;
    }
    void restart()
    {
        // Called only to move mark to the end of the log; the lines are dropped. The members of
        // logic and the simulator's values stay as they are.
        sent();
        fb.tips.clear();
        fb.messages.clear();
    }

    std::unique_ptr<TrackerSim> sim;
    SimLine line;
    CProtocol proto;
    CHeadlessFeedback fb;
    // Members are built in the order declared, so proto and fb must stand above logic, which is
    // built from them. They are destroyed in reverse, so the port object goes before the line and
    // the simulator it talks to.
    CGPRSParaLogic logic{proto, fb};
    size_t mark = 0;
};

// The rows show a case-sensitive match on the start of the text: R8-ZNX is refused because it
// begins with R8-ZN, while r7-zn-V1.0 and XR7-ZN pass. An empty model counts as supported.
TEST_F(GprsLogic, ModelCheckDecidesWhatTheServerReadAsks)
{
    struct Case {
        const char *firmware;
        bool server;
    } cases[] = {
        {"R7-ZN-V1.9.3", false}, {"R8-ZN", false}, {"R8-ZNX", false}, {"r7-zn-V1.0", true}, {"R7-Z", true},
        {"R7-zN-1", true},       {"", true},       {"XR7-ZN", true},  {kServerModel, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firmware);
        // The port stays open between cases. The new model takes effect because ServerRead sends
        // #C02 again on each call.
        sim->SetFirmware(c.firmware);
        restart();
        logic.ServerRead();
        EXPECT_EQ(logic.svr_support, c.server ? 1 : 0);
        EXPECT_EQ(sent(), c.server ? kServerReadLines : kNoServerReadLines);
        EXPECT_EQ(fb.tips, c.server ? QStringList() : QStringList{"Device doesn't Support IP/Port/Tracker ID Reading"});
    }
}

TEST_F(GprsLogic, ServerReadFillsMembersAndTransport)
{
    struct Case {
        const char *name;
        // The stored answers: b00 is a flag, the address and the port, or a lone 0 for no server;
        // b02 is the transport's name.
        std::string b00, b02;
        // Codes the tracker leaves unanswered. In the last row even the model query is silent, yet
        // all five requests are counted: an unknown model is treated as one with a server.
        std::set<std::string> silent;
        QString svr;
        int port;
        // Expected selection: 0 Close, 1 TCP, 2 UDP, -1 none. The address is judged before the
        // transport: with an address of at most one character the result is Close even when B02 is
        // silent, and -1 needs a longer address and no transport answer.
        int sel;
        QString tracker_id;
        QStringList tips;
        // clang-format off
    } cases[] = {
        {"UDP server", "1,10.0.0.1,5001", "UDP", {}, "10.0.0.1", 5001, 2, "VT0000000001", {}},
        {"TCP server", "1,gps.example.com,80", "TCP", {}, "gps.example.com", 80, 1, "VT0000000001", {}},
        {"no server selects Close", "0", "UDP", {}, "", 0, 0, "VT0000000001", {}},
        {"a one-character address reads as Close", "1,x,80", "UDP", {}, "x", 80, 0, "VT0000000001", {}},
        {"unknown transport shows no selection", "1,10.0.0.1,5001", "UDP", {"B02"}, "10.0.0.1", 5001, -1,
         "VT0000000001", {"No answer from the tracker to 1 of 5 requests"}},
        {"silent tracker: empty texts, port 0, Close", "1,10.0.0.1,5001", "UDP", {"C02", "S02", "B00", "B02", "B01"},
         "", 0, 0, "", {"No answer from the tracker to 5 of 5 requests"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->SetSilentCodes({});
        sim->SetValue("B00", "1", c.b00);
        sim->SetValue("B02", "", c.b02);
        sim->SetValue("B01", "", "web.net,user,secret");
        sim->SetSilentCodes(c.silent);
        // Leftovers from an earlier read. A text that ServerRead neither fills nor empties would
        // still show as stale below.
        logic.svr = "stale";
        logic.port = 9;
        logic.tracker_id = "stale";
        logic.apn = logic.apn_name = logic.apn_pwd = "stale";
        logic.transport = 1;
        restart();
        logic.ServerRead();
        EXPECT_EQ(logic.svr, c.svr);
        EXPECT_EQ(logic.port, c.port);
        EXPECT_EQ(logic.transport, c.sel);
        EXPECT_EQ(logic.tracker_id, c.tracker_id);
        const bool apn_silent = c.silent.count("B01") > 0;
        EXPECT_EQ(logic.apn, apn_silent ? "" : "web.net");
        EXPECT_EQ(logic.apn_name, apn_silent ? "" : "user");
        EXPECT_EQ(logic.apn_pwd, apn_silent ? "" : "secret");
        EXPECT_EQ(fb.tips, c.tips);
    }
}

// Server fields survive here because their questions are never asked. That differs from a server
// model that stays silent, where the same fields are emptied.
TEST_F(GprsLogic, ModelWithoutServerKeepsServerFieldsAndReadsTheApn)
{
    sim->SetFirmware("R8-ZN-V2.0");
    sim->SetValue("B01", "", "m2m,,");
    logic.svr = "10.1.1.1";
    logic.port = 77;
    logic.tracker_id = "T1";
    logic.transport = 2;
    logic.apn_name = "old";
    restart();
    logic.ServerRead();
    EXPECT_EQ(sent(), kNoServerReadLines);
    EXPECT_EQ(logic.svr, "10.1.1.1");
    EXPECT_EQ(logic.port, 77);
    EXPECT_EQ(logic.tracker_id, "T1");
    EXPECT_EQ(logic.transport, 2);
    EXPECT_EQ(logic.apn, "m2m");
    EXPECT_EQ(logic.apn_name, "") << "the APN texts are emptied before the read";
}

TEST_F(GprsLogic, LongAnswerFieldsAreNotCut)
{
    // Different letters and lengths, so a cut text and a mixed-up field both show.
    const std::string apn(60, 'a'), gid(70, 'g'), svr(80, 's');
    sim->SetValue("B01", "", apn + ",u,p");
    sim->SetValue("S02", "", gid);
    sim->SetValue("B00", "1", "1," + svr + ",1");
    restart();
    logic.ServerRead();
    EXPECT_EQ(logic.apn.toStdString(), apn);
    EXPECT_EQ(logic.tracker_id.toStdString(), gid);
    EXPECT_EQ(logic.svr.toStdString(), svr);
}

TEST_F(GprsLogic, ServerSaveSendsWhatTheMembersHold)
{
    // Long enough that the line is held back. With port 1 the server line would be 7 + 92 + 2 =
    // 101 characters, and the shortest APN line here, with empty name and password, 5 + 95 + 2 =
    // 102.
    const QString long_svr(92, 'h'), long_apn(95, 'n');
    struct Case {
        const char *name;
        const char *firmware;
        // Close (0) sends #B00,0 whatever address is held, and no selection (-1) sends the address
        // and port even when empty and 0. Both send TCP as the transport.
        int sel;
        QString svr;
        int port;
        // A long text in any position can stop the APN line: in the row with both too long, apn is
        // one character and apn_name is the long one.
        QString apn, apn_name, apn_pwd;
        std::set<std::string> silent;
        Lines lines;
        // Counts cover only lines that were sent, the model query included: a silent B01 gives 1
        // of 4, and with the server line held back a silent B02 gives 1 of 3.
        QStringList tips;
        // clang-format off
    } cases[] = {
        {"UDP", kServerModel, 2, "10.0.0.1", 5001, "web", "u", "p", {},
         {"#C02", "#B02,UDP", "#B00,1,10.0.0.1,5001", "#B01,web,u,p"}, {"Writing... Done"}},
        {"TCP", kServerModel, 1, "gps.example.com", 80, "web", "", "", {},
         {"#C02", "#B02,TCP", "#B00,1,gps.example.com,80", "#B01,web,,"}, {"Writing... Done"}},
        {"Close sends TCP and no server", kServerModel, 0, "10.0.0.1", 5001, "", "", "", {},
         {"#C02", "#B02,TCP", "#B00,0", "#B01,,,"}, {"Writing... Done"}},
        {"no selection sends the fields as they stand", kServerModel, -1, "", 0, "", "", "", {},
         {"#C02", "#B02,TCP", "#B00,1,,0", "#B01,,,"}, {"Writing... Done"}},
        {"model without server: APN only", "R7-ZN-V1.9.3", 2, "10.0.0.1", 5001, "web", "u", "p", {},
         {"#C02", "#B01,web,u,p"}, {"Target Device doesn't Support GPRS Parameters", "Writing... Done"}},
        {"address too long", kServerModel, 1, long_svr, 1, "web", "", "", {},
         {"#C02", "#B02,TCP", "#B01,web,,"}, {"IP too long - not sent"}},
        {"APN too long", kServerModel, 1, "10.0.0.1", 1, long_apn, "user", "pw", {},
         {"#C02", "#B02,TCP", "#B00,1,10.0.0.1,1"}, {"APN too long - not sent"}},
        {"both too long", kServerModel, 2, long_svr, 1, "a", long_apn, "", {},
         {"#C02", "#B02,UDP"}, {"IP and APN too long - not sent"}},
        {"APN too long, model without server", "R8-ZN", 1, "10.0.0.1", 1, long_apn, "", "", {},
         {"#C02"}, {"Target Device doesn't Support GPRS Parameters", "APN too long - not sent"}},
        {"silent APN set", kServerModel, 1, "10.0.0.1", 1, "web", "", "", {"B01"},
         {"#C02", "#B02,TCP", "#B00,1,10.0.0.1,1", "#B01,web,,"}, {"No answer from the tracker to 1 of 4 commands"}},
        {"too long and silent", kServerModel, 1, long_svr, 1, "web", "", "", {"B02"},
         {"#C02", "#B02,TCP", "#B01,web,,"},
         {"IP too long - not sent; No answer from the tracker to 1 of 3 commands"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->SetFirmware(c.firmware);
        // The simulator still logs a command it doesn't answer, so silent codes appear among the
        // expected lines.
        sim->SetSilentCodes(c.silent);
        logic.svr = c.svr;
        logic.port = c.port;
        logic.apn = c.apn;
        logic.apn_name = c.apn_name;
        logic.apn_pwd = c.apn_pwd;
        logic.transport = c.sel;
        restart();
        logic.ServerSave();
        EXPECT_EQ(sent(), c.lines);
        EXPECT_EQ(fb.tips, c.tips);
    }
}

TEST_F(GprsLogic, SavedServerSettingsReadBack)
{
    logic.svr = "gps.example.com";
    logic.port = 7000;
    logic.apn = "iot";
    logic.apn_name = "me";
    logic.apn_pwd = "pw";
    logic.transport = 2;
    logic.ServerSave();
    // The APN name and password need no clearing, since ServerRead empties them itself before it
    // asks.
    logic.svr.clear();
    logic.port = 0;
    logic.apn.clear();
    logic.transport = -1;
    logic.ServerRead();
    EXPECT_EQ(logic.svr, "gps.example.com");
    EXPECT_EQ(logic.port, 7000);
    EXPECT_EQ(logic.transport, 2);
    EXPECT_EQ(logic.apn, "iot");
    EXPECT_EQ(logic.apn_name, "me");
    EXPECT_EQ(logic.apn_pwd, "pw");
}

TEST_F(GprsLogic, TimingReadAndSave)
{
    sim->SetValue("B03", "", "30,300");
    restart();
    logic.TimingRead();
    EXPECT_EQ(sent(), Lines{"#C04,B03"});
    EXPECT_EQ(logic.moving, 30);
    EXPECT_EQ(logic.stop, 300);
    EXPECT_TRUE(fb.tips.isEmpty());

    // No range checks: zero and negative intervals go out as they are.
    logic.moving = -5;
    logic.stop = 0;
    logic.TimingSave();
    EXPECT_EQ(sent(), Lines{"#B03,-5,0"});
    EXPECT_EQ(fb.tips, QStringList{"Writing Interval... Done"});

    // Silences both forms of the code, the query #C04,B03 and the set command #B03, so one setting
    // serves the read and the save below.
    sim->SetSilentCodes({"B03"});
    restart();
    logic.TimingRead();
    EXPECT_EQ(logic.moving, -5) << "no answer keeps the members";
    EXPECT_EQ(logic.stop, 0);
    EXPECT_EQ(fb.tips, QStringList{"No answer from the tracker to 1 of 1 requests"});
    fb.tips.clear();
    logic.TimingSave();
    EXPECT_EQ(fb.tips, QStringList{"No answer from the tracker to 1 of 1 commands"});
    EXPECT_TRUE(fb.messages.isEmpty());
}

// Uses no fixture: the port is never opened, so each call must stop at its message box, with no
// exchange counted and the members untouched.
TEST(GprsLogicClosedPort, TimingButtonsAskForThePort)
{
    CProtocol proto;
    CHeadlessFeedback fb;
    CGPRSParaLogic logic(proto, fb);
    logic.moving = 10;
    logic.TimingRead();
    logic.TimingSave();
    EXPECT_EQ(fb.messages, (QStringList{"Open COM First!!", "Open COM First!!"}));
    EXPECT_TRUE(fb.tips.isEmpty());
    EXPECT_EQ(logic.moving, 10);
    EXPECT_EQ(proto.GetStats().exchanges, 0);
}

TEST_F(GprsLogic, ExportReadsAndWritesTheLines)
{
    struct Case {
        const char *name;
        const char *firmware;
        std::string b00, b02;
        Lines reads;
        // The internet and 60,600 values are not set here; they are what the simulator starts
        // with. A one-character address reads as Close, so it is exported as #B00,0.
        std::string text;
        // clang-format off
    } cases[] = {
        {"server model", kServerModel, "1,10.0.0.1,5001", "UDP",
         {"#C02", "#C04,S02", "#C04,B00,1", "#C04,B02", "#C04,B01", "#C04,B03"},
         "#B02,UDP\r\n#B00,1,10.0.0.1,5001\r\n#B01,internet,,\r\n#B03,60,600\r\n"},
        {"one-character address", kServerModel, "1,x,80", "TCP",
         {"#C02", "#C04,S02", "#C04,B00,1", "#C04,B02", "#C04,B01", "#C04,B03"},
         "#B02,TCP\r\n#B00,0\r\n#B01,internet,,\r\n#B03,60,600\r\n"},
        {"model without server keeps the APN", "R7-ZN-V1.9.3", "1,10.0.0.1,5001", "UDP",
         {"#C02", "#C04,B01", "#C04,B03"}, "#B01,internet,,\r\n#B03,60,600\r\n"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->SetFirmware(c.firmware);
        sim->SetValue("B00", "1", c.b00);
        sim->SetValue("B02", "", c.b02);
        restart();
        char buf[1024];
        // Filled with a non-zero byte, so the string compared below ends correctly only if
        // ExportSettings wrote the terminator. The returned count leaves that terminator out.
        memset(buf, 'G', sizeof buf);
        const int n = logic.ExportSettings(buf, sizeof buf);
        EXPECT_EQ(sent(), c.reads);
        EXPECT_EQ(std::string(buf), c.text);
        EXPECT_EQ(n, int(c.text.size()));
    }
}

TEST_F(GprsLogic, ExportStaysInsideItsCapacity)
{
    // The lines take 10, 22, 17 and 13 characters, 62 in all. Capacity 63 holds them with the
    // terminator; at 62 the last line is dropped whole, leaving 49. Capacity 12 still holds the
    // first line, which needs 11.
    const std::string full = "#B02,UDP\r\n#B00,1,10.0.0.1,5001\r\n#B01,internet,,\r\n#B03,60,600\r\n";
    sim->SetValue("B00", "1", "1,10.0.0.1,5001");
    sim->SetValue("B02", "", "UDP");
    struct Case {
        int cap;
        std::string text;  // lines that do not fit are left out
    } cases[] = {
        {int(full.size()) + 1, full},
        {int(full.size()), "#B02,UDP\r\n#B00,1,10.0.0.1,5001\r\n#B01,internet,,\r\n"},
        {20, "#B02,UDP\r\n"},
        {12, "#B02,UDP\r\n"},
        {5, ""},
        {1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cap);
        char buf[200];
        memset(buf, 'G', sizeof buf);
        const int n = logic.ExportSettings(buf, c.cap);
        EXPECT_EQ(n, int(c.text.size()));
        // strnlen stops at the capacity, so a missing terminator shows as a wrong text instead of
        // a read past the allowed part.
        EXPECT_EQ(std::string(buf, strnlen(buf, size_t(c.cap))), c.text);
        for (size_t i = size_t(c.cap); i < sizeof buf; ++i)
            ASSERT_EQ(buf[i], 'G') << "written beyond the capacity at " << i;
    }

    // Moves mark past the reads of the loop above, so the last check sees only the two calls that
    // follow.
    restart();
    char buf[8];
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    EXPECT_EQ(logic.ExportSettings(nullptr, 100), 0);
    EXPECT_TRUE(sent().empty()) << "no capacity: nothing is read";
}

}  // namespace
