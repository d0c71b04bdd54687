// Binary frame exchanges and the line-speed reset over a real
// pseudo-terminal, against a peer that answers frames from a script, and
// against the simulator.
#include "peerfixture.h"
#include "trackersim.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::string;

Bytes B(std::initializer_list<int> v)
{
    Bytes b;
    for (int c : v)
        b.push_back(char(c));
    return b;
}

// An answer frame: AA 55, length, command, body, a zero byte.
Bytes AnswerFrame(int cmd, const Bytes &body)
{
    return B({0xAA, 0x55, int(body.size() >> 8), int(body.size() & 0xFF), cmd}) + body + B({0});
}

// A scripted peer for frames: every complete frame the tool sends is
// recorded, and the reply function gives the bytes to send back (it sees
// the command and how many frames came before).
class Frames : public PeerFixture
{
protected:
    using Reply = std::function<Bytes(int cmd, int index)>;

    Frames() : PeerFixture(TestLine::Pty) {}

    void SetUp() override
    {
        PeerFixture::SetUp();
        proto.SetReadTimeout(10);  // a silent poll costs its pause and 10 ms
        peer.SetRawInterceptor([this](const std::string &pending, std::string &reply) -> std::size_t {
            if (uint8_t(pending[0]) != 0x55)
                return 0;
            if (pending.size() < 5)
                return PtyPeer::kNeedMore;
            const std::size_t len = (uint8_t(pending[2]) << 8) | uint8_t(pending[3]);
            if (pending.size() < len + 6)
                return PtyPeer::kNeedMore;
            std::lock_guard lock(m);
            frames.push_back(pending.substr(0, len + 6));
            if (replyFn)
                reply = replyFn(uint8_t(pending[4]), int(frames.size()) - 1);
            cv.notify_all();
            return len + 6;
        });
    }
    void replies(Reply r)
    {
        std::lock_guard lock(m);
        replyFn = std::move(r);
    }
    void clearFrames()
    {
        std::lock_guard lock(m);
        frames.clear();
    }
    std::vector<Bytes> sent(int at_least = 0, int ms = 1000)
    {
        std::unique_lock lock(m);
        cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return int(frames.size()) >= at_least; });
        return frames;
    }

    std::mutex m;
    std::condition_variable cv;
    std::vector<Bytes> frames;
    Reply replyFn;
};

const Bytes kText1 = "ABCDEFGHIJKLMNOP";
const Bytes kText2 = "abcdefghijklmnop";

TEST(FrameFormat, FindFrameNeedsSixBytesFromTheMarker)
{
    struct Case {
        const char *what;
        Bytes bytes;
        int place;  // -1: none
        int remaining;
    } cases[] = {
        {"after noise", B({0x00, 0xAA, 0x55, 0x00, 0x00, 0xA0, 0x00}), 1, 6},
        {"only five", B({0xAA, 0x55, 0x00, 0x00, 0xA0}), -1, 0},
        {"send order is no answer", B({0x55, 0xAA, 0x00, 0x00, 0xA0, 0x00}), -1, 0},
        {"marker at the very end", B({1, 2, 3, 4, 5, 0xAA}), -1, 0},
        {"first marker counts", B({0xAA, 0x55, 0, 0, 0xA0, 0, 0xAA, 0x55, 0, 0, 0xA3, 0}), 0, 12},
        {"empty", Bytes(), -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto *data = reinterpret_cast<const uint8_t *>(c.bytes.data());
        int remaining = -1;
        const uint8_t *at = CProtocol::FindFrame(data, int(c.bytes.size()), &remaining);
        EXPECT_EQ(at ? int(at - data) : -1, c.place);
        if (at)
            EXPECT_EQ(remaining, c.remaining);
        else
            EXPECT_EQ(remaining, -1) << "not written when nothing is found";
        EXPECT_EQ(CProtocol::FindFrame(data, int(c.bytes.size())), at);
    }
    EXPECT_EQ(CProtocol::FindFrame(nullptr, 10), nullptr);
}

TEST_F(Frames, SendFrameLayout)
{
    const uint8_t data[3] = {1, 2, 0xFF};
    // Each frame purges the line before it goes out, like every exchange, so
    // wait for one to arrive before sending the next.
    proto.SendFrame(161, nullptr, 0);
    sent(1);
    proto.SendFrame(0xC1, data, 3);
    sent(2);
    proto.SendFrame(0xA0, nullptr, -1);  // not a frame: nothing sent
    proto.BinSignal();
    const auto f = sent(3);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], B({0x55, 0xAA, 0x00, 0x00, 0xA1, 0x00}));
    EXPECT_EQ(f[1], B({0x55, 0xAA, 0x00, 0x03, 0xC1, 1, 2, 0xFF, 0x00}));
    EXPECT_EQ(f[2], B({0x55, 0xAA, 0x00, 0x00, 0xA2, 0x00}));
}

