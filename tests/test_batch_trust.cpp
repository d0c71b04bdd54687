// What a tracker may send besides its answer, and answers that never end:
// none of it may reach a value, a setting file or a "done". Exchange level
// on a scripted peer, export and replay level on the simulated tracker.
#include "batch.h"
#include "cataloguefixture.h"
#include "exportpreset.h"
#include "simline.h"
#include "simpages.h"
#include "headlessfeedback.h"
#include "trackersim.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// ---- the exchange: the answer a request asks for, complete ------------------

TEST(ExpectedAnswer, FromTheCommandLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"#B14,5\r\n", "#B14"},     {"#C04,B14\r\n", "#B14"}, {"#C04,B23,31\r\n", "#B23"},
        {"#C02\r\n", "#C02"},       {"#C04,S02\r\n", "#S02"}, {"#B91\r\n", "#B91"},
        {"#B26,2,a,b\r\n", "#B26"}, {"AT\r\n", ""},           {"#\r\n", ""},
        {"#C04\r\n", ""},           {"#C04,\r\n", ""},
    };
    for (const auto &[line, expect] : cases)
        EXPECT_EQ(CProtocol::ExpectedAnswer(line, int(strlen(line))), QByteArray(expect)) << line;
}

using AnswerCheck = CatalogueFixture;

TEST_F(AnswerCheck, TrackerLinesBeforeTheAnswerAreSkipped)
{
    // A position report and an event ahead of the answer, then the answer.
    answer("#C04,B14", "#GPS,unsolicited\r#EVT,22\rxx\r#B14,8\r");
    const auto before = proto.GetStats();
    ASSERT_EQ(proto.ReadZone(&v[0]), 1);
    EXPECT_EQ(v[0], 8);
    EXPECT_EQ(proto.GetStats().unanswered, before.unanswered);
    EXPECT_NE(traced().find("Unsolicited[17]:#GPS,unsolicited"), std::string::npos) << traced();
}

TEST_F(AnswerCheck, OnlyOtherLinesCountAsNoAnswer)
{
    const struct {
        const char *request;
        const char *bytes;
    } cases[] = {
        {"#C04,B14", "#GPS,unsolicited\r"},  // no answer at all behind it
        {"#C04,B14", "#B140,3\r"},           // another family that starts alike
        {"#C04,B14", "#B71,2\r"},            // another family's answer
        {"#C04,B14", "#B14,8"},              // never closed
    };
    for (const auto &c : cases) {
        reset();
        script.clear();
        answer(c.request, c.bytes);
        const auto before = proto.GetStats();
        ASSERT_EQ(proto.ReadZone(&v[0]), 1);
        EXPECT_EQ(v[0], kUnset) << c.bytes;
        EXPECT_EQ(proto.GetStats().unanswered, before.unanswered + 1) << c.bytes;
    }
}

TEST_F(AnswerCheck, SetsAndDeviceCommandsWaitForTheirOwnCode)
{
    answer("#B14,5", "#EVT,1\r#B14,5\r");
    answer("#C02", "#C03,3.9,80\r#C02,861,SN01,R7,HW2\r");
    answer("#C04,S02", "#B09,X\r#S02,VT01\r");
    const auto before = proto.GetStats();
    EXPECT_EQ(proto.SetZone(5), 1);
    ASSERT_EQ(proto.ReadSysInfo(t[0], t[1], t[2], t[3]), 1);
    ASSERT_EQ(proto.ReadGID(t[0]), 1);
    EXPECT_EQ(proto.GetStats().unanswered, before.unanswered);
    EXPECT_STREQ(t[0], "VT01");
    EXPECT_STREQ(t[2], "861");
    EXPECT_STREQ(t[3], "SN01");
}

TEST_F(AnswerCheck, PartialAnswersGiveNothing)
{
    // Cut before its CR: not "77" for 7700, not "1234" for the password.
    answer("#C04,B00,1", "#B00,1,host,77");
    answer("#C04,B10", "#B10,1234");
    answer("#C04,B23,2", "#B23,2,1");
    Guarded<32> svr("old"), pwd("old");
    int port = kUnset;
    int record[10];
    for (int &x : record)
        x = kUnset;
    const auto before = proto.GetStats();
    proto.ReadSVR(1, svr.dest(), &port);
    proto.ReadPWD(pwd.dest());
    proto.ReadSAL(2, record);
    EXPECT_EQ(svr.text(), "old");
    EXPECT_EQ(port, kUnset);
    EXPECT_EQ(pwd.text(), "old");
    EXPECT_EQ(record[0], kUnset);
    EXPECT_EQ(proto.GetStats().unanswered, before.unanswered + 3);
    EXPECT_EQ(proto.SendRawCommand("#B14,5", 6), 0) << "a raw line's partial echo is no answer either";
}

