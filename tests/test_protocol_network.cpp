// Network and reporting commands (server, access point, transport, report
// timing) against a scripted tracker, and a round trip
// through the simulator.
#include "cataloguefixture.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Pins down the lines, return codes and traces of the commands for server, access point, transport
// and report intervals. Set calls and reads run against a peer whose reply is registered with
// answer() before the call, and wire() then yields what was sent; Format calls fill a buffer and
// must send nothing. Read destinations begin with a marker such as "keep" or -1, which tells an
// ignored answer from a stored one. The round trip at the end uses a simulator that keeps state,
// so a read there depends on the Set before it.
class NetworkCommands : public PeerFixture
{};

// A null and an empty server address differ: null sends "#B00,0", while an empty one sends
// "#B00,1,,0". The server number is checked in both cases, so number 0 is refused even with a null
// address.
TEST_F(NetworkCommands, SetLines)
{
    // With 90 characters the line would be 7 + 90 + 5 + 2 = 104 characters long and is refused.
    // The lambda captures this string by reference, so it has to outlive the table.
    const std::string long_text(90, 'h');
    struct Case {
        const char *name;
        // SetNetMode takes 1 alone as UDP, so 2 sends TCP, whereas FormatNetMode turns the same 2
        // into UDP.
        std::function<int(CProtocol &)> call;
        // A 0 goes with an empty wire text: a refused call sends nothing.
        int result;
        std::string wire;
    } cases[] = {
        {"server 1", [](CProtocol &p) { return p.SetSVR(1, "10.0.0.1", 5001); }, 1, "#B00,1,10.0.0.1,5001\r\n"},
        {"server 2", [](CProtocol &p) { return p.SetSVR(2, "gps.example.com", 80); }, 1,
         "#B00,2,gps.example.com,80\r\n"},
        {"no address is the no-server line", [](CProtocol &p) { return p.SetSVR(1, nullptr, 0); }, 1, "#B00,0\r\n"},
        {"an empty address is still an address", [](CProtocol &p) { return p.SetSVR(1, "", 0); }, 1, "#B00,1,,0\r\n"},
        {"server 3 refused", [](CProtocol &p) { return p.SetSVR(3, "10.0.0.1", 1); }, 0, ""},
        {"server 0 refused", [](CProtocol &p) { return p.SetSVR(0, nullptr, 0); }, 0, ""},
        {"address too long for a line", [&](CProtocol &p) { return p.SetSVR(1, long_text.c_str(), 5001); }, 0, ""},
        {"access point", [](CProtocol &p) { return p.SetAPN("internet", "user", "pw"); }, 1,
         "#B01,internet,user,pw\r\n"},
        {"empty user and password", [](CProtocol &p) { return p.SetAPN("internet", "", ""); }, 1,
         "#B01,internet,,\r\n"},
        {"absent password refused", [](CProtocol &p) { return p.SetAPN("internet", "", nullptr); }, 0, ""},
        {"absent name refused", [](CProtocol &p) { return p.SetAPN(nullptr, "", ""); }, 0, ""},
        {"UDP", [](CProtocol &p) { return p.SetNetMode(1); }, 1, "#B02,UDP\r\n"},
        {"TCP", [](CProtocol &p) { return p.SetNetMode(0); }, 1, "#B02,TCP\r\n"},
        {"only 1 is UDP", [](CProtocol &p) { return p.SetNetMode(2); }, 1, "#B02,TCP\r\n"},
        {"intervals moving, stop", [](CProtocol &p) { return p.SetGTI(60, 600); }, 1, "#B03,60,600\r\n"},
        {"no range checks", [](CProtocol &p) { return p.SetGTI(-1, INT_MIN); }, 1, "#B03,-1,-2147483648\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The reply is registered under the line without CR LF, so "#B02,UDP\r\n" becomes
        // "#B02,UDP".
        answer(c.wire.substr(0, c.wire.size() > 2 ? c.wire.size() - 2 : 0), "#OK\r");
        EXPECT_EQ(c.call(proto), c.result);
        // Without this wait wire() could be read before a wrongly sent line had arrived, and the
        // check would pass by accident.
        if (c.wire.empty())
            peer.WaitLines(1, 100);
        EXPECT_EQ(wire(), c.wire);
    }
}

// FormatSVR writes any server number as given, but treats an address of fewer than two characters
// as no server. A null address returns 0 here, where SetSVR sends the no-server line.
TEST_F(NetworkCommands, FormatLines)
{
    struct Case {
        const char *name;
        std::function<int(CProtocol &, char *, int)> call;
        // Capacity handed to the call, terminator included. The server line has 7 + 8 + 5 + 2 = 22
        // characters, so 22 is one byte short and 23 fits exactly.
        int cap;
        const char *line;  // nullptr: nothing written, 0 returned
        // clang-format off
    } cases[] = {
        {"server", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, "10.0.0.1", 5001); }, 64, "#B00,1,10.0.0.1,5001\r\n"},
        {"one-character address is no server", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, "x", 5001); }, 64, "#B00,0\r\n"},
        {"empty address is no server", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, "", 5001); }, 64, "#B00,0\r\n"},
        {"any server number", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 7, "ab", 1); }, 64, "#B00,7,ab,1\r\n"},
        {"absent address", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, nullptr, 1); }, 64, nullptr},
        {"absent buffer", [](CProtocol &p, char *, int n) { return p.FormatSVR(nullptr, n, 1, "ab", 1); }, 64, nullptr},
        {"does not fit", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, "10.0.0.1", 5001); }, 22, nullptr},
        {"fits exactly", [](CProtocol &p, char *b, int n) { return p.FormatSVR(b, n, 1, "10.0.0.1", 5001); }, 23, "#B00,1,10.0.0.1,5001\r\n"},
        {"access point", [](CProtocol &p, char *b, int n) { return p.FormatAPN(b, n, "internet", "", ""); }, 64, "#B01,internet,,\r\n"},
        {"access point absent text", [](CProtocol &p, char *b, int n) { return p.FormatAPN(b, n, "internet", nullptr, ""); }, 64, nullptr},
        {"any non-zero mode is UDP", [](CProtocol &p, char *b, int n) { return p.FormatNetMode(b, n, 2); }, 64, "#B02,UDP\r\n"},
        {"mode 0 is TCP", [](CProtocol &p, char *b, int n) { return p.FormatNetMode(b, n, 0); }, 64, "#B02,TCP\r\n"},
        {"intervals", [](CProtocol &p, char *b, int n) { return p.FormatGTI(b, n, 60, 0); }, 64, "#B03,60,0\r\n"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        char buf[80];
        // The buffer is filled beyond the largest capacity, 64, so the later look at buf[c.cap]
        // stays inside the 80 bytes and reveals a write past the capacity.
        memset(buf, 'G', sizeof buf);
        const int n = c.call(proto, buf, c.cap);
        if (c.line) {
            EXPECT_EQ(n, int(strlen(c.line)));
            EXPECT_STREQ(buf, c.line);
        } else {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(buf[0], 'G') << "nothing written";
        }
        EXPECT_EQ(buf[c.cap], 'G');
    }
    // One wait after the loop is enough, since a line sent by an earlier row would show up here as
    // well.
    peer.WaitLines(1, 50);
    EXPECT_EQ(wire(), "") << "formats do no input or output";
}