TEST_F(Frames, PingAndReadRetryUntilTheirAnswerComes)
{
    // The first two attempts get another command's answer, the third its own.
    replies(
        [](int cmd, int index) { return AnswerFrame(index < 2 ? 0xA1 : cmd, cmd == 0xA3 ? kText1 : Bytes(1, '\0')); });
    EXPECT_EQ(proto.BinPing(), 1);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[0], B({0x55, 0xAA, 0, 0, 0xA0, 0}));

    clearFrames();
    uint8_t dest[20];
    memset(dest, 0x7E, sizeof dest);
    EXPECT_EQ(proto.BinRead16(dest, 16), 1);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(dest), 16), kText1);
    EXPECT_EQ(dest[16], 0x7E) << "no terminator after the 16 bytes";
}

TEST_F(Frames, ReadCopiesNoMoreThanItsDestinationHolds)
{
    replies([](int cmd, int) { return B({0x00}) + AnswerFrame(cmd, kText1); });
    uint8_t dest[8];
    memset(dest, 0x7E, sizeof dest);
    EXPECT_EQ(proto.BinRead16(dest, 4), 1);
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(dest), 4), "ABCD");
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(dest[i], 0x7E);
    EXPECT_EQ(proto.BinRead16(nullptr, 16), 1) << "the destination is optional";
}

TEST_F(Frames, QueryFillsTextsAndValue)
{
    replies([](int, int) { return AnswerFrame(0xA0, kText1 + B({0x12, 0x34}) + kText2); });
    char first[17], second[8 + 4];
    memset(first, '~', sizeof first);
    memset(second, '~', sizeof second);
    int value = -1;
    EXPECT_EQ(proto.BinQuery(first, &value, TextDest(second, 8)), 1) << "the command byte is not compared";
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], B({0x55, 0xAA, 0, 0, 0xA1, 0}));
    EXPECT_STREQ(first, kText1.c_str());
    EXPECT_EQ(value, 0x1234);
    EXPECT_STREQ(second, "abcdefg") << "cut to the destination";
    for (int i = 8; i < int(sizeof second); ++i)
        EXPECT_EQ(second[i], '~');
    EXPECT_EQ(proto.BinQuery(nullptr, &value, nullptr), 1);

    clearFrames();
    EXPECT_EQ(proto.BinQuery(first, nullptr, second), 0) << "the value is required";
    EXPECT_TRUE(sent(1, 100).empty());
}

