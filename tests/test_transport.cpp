// The serial port and the transaction core over a real pseudo-terminal,
// against a scripted peer that answers with exact bytes.
#include "peerfixture.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

class Transport : public PeerFixture
{
protected:
    Transport() : PeerFixture(TestLine::Pty) {}
};

TEST_F(Transport, FramingDropsNoiseAndKeepsInnerStartCharacters)
{
    struct Case {
        std::string answer;
        std::string stored;
    } cases[] = {
        {"xy\r#B14,8\r", "#B14,8\r"},
        {"#B14,#B\r", "#B14,#B\r"},
        {"#B14,8\rtrailing", "#B14,8\r"},
        // A line of the tracker's own before the answer is skipped.
        {"#GPS,1,2\r#B14,8\r", "#B14,8\r"},
    };
    for (const auto &c : cases) {
        answer("#C04,B14", c.answer);
        char rx[CProtocol::kBufSize];
        const int n = proto.Request(rx, 1, "#C04,B14\r\n");
        EXPECT_EQ(n, int(c.stored.size()));
        EXPECT_EQ(std::string(rx), c.stored);
    }
}

TEST_F(Transport, OverlongAnswerKeepsItsHeadAndStaysInStep)
{
    answer("#C04,B30", "#B30," + std::string(150, 'x') + "\r");
    answer("#C04,B14", "#B14,3\r");
    char rx[CProtocol::kBufSize];
    EXPECT_EQ(proto.Request(rx, 1, "#C04,B30\r\n"), 99);
    EXPECT_EQ(std::string(rx).substr(0, 5), "#B30,");
    EXPECT_EQ(rx[99], 0);
    EXPECT_EQ(proto.Request(rx, 1, "#C04,B14\r\n"), 7);
    EXPECT_STREQ(rx, "#B14,3\r");
}

TEST_F(Transport, CommandLinesTooLongAreRefused)
{
    char rx[CProtocol::kBufSize];
    const std::string text(97, 'a');
    EXPECT_EQ(proto.Request(rx, 1, "#B09,%s\r\n", text.c_str()), -1);
    EXPECT_EQ(proto.SetCommand(1, "T[%d]:%s", CProtocol::Trace::Answer, "#B09,%s\r\n", text.c_str()), 0);
    EXPECT_EQ(proto.SendRawCommand(std::string(99, 'a').c_str(), 99), 0);
    char out[16] = "keep";
    EXPECT_EQ(proto.FormatLine(out, sizeof out, "#B14,%d\r\n", 123456789), 0);
    EXPECT_STREQ(out, "keep") << "a line that does not fit writes nothing";
    EXPECT_EQ(proto.GetStats().formatRefused, 1) << "and is counted, so an export can tell";
    peer.WaitLines(1, 200);
    EXPECT_EQ(peer.Received(), "") << "nothing may reach the tracker";
}

// A family builds its line once: the Set sends exactly the bytes the Format
// writes, and both refuse a line that does not fit a command.
TEST_F(Transport, BuiltLineGoesOutAsTheFormatWritesIt)
{
    const CProtocol::CommandLine good = CProtocol::MakeLine("#B03,%d,%s\r\n", 60, "600");
    char out[CProtocol::kBufSize];
    ASSERT_EQ(proto.FormatLine(out, sizeof out, good), 13);
    answer("#B03,60,600", "#B03,60,600\r");
    EXPECT_EQ(proto.SetCommand(1, "T[%d]:%s", CProtocol::Trace::Answer, good), 1);
    EXPECT_EQ(wire(), std::string(out));

    const CProtocol::CommandLine over = CProtocol::MakeLine("#B09,%s\r\n", std::string(94, 'a').c_str());
    EXPECT_EQ(over.length, 101);
    EXPECT_EQ(proto.SetCommand(1, "T[%d]:%s", CProtocol::Trace::Answer, over), 0);
    EXPECT_EQ(proto.FormatLine(out, sizeof out, over), 0);
    const auto refused = proto.TakeFormatRefusals();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].line.size(), CProtocol::kMaxLine) << "kept cut at the command line's size";
    EXPECT_EQ(refused[0].fault, LineFault::TooLong);
    peer.WaitLines(2, 200);
    EXPECT_EQ(wire(), "") << "the refused line never goes out";
}