// An answer supplies address and port together or neither. A missing port field, an empty server
// number or another server's number makes the whole answer count as none, and ReadSVR still
// returns 1.
TEST_F(NetworkCommands, ReadServer)
{
    struct Case {
        const char *name;
        std::string answer;
        const char *svr;
        int port;
        // Stays true for "#B00,0\r", which is accepted and traced in full yet changes neither
        // destination.
        bool taken = true;  // false: the answer counts as none
    } cases[] = {
        {"server", "#B00,1,10.0.0.1,5001\r", "10.0.0.1", 5001},
        {"no server", "#B00,0\r", "keep", -1},
        {"no comma is no answer", "#B00\r", "keep", -1, false},
        {"empty number is no answer", "#B00,,10.0.0.1,5001\r", "keep", -1, false},
        {"no port field is no answer", "#B00,1,host\r", "keep", -1, false},
        {"cut short", "#B00,1,10.0.0.1,50", "keep", -1},
        {"address longer than the buffer is no answer", "#B00,1," + std::string(70, 'a') + ",9\r", "keep", -1, false},
        {"port digit run saturates", "#B00,1,h,99999999999999999999\r", "h", INT_MAX},
        {"bytes above 127", "#B00,1,\xE4\xF6,7\r", "\xE4\xF6", 7},
        {"another server's answer is skipped", "#B00,2,h,7\r", "keep", -1, false},
        {"silent", "", "keep", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer("#C04,B00,1", c.answer);
        Guarded<16> svr("keep");
        int port = -1;
        EXPECT_EQ(proto.ReadSVR(1, svr.dest(), &port), 1);
        EXPECT_EQ(wire(), "#C04,B00,1\r\n");
        EXPECT_EQ(svr.text(), c.svr);
        EXPECT_EQ(port, c.port);
        EXPECT_TRUE(svr.guardIntact());
        // An answer never closed is traced as incomplete, and then as none.
        const bool closed = !c.answer.empty() && c.answer.back() == '\r' && c.taken;
        EXPECT_EQ(trace.lines.last(),
                  closed ? QString("ReadSVREcho[%1]:").arg(c.answer.size()) + QString::fromLatin1(c.answer.c_str())
                         : QString("ReadSVREcho[0]:"));
    }
    int port = 0;
    char svr[100];
    // Both destinations are mandatory: a single null makes ReadSVR return 0 without a request.
    EXPECT_EQ(proto.ReadSVR(1, nullptr, &port), 0);
    EXPECT_EQ(proto.ReadSVR(1, svr, nullptr), 0);
    peer.WaitLines(1, 100);
    EXPECT_EQ(wire(), "");
}

// Two kinds of gap behave differently. The empty user in "#B01,internet,,x" ends the matching
// after the name, which is still stored; the missing third field in "#B01,a,b" rejects the answer,
// and none of the three destinations changes.
TEST_F(NetworkCommands, ReadAccessPointAndSecretTraces)
{
    struct Case {
        const char *name;
        std::string answer;
        const char *apn, *user, *pwd;
        bool taken = true;  // false: the answer counts as none
    } cases[] = {
        {"all three", "#B01,internet,user,pw\r", "internet", "user", "pw"},
        {"empty user stops the match", "#B01,internet,,x\r", "internet", "keep", "keep"},
        {"empty name changes nothing", "#B01,,u,p\r", "keep", "keep", "keep"},
        {"password up to white space", "#B01,a,b,p w\r", "a", "b", "p"},
        {"no password field is no answer", "#B01,a,b\r", "keep", "keep", "keep", false},
        {"another family", "#B02,UDP\r", "keep", "keep", "keep", false},
        {"overlong fields are no answer",
         "#B01," + std::string(30, 'n') + "," + std::string(30, 'u') + "," + std::string(30, 'p') + "\r", "keep",
         "keep", "keep", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer("#C04,B01", c.answer);
        // Each text has its own guarded destination of 20 bytes, so the row with 30-character
        // fields has no room in any of them and must leave all three at "keep".
        Guarded<20> apn("keep"), user("keep"), pwd("keep");
        EXPECT_EQ(proto.ReadAPN(apn.dest(), user.dest(), pwd.dest()), 1);
        EXPECT_EQ(wire(), "#C04,B01\r\n");
        EXPECT_EQ(apn.text(), c.apn);
        EXPECT_EQ(user.text(), c.user);
        EXPECT_EQ(pwd.text(), c.pwd);
        EXPECT_TRUE(apn.guardIntact() && user.guardIntact() && pwd.guardIntact());
        // The answer holds a password, so its length is traced without its text:
        // "#B01,internet,user,pw\r" gives [22]. The CR LF belongs to the trace line itself and
        // follows a length of 0 as well.
        EXPECT_EQ(trace.lines.last(), QString("ReadAPN[%1]:\r\n").arg(c.taken ? c.answer.size() : 0));
    }
    TraceCapture trace;
    // The echo includes the password and has 26 bytes with its CR; the trace must end after the
    // colon.
    answer("#B01,internet,user,secret", "#B01,internet,user,secret\r");
    EXPECT_EQ(proto.SetAPN("internet", "user", "secret"), 1);
    EXPECT_EQ(trace.lines.value(0), "APNEcho[26]:");
    char a[50], b[50];
    // One absent destination is enough to refuse the read.
    EXPECT_EQ(proto.ReadAPN(a, b, nullptr), 0);
    peer.WaitLines(1, 100);
    wire();
}

// ReadNetMode and ReadGTI return 1 whatever the peer answers, so the rows judge them by their
// destinations.
TEST_F(NetworkCommands, ReadTransportAndTiming)
{
    struct ModeCase {
        std::string answer;
        // 7 is neither mode and marks an untouched destination. In these rows "U" is enough for
        // UDP, lower-case "udp" reads as 0, and an empty field stores nothing.
        int mode;
    } modes[] = {
        {"#B02,UDP\r", 1}, {"#B02,TCP\r", 0}, {"#B02\r", 7},   {"#B02,\r", 7},
        {"#B14,8\r", 7},   {"#B02,udp\r", 0}, {"#B02,U\r", 1}, {"", 7},
    };
    for (const auto &c : modes) {
        SCOPED_TRACE(c.answer);
        TraceCapture trace;
        answer("#C04,B02", c.answer);
        int mode = 7;
        EXPECT_EQ(proto.ReadNetMode(&mode), 1);
        EXPECT_EQ(wire(), "#C04,B02\r\n");
        EXPECT_EQ(mode, c.mode);
        EXPECT_TRUE(trace.lines.last().startsWith("ReadModeEcho["));
    }
    EXPECT_EQ(proto.ReadNetMode(nullptr), 0);

    struct GtiCase {
        std::string answer;
        // Both intervals or none: "#B03,60" leaves the pair at -1. Signs are accepted, so "-5,+7"
        // gives -5 and 7, and 99999999999999 saturates at INT_MAX while the 1 after it is still
        // read.
        int moving, stop;
    } gtis[] = {
        {"#B03,60,600\r", 60, 600},
        {"#B03,,600\r", -1, -1},
        {"#B03,60\r", -1, -1},
        {"#B03,-5,+7\r", -5, 7},
        {"#B03,99999999999999,1\r", INT_MAX, 1},
        {"#B02,UDP\r", -1, -1},
        {"#B03,6", -1, -1},
    };
    for (const auto &c : gtis) {
        SCOPED_TRACE(c.answer);
        TraceCapture trace;
        // The reply "#B03,6" has no closing CR, so ReadGTI must not take the 6 as a number.
        answer("#C04,B03", c.answer);
        int moving = -1, stop = -1;
        EXPECT_EQ(proto.ReadGTI(&moving, &stop), 1);
        EXPECT_EQ(wire(), "#C04,B03\r\n");
        EXPECT_EQ(moving, c.moving);
        EXPECT_EQ(stop, c.stop);
        EXPECT_TRUE(trace.lines.last().startsWith("ReadGTIEcho["));
    }
    int v = 0;
    // Refused although one pointer is valid; the wait that follows gives a stray request time to
    // appear.
    EXPECT_EQ(proto.ReadGTI(&v, nullptr), 0);
    peer.WaitLines(1, 100);
    EXPECT_EQ(wire(), "");
}

// SetNetMode traces under SetNetEcho, not under its own name. Label, length and text are compared
// as one string, so a change to any of them shows here.
TEST_F(NetworkCommands, SetTraces)
{
    struct Case {
        std::function<int(CProtocol &)> call;
        // The request without CR LF and the peer's reply with its CR. The traced length counts
        // that CR, so "#B02,UDP\r" is 9.
        std::string line, echo;
        const char *trace;
    } cases[] = {
        {[](CProtocol &p) { return p.SetSVR(1, "h.io", 1); }, "#B00,1,h.io,1", "#B00,1,h.io,1\r",
         "SetSVREcho[14]:#B00,1,h.io,1\r"},
        {[](CProtocol &p) { return p.SetNetMode(1); }, "#B02,UDP", "#B02,UDP\r", "SetNetEcho[9]:#B02,UDP\r"},
        {[](CProtocol &p) { return p.SetGTI(1, 2); }, "#B03,1,2", "#B03,1,2\r", "SetGTIEcho[9]:#B03,1,2\r"},
    };
    for (const auto &c : cases) {
        TraceCapture trace;
        answer(c.line, c.echo);
        EXPECT_EQ(c.call(proto), 1);
        // value(0) yields an empty string when nothing was traced, so a missing trace fails the
        // comparison instead of indexing past the list.
        EXPECT_EQ(trace.lines.value(0), c.trace);
    }
}

// Each Set is followed by its read on the same simulator, so a value comes back right when both
// directions agree on the line syntax.
TEST(NetworkRoundTrip, SimulatorKeepsWhatWasSet)
{
    TrackerSim sim;
    SimLine line;
    // Start has to come before OpenPort, because it returns the port name that proto opens. An
    // empty name ends the test at once.
    const std::string simPort = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(simPort.empty());
    CProtocol proto;
    ASSERT_EQ(proto.OpenPort(simPort.c_str(), 9600), 1);
    proto.SetReadTimeout(1000);

    EXPECT_EQ(proto.SetSVR(1, "gps.example.com", 5001), 1);
    char svr[100] = {};
    int port = 0;
    EXPECT_EQ(proto.ReadSVR(1, svr, &port), 1);
    EXPECT_STREQ(svr, "gps.example.com");
    EXPECT_EQ(port, 5001);

    EXPECT_EQ(proto.SetSVR(1, nullptr, 0), 1);
    char none[100] = "keep";
    // Port still holds 5001 from the read above; without this reset the check for an untouched
    // port could not work.
    port = -1;
    EXPECT_EQ(proto.ReadSVR(1, none, &port), 1);
    EXPECT_STREQ(none, "keep") << "no server after the no-server line";
    EXPECT_EQ(port, -1);

    EXPECT_EQ(proto.SetAPN("internet", "user", "secret"), 1);
    char apn[50] = {}, user[50] = {}, pwd[50] = {};
    EXPECT_EQ(proto.ReadAPN(apn, user, pwd), 1);
    EXPECT_STREQ(apn, "internet");
    EXPECT_STREQ(user, "user");
    EXPECT_STREQ(pwd, "secret");

    // Two different modes in a row, so at least one pass has to change the stored mode, whatever
    // the simulator starts with.
    for (int mode : {1, 0}) {
        EXPECT_EQ(proto.SetNetMode(mode), 1);
        int got = -1;
        EXPECT_EQ(proto.ReadNetMode(&got), 1);
        EXPECT_EQ(got, mode);
    }

    // The two intervals differ from each other and from the zero presets, which reveals swapped as
    // well as unwritten values.
    EXPECT_EQ(proto.SetGTI(30, 900), 1);
    int moving = 0, stop = 0;
    EXPECT_EQ(proto.ReadGTI(&moving, &stop), 1);
    EXPECT_EQ(moving, 30);
    EXPECT_EQ(stop, 900);
}

}  // namespace