TEST_F(AnswerCheck, TextsEndAtTheClosingCR)
{
    answer("#C04,B01", "#B01,internet,u,pw\r");
    ASSERT_EQ(proto.ReadAPN(t[0], t[1], t[2]), 1);
    EXPECT_STREQ(t[0], "internet");
    EXPECT_STREQ(t[2], "pw");
    reset();
    answer("#C04,B26,2", "#B26,2,a,b\r");
    proto.ReadSMSTip(2, t[1]);
    EXPECT_STREQ(t[1], "a,b");
    reset();
    answer("#C04,B11", "#B11,1\r");
    proto.ReadSOS(t[0], t[1], t[2]);
    EXPECT_STRNE(t[0], "1\r");
    reset();
    // The no-movement line whose last text field is the second window's end.
    answer("#C04,B76", "#B76,1,07:30,19:45,1,22:00,23:30,12345\r");
    proto.ReadNoMovement(&v[0], t[0], t[1], &v[1], t[2], t[3], &v[2], &v[3], &v[4]);
    EXPECT_STREQ(t[3], "23:30");
    EXPECT_EQ(v[2], 0b111110);
}

TEST_F(AnswerCheck, ZeroBytesDoNotHideLaterFields)
{
    answer("#C02", std::string("#C02,861\0,SN01,R7,HW2\r", 23));
    ASSERT_EQ(proto.ReadSysInfo(t[0], t[1], t[2], t[3]), 1);
    EXPECT_STREQ(t[2], "861");
    EXPECT_STREQ(t[3], "SN01");
    EXPECT_STREQ(t[0], "R7");
    EXPECT_STREQ(t[1], "HW2");
    answer("#C03", std::string("#C03,3.7\0,85,chg\r", 18));
    ASSERT_EQ(proto.ReadBatteryInfo(&v[0], &v[1], t[0]), 1);
    EXPECT_EQ(v[0], 37);
    EXPECT_EQ(v[1], 85);
    EXPECT_STREQ(t[0], "chg");
}

// ---- Format: one line limit, no line break --------------------------------------

TEST(FormatLimit, EveryWrittenLineIsOneTheReplaySends)
{
    CProtocol p;
    char buf[200];
    const std::string fits(89, 'h');  // "#B26,2," + 89 + CR LF = 98 bytes
    EXPECT_EQ(p.FormatSMSTip(buf, sizeof buf, 2, fits.c_str()), 98);
    const std::string over(90, 'h');
    EXPECT_EQ(p.FormatSMSTip(buf, sizeof buf, 2, over.c_str()), 0);
    EXPECT_EQ(p.FormatSMSTip(buf, sizeof buf, 2, "Help\nme"), 0);
    EXPECT_EQ(p.FormatAPN(buf, sizeof buf, "a\rb", "", ""), 0);
    // clang-format off
    EXPECT_EQ(p.FormatFavCaller(buf, sizeof buf, std::string("12\0" "3", 4).c_str()), 9) << "a C text ends at NUL";
    // clang-format on
    const auto refused = p.TakeFormatRefusals();
    ASSERT_EQ(refused.size(), 3u);
    EXPECT_EQ(refused[0].fault, LineFault::TooLong);
    EXPECT_EQ(refused[1].fault, LineFault::LineBreak);
    EXPECT_EQ(refused[2].fault, LineFault::LineBreak);
    EXPECT_EQ(p.GetStats().formatRefused, 3);
    EXPECT_TRUE(p.TakeFormatRefusals().empty());
    EXPECT_EQ(p.SetSMSTip(2, "Help\nme"), 0) << "nothing sent that would arrive as two commands";
}

// ---- the export on a misbehaving tracker --------------------------------------------

struct Tracker : SimPages {
    explicit Tracker(SimOptions o = {}) : SimPages(true, o) {}
    ExportResult Export() { return ExportSettings(proto, fb, pages.Pages()); }
};