TEST_F(Transport, RawCommandDoublesTheLineEndAndTracesTheAnswer)
{
    TraceCapture trace;
    answer("#B14,8", "#B14,8\r");
    const char line[] = "#B14,8\r\n";
    EXPECT_EQ(proto.SendRawCommand(line, 8), 1);
    EXPECT_EQ(peer.Received(), "#B14,8\r\n\r\n");
    ASSERT_EQ(trace.lines.size(), 1);
    EXPECT_EQ(trace.lines[0], "CmdString[7]:#B14,8\r");

    EXPECT_EQ(proto.SendRawCommand(line, 0), 0);
    EXPECT_EQ(proto.SendRawCommand(nullptr, 5), 0);
    trace.lines.clear();
    EXPECT_EQ(proto.SendRawCommand("#B99,1", 6), 0) << "silent tracker";
    EXPECT_TRUE(trace.lines.isEmpty());
}

TEST_F(Transport, SecretsNeverReachTheTrace)
{
    TraceCapture trace;
    answer("#C04,B10", "#B10,482916\r");
    answer("#B01,net,u,secret", "#B01,net,u,secret\r");
    char rx[CProtocol::kBufSize];
    const int n = proto.Request(rx, 1, "#C04,B10\r\n");
    proto.TraceAnswer("ReadPWDEcho[%d]:%s", n, rx, CProtocol::Trace::Secret);
    EXPECT_EQ(trace.lines.value(0), "ReadPWDEcho[12]:");
    EXPECT_EQ(proto.SendRawCommand("#B01,net,u,secret", 17), 1);
    EXPECT_EQ(trace.lines.value(1), "CmdString[18]:#B01,net,u,***\r");
    EXPECT_EQ(CProtocol::MaskSecrets("#B10,123456\r", 12), QByteArray("#B10,***\r"));
    EXPECT_EQ(CProtocol::MaskSecrets("#B14,3\r", 7), QByteArray("#B14,3\r"));
    EXPECT_EQ(CProtocol::MaskSecrets("#B01,a,u,p,w\r\n", 14), QByteArray("#B01,a,u,***\r\n"));
    EXPECT_EQ(CProtocol::MaskSecrets("#B01,a,u,\r", 10), QByteArray("#B01,a,u,\r"));  // nothing to hide
}

