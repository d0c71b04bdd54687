// The tracker simulator through a real pseudo-terminal, with the tool's own
// transaction core as the client.
#include "protocol.h"
#include "trackersim.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh simulator and a client opened on its device, so settings changed by one
// test do not reach the next.
class Sim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        ASSERT_EQ(proto.OpenPort(sim.DevicePath().c_str(), 9600), 1);
        proto.SetReadTimeout(300);
    }
    // One exchange: the line with CR LF out, the answer as the tool stores it.
    std::string ask(const std::string &line)
    {
        char rx[CProtocol::kBufSize];
        const int n = proto.Request(rx, 1, "%s\r\n", line.c_str());
        // The length decides, not a NUL, so zero bytes in an answer survive. No answer and a
        // failed request both give an empty string.
        return n > 0 ? std::string(rx, std::size_t(n)) : std::string();
    }
    // Every byte that arrives until the line stays quiet for one port wait.
    std::string drain()
    {
        // Reads raw bytes without the framing of Request, so noise and unfinished lines show up
        // here as they came. The first read of 0 or less ends it.
        std::string got;
        char buf[64];
        for (int n; (n = proto.Read(buf, sizeof buf)) > 0;)
            got.append(buf, std::size_t(n));
        return got;
    }

    // Declared before proto, so it is destroyed after it: the client goes while its device is
    // still being served.
    TrackerSim sim;
    CProtocol proto;
};

// Set line, read request, the answer the read must bring afterwards. Run in
// order: later rows rely on earlier ones (F01 keeps its timers when switched
// off, B00's "no server" line clears server 1).
struct SetRead {
    const char *set;
    const char *read;
    // Without its CR. The code may differ from the one set: "#B09,TRACKER42" is read back as
    // "#S02,TRACKER42".
    const char *answer;
};
// Set lines with an index but no values clear that entry, and the cleared form depends on the
// command: "#B23,22" reads back with zeros, "#B19,2" as EMPTY, "#B26,31" with an empty text.
const SetRead kSetRead[] = {
    {"#B00,1,10.0.0.1,5001", "#C04,B00,1", "#B00,1,10.0.0.1,5001"},
    {"#B00,2,backup.example,9000", "#C04,B00,2", "#B00,2,backup.example,9000"},
    {"#B00,0", "#C04,B00,1", "#B00,0"},
    {"#B01,cmnet,user,secret", "#C04,B01", "#B01,cmnet,user,secret"},
    {"#B02,UDP", "#C04,B02", "#B02,UDP"},
    {"#B03,30,0", "#C04,B03", "#B03,30,0"},
    {"#B09,TRACKER42", "#C04,S02", "#S02,TRACKER42"},
    {"#B10,654321", "#C04,B10", "#B10,654321"},
    {"#B14,-12", "#C04,B14", "#B14,-12"},
    {"#B70,1,0,1", "#C04,B70", "#B70,1,0,1"},
    {"#B71,3", "#C04,B71", "#B71,3"},
    {"#B29,40,60", "#C04,B29", "#B29,40,60"},
    {"#B11,+8613,1234,110", "#C04,B11", "#B11,+8613,1234,110"},
    {"#B31,2,0,1,0", "#C04,B31,2", "#B31,2,0,1,0"},
    {"#B72,3,1", "#C04,B72", "#B72,3,1"},
    {"#B73,45", "#C04,B73", "#B73,45"},
    {"#B74,1", "#C04,B74", "#B74,1"},
    {"#B75,+491234", "#C04,B75", "#B75,+491234"},
    {"#B32,80,60,1", "#C04,B32", "#B32,80,60,1"},
    {"#B36,1,30,60,1,55,7", "#C04,B36", "#B36,1,30,60,1,55,7"},
    {"#B35,1,45,10,20,3,30,5", "#C04,B35", "#B35,1,45,10,20,3,30,5"},
    {"#B76,60,08:00,20:00,0,00:00,00:00,135,30,10", "#C04,B76", "#B76,60,08:00,20:00,0,00:00,00:00,135,30,10"},
    {"#B76,60,08:00,20:00,0,00:00,00:00,,30,10", "#C04,B76", "#B76,60,08:00,20:00,0,00:00,00:00,,30,10"},
    {"#B23,17,1010,011,100", "#C04,B23,17", "#B23,17,1010,011,100"},
    {"#B23,22", "#C04,B23,22", "#B23,22,0000,000,000"},
    {"#B26,2,Help, me", "#C04,B26,2", "#B26,2,Help, me"},
    {"#B26,31", "#C04,B26,31", "#B26,31,"},
    {"#B19,1,3,200,22.5,114.0", "#C04,B19,1", "#B19,1,3,200,22.5,114.0"},
    {"#B19,2", "#C04,B19,2", "#B19,2,EMPTY"},
    {"#B04,1", "#C04,B04", "#B04,1"},
    {"#B05,1", "#C04,B05", "#B05,1"},
    {"#B06,5,6", "#C04,B06", "#B06,5,6"},
    {"#B07,360", "#C04,B07", "#B07,360"},
    {"#B08,100,1", "#C04,B08", "#B08,100,1"},
    {"#B15,2,30", "#C04,B15", "#B15,2,30"},
    {"#B16,3,4", "#C04,B16", "#B16,3,4"},
    {"#B18,2,1", "#C04,B18,2", "#B18,2,1"},
    {"#B21,5,6", "#C04,B21", "#B21,5,6"},
    {"#B22,9", "#C04,B22", "#B22,9"},
    {"#B24,3,abc", "#C04,B24,3", "#B24,3,abc"},
    {"#B27,1,2", "#C04,B27", "#B27,1,2"},
    {"#B28,3,4", "#C04,B28", "#B28,3,4"},
    {"#B33,7", "#C04,B33", "#B33,7"},
    {"#B94,0", "#C04,B94", "#B94,0"},
    {"#F01,1,10,20,0", "#C04,F01", "#F01,1,10,20,0"},
    {"#F01,0", "#C04,F01", "#F01,0,10,20,0"},
    {"#F02,01,02", "#C04,F02", "#F02,01,02"},
    {"#F02,", "#C04,F02", "#F02,"},
};