QByteArray golden()
{
    QFile f(QStringLiteral(VORN_TEST_DATA "/export_golden.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExportFaults, UnsolicitedLinesLeaveTheFileExact)
{
    for (const char *noise : {"#GPS,unsolicited\r", "+CMTI: 1\r"}) {
        SimOptions o;
        o.noise = noise;
        Tracker t(o);
        ASSERT_TRUE(t.ok);
        const ExportResult r = t.Export();
        EXPECT_TRUE(r.unansweredPages.isEmpty()) << noise;
        EXPECT_EQ(r.bytes, golden()) << noise;
    }
}

TEST(ExportFaults, UnterminatedAnswersWriteNothingFromThem)
{
    // Every answer cut short: the tracker counts as silent, no file.
    {
        SimOptions o;
        o.cutShort = 3;
        Tracker t(o);
        ASSERT_TRUE(t.ok);
        const ExportResult r = t.Export();
        EXPECT_TRUE(r.trackerSilent);
        EXPECT_TRUE(r.bytes.isEmpty());
    }
    // Hung up halfway through the server answer: that page is unanswered,
    // and the half answer's host is nowhere in the file.
    {
        SimOptions o;
        o.hangUpAfter = 2;
        Tracker t(o);
        ASSERT_TRUE(t.ok);
        const ExportResult r = t.Export();
        EXPECT_FALSE(r.trackerSilent);
        EXPECT_TRUE(r.unansweredPages.contains("GPRS"));
        EXPECT_FALSE(r.bytes.contains("tracker.exa")) << r.bytes.constData();
    }
}

TEST(ExportFaults, ValueThatBreaksALineIsNamedAndNoFileWritten)
{
    // clang-format off
    const struct {
        const char *code, *index, *payload, *named;
    } cases[] = {
        {"B26", "2", "2,Help\nme", "SMS Header for \"SOS\" holds a line break"},
        {"B26", "17", "17,", "SMS Header for \"Low Battery\" too long"},  // filled below
        {"B76", "", "1,07:30,19\n45,1,22:00,23:30,12345,40,15", "Ending Time of \"No Movement #1\" holds a line break"},
        {"B19", "2", "2,2,150,48.1\n,11.5", "Geo #2 Lat/Lng holds a line break"},
        {"B10", "", "ab\x01" "cd", "SMS Password holds a control character"},
    };
    // clang-format on
    for (const auto &c : cases) {
        Tracker t;
        ASSERT_TRUE(t.ok);
        std::string payload = c.payload;
        if (payload == "17,")
            payload += std::string(90, 'x');  // a 99-byte line: one byte over
        t.sim.SetValue(c.code, c.index, payload);
        CHeadlessFeedback &fb = t.fb;
        const ExportOutcome o = RunExport(t.proto, fb, t.pages.Pages(), QStringLiteral("/nonexistent/never.txt"));
        EXPECT_EQ(o, ExportOutcome::Overflow) << c.named;
        ASSERT_EQ(fb.messages.size(), 1) << c.named;
        EXPECT_EQ(fb.messages[0], QString::fromLatin1(kTextOverflow) + ": " + c.named);
    }
}

TEST(ExportFaults, LongestValuesExportedAreReplayedWhole)
{
    Tracker t;
    ASSERT_TRUE(t.ok);
    // Headers of 89 characters make 98-byte lines: the longest the replay sends.
    for (int code : exportpreset::kAlarmCodes) {
        const std::string c = std::to_string(code);
        const std::string h(89 - int(c.size()) + 1, 'a');
        t.sim.SetValue("B26", c, c + "," + h);
    }
    const ExportResult r = t.Export();
    ASSERT_FALSE(r.overflow);
    ASSERT_FALSE(r.bytes.isEmpty());

    TrackerSim target;
    SimLine targetLine;
    const std::string targetPort = targetLine.Start(target, TestLine::Memory);
    ASSERT_FALSE(targetPort.empty());
    CProtocol p;
    ASSERT_EQ(p.OpenPort(targetPort.c_str(), 9600), 1);
    p.SetReadTimeout(300);
    CHeadlessFeedback fb;
    QBuffer file;
    file.setData(r.bytes);
    file.open(QIODevice::ReadOnly);
    const ReplayResult rr = RunReplay(p, fb, file);
    EXPECT_EQ(rr.sent, r.bytes.count("\r\n"));
    EXPECT_EQ(rr.answered, rr.sent);
    EXPECT_EQ(rr.tooLong, 0);
}

}  // namespace

// ---- Save: a text holding a line break is never sent, and said so -------------------

#include "geofencelogic.h"
#include "gprsparalogic.h"
#include "logicsimfixture.h"

namespace {

using GprsLineBreak = LogicSimFixture<CGPRSParaLogic>;

TEST_F(GprsLineBreak, TextsWithABreakAreHeldBackAndNamed)
{
    // clang-format off
    const struct {
        QString svr, apn, user, pwd;
        Lines lines;
        QString tip;
    } cases[] = {
        {"host\n2", "internet", "", "", {"#B02,TCP", "#B01,internet,,"}, "IP holds a line break - not sent"},
        {"host", "inter\rnet", "", "pw\nx", {"#B02,TCP", "#B00,1,host,7700"},
         "APN holds a line break - not sent; APN Password holds a line break - not sent"},
        {"host", "internet", "u\tx", "", {"#B02,TCP", "#B00,1,host,7700"},
         "APN Username holds a control character - not sent"},
    };
    // clang-format on
    for (const auto &c : cases) {
        sent();
        logic.transport = 1;
        logic.svr = c.svr;
        logic.port = 7700;
        logic.apn = c.apn;
        logic.apn_name = c.user;
        logic.apn_pwd = c.pwd;
        logic.ServerSave();
        Lines got = sent();
        got.erase(std::remove(got.begin(), got.end(), std::string("#C02")), got.end());
        EXPECT_EQ(got, c.lines) << c.tip.toStdString();
        EXPECT_EQ(fb.tips.last(), c.tip);
    }
}

using GeoLineBreak = LogicSimFixture<CGeoFenceLogic>;

TEST_F(GeoLineBreak, CentreWithABreakIsHeldBackTheOthersGo)
{
    for (auto &f : logic.fence) {
        f.radius = 100;
        f.enter = 1;
        f.exit = 0;
        f.latlng = "1.5,2.5";
    }
    logic.fence[1].latlng = "1.5\n,2.5";
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B19,1,2,100,1.5,2.5", "#B19,3,2,100,1.5,2.5", "#B19,4,2,100,1.5,2.5"}));
    EXPECT_EQ(fb.tips.last(), "Geo #2 Lat/Lng holds a line break - not sent");
}

}  // namespace