TEST_F(Transport, StreamingWithoutEndIsCutByTheTimeout)
{
    // A tracker that keeps sending without a carriage return: with time-out
    // 1 the receive stops once a reading taken before a byte is 2 whole
    // seconds past the start, so after at least a second. The stream only
    // stops once the receive has returned: its return is the cut.
    std::atomic<bool> stop{false};
    std::thread streamer([&] {
        while (!stop) {
            peer.Pty()->Write("#abcdefgh");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    char rx[CProtocol::kBufSize] = {};
    QElapsedTimer t;
    t.start();
    const int n = proto.ReceiveAnswer(rx, sizeof rx, 1);
    const qint64 ms = t.elapsed();
    stop = true;
    streamer.join();
    EXPECT_GE(ms, 900);
    EXPECT_EQ(n, 99);
}

TEST_F(Transport, StatsCountUnansweredExchanges)
{
    answer("#C04,B14", "#B14,1\r");
    char rx[CProtocol::kBufSize];
    proto.Request(rx, 1, "#C04,B14\r\n");
    proto.Request(rx, 1, "#C04,B15\r\n");
    EXPECT_EQ(proto.GetStats().exchanges, 2);
    EXPECT_EQ(proto.GetStats().unanswered, 1);
}

TEST_F(Transport, HangUpMidAnswerEndsTheExchangeAndCloseStillWorks)
{
    answer("#C04,B14", "#B14");
    // A read time-out no run of the suite outlasts: only the hang-up can end
    // the exchange (and the next one) while the test runs.
    proto.SetReadTimeout(10 * 60 * 1000);
    std::thread hang([&] {
        peer.WaitLines(1, 2000);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        peer.Pty()->HangUp();
    });
    char rx[CProtocol::kBufSize];
    const int n = proto.Request(rx, 1, "#C04,B14\r\n");
    hang.join();
    EXPECT_EQ(n, 0) << "half an answer is none";
    EXPECT_EQ(proto.Request(rx, 1, "#C04,B14\r\n"), 0);
    proto.ClosePort();
    proto.ClosePort();
    EXPECT_EQ(proto.IsPortOpen(), 0);
}

// The LED, licence and buzzer sets wait 6 s for an answer that keeps coming;
// the others give up after 1 to 2 s.
TEST_F(Transport, SlowEchoIsWaitedForOnlyBySixSecondSets)
{
    struct Case {
        const char *what;
        std::function<int(CProtocol &)> set;
        std::string line;
        bool whole;
    } cases[] = {
        {"B94", [](CProtocol &p) { return p.SetLEDCtrl(1); }, "#B94,1", true},
        {"F02", [](CProtocol &p) { return p.SetLicenseType("01", 2); }, "#F02,01", true},
        {"F01", [](CProtocol &p) { return p.SetBuzCtrl(1, 1, 2, 0); }, "#F01,1,1,2,1", true},
        {"B04", [](CProtocol &p) { return p.SetRoamGTI(1); }, "#B04,1", false},
    };
    // About 2.7 s of echo, one byte every 100 ms: "#B94,eee...e\r".
    std::atomic<bool> done{false};
    PtyPeer *p = peer.Pty();
    ASSERT_NE(p, nullptr);
    peer.SetRawInterceptor([p, &done](const std::string &pending, std::string &) -> std::size_t {
        const std::size_t end = pending.find('\n');
        if (end == std::string::npos)
            return PtyPeer::kNeedMore;
        p->Write(pending.substr(0, 4) + "," + std::string(21, 'e') + "\r", 100000);
        done = true;
        return end + 1;
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        done = false;
        TraceCapture trace;
        EXPECT_EQ(c.set(proto), 1);
        // An echo cut by the time-out is no echo: traced as incomplete.
        ASSERT_EQ(trace.lines.size(), c.whole ? 1 : 2);
        const std::string t = trace.lines.last().toStdString();
        EXPECT_EQ(t.find("[27]:#") != std::string::npos, c.whole) << t;
        EXPECT_EQ(t.find("[0]:") != std::string::npos, !c.whole) << t;
        while (!done)  // let the trickle end before the next case purges
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    peer.SetRawInterceptor({});
}

TEST(SerialPort, ExclusiveOpenAndHarmlessClose)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.Open());
    CProtocol first, second;
    EXPECT_EQ(second.IsPortOpen(), 0);
    second.ClosePort();  // before any open: harmless
    ASSERT_EQ(first.OpenPort(peer.SlavePath().c_str(), 115200), 1);
    EXPECT_EQ(first.WriteMultiplier(), 0);
    EXPECT_EQ(second.OpenPort(peer.SlavePath().c_str(), 9600), 0) << "held by another";
    EXPECT_EQ(second.IsPortOpen(), 0);
    first.ClosePort();
    EXPECT_EQ(second.OpenPort(peer.SlavePath().c_str(), 9600), 1) << "free again";
    EXPECT_EQ(second.WriteMultiplier(), 2);
    EXPECT_EQ(CProtocol().OpenPort("/dev/does-not-exist-vorn", 9600), 0);
}

TEST(SerialPort, SilentTrackerWaitsAboutFourSecondsWithoutCpu)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.Open());
    peer.Serve([](const std::string &) { return std::string(); });
    CProtocol proto;
    ASSERT_EQ(proto.OpenPort(peer.SlavePath().c_str(), 9600), 1);
    char rx[CProtocol::kBufSize];
    QElapsedTimer t;
    t.start();
    const std::clock_t cpu0 = std::clock();
    // A 6-second time-out does not lengthen the wait for the first byte.
    EXPECT_EQ(proto.Request(rx, 6, "#B91\r\n"), 0);
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    EXPECT_GE(t.elapsed(), 3900);
    EXPECT_LT(cpu, 0.2) << "the wait must sleep, not spin";

    // Counted on the in-memory line's clock, which a loaded machine does not
    // stretch: the silent request stands for one read time-out, not six
    // seconds.
    NamedTestLine line;
    line.Register([](const QByteArray &) { return QByteArray(); });
    CProtocol memory;
    ASSERT_EQ(memory.OpenPort(line.Name().c_str(), 9600), 1);
    EXPECT_EQ(memory.Request(rx, 6, "#B91\r\n"), 0);
    EXPECT_EQ(line.ClockMs(), CSerialPort::kDefaultReadTimeoutMs);
}

}  // namespace