// Three passes over one table: note the defaults, set and read back, then reset and compare. They
// cannot be merged, since a default must be read before an earlier row changes it: the first and
// third rows both read B00,1.
TEST_F(Sim, EverySetIsEchoedAndReadBackAndFactoryResetRestoresAll)
{
    std::vector<std::string> factory;
    for (const auto &c : kSetRead) {
        factory.push_back(ask(c.read));
        // Compares the code and its comma only, such as "#S02,", as the table does not hold the
        // default values. An empty answer fails here instead of being taken for a default.
        EXPECT_EQ(factory.back().substr(0, 5), std::string(c.answer).substr(0, 5)) << c.read << " answers by default";
    }
    for (const auto &c : kSetRead) {
        EXPECT_EQ(ask(c.set), std::string(c.set) + "\r") << "echo of " << c.set;
        EXPECT_EQ(ask(c.read), std::string(c.answer) + "\r") << "after " << c.set;
    }
    // Indices are kept apart.
    EXPECT_EQ(ask("#C04,B31,1"), "#B31,1,1,0,1\r");
    EXPECT_EQ(ask("#C04,B00,2"), "#B00,2,backup.example,9000\r");

    EXPECT_EQ(ask("#B91"), "#B91\r");
    for (std::size_t i = 0; i < std::size(kSetRead); ++i)
        EXPECT_EQ(ask(kSetRead[i].read), factory[i]) << kSetRead[i].read << " after #B91";
}

TEST_F(Sim, DeviceReadsFollowTheOptions)
{
    EXPECT_EQ(ask("#C02"), "#C02,861234050012345,ZN2301000042,R5-ZN-V1.9.3,HW-2.1\r");
    EXPECT_EQ(ask("#C03"), "#C03,3.9,85,Charging\r");
    // A copy: the other options keep their values, and the simulator sees the changes only when
    // SetOptions hands them back.
    SimOptions o = sim.Options();
    o.firmware = "R8-ZN-V2.0";
    o.charging.clear();
    o.percent = 100;
    sim.SetOptions(o);
    EXPECT_EQ(ask("#C02"), "#C02,861234050012345,ZN2301000042,R8-ZN-V2.0,HW-2.1\r");
    EXPECT_EQ(ask("#C03"), "#C03,3.9,100\r") << "no charging text: no third field";
}

