// The further command families against a scripted peer: exact lines on
// the wire, refusals, what each destination receives from good and bad
// answers, the trace texts, and a round trip through the simulator.
#include "peerfixture.h"
#include "simline.h"
#include "trackersim.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Exercises CProtocol commands in three forms: Set sends a line and traces the reply, Format only
// writes a line into a caller's buffer, and Read sends a #C04 request and parses the answer into
// destinations. Each form is driven by a table of lambdas with the expected line, result or
// values. Scripted replies are registered under the request without CR LF, and wire() is drained
// before the call so that it shows that call alone. The last fixture replaces the script with a
// simulator and reads back what was set.
class Further : public PeerFixture
{
protected:
    // The request line as the peer's script knows it: without CR LF.
    static std::string key(const std::string &line)
    {
        std::string k = line;
        // Turns "#B04,3\r\n" into "#B04,3". Refused rows pass an empty string, on which back()
        // would be undefined, so emptiness is tested first.
        while (!k.empty() && (k.back() == '\n' || k.back() == '\r'))
            k.pop_back();
        return k;
    }
};

// Start value of the number destinations. No scripted answer contains -77, whereas -1 is a real
// result in the B05 row and 0 is what an LED read writes when no answer comes.
constexpr int kUntouched = -77;

// ---- Set ------------------------------------------------------------------

struct SetCase {
    const char *what;
    std::function<int(CProtocol &)> set;
    std::string wire;   // "" when refused
    std::string trace;  // the trace name before "[": the echo follows
};