TEST_F(Frames, WritesNeedCommandAndZeroStatus)
{
    struct Case {
        const char *what;
        Bytes answer;
        int result;
    } cases[] = {
        {"ack", AnswerFrame(0xC0, B({0})), 1},          {"ack after noise", B({'x'}) + AnswerFrame(0xC0, Bytes()), 1},
        {"status 1", AnswerFrame(0xC0, B({1})), 0},     {"other command", AnswerFrame(0xC1, B({0})), 0},
        {"five bytes", B({0xAA, 0x55, 0, 1, 0xC0}), 0}, {"garbage", Bytes("#B14,1\r"), 0},
    };
    const uint8_t data[3] = {'a', 'b', 'c'};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        replies([&](int, int) { return c.answer; });
        clearFrames();
        EXPECT_EQ(proto.BinWriteBlock(0x12345, data, 3), c.result);
        const auto f = sent(1);
        ASSERT_EQ(f.size(), 1u) << "one attempt only";
        EXPECT_EQ(f[0], B({0x55, 0xAA, 0x00, 0x05, 0xC0, 0x23, 0x45, 'a', 'b', 'c', 0x00}));
    }
    // C1 carries the 16 bytes and 16 zero bytes.
    uint8_t sixteen[16];
    for (int i = 0; i < 16; ++i)
        sixteen[i] = uint8_t(0xF0 + i);
    replies([](int cmd, int) { return AnswerFrame(cmd, B({0})); });
    clearFrames();
    EXPECT_EQ(proto.BinWrite16(sixteen), 1);
    const auto f = sent(1);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], B({0x55, 0xAA, 0x00, 0x20, 0xC1}) + Bytes(reinterpret_cast<char *>(sixteen), 16) + Bytes(17, '\0'));

    // A full block fits; beyond it, or data missing, nothing is sent.
    std::vector<uint8_t> block(CProtocol::kMaxBlock + 1, 0x5A);
    replies([](int cmd, int) { return AnswerFrame(cmd, B({0})); });
    clearFrames();
    EXPECT_EQ(proto.BinWriteBlock(1, block.data(), CProtocol::kMaxBlock), 1);
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent()[0].size(), std::size_t(CProtocol::kMaxBlock + 2 + 6));
    clearFrames();
    EXPECT_EQ(proto.BinWriteBlock(1, block.data(), CProtocol::kMaxBlock + 1), 0);
    EXPECT_EQ(proto.BinWriteBlock(1, nullptr, 3), 0);
    EXPECT_EQ(proto.BinWriteBlock(1, data, -1), 0);
    EXPECT_EQ(proto.BinWrite16(nullptr), 0);
    EXPECT_TRUE(sent(1, 100).empty());
}

// A tracker that never answers, or answers garbage, ends every exchange
// after its attempts: three for the retrying ones, one for the block write.
struct BadPeerCase {
    const char *what;
    std::function<Bytes(int cmd, int index)> reply;
    std::function<int(CProtocol &)> call;
    int attempts;
};

const auto kSilent = [](int, int) { return Bytes(); };
const auto kGarble = [](int, int) { return Bytes("\xAA\x55\x00garble\xAA\x55", 11); };
// Found, but cut short before the fields the answer must carry.
const auto kCut = [](int cmd, int) { return AnswerFrame(cmd, Bytes(10, 'z')).substr(0, 12); };

int Ping(CProtocol &p) { return p.BinPing(); }
int Query(CProtocol &p)
{
    int v = -5;
    const int r = p.BinQuery(nullptr, &v, nullptr);
    EXPECT_EQ(v, -5);
    return r;
}
int Read16(CProtocol &p)
{
    uint8_t d[16] = {};
    const int r = p.BinRead16(d, 16);
    EXPECT_EQ(d[0], 0);
    return r;
}
int Write16(CProtocol &p)
{
    const uint8_t d[16] = {};
    return p.BinWrite16(d);
}
int Block(CProtocol &p)
{
    const uint8_t d[2] = {};
    return p.BinWriteBlock(0, d, 2);
}

class BadPeer : public Frames
{
protected:
    void run(const std::vector<BadPeerCase> &cases)
    {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            replies(c.reply);
            clearFrames();
            EXPECT_EQ(c.call(proto), 0);
            // The call ended after exactly its attempts, each frame once.
            EXPECT_EQ(int(sent(c.attempts, 5000).size()), c.attempts);
        }
    }
};

TEST_F(BadPeer, SilentTrackerEndsEveryExchangeAfterItsAttempts)
{
    run({{"ping", kSilent, Ping, 3},
         {"query", kSilent, Query, 3},
         {"read16", kSilent, Read16, 3},
         {"write16", kSilent, Write16, 3},
         {"block", kSilent, Block, 1}});
}