TEST_F(Sim, WhatIsNoCommandGetsNoAnswerAndBlankLinesAreIgnored)
{
    // B09 gets no answer here, as its value is read through S02, and B31 needs a number for its
    // index. Each of these lines waits for an answer that never comes.
    for (const char *line : {"hello", "#B99,1", "#C04,B09", "#C04,B17", "#C04,B31", "#C04,B31,x", "#C04,XYZ", "#C0"})
        EXPECT_EQ(ask(line), "") << line;
    // A replayed setting-file line arrives with a second CR LF.
    EXPECT_EQ(proto.SendRawCommand("#B14,3\r\n", 8), 1);
    EXPECT_EQ(ask("#C04,B14"), "#B14,3\r") << "still in step";
    const auto lines = sim.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "#B14,3");
    EXPECT_EQ(lines.back(), "#C04,B14");
    for (const auto &l : lines)
        EXPECT_FALSE(l.empty());
}

TEST_F(Sim, SilenceIgnoresRequestsAndCanBeSwitchedWhileServing)
{
    sim.SetSilent(true);
    EXPECT_EQ(ask("#C02"), "");
    EXPECT_EQ(ask("#B14,5"), "");
    sim.SetSilent(false);
    EXPECT_EQ(ask("#C04,B14"), "#B14,0\r") << "an ignored set changes nothing";

    // The code is the one of the setting: B14 silences both its set and its read through C04,
    // while C04 for B71 is still answered.
    sim.SetSilentCodes({"B14", "C02"});
    EXPECT_EQ(ask("#C04,B14"), "");
    EXPECT_EQ(ask("#B14,5"), "");
    EXPECT_EQ(ask("#C02"), "");
    EXPECT_EQ(ask("#C04,B71"), "#B71,1\r");
    sim.SetSilentCodes({});
    EXPECT_EQ(ask("#C04,B14"), "#B14,0\r");
}

TEST_F(Sim, NoiseAndCutShortAnswers)
{
    sim.SetNoise("xx\r");
    EXPECT_EQ(ask("#C04,B14"), "#B14,0\r") << "the framing drops the noise";
    proto.Purge();
    proto.Write("#C04,B71\r\n", 10);
    EXPECT_EQ(drain(), "xx\r#B71,1\r");
    sim.SetNoise("");

    // cut counts bytes taken off the end, CR included. The whole answer "#B14,0" and CR is 7
    // bytes: 1 removes the CR, 3 leaves "#B14", and 50, more than there is, leaves nothing.
    struct Case {
        int cut;
        const char *sent;
    } cases[] = {{1, "#B14,0"}, {3, "#B14"}, {50, ""}};
    for (const auto &c : cases) {
        sim.SetCutShort(c.cut);
        proto.Purge();
        proto.Write("#C04,B14\r\n", 10);
        EXPECT_EQ(drain(), c.sent) << "cut " << c.cut;
    }
}

TEST_F(Sim, TrickleTakesTheTimeOfTheLine)
{
    const std::string answer = "#C02,861234050012345,ZN2301000042,R5-ZN-V1.9.3,HW-2.1\r";
    sim.SetTrickleBaud(1200);  // 8.33 ms a byte
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(ask("#C02"), answer);
    // A byte takes ten bit times, so 54 bytes at 1200 baud need 450 ms. That is more than the 300
    // ms from SetUp, so this also shows that a slow answer is not given up halfway.
    const double expected = answer.size() * 10 * 1000.0 / 1200;
    EXPECT_GE(t.elapsed(), expected * 0.9);
    // Paced, the answer still comes whole within one exchange: no byte
    // waited longer than the port's wait.
    EXPECT_EQ(sim.Answered(), 1);
    EXPECT_EQ(proto.GetStats().exchanges, 1);
    EXPECT_EQ(proto.GetStats().unanswered, 0);
}

