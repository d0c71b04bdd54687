// Main-parameter commands (SMS password, time zone, key functions,
// positioning order, motion sensitivity) against a scripted tracker, and a
// round trip through the simulator.
#include "peerfixture.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Checks the exact bytes, return codes, destination contents and trace lines of the main-parameter
// commands. A scripted test registers a reply with answer(), calls proto and compares wire() with
// the request expected on the line; the reply has to be registered before the call that needs it.
// Read destinations start with a marker value, so that an untouched one can be recognised. The
// last test swaps the scripted peer for a simulator and reads back what it has just set.
class MainParameters : public PeerFixture
{};

// Set and Format share the line syntax but not the checks: zone 13 makes SetZone return 0 and send
// nothing, while FormatZone still writes "#B14,13". A row therefore carries two expected lines.
TEST_F(MainParameters, SetAndFormatLines)
{
    // Each row: the Set call, the matching Format call, and the one line
    // both must produce (empty: the Set refuses and sends nothing).
    struct Case {
        const char *name;
        std::function<int(CProtocol &)> set;
        std::function<int(CProtocol &, char *, int)> format;
        // An empty string also fixes the expected return value: 0 for a refusal, 1 for a line that
        // went out.
        std::string set_line;
        // Null means that Format returns 0 and leaves the buffer alone. The 95-character password
        // would make 5 + 95 + 2 = 102 characters, which fits the 120-byte buffer below, so that
        // refusal comes from a limit on the line itself.
        const char *format_line;
    } cases[] = {
        {"password", [](CProtocol &p) { return p.SetPWD("123456"); },
         [](CProtocol &p, char *b, int n) { return p.FormatPWD(b, n, "123456"); }, "#B10,123456\r\n",
         "#B10,123456\r\n"},
        {"absent password", [](CProtocol &p) { return p.SetPWD(nullptr); },
         [](CProtocol &p, char *b, int n) { return p.FormatPWD(b, n, nullptr); }, "", nullptr},
        {"zone -12", [](CProtocol &p) { return p.SetZone(-12); },
         [](CProtocol &p, char *b, int n) { return p.FormatZone(b, n, -12); }, "#B14,-12\r\n", "#B14,-12\r\n"},
        {"zone 12", [](CProtocol &p) { return p.SetZone(12); },
         [](CProtocol &p, char *b, int n) { return p.FormatZone(b, n, 12); }, "#B14,12\r\n", "#B14,12\r\n"},
        {"zone 13 refused by Set only", [](CProtocol &p) { return p.SetZone(13); },
         [](CProtocol &p, char *b, int n) { return p.FormatZone(b, n, 13); }, "", "#B14,13\r\n"},
        {"zone -13 refused by Set only", [](CProtocol &p) { return p.SetZone(-13); },
         [](CProtocol &p, char *b, int n) { return p.FormatZone(b, n, -13); }, "", "#B14,-13\r\n"},
        {"key flags reduced to 0/1", [](CProtocol &p) { return p.SetKeyFunc(5, 0, -1); },
         [](CProtocol &p, char *b, int n) { return p.FormatKeyFunc(b, n, 5, 0, -1); }, "#B70,1,0,1\r\n",
         "#B70,1,0,1\r\n"},
        {"positioning order", [](CProtocol &p) { return p.SetGPSWIFISeq(3); },
         [](CProtocol &p, char *b, int n) { return p.FormatGPSWIFISeq(b, n, 3); }, "#B71,3\r\n", "#B71,3\r\n"},
        {"sensitivities", [](CProtocol &p) { return p.SetAccLevel(40, 7); },
         [](CProtocol &p, char *b, int n) { return p.FormatAccLevel(b, n, 40, 7); }, "#B29,40,7\r\n", "#B29,40,7\r\n"},
        {"password too long for a line", [](CProtocol &p) { return p.SetPWD(std::string(95, 'p').c_str()); },
         [](CProtocol &p, char *b, int n) { return p.FormatPWD(b, n, std::string(95, 'p').c_str()); }, "", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The reply is registered under the line without its CR LF: "#B14,12\r\n" has 9
        // characters, and the first 7 are used. The size test keeps the unsigned subtraction from
        // wrapping when the row expects no line.
        answer(c.set_line.substr(0, c.set_line.size() > 2 ? c.set_line.size() - 2 : 0), "#OK\r");
        EXPECT_EQ(c.set(proto), c.set_line.empty() ? 0 : 1);
        // Gives a stray line time to arrive after a refused Set; otherwise wire() could look empty
        // just because it was read too early.
        if (c.set_line.empty())
            peer.WaitLines(1, 100);
        EXPECT_EQ(wire(), c.set_line);

        char buf[120];
        memset(buf, 'G', sizeof buf);
        const int n = c.format(proto, buf, sizeof buf);
        if (c.format_line) {
            EXPECT_EQ(n, int(strlen(c.format_line)));
            EXPECT_STREQ(buf, c.format_line);
            // One byte short of the line and its terminator: nothing written.
            char small[32];
            // With n as the capacity, "#B14,12\r\n" needs 10 bytes and gets 9. The longest
            // expected line has 13 characters, so small[n], the first byte past the capacity, lies
            // inside the array. A new row must stay below 32 characters.
            memset(small, 'G', sizeof small);
            EXPECT_EQ(c.format(proto, small, n), 0);
            EXPECT_EQ(small[0], 'G');
            EXPECT_EQ(small[n], 'G');
        } else {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(buf[0], 'G');
        }
        // A null buffer gives 0 whatever capacity is claimed for it.
        EXPECT_EQ(c.format(proto, nullptr, 64), 0);
    }
}

// ReadPWD returns 1 even if the tracker stays silent or answers for another family. The return
// value says nothing about the password, so a caller has to preset the destination to see whether
// it was filled.
TEST_F(MainParameters, PasswordReadDeliversExactlySixBytes)
{
    struct Case {
        const char *name;
        std::string answer;
        // Six password bytes and the terminator. A shorter password is padded with zeros, so
        // "1234" must leave three zero bytes; the eighth element is not compared.
        const char expect[8];  // the first 7 bytes of the destination afterwards
    } cases[] = {
        {"eight characters give the first six", "#B10,12345678\r", "123456"},
        {"four characters are zero-padded", "#B10,1234\r", {'1', '2', '3', '4', 0, 0, 0}},
        {"another family is no answer", "#B14,8\r", {'k', 'k', 'k', 'k', 'k', 'k', 'k'}},
        {"silent tracker leaves it", "", {'k', 'k', 'k', 'k', 'k', 'k', 'k'}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer("#C04,B10", c.answer);
        char pwd[16];
        memset(pwd, 'k', sizeof pwd);
        // Started before the call so that the measured time includes the pause inside ReadPWD.
        LineTimer t = peer.Timer();
        EXPECT_EQ(proto.ReadPWD(pwd), 1);
        EXPECT_GE(t.elapsed(), 190) << "a pause comes before the request";
        EXPECT_EQ(wire(), "#C04,B10\r\n");
        // Compares bytes, since a string comparison would stop at the first zero and miss the
        // padding, and an untouched destination has no terminator to stop at.
        EXPECT_EQ(memcmp(pwd, c.expect, 7), 0) << std::string(pwd, 7);
        EXPECT_EQ(pwd[7], 'k') << "nothing beyond the password and its terminator";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. For "#B10,12345678\r" the trace is ReadPWDEcho[14]: with no text after it; an
        // answer of another family counts as length 0.
        const bool taken = c.answer.rfind("#B10", 0) == 0;
        EXPECT_EQ(trace.lines.last(), QString("ReadPWDEcho[%1]:").arg(taken ? c.answer.size() : 0))
            << "the password is never traced";
    }

    // A destination smaller than the password gets nothing: a shorter
    // password would be a wrong one.
    answer("#C04,B10", "#B10,123456\r");
    // Four bytes for the declared capacity and four behind it as a guard.
    char small[4 + 4];
    memset(small, 'G', sizeof small);
    EXPECT_EQ(proto.ReadPWD(TextDest(small, 4)), 1);
    EXPECT_EQ(memcmp(small, "GGGGGGGG", 8), 0);
    wire();

    EXPECT_EQ(proto.ReadPWD(nullptr), 0);
    TraceCapture trace;
    // The echo contains the password, 5 + 6 + 1 = 12 bytes with its CR, and the trace must show
    // that length alone.
    answer("#B10,654321", "#B10,654321\r");
    EXPECT_EQ(proto.SetPWD("654321"), 1);
    EXPECT_EQ(trace.lines.value(0), "SetPWDEcho[12]:");
    wire();
}

// GetAccLevel can store half an answer: "#B29,40" with its CR sets the first destination to 40 and
// leaves the second alone. Without the closing CR, as in "#B29,4", nothing is stored.
TEST_F(MainParameters, NumberReads)
{
    // Each row: the answer to one family's request and what the two
    // destinations hold afterwards (-1: unchanged).
    struct Case {
        const char *name;
        const char *request;
        std::string answer;
        // One signature serves one-value and two-value reads; the one-value lambdas ignore the
        // second pointer, whose target must then still hold -1.
        std::function<int(CProtocol &, int *, int *)> read;
        int first, second;
        // Expected first trace line, or null to skip the check. For an empty zone field that first
        // line is an Unparsed entry with the 6 bytes of "#B14,\r".
        const char *trace;
        // clang-format off
    } cases[] = {
        {"zone", "#C04,B14", "#B14,-5\r", [](CProtocol &p, int *a, int *) { return p.ReadZone(a); }, -5, -1, "ReadZoneEcho[8]:#B14,-5\r"},
        {"zone empty field", "#C04,B14", "#B14,\r", [](CProtocol &p, int *a, int *) { return p.ReadZone(a); }, -1, -1, "Unparsed[6]:#B14,\r"},
        {"zone digit run saturates", "#C04,B14", "#B14,-99999999999999\r", [](CProtocol &p, int *a, int *) { return p.ReadZone(a); }, INT_MIN, -1, nullptr},
        {"zone other family", "#C04,B14", "#B71,2\r", [](CProtocol &p, int *a, int *) { return p.ReadZone(a); }, -1, -1, nullptr},
        {"positioning order", "#C04,B71", "#B71,2\r", [](CProtocol &p, int *a, int *) { return p.GetGPSWIFISeq(a); }, 2, -1, "GetGPSWIFISeq[7]:#B71,2\r"},
        {"positioning order as sent", "#C04,B71", "#B71,9\r", [](CProtocol &p, int *a, int *) { return p.GetGPSWIFISeq(a); }, 9, -1, nullptr},
        {"positioning order bytes above 127", "#C04,B71", "#B71,\xB2\r", [](CProtocol &p, int *a, int *) { return p.GetGPSWIFISeq(a); }, -1, -1, nullptr},
        {"sensitivities", "#C04,B29", "#B29,40,7\r", [](CProtocol &p, int *a, int *b) { return p.GetAccLevel(a, b); }, 40, 7, "GetAccLevel[10]:#B29,40,7\r"},
        {"one sensitivity only", "#C04,B29", "#B29,40\r", [](CProtocol &p, int *a, int *b) { return p.GetAccLevel(a, b); }, 40, -1, nullptr},
        {"sensitivities cut short", "#C04,B29", "#B29,4", [](CProtocol &p, int *a, int *b) { return p.GetAccLevel(a, b); }, -1, -1, nullptr},
        {"silent", "#C04,B29", "", [](CProtocol &p, int *a, int *b) { return p.GetAccLevel(a, b); }, -1, -1, "GetAccLevel[0]:"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer(c.request, c.answer);
        int first = -1, second = -1;
        // The result is 1 for silent and unusable answers too; success shows in the destinations.
        EXPECT_EQ(c.read(proto, &first, &second), 1);
        EXPECT_EQ(wire(), std::string(c.request) + "\r\n");
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        if (c.trace) {
            EXPECT_EQ(trace.lines.value(0), c.trace);
        }
    }
    int v = 0;
    // Null destinations are refused with 0, and GetAccLevel needs both of its pointers. One wait
    // after the four calls covers them together.
    EXPECT_EQ(proto.ReadZone(nullptr), 0);
    EXPECT_EQ(proto.GetGPSWIFISeq(nullptr), 0);
    EXPECT_EQ(proto.GetAccLevel(&v, nullptr), 0);
    EXPECT_EQ(proto.GetAccLevel(nullptr, &v), 0);
    peer.WaitLines(1, 100);
    EXPECT_EQ(wire(), "");
}

// The three flags are taken together or not at all: "#B70,1" and "#B70,x,1,1" leave all three at
// -1. In a complete answer a non-zero number becomes 1, so "5,0,-1" reads as 1, 0, 1.
TEST_F(MainParameters, KeyFunctionsReadReducesFlags)
{
    struct Case {
        std::string answer;
        int hangup, pwroff, long_v;
        // False when the answer counts as none, which the trace reports as length 0 although bytes
        // did arrive.
        bool taken;
    } cases[] = {
        {"#B70,5,0,-1\r", 1, 0, 1, true},    {"#B70,0,1,0\r", 0, 1, 0, true},     {"#B70,1\r", -1, -1, -1, false},
        {"#B70,x,1,1\r", -1, -1, -1, false}, {"#B71,1,1,1\r", -1, -1, -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        TraceCapture trace;
        answer("#C04,B70", c.answer);
        int hangup = -1, pwroff = -1, long_v = -1;
        EXPECT_EQ(proto.GetKeyFunc(&hangup, &pwroff, &long_v), 1);
        EXPECT_EQ(wire(), "#C04,B70\r\n");
        EXPECT_EQ(hangup, c.hangup);
        EXPECT_EQ(pwroff, c.pwroff);
        EXPECT_EQ(long_v, c.long_v);
        // An accepted answer is traced with its length and full text, CR included: "#B70,5,0,-1\r"
        // gives [12].
        EXPECT_EQ(trace.lines.last(),
                  c.taken ? QString("GetKeyFunc[%1]:").arg(c.answer.size()) + QString::fromLatin1(c.answer.c_str())
                          : QString("GetKeyFunc[0]:"));
    }
    answer("#C04,B70", "#B70,1,1,1\r");
    int pwroff = -1;
    EXPECT_EQ(proto.GetKeyFunc(nullptr, &pwroff, nullptr), 1) << "each destination is optional";
    EXPECT_EQ(pwroff, 1);
    wire();
}

// The traced length includes the CR, so "#B14,3\r" counts as 7.
TEST_F(MainParameters, SetTraces)
{
    struct Case {
        std::function<int(CProtocol &)> call;
        std::string line;
        const char *trace;
    } cases[] = {
        {[](CProtocol &p) { return p.SetZone(3); }, "#B14,3", "SetZoneEcho[7]:#B14,3\r"},
        {[](CProtocol &p) { return p.SetKeyFunc(1, 1, 0); }, "#B70,1,1,0", "SetKeyFunc[11]:#B70,1,1,0\r"},
        {[](CProtocol &p) { return p.SetGPSWIFISeq(1); }, "#B71,1", "SetGPSWIFISeq[7]:#B71,1\r"},
        {[](CProtocol &p) { return p.SetAccLevel(1, 2); }, "#B29,1,2", "SetAccLevel[9]:#B29,1,2\r"},
    };
    for (const auto &c : cases) {
        TraceCapture trace;
        // The peer echoes the line here instead of sending "#OK", which ties the traced text to
        // the command.
        answer(c.line, c.line + "\r");
        EXPECT_EQ(c.call(proto), 1);
        EXPECT_EQ(trace.lines.value(0), c.trace);
    }
}

// Pairs each Set with its read on a simulator that keeps state, so both directions must agree on
// the line syntax without a scripted answer.
TEST(MainRoundTrip, SimulatorKeepsWhatWasSet)
{
    // Locals are destroyed in reverse order: proto goes first, then the line, then the simulator
    // behind it.
    TrackerSim sim;
    SimLine line;
    CProtocol proto;
    ASSERT_TRUE(line.Open(proto, sim, 1000));

    EXPECT_EQ(proto.SetPWD("987654"), 1);
    char pwd[16] = {};
    EXPECT_EQ(proto.ReadPWD(pwd), 1);
    EXPECT_STREQ(pwd, "987654");

    EXPECT_EQ(proto.SetZone(-7), 1);
    // The start value differs from -7, so a read that stored nothing fails the comparison. The
    // presets below follow the same rule.
    int zone = 0;
    EXPECT_EQ(proto.ReadZone(&zone), 1);
    EXPECT_EQ(zone, -7);

    EXPECT_EQ(proto.SetKeyFunc(1, 0, 1), 1);
    int hangup = -1, pwroff = -1, long_v = -1;
    EXPECT_EQ(proto.GetKeyFunc(&hangup, &pwroff, &long_v), 1);
    EXPECT_EQ(hangup, 1);
    EXPECT_EQ(pwroff, 0);
    EXPECT_EQ(long_v, 1);

    EXPECT_EQ(proto.SetGPSWIFISeq(2), 1);
    int seq = -1;
    EXPECT_EQ(proto.GetGPSWIFISeq(&seq), 1);
    EXPECT_EQ(seq, 2);

    // Two different numbers, so that fields swapped on one side would show.
    EXPECT_EQ(proto.SetAccLevel(55, 12), 1);
    int move = 0, reset = 0;
    EXPECT_EQ(proto.GetAccLevel(&move, &reset), 1);
    EXPECT_EQ(move, 55);
    EXPECT_EQ(reset, 12);
}

}  // namespace