TEST_F(BadPeer, GarblingTrackerEndsEveryExchangeAfterItsAttempts)
{
    run({{"ping", kGarble, Ping, 3},
         {"query", kGarble, Query, 3},
         {"read16", kGarble, Read16, 3},
         {"write16", kGarble, Write16, 3},
         {"block", kGarble, Block, 1},
         {"query cut short", kCut, Query, 3},
         {"read16 cut short", kCut, Read16, 3}});
}

// The reset goes out at 9600; the line then runs at 115200.
TEST_F(Frames, ResetSwitchesTheLineSpeed)
{
    const int slave = ::open(peer.PortName().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    auto speed = [slave] {
        termios tio{};
        ::tcgetattr(slave, &tio);
        return cfgetospeed(&tio);
    };
    std::atomic<int> speedAtReset{-1};
    Bytes got;
    peer.SetRawInterceptor([&](const std::string &pending, std::string &) -> std::size_t {
        if (pending.size() < 7)
            return PtyPeer::kNeedMore;
        speedAtReset = int(speed());
        std::lock_guard lock(m);
        got = pending.substr(0, 7);
        return 7;
    });
    ASSERT_EQ(proto.SetBaudRate(57600), 1);
    EXPECT_EQ(speed(), speed_t(B57600));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(proto.SendRST3(), 1);
    EXPECT_GE(t.elapsed(), 950);
    EXPECT_EQ(speed(), speed_t(B115200));
    EXPECT_EQ(speedAtReset.load(), int(B9600));
    {
        std::lock_guard lock(m);
        EXPECT_EQ(got, "#RST3\r\n");
    }
    peer.SetRawInterceptor({});
    ::close(slave);

    proto.ClosePort();
    EXPECT_EQ(proto.SendRST3(), 0) << "no port, no rate change";
}

// ---- against the simulator ----------------------------------------------------

class SimFrames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        ASSERT_EQ(proto.OpenPort(sim.DevicePath().c_str(), 9600), 1);
        proto.SetReadTimeout(50);
    }
    TrackerSim sim;
    CProtocol proto;
};

TEST_F(SimFrames, EveryFrameIsAnswered)
{
    EXPECT_EQ(proto.BinPing(), 1);
    char first[17] = {}, second[17] = {};
    int value = -1;
    EXPECT_EQ(proto.BinQuery(first, &value, second), 1);
    EXPECT_GT(strlen(first), 0u);
    EXPECT_GE(value, 0);
    proto.BinSignal();

    uint8_t written[16], back[16] = {};
    for (int i = 0; i < 16; ++i)
        written[i] = uint8_t(i * 17);
    EXPECT_EQ(proto.BinWrite16(written), 1);
    EXPECT_EQ(proto.BinRead16(back, 16), 1);
    EXPECT_EQ(memcmp(written, back, 16), 0) << "reads back what was written";

    std::vector<uint8_t> block(CProtocol::kMaxBlock, 0xA5);
    EXPECT_EQ(proto.BinWriteBlock(0, block.data(), int(block.size())), 1);
    EXPECT_EQ(proto.BinWriteBlock(1, block.data(), 10), 1);
}

TEST_F(SimFrames, SilentSimulatorEndsTheExchanges)
{
    sim.SetSilentCodes({"FRAME"});
    int v = -5;
    EXPECT_EQ(proto.BinQuery(nullptr, &v, nullptr), 0);
    EXPECT_EQ(v, -5);
    const uint8_t d[2] = {};
    EXPECT_EQ(proto.BinWriteBlock(0, d, 2), 0);
}

TEST_F(SimFrames, ResetMovesTheSimulatedLineTo115200)
{
    EXPECT_EQ(sim.CurrentBaud(), 9600);
    EXPECT_EQ(proto.SendRST3(), 1);
    sim.WaitLines(1, 1000);
    EXPECT_EQ(sim.CurrentBaud(), 115200);
    // Text commands still work on the new line.
    int v = -1;
    EXPECT_EQ(proto.SetRoamGTI(2), 1);
    EXPECT_EQ(proto.ReadRoamGTI(&v), 1);
    EXPECT_EQ(v, 2);
}

}  // namespace