TEST_F(Sim, HangUpAfterSendsHalfTheNextAnswerThenDropsTheLine)
{
    // Two whole answers are allowed, and the echo of a set counts as one.
    sim.SetHangUpAfter(2);
    EXPECT_EQ(ask("#C04,B14"), "#B14,0\r");
    EXPECT_EQ(ask("#B14,2"), "#B14,2\r");
    EXPECT_FALSE(sim.HungUp());
    proto.Purge();
    proto.Write("#C04,B71\r\n", 10);
    EXPECT_EQ(drain(), "#B7") << "half of #B71,1 and CR";
    EXPECT_TRUE(sim.HungUp());
    EXPECT_EQ(ask("#C04,B71"), "");
    // The half answer counts, the request after the drop does not.
    EXPECT_EQ(sim.Answered(), 3);
}

TEST_F(Sim, BinaryFramesBypassTheLinesAndResetSwitchesTheRate)
{
    // A frame whose length and data hold line feeds must not be cut into lines.
    const std::string frame("\x55\xAA\x00\x0A\xC1"
                            "\n\n\n\n\n\n\n\n\n\n"
                            "\x00",
                            16);
    // The bytes 00 0A give the length, 10, and ten line feeds follow as data. The explicit 16
    // keeps the NULs in the string.
    proto.Purge();
    proto.Write(frame.data(), int(frame.size()));
    EXPECT_EQ(ask("#C04,B14"), "#B14,0\r");
    EXPECT_EQ(sim.Lines(), std::vector<std::string>{"#C04,B14"});

    // Called with the command byte and the data of a frame. This one answers 0xA0 without data;
    // for other frames it returns an empty string.
    sim.SetFrameAnswerer([](unsigned char cmd, const std::string &data) {
        return cmd == 0xA0 && data.empty() ? std::string("\xAA\x55\x00\x01\xA0\x00", 6) : std::string();
    });
    const std::string ping("\x55\xAA\x00\x00\xA0\x00", 6);
    proto.Purge();
    proto.Write(ping.data(), int(ping.size()));
    EXPECT_EQ(drain(), std::string("\xAA\x55\x00\x01\xA0\x00", 6));

    EXPECT_EQ(sim.CurrentBaud(), 9600);
    // Has to come last, as the simulator answers nothing afterwards.
    EXPECT_EQ(ask("#RST3"), "") << "nothing is read after the reset";
    EXPECT_EQ(sim.CurrentBaud(), 115200);
}

TEST(SimProgram, AnnouncesItsDeviceLinksItAndEndsOnTerm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath("tracker");
    QProcess p;
    p.start(VORN_SIM_PATH, {"--link", link, "--firmware", "R8-ZN-TEST", "--noise", "ab\\r"});
    ASSERT_TRUE(p.waitForStarted(3000));
    ASSERT_TRUE(p.waitForReadyRead(3000));
    const QByteArray device = p.readLine().trimmed();
    EXPECT_TRUE(device.startsWith("/dev/"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QString::fromLocal8Bit(device));

    CProtocol proto;
    ASSERT_EQ(proto.OpenPort(link.toLocal8Bit().constData(), 9600), 1);
    proto.SetReadTimeout(1000);
    char rx[CProtocol::kBufSize];
    const int n = proto.Request(rx, 1, "#C02\r\n");
    // A failed request may give a negative n, which as a size would be huge; max turns it into an
    // empty string.
    EXPECT_EQ(std::string(rx, std::size_t(std::max(n, 0))), "#C02,861234050012345,ZN2301000042,R8-ZN-TEST,HW-2.1\r");
    proto.ClosePort();

    // Sends SIGTERM. A program without a handler would be killed by it and count as crashed, so a
    // normal exit with 0 shows that it ends by itself.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(3000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // exists() follows the link and is false for one whose target is gone, so isSymLink() is
    // needed to find a link left behind.
    EXPECT_FALSE(QFileInfo::exists(link) || QFileInfo(link).isSymLink()) << "the link goes with the simulator";

    QProcess bad;
    // A value that is no number must end the program with code 2, not start it with some other
    // value.
    bad.start(VORN_SIM_PATH, {"--cut-short", "lots"});
    ASSERT_TRUE(bad.waitForFinished(3000));
    EXPECT_EQ(bad.exitCode(), 2);
}

}  // namespace