TEST_F(Further, SetSendsTheExactLineOrRefuses)
{
    // With the 5 characters of "#F02," and CR LF this makes a line of 102, which is refused for
    // its length. Both long strings must outlive the loop, because their rows capture them by
    // reference and take c_str() only when called.
    const std::string list95(95, '1');
    const std::string an_long(95, 'a');
    // The rows fix the argument rules. SetMLA sends its arguments swapped. SetCog refuses 361 but
    // lets -5 through. SetSPD turns flag 5 into 1, while SetLEDCtrl turns 2 into 0. SetSLP refuses
    // 3, and SetAN refuses 0 and 7. SetLicenseType sends as many characters as its length says, so
    // 5 of "01,02,03" give "01,02". SetBuzCtrl inverts its last flag, sending 1 as 0 and both 0
    // and 2 as 1; when switched off it sends neither timers nor flag.
    const SetCase cases[] = {
        {"B04", [](CProtocol &p) { return p.SetRoamGTI(3); }, "#B04,3\r\n", "SetRoamGTIEcho"},
        {"B05", [](CProtocol &p) { return p.SetDST(-1); }, "#B05,-1\r\n", "SetDSTEcho"},
        {"B06 reversed", [](CProtocol &p) { return p.SetMLA(20, 10); }, "#B06,10,20\r\n", "SetMLAEcho"},
        {"B07 360", [](CProtocol &p) { return p.SetCog(360); }, "#B07,360\r\n", "SetCogEcho"},
        {"B07 negative", [](CProtocol &p) { return p.SetCog(-5); }, "#B07,-5\r\n", "SetCogEcho"},
        {"B07 361", [](CProtocol &p) { return p.SetCog(361); }, "", ""},
        {"B08 flag reduced", [](CProtocol &p) { return p.SetSPD(80, 5); }, "#B08,80,1\r\n", "SetSPDEcho"},
        {"B08 flag off", [](CProtocol &p) { return p.SetSPD(80, 0); }, "#B08,80,0\r\n", "SetSPDEcho"},
        {"B15 2", [](CProtocol &p) { return p.SetSLP(2, 30); }, "#B15,2,30\r\n", "SetSLPEcho"},
        {"B15 0", [](CProtocol &p) { return p.SetSLP(0, 9); }, "#B15,0,9\r\n", "SetSLPEcho"},
        {"B15 3", [](CProtocol &p) { return p.SetSLP(3, 30); }, "", ""},
        {"B16", [](CProtocol &p) { return p.SetSOD(1, 2); }, "#B16,1,2\r\n", "SetSODEcho"},
        {"B18", [](CProtocol &p) { return p.SetInputMode(2, 1); }, "#B18,2,1\r\n", "SetInputModeEcho"},
        {"B21", [](CProtocol &p) { return p.SetFDA(1, 30); }, "#B21,1,30\r\n", "SetFDAEcho"},
        {"B22", [](CProtocol &p) { return p.SetParkingTime(600); }, "#B22,600\r\n", "SetParkingTimeEcho"},
        {"B24 1", [](CProtocol &p) { return p.SetAN(1, "abc"); }, "#B24,1,abc\r\n", "SetANEcho"},
        {"B24 6", [](CProtocol &p) { return p.SetAN(6, "x y"); }, "#B24,6,x y\r\n", "SetANEcho"},
        {"B24 0", [](CProtocol &p) { return p.SetAN(0, "abc"); }, "", ""},
        {"B24 7", [](CProtocol &p) { return p.SetAN(7, "abc"); }, "", ""},
        {"B24 no text", [](CProtocol &p) { return p.SetAN(1, nullptr); }, "", ""},
        {"B24 too long", [&](CProtocol &p) { return p.SetAN(1, an_long.c_str()); }, "", ""},
        {"B27", [](CProtocol &p) { return p.SetHDA(100, 30); }, "#B27,100,30\r\n", "SetHDAEcho"},
        {"B28", [](CProtocol &p) { return p.SetHDB(120, 40); }, "#B28,120,40\r\n", "SetHDBEcho"},
        {"B33", [](CProtocol &p) { return p.SetIdlingTime(5); }, "#B33,5\r\n", "SetIdlingTimeEcho"},
        {"B94 1", [](CProtocol &p) { return p.SetLEDCtrl(1); }, "#B94,1\r\n", "SetLEDCtrlEcho"},
        {"B94 2 is off", [](CProtocol &p) { return p.SetLEDCtrl(2); }, "#B94,0\r\n", "SetLEDCtrlEcho"},
        {"F02 no list", [](CProtocol &p) { return p.SetLicenseType(nullptr, 0); }, "#F02,\r\n", "SetLicense"},
        {"F02 list", [](CProtocol &p) { return p.SetLicenseType("01,02", 5); }, "#F02,01,02\r\n", "SetLicense"},
        {"F02 length cuts", [](CProtocol &p) { return p.SetLicenseType("01,02,03", 5); }, "#F02,01,02\r\n",
         "SetLicense"},
        {"F02 length 0", [](CProtocol &p) { return p.SetLicenseType("01,02", 0); }, "#F02,\r\n", "SetLicense"},
        {"F02 too long", [&](CProtocol &p) { return p.SetLicenseType(list95.c_str(), 95); }, "", ""},
        {"F02 negative", [](CProtocol &p) { return p.SetLicenseType("01", -1); }, "", ""},
        {"F01 off", [](CProtocol &p) { return p.SetBuzCtrl(0, 10, 20, 1); }, "#F01,0\r\n", "SetBuzCtrlEcho"},
        {"F01 flag 1", [](CProtocol &p) { return p.SetBuzCtrl(1, 10, 20, 1); }, "#F01,1,10,20,0\r\n", "SetBuzCtrlEcho"},
        {"F01 flag 0", [](CProtocol &p) { return p.SetBuzCtrl(1, 10, 20, 0); }, "#F01,1,10,20,1\r\n", "SetBuzCtrlEcho"},
        {"F01 flag 2", [](CProtocol &p) { return p.SetBuzCtrl(7, 1, 2, 2); }, "#F01,1,1,2,1\r\n", "SetBuzCtrlEcho"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TraceCapture trace;
        // The scripted tracker repeats the request with a bare CR. For a refused row this is just
        // "\r" and stays unused.
        const std::string echo = key(c.wire) + "\r";
        if (!c.wire.empty())
            answer(key(c.wire), echo);
        // Discards anything still collected from the previous row, so the comparison below sees
        // only this call.
        wire();
        EXPECT_EQ(c.set(proto), c.wire.empty() ? 0 : 1);
        EXPECT_EQ(wire(), c.wire);
        if (c.wire.empty()) {
            EXPECT_TRUE(trace.lines.isEmpty());
        } else {
            ASSERT_EQ(trace.lines.size(), 1);
            // For B04 the echo "#B04,3\r" has 7 characters with its CR, so the expected text is
            // "SetRoamGTIEcho[7]:#B04,3\r".
            EXPECT_EQ(trace.lines[0].toStdString(), c.trace + "[" + std::to_string(echo.size()) + "]:" + echo);
        }
    }
}

TEST_F(Further, SetWithSilentTrackerStillReturnsOneAndTracesNothingReceived)
{
    TraceCapture trace;
    // The result 1 does not mean that the tracker confirmed the setting. No reply is scripted for
    // this line, and only the length 0 in the trace reveals the silence.
    EXPECT_EQ(proto.SetCog(90), 1);
    EXPECT_EQ(trace.lines.value(0), "SetCogEcho[0]:");
}

// ---- Format -------------------------------------------------------------------

TEST(FurtherFormat, WritesTheSetLineAndItsFlagRules)
{
    // Format and Set differ in two of these rules: FormatCog writes 361, which SetCog refuses, and
    // FormatSPD writes flag 5 as 0, where SetSPD sends 1. Replacing one by the other would change
    // the line.
    struct Case {
        const char *what;
        // Gets the buffer and its size and returns the number of characters written, without the
        // terminator. A temporary CProtocol is enough, since formatting needs no open line.
        std::function<int(char *, int)> format;
        std::string line;
    } cases[] = {
        {"B04", [](char *b, int n) { return CProtocol().FormatRoamGTI(b, n, 4); }, "#B04,4\r\n"},
        {"B05", [](char *b, int n) { return CProtocol().FormatDST(b, n, 1); }, "#B05,1\r\n"},
        {"B07 any value", [](char *b, int n) { return CProtocol().FormatCog(b, n, 361); }, "#B07,361\r\n"},
        {"B08 exact 1", [](char *b, int n) { return CProtocol().FormatSPD(b, n, 80, 1); }, "#B08,80,1\r\n"},
        {"B08 5 is 0", [](char *b, int n) { return CProtocol().FormatSPD(b, n, 80, 5); }, "#B08,80,0\r\n"},
        {"B15", [](char *b, int n) { return CProtocol().FormatSLP(b, n, 1, 30); }, "#B15,1,30\r\n"},
        {"B18", [](char *b, int n) { return CProtocol().FormatInputMode(b, n, 2, 3); }, "#B18,2,3\r\n"},
        {"B21", [](char *b, int n) { return CProtocol().FormatFDA(b, n, 1, 30); }, "#B21,1,30\r\n"},
        {"B22", [](char *b, int n) { return CProtocol().FormatParkingTime(b, n, 600); }, "#B22,600\r\n"},
        {"B27", [](char *b, int n) { return CProtocol().FormatHDA(b, n, 100, 30); }, "#B27,100,30\r\n"},
        {"B28", [](char *b, int n) { return CProtocol().FormatHDB(b, n, 120, 40); }, "#B28,120,40\r\n"},
        {"B33", [](char *b, int n) { return CProtocol().FormatIdlingTime(b, n, 5); }, "#B33,5\r\n"},
        {"B94 1", [](char *b, int n) { return CProtocol().FormatLEDCtrl(b, n, 1); }, "#B94,1\r\n"},
        {"B94 2", [](char *b, int n) { return CProtocol().FormatLEDCtrl(b, n, 2); }, "#B94,0\r\n"},
        {"F02", [](char *b, int n) { return CProtocol().FormatLicenseType(b, n, "01,02", 5); }, "#F02,01,02\r\n"},
        {"F02 none", [](char *b, int n) { return CProtocol().FormatLicenseType(b, n, nullptr, 3); }, "#F02,\r\n"},
        {"F01 off", [](char *b, int n) { return CProtocol().FormatBuzCtrl(b, n, 0, 1, 2, 1); }, "#F01,0\r\n"},
        {"F01 on", [](char *b, int n) { return CProtocol().FormatBuzCtrl(b, n, 1, 10, 20, 1); }, "#F01,1,10,20,0\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        char buf[64];
        memset(buf, 'z', sizeof buf);
        EXPECT_EQ(c.format(buf, sizeof buf), int(c.line.size()));
        EXPECT_STREQ(buf, c.line.c_str());
        // One byte short of the terminator: nothing written.
        char small[64];
        memset(small, 'z', sizeof small);
        // The terminator counts towards the size: "#B04,4\r\n" has 8 characters and needs 9, so a
        // size of 8 gives 0 instead of a shortened line.
        EXPECT_EQ(c.format(small, int(c.line.size())), 0);
        EXPECT_EQ(small[0], 'z');
        EXPECT_EQ(c.format(nullptr, 64), 0);
    }
    // A line of 102 characters and its terminator would fit into 128 bytes, so the refusal of the
    // long list comes from the limit on a command, not from this buffer.
    char buf[128] = {};
    const std::string list(95, '1');
    EXPECT_EQ(CProtocol().FormatLine(buf, 1, "x"), 0);
    EXPECT_EQ(CProtocol().FormatLicenseType(buf, sizeof buf, list.c_str(), 95), 0) << "longer than a command line";
    EXPECT_EQ(CProtocol().FormatLicenseType(buf, sizeof buf, "01", -2), 0);
}

// ---- Read -----------------------------------------------------------------------

struct ReadCase {
    const char *what;
    std::function<int(CProtocol &, int *)> read;  // up to four destinations
    std::string request;                          // line without CR LF
    std::string answer;                           // "" = silent
    // In this table 0 occurs only with ReadBuzCtrl. The other reads return 1 even for silence or a
    // foreign line, so a caller has to look at the destinations.
    int result;
    // May hold fewer than four values; destinations beyond its size are not checked.
    std::vector<int> expect;  // destinations afterwards
    std::string trace;        // "" = no trace line
};

// The rows also fix how lines are matched. A line of another family is traced as Unsolicited and
// skipped, and so is a B18 answer for input 4 when input 3 was asked. A line of the right family
// with a missing number is traced as Unparsed and none of its values is stored, not even the
// readable 80 of "#B08,80". Noise such as "ok" before the answer is passed over without a trace.
TEST_F(Further, ReadFillsDestinationsFromGoodAndBadAnswers)
{
    auto roam = [](CProtocol &p, int *d) { return p.ReadRoamGTI(d); };
    // The answer carries the pair in the opposite order: "#B06,10,20" puts 20 in the first
    // destination and 10 in the second, which matches the swap in SetMLA.
    auto mla = [](CProtocol &p, int *d) { return p.ReadMLA(&d[0], &d[1]); };
    // The flag is reduced on reading, so an answer of 5 is stored as 1. Its destination may be
    // null, the first one may not.
    auto spd = [](CProtocol &p, int *d) { return p.ReadSPD(&d[0], &d[1]); };
    // The first value is reduced and the last inverted: "#F01,5,10,20,3" stores 1, 10, 20 and 0,
    // while a final 0 is stored as 1. The short answer "#F01,0" stores nothing and returns 0. The
    // echo is traced under the name ReadLEDCtrlEcho.
    auto buz = [](CProtocol &p, int *d) { return p.ReadBuzCtrl(&d[0], &d[1], &d[2], &d[3]); };
    // This read writes its destination even without an answer: silence or another family stores 0
    // with result 1, so a caller cannot tell that from an LED that is off.
    auto led = [](CProtocol &p, int *d) { return p.ReadLEDCtrl(d); };
    const int U = kUntouched;
    // clang-format off
    const ReadCase cases[] = {
        {"B04", roam, "#C04,B04", "#B04,12\r", 1, {12, U}, "ReadRoamGTIEcho[8]:#B04,12\r"},
        {"B04 silent", roam, "#C04,B04", "", 1, {U}, "ReadRoamGTIEcho[0]:"},
        {"B04 other family", roam, "#C04,B04", "#B14,8\r", 1, {U}, "Unsolicited[7]:#B14,8\r\nReadRoamGTIEcho[0]:"},
        {"B04 empty field", roam, "#C04,B04", "#B04,\r", 1, {U}, "Unparsed[6]:#B04,\r\nReadRoamGTIEcho[0]:"},
        {"B04 digit run", roam, "#C04,B04", "#B04,99999999999999999\r", 1, {INT_MAX}, "ReadRoamGTIEcho[23]:#B04,99999999999999999\r"},
        {"B04 noise first", roam, "#C04,B04", "ok\r#B04,7\r", 1, {7}, "ReadRoamGTIEcho[7]:#B04,7\r"},
        {"B04 high bytes", roam, "#C04,B04", "#B04,\xff\xfe\r", 1, {U}, ""},
        {"B05", [](CProtocol &p, int *d) { return p.ReadDST(d); }, "#C04,B05", "#B05,-1\r", 1, {-1}, "ReadDSTEcho[8]:#B05,-1\r"},
        {"B07", [](CProtocol &p, int *d) { return p.ReadCog(d); }, "#C04,B07", "#B07,359\r", 1, {359}, "ReadCogEcho[9]:#B07,359\r"},
        {"B22", [](CProtocol &p, int *d) { return p.ReadParkingTime(d); }, "#C04,B22", "#B22,600\r", 1, {600}, "ReadParkingEcho[9]:#B22,600\r"},
        {"B33", [](CProtocol &p, int *d) { return p.ReadIdlingTime(d); }, "#C04,B33", "#B33,5\r", 1, {5}, "ReadIdlingEcho[7]:#B33,5\r"},
        {"B06 reversed", mla, "#C04,B06", "#B06,10,20\r", 1, {20, 10}, "ReadMLAEcho[11]:#B06,10,20\r"},
        {"B06 cut short", mla, "#C04,B06", "#B06,10,", 1, {U, U}, "Incomplete[8]:#B06,10,\nReadMLAEcho[0]:"},
        {"B08", spd, "#C04,B08", "#B08,80,5\r", 1, {80, 1}, "ReadSpdEcho[10]:#B08,80,5\r"},
        {"B08 flag 0", spd, "#C04,B08", "#B08,80,0\r", 1, {80, 0}, "ReadSpdEcho[10]:#B08,80,0\r"},
        {"B08 no flag", spd, "#C04,B08", "#B08,80\r", 1, {U, U}, "Unparsed[8]:#B08,80\r\nReadSpdEcho[0]:"},
        {"B08 no flag dest", [](CProtocol &p, int *d) { return p.ReadSPD(d, nullptr); }, "#C04,B08", "#B08,80,1\r", 1, {80, U}, "ReadSpdEcho[10]:#B08,80,1\r"},
        {"B15", [](CProtocol &p, int *d) { return p.ReadSLP(&d[0], &d[1]); }, "#C04,B15", "#B15,2,30\r", 1, {2, 30}, "ReadSLPEcho[10]:#B15,2,30\r"},
        {"B16", [](CProtocol &p, int *d) { return p.ReadSOD(&d[0], &d[1]); }, "#C04,B16", "#B16,1,2\r", 1, {1, 2}, "ReadSODEcho[9]:#B16,1,2\r"},
        {"B21", [](CProtocol &p, int *d) { return p.ReadFDA(&d[0], &d[1]); }, "#C04,B21", "#B21,1,30\r", 1, {1, 30}, "ReadFDAEcho[10]:#B21,1,30\r"},
        {"B21 empty first", [](CProtocol &p, int *d) { return p.ReadFDA(&d[0], &d[1]); }, "#C04,B21", "#B21,,30\r", 1, {U, U}, "Unparsed[9]:#B21,,30\r\nReadFDAEcho[0]:"},
        {"B18", [](CProtocol &p, int *d) { return p.ReadInputMode(3, d); }, "#C04,B18,3", "#B18,3,2\r", 1, {2}, "ReadInputModeEcho[9]:#B18,3,2\r"},
        {"B18 another input is skipped", [](CProtocol &p, int *d) { return p.ReadInputMode(3, d); }, "#C04,B18,3", "#B18,4,1\r", 1, {U}, "Unsolicited[9]:#B18,4,1\r\nReadInputModeEcho[0]:"},
        {"B18 no index", [](CProtocol &p, int *d) { return p.ReadInputMode(3, d); }, "#C04,B18,3", "#B18,,2\r", 1, {U}, "Unparsed[8]:#B18,,2\r\nReadInputModeEcho[0]:"},
        {"B27", [](CProtocol &p, int *d) { return p.ReadHDA(&d[0], &d[1]); }, "#C04,B27", "#B27,90,15\r", 1, {90, 15}, "ReadHDAEcho[11]:#B27,90,15\r"},
        {"B27 one dest", [](CProtocol &p, int *d) { return p.ReadHDA(nullptr, &d[1]); }, "#C04,B27", "#B27,90,15\r", 1, {U, 15}, "ReadHDAEcho[11]:#B27,90,15\r"},
        {"B27 no dest", [](CProtocol &p, int *) { return p.ReadHDA(nullptr, nullptr); }, "#C04,B27", "#B27,90,15\r", 1, {U, U}, "ReadHDAEcho[11]:#B27,90,15\r"},
        {"B28", [](CProtocol &p, int *d) { return p.ReadHDB(&d[0], &d[1]); }, "#C04,B28", "#B28,120,40\r", 1, {120, 40}, "ReadHDBEcho[12]:#B28,120,40\r"},
        {"B94 on", led, "#C04,B94", "#B94,1\r", 1, {1}, "ReadLEDCtrlEcho[7]:#B94,1\r"},
        {"B94 reduced", led, "#C04,B94", "#B94,7\r", 1, {1}, "ReadLEDCtrlEcho[7]:#B94,7\r"},
        {"B94 silent writes 0", led, "#C04,B94", "", 1, {0}, "ReadLEDCtrlEcho[0]:"},
        {"B94 other family writes 0", led, "#C04,B94", "#B93,1\r", 1, {0}, "Unsolicited[7]:#B93,1\r\nReadLEDCtrlEcho[0]:"},
        {"F01", buz, "#C04,F01", "#F01,1,10,20,0\r", 1, {1, 10, 20, 1}, "ReadLEDCtrlEcho[15]:#F01,1,10,20,0\r"},
        {"F01 reduced", buz, "#C04,F01", "#F01,5,10,20,3\r", 1, {1, 10, 20, 0}, "ReadLEDCtrlEcho[15]:#F01,5,10,20,3\r"},
        {"F01 off without its timers", buz, "#C04,F01", "#F01,0\r", 0, {U, U, U, U}, "Unparsed[7]:#F01,0\r"},
        {"F01 silent", buz, "#C04,F01", "", 0, {U, U, U, U}, ""},
        {"F01 no dests", [](CProtocol &p, int *) { return p.ReadBuzCtrl(nullptr, nullptr, nullptr, nullptr); }, "#C04,F01", "#F01,1,10,20,0\r", 1, {U, U, U, U}, "ReadLEDCtrlEcho[15]:#F01,1,10,20,0\r"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.answer.empty())
            answer(c.request, c.answer);
        else
            answer(c.request, "");
        // Reset for each row, so a value left by an earlier one cannot pass as a result.
        int d[4] = {U, U, U, U};
        TraceCapture trace;
        wire();
        EXPECT_EQ(c.read(proto, d), c.result);
        EXPECT_EQ(wire(), c.request + "\r\n");
        for (std::size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_EQ(d[i], c.expect[i]) << "destination " << i;
        // An empty expected trace is handled in two ways. With result 0 nothing may be traced;
        // with result 1, as in the row with bytes above 127, the trace is left unchecked.
        if (c.trace.empty() && c.result == 0) {
            EXPECT_TRUE(trace.lines.isEmpty());
        } else if (!c.trace.empty()) {
            // The whole capture is compared, so order and extra lines count. In the expected texts
            // the \r belongs to the answer and the \n after it to this join; "#B06,10," has no \r
            // because that answer was cut off.
            EXPECT_EQ(trace.lines.join('\n').toStdString(), c.trace);
        }
    }
}

TEST_F(Further, ReadRefusesMissingDestinationsAndBadEntries)
{
    int v = kUntouched;
    char text[8] = {};
    // Null is not refused everywhere: the flag of ReadSPD, both destinations of ReadHDA and the
    // four of ReadBuzCtrl accept it in the table above, so they are not listed here. The two
    // ReadAN calls with a valid text fail on their number alone.
    const std::function<int()> refused[] = {
        [&] { return proto.ReadRoamGTI(nullptr); },    [&] { return proto.ReadDST(nullptr); },
        [&] { return proto.ReadCog(nullptr); },        [&] { return proto.ReadParkingTime(nullptr); },
        [&] { return proto.ReadIdlingTime(nullptr); }, [&] { return proto.ReadMLA(nullptr, &v); },
        [&] { return proto.ReadMLA(&v, nullptr); },    [&] { return proto.ReadSPD(nullptr, &v); },
        [&] { return proto.ReadSLP(&v, nullptr); },    [&] { return proto.ReadSOD(nullptr, &v); },
        [&] { return proto.ReadFDA(&v, nullptr); },    [&] { return proto.ReadInputMode(1, nullptr); },
        [&] { return proto.ReadLEDCtrl(nullptr); },    [&] { return proto.ReadLicenseType(nullptr); },
        [&] { return proto.ReadAN(1, nullptr); },      [&] { return proto.ReadAN(0, text); },
        [&] { return proto.ReadAN(7, text); },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(refused[i](), 0);
    }
    // Where one of two destinations is missing, the other must stay as it was, so nothing may be
    // stored before both are checked.
    EXPECT_EQ(v, kUntouched);
    peer.WaitLines(1, 100);
    EXPECT_EQ(wire(), "") << "a refused read sends nothing";
}

// Texts land cut to the destination's capacity; guard bytes show no overrun.
TEST_F(Further, TextReadsAreCutToTheirDestination)
{
    // ReadAN and ReadLicenseType share this table but differ in their results: for silence and for
    // a text longer than its room ReadAN returns 1 and ReadLicenseType 0. ReadAN stops at a blank,
    // so "hello world" gives "hello", while ReadLicenseType keeps the commas of its list. With
    // either, an empty or oversized text leaves the buffer untouched.
    struct Case {
        const char *what;
        bool license;
        std::string answer;
        // Capacity told to the call. It is smaller than the real buffer, which leaves bytes behind
        // it to reveal an overrun.
        int cap;
        int result;
        std::string text;  // "~" = untouched
    } cases[] = {
        {"AN", false, "#B24,2,hello world\r", 16, 1, "hello"},
        {"AN longer than its room", false, "#B24,2," + std::string(80, 'q') + "\r", 8, 1, "~"},
        {"AN high bytes", false, "#B24,2,\xc3\xa9t\xe9\r", 16, 1, "\xc3\xa9t\xe9"},
        {"AN empty", false, "#B24,2,\r", 16, 1, "~"},
        {"AN other family", false, "#B23,2,abc\r", 16, 1, "~"},
        {"AN silent", false, "", 16, 1, "~"},
        {"F02", true, "#F02,01,02,03\r", 16, 1, "01,02,03"},
        {"F02 longer than its room", true, "#F02,01,02,03,04,05\r", 6, 0, "~"},
        {"F02 empty", true, "#F02,\r", 16, 1, "~"},
        {"F02 silent", true, "", 16, 0, "~"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.license ? "#C04,F02" : "#C04,B24,2", c.answer);
        char buf[40];
        memset(buf, '~', sizeof buf);
        // Ends the marker after one character, so an untouched buffer reads as "~". Position 1
        // lies inside each capacity used, so the bytes from the capacity onwards are still all
        // '~'.
        buf[1] = 0;
        TraceCapture trace;
        wire();
        const int r = c.license ? proto.ReadLicenseType(TextDest(buf, c.cap)) : proto.ReadAN(2, TextDest(buf, c.cap));
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(wire(), c.license ? "#C04,F02\r\n" : "#C04,B24,2\r\n");
        EXPECT_EQ(std::string(buf), c.text);
        // With a capacity of 8, positions 8 to 39 must still hold the fill byte. ASSERT ends the
        // test at the first difference instead of reporting every byte.
        for (int i = c.cap; i < int(sizeof buf); ++i)
            ASSERT_EQ(buf[i], '~') << "written past the capacity at " << i;
        // A failed read may have traced something else, so only the absence of the echo is
        // required. Result 0 occurs here just for ReadLicenseType.
        if (c.result == 0)
            EXPECT_FALSE(trace.lines.join('\n').contains(QStringLiteral("ReadLicenseType[")));
        else
            EXPECT_TRUE(trace.lines.last().startsWith(c.license ? "ReadLicenseType[" : "ReadANEcho["));
    }
}

// ---- Round trip through the simulator ------------------------------------------------

class FurtherSim : public ::testing::Test
{
protected:
    // GoogleTest skips the test body when an assertion in SetUp fails, so the rows need no check
    // of their own for an open line.
    void SetUp() override { ASSERT_TRUE(line.Open(proto, sim, 1000)); }
    // Members are destroyed in reverse order, proto first and sim last, so the simulator outlives
    // the line opened on it.
    TrackerSim sim;
    SimLine line;
    CProtocol proto;
};

TEST_F(FurtherSim, EveryFamilyReadsBackWhatWasSet)
{
    // The rows run in turn on one simulator, so each sets its family before reading it. Paired
    // encodings must cancel: SetMLA(20, 10) sends 10,20 and ReadMLA swaps it back, and the last
    // SetBuzCtrl flag 1 travels as 0 and is read as 1. A reduced value is not restored: SetSPD
    // flag 4 comes back as 1.
    struct Case {
        const char *what;
        std::function<int(CProtocol &)> set;
        // Receives both kinds of destination, the numbers and a text buffer with its size; each
        // row uses the kind its family needs.
        std::function<int(CProtocol &, int *, char *, int)> read;
        std::vector<int> expect;
        std::string text;
        // clang-format off
    } cases[] = {
        {"B04", [](CProtocol &p) { return p.SetRoamGTI(3); }, [](CProtocol &p, int *d, char *, int) { return p.ReadRoamGTI(d); }, {3}, ""},
        {"B05", [](CProtocol &p) { return p.SetDST(1); }, [](CProtocol &p, int *d, char *, int) { return p.ReadDST(d); }, {1}, ""},
        {"B06", [](CProtocol &p) { return p.SetMLA(20, 10); }, [](CProtocol &p, int *d, char *, int) { return p.ReadMLA(&d[0], &d[1]); }, {20, 10}, ""},
        {"B07", [](CProtocol &p) { return p.SetCog(275); }, [](CProtocol &p, int *d, char *, int) { return p.ReadCog(d); }, {275}, ""},
        {"B08", [](CProtocol &p) { return p.SetSPD(95, 4); }, [](CProtocol &p, int *d, char *, int) { return p.ReadSPD(&d[0], &d[1]); }, {95, 1}, ""},
        {"B15", [](CProtocol &p) { return p.SetSLP(2, 45); }, [](CProtocol &p, int *d, char *, int) { return p.ReadSLP(&d[0], &d[1]); }, {2, 45}, ""},
        {"B16", [](CProtocol &p) { return p.SetSOD(1, 12); }, [](CProtocol &p, int *d, char *, int) { return p.ReadSOD(&d[0], &d[1]); }, {1, 12}, ""},
        {"B18", [](CProtocol &p) { return p.SetInputMode(2, 3); }, [](CProtocol &p, int *d, char *, int) { return p.ReadInputMode(2, d); }, {3}, ""},
        {"B21", [](CProtocol &p) { return p.SetFDA(1, 33); }, [](CProtocol &p, int *d, char *, int) { return p.ReadFDA(&d[0], &d[1]); }, {1, 33}, ""},
        {"B22", [](CProtocol &p) { return p.SetParkingTime(321); }, [](CProtocol &p, int *d, char *, int) { return p.ReadParkingTime(d); }, {321}, ""},
        {"B24", [](CProtocol &p) { return p.SetAN(4, "gate4"); }, [](CProtocol &p, int *, char *t, int n) { return p.ReadAN(4, TextDest(t, n)); }, {}, "gate4"},
        {"B27", [](CProtocol &p) { return p.SetHDA(110, 25); }, [](CProtocol &p, int *d, char *, int) { return p.ReadHDA(&d[0], &d[1]); }, {110, 25}, ""},
        {"B28", [](CProtocol &p) { return p.SetHDB(130, 35); }, [](CProtocol &p, int *d, char *, int) { return p.ReadHDB(&d[0], &d[1]); }, {130, 35}, ""},
        {"B33", [](CProtocol &p) { return p.SetIdlingTime(17); }, [](CProtocol &p, int *d, char *, int) { return p.ReadIdlingTime(d); }, {17}, ""},
        {"B94", [](CProtocol &p) { return p.SetLEDCtrl(1); }, [](CProtocol &p, int *d, char *, int) { return p.ReadLEDCtrl(d); }, {1}, ""},
        {"F02", [](CProtocol &p) { return p.SetLicenseType("A1,B,C1E", 8); }, [](CProtocol &p, int *, char *t, int n) { return p.ReadLicenseType(TextDest(t, n)); }, {}, "A1,B,C1E"},
        {"F01", [](CProtocol &p) { return p.SetBuzCtrl(1, 15, 25, 1); }, [](CProtocol &p, int *d, char *, int) { return p.ReadBuzCtrl(&d[0], &d[1], &d[2], &d[3]); }, {1, 15, 25, 1}, ""},
        {"F01 flag 0", [](CProtocol &p) { return p.SetBuzCtrl(1, 5, 6, 0); }, [](CProtocol &p, int *d, char *, int) { return p.ReadBuzCtrl(&d[0], &d[1], &d[2], &d[3]); }, {1, 5, 6, 0}, ""},
        {"F01 off", [](CProtocol &p) { return p.SetBuzCtrl(0, 5, 6, 0); }, [](CProtocol &p, int *d, char *, int) { return p.ReadBuzCtrl(&d[0], nullptr, nullptr, nullptr); }, {0}, ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.set(proto), 1);
        int d[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        // Zeroed, so rows that read numbers and expect an empty text pass as long as the buffer is
        // left alone.
        char text[32] = {};
        EXPECT_EQ(c.read(proto, d, text, int(sizeof text)), 1);
        for (std::size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_EQ(d[i], c.expect[i]) << "destination " << i;
        EXPECT_EQ(std::string(text), c.text);
    }
}

}  // namespace
