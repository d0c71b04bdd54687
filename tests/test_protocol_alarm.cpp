// Motion, alarm, header and fence families against a scripted peer:
// exact lines on the wire, what each destination receives, results and
// trace lines, and a round trip through the tracker simulator.
#include "cataloguefixture.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using AlarmCatalogue = CatalogueFixture;

using Call = std::function<int(AlarmCatalogue &, CProtocol &)>;

// One record of ten actions, sent as groups of four, three and three digits. Any value other than
// 0 is sent as 1, so 5 and -1 both become 1 and the line reads 1100,100,100.
const int kActions[] = {1, 1, 0, 0, 5, 0, 0, -1, 0, 0};

// One set command and all it must cause: the result, the bytes sent and the trace of the echo.
struct SetCase {
    const char *what;
    Call call;
    int result;
    std::string line;   // expected bytes on the wire; empty: nothing sent
    const char *trace;  // the family's trace text up to its count
};

// Each row is checked on the wire, in the result and in the trace. A refused call returns 0 and
// leaves no bytes and no trace line.
TEST_F(AlarmCatalogue, SetLinesChecksAndEchoTraces)
{
    // With "#B26,2," in front this makes 102 characters before CR LF, too long for one line. The
    // header is then refused whole, not cut.
    const std::string long_header(95, 'h');
    // On/off flags shrink to 0 or 1, but the fifth tilt value passes as 3. A fence mode is 2 for
    // enter plus 1 for exit, so enter = 5 with exit = 0 gives 2. With no radius or neither flag,
    // only the code is sent. Code 0 drops the rest of a B23 or B26 line, and an absent record or
    // header leaves the code alone.
    const SetCase cases[] = {
        {"fall down flags reduced", [](auto &, CProtocol &p) { return p.SetFallDown(5, 30, 60, 2, 55, 10); }, 1,
         "#B36,1,30,60,1,55,10\r\n", "SetFallDown"},
        {"tilt keeps both reset bits", [](auto &, CProtocol &p) { return p.SetTilt(-3, 45, 10, 20, 3, 30, 5); }, 1,
         "#B35,1,45,10,20,3,30,5\r\n", "SetTilt"},
        {"no movement weekdays",
         [](auto &, CProtocol &p) {
             // Bit n of the mask becomes the digit n: 2 + 4 + 128 are bits 1, 2 and 7, hence
             // "127". Bit 0 stands for no digit, so a mask of 1 sends an empty field, and -1 sends
             // all seven.
             return p.SetNoMovement(60, "08:00", "20:00", 0, "00:00", "23:59", 2 + 4 + 128, 30, 10);
         },
         1, "#B76,60,08:00,20:00,0,00:00,23:59,127,30,10\r\n", "SetNoMovement"},
        {"no movement bit 0 only",
         [](auto &, CProtocol &p) { return p.SetNoMovement(1, "a", "b", 2, "c", "d", 1, 3, 4); }, 1,
         "#B76,1,a,b,2,c,d,,3,4\r\n", "SetNoMovement"},
        {"no movement every day, absent times",
         [](auto &, CProtocol &p) { return p.SetNoMovement(1, nullptr, "b", 2, "c", nullptr, -1, 3, 4); }, 1,
         "#B76,1,,b,2,c,,1234567,3,4\r\n", "SetNoMovement"},
        {"actions full line", [](auto &, CProtocol &p) { return p.SetSAL(2, kActions); }, 1, "#B23,2,1100,100,100\r\n",
         "SetSALEcho"},
        {"actions code 0", [](auto &, CProtocol &p) { return p.SetSAL(0, kActions); }, 1, "#B23\r\n", "SetSALEcho"},
        {"actions no record", [](auto &, CProtocol &p) { return p.SetSAL(17, nullptr); }, 1, "#B23,17\r\n",
         "SetSALEcho"},
        {"header with comma", [](auto &, CProtocol &p) { return p.SetSMSTip(2, "Help, me"); }, 1, "#B26,2,Help, me\r\n",
         "SetSMSTipEcho"},
        {"header code 0", [](auto &, CProtocol &p) { return p.SetSMSTip(0, "x"); }, 1, "#B26\r\n", "SetSMSTipEcho"},
        {"header absent", [](auto &, CProtocol &p) { return p.SetSMSTip(17, nullptr); }, 1, "#B26,17\r\n",
         "SetSMSTipEcho"},
        {"header too long", [&](auto &, CProtocol &p) { return p.SetSMSTip(2, long_header.c_str()); }, 0, "", ""},
        {"fence no radius", [](auto &, CProtocol &p) { return p.SetGoc(1, 0, 1, 1, "22.5,114.0"); }, 1, "#B19,1\r\n",
         "SetGoc"},
        {"fence both", [](auto &, CProtocol &p) { return p.SetGoc(1, 200, 1, 1, "22.5,114.0"); }, 1,
         "#B19,1,3,200,22.5,114.0\r\n", "SetGoc"},
        {"fence no flag", [](auto &, CProtocol &p) { return p.SetGoc(1, 200, 0, 0, "22.5,114.0"); }, 1, "#B19,1\r\n",
         "SetGoc"},
        {"fence enter only", [](auto &, CProtocol &p) { return p.SetGoc(2, 100, 5, 0, "1,2"); }, 1,
         "#B19,2,2,100,1,2\r\n", "SetGoc"},
        {"fence exit only", [](auto &, CProtocol &p) { return p.SetGoc(4, 100, 0, -1, "1,2"); }, 1,
         "#B19,4,1,100,1,2\r\n", "SetGoc"},
        {"fence centre absent", [](auto &, CProtocol &p) { return p.SetGoc(1, 100, 1, 1, nullptr); }, 0, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture, so what the previous row sent, traced or scripted is dropped
        // first.
        reset();
        std::string echo;
        if (!c.line.empty()) {
            // The last two characters are CR LF. The peer is scripted with the bare line and
            // echoes it with a CR alone.
            echo = c.line.substr(0, c.line.size() - 2) + "\r";
            answer(c.line.substr(0, c.line.size() - 2), echo);
        }
        EXPECT_EQ(c.call(*this, proto), c.result);
        EXPECT_EQ(wire(), c.line);
        if (c.line.empty())
            EXPECT_TRUE(trace.lines.isEmpty());
        else
            EXPECT_EQ(traced(), std::string(c.trace) + "[" + std::to_string(echo.size()) + "]:" + echo);
    }
}

// One read with a scripted answer. The result alone does not tell whether an answer came: silent,
// cut and foreign answers mostly return 1 as well, so the destinations and the trace carry the
// real check.
struct ReadCase {
    const char *what;
    std::string request;  // without CR LF
    std::string answer;   // empty: the tracker stays silent
    Call call;
    int result;
    // Integers first, then the four texts, each after a bar. An integer that was not written shows
    // as _, and unwritten ones at the end are left out: "60 0 -1 _ 10" means that the fourth kept
    // its old value.
    std::string dests;  // dump() after the call
    std::string trace;  // "" none; otherwise the family's trace text, count and answer follow
};

// These calls hand the fixture's own integers and texts to the read, in the order of the
// parameters, so that dump() can show what was written.
const Call getFall = [](auto &f, CProtocol &p) {
    return p.GetFallDown(&f.v[0], &f.v[1], &f.v[2], &f.v[3], &f.v[4], &f.v[5]);
};
const Call getTilt = [](auto &f, CProtocol &p) {
    return p.GetTilt(&f.v[0], &f.v[1], &f.v[2], &f.v[3], &f.v[4], &f.v[5], &f.v[6]);
};
// ints: time 1, time 2, mask, duration, delay; texts: the four times.
const Call readNoMove = [](auto &f, CProtocol &p) {
    return p.ReadNoMovement(&f.v[0], f.t[0], f.t[1], &f.v[1], f.t[2], f.t[3], &f.v[2], &f.v[3], &f.v[4]);
};
// The whole integer array is passed, because this read fills a record of ten actions.
const Call readSAL = [](auto &f, CProtocol &p) { return p.ReadSAL(2, f.v); };
const Call readTip = [](auto &f, CProtocol &p) { return p.ReadSMSTip(2, f.t[0]); };
// ints: radius, enter, exit; text: centre.
const Call getGoc = [](auto &f, CProtocol &p) { return p.GetGoc(3, &f.v[0], &f.v[1], &f.v[2], f.t[0]); };

// The texts as they stand before a call. A row that ends with this wrote no text, and a row that
// holds nothing else wrote nothing at all.
const std::string kOld = "|old|old|old|old";

TEST_F(AlarmCatalogue, ReadsParseReduceAndTrace)
{
    // Weekday digits set bits: "135" gives 2 + 8 + 32 = 42, and "1x9" skips the x and gives 2 +
    // 512 = 514. A missing B23 group repeats the last three digits of the first, so "1100" gives
    // 100 twice. A group cut by the line end is filled with 1, so the second group "0" becomes
    // 011. An answer that is not taken gets its own trace line, followed by the family's line with
    // a count of 0.
    const ReadCase cases[] = {
        // B36: delays show 0 while disabled; the pre-alarm delay by position.
        {"fall down off", "#C04,B36", "#B36,0,30,60,1,55\r", getFall, 1, "0 0 0 1 55" + kOld, "GetFallDown"},
        {"fall down on", "#C04,B36", "#B36,3,30,60,7,55,12\r", getFall, 1, "1 30 60 1 55 12" + kOld, "GetFallDown"},
        {"fall down cut", "#C04,B36", "#B36,2,30", getFall, 1, kOld, "Incomplete[9]:#B36,2,30\nGetFallDown[0]:"},
        {"fall down empty field", "#C04,B36", "#B36,1,,60,1,55,9\r", getFall, 1, kOld,
         "Unparsed[18]:#B36,1,,60,1,55,9\r\nGetFallDown[0]:"},
        {"fall down silent", "#C04,B36", "", getFall, 1, kOld, "GetFallDown"},
        // B35: rom keeps both bits.
        {"tilt", "#C04,B35", "#B35,1,45,10,20,3,30,5\r", getTilt, 1, "1 45 10 20 3 30 5" + kOld, "GetTilt"},
        {"tilt off, no delay", "#C04,B35", "#B35,0,45,10,20,2,30\r", getTilt, 1, "0 45 0 0 2 30" + kOld, "GetTilt"},
        {"tilt other family", "#C04,B35", "#B36,1,1,1\r", getTilt, 1, kOld,
         "Unsolicited[11]:#B36,1,1,1\r\nGetTilt[0]:"},
        // B76: weekday digits to mask bits; no weekday field means every day.
        {"no movement full", "#C04,B76", "#B76,60,08:00,20:00,0,00:00,00:00,135,30,10\r", readNoMove, 1,
         "60 0 42 30 10|08:00|20:00|00:00|00:00", "ReadNoMovement"},
        {"no movement ends after window 2", "#C04,B76", "#B76,60,08:00,20:00,0,00:00,23:59\r", readNoMove, 1,
         "60 0 -1|08:00|20:00|00:00|23:59", "ReadNoMovement"},
        {"no movement empty weekdays", "#C04,B76", "#B76,60,08:00,20:00,0,00:00,00:00,,30,10\r", readNoMove, 1,
         "60 0 -1 _ 10|08:00|20:00|00:00|00:00", "ReadNoMovement"},
        {"no movement weekdays end the line", "#C04,B76", "#B76,1,a,b,2,c,d,1x9\r", readNoMove, 1, "1 2 514|a|b|c|d",
         "ReadNoMovement"},
        {"no movement other family", "#C04,B76", "#B36,1,2\r", readNoMove, 1, kOld,
         "Unsolicited[9]:#B36,1,2\r\nReadNoMovement[0]:"},
        {"no movement cut after window 1", "#C04,B76", "#B76,60,08:00\r", readNoMove, 1, kOld,
         "Unparsed[14]:#B76,60,08:00\r\nReadNoMovement[0]:"},
        // B23: SOS #2 and #3 inherit the actions of #1.
        {"actions first group only", "#C04,B23,2", "#B23,2,1100\r", readSAL, 1, "1 1 0 0 1 0 0 1 0 0" + kOld,
         "ReadSALEcho"},
        {"actions line end counts as set", "#C04,B23,2", "#B23,2,1\r", readSAL, 1, "1 1 1 1 1 1 1 1 1 1" + kOld,
         "ReadSALEcho"},
        {"actions all groups", "#C04,B23,2", "#B23,2,1010,011,000\r", readSAL, 1, "1 0 1 0 0 1 1 0 0 0" + kOld,
         "ReadSALEcho"},
        {"actions short second group", "#C04,B23,2", "#B23,2,0000,0\r", readSAL, 1, "0 0 0 0 0 1 1 0 0 0" + kOld,
         "ReadSALEcho"},
        {"actions second comma missing", "#C04,B23,2", "#B23,2\r", readSAL, 0, kOld, "Unparsed[7]:#B23,2\r"},
        {"actions silent", "#C04,B23,2", "", readSAL, 1, kOld, "ReadSALEcho"},
        // B26: to the line end, commas included.
        {"header", "#C04,B26,2", "#B26,2,Help, me\r", readTip, 1, "|Help, me|old|old|old", "ReadSMSTipEcho"},
        {"header empty", "#C04,B26,2", "#B26,2,\r", readTip, 1, "||old|old|old", "ReadSMSTipEcho"},
        {"header cut short", "#C04,B26,2", "#B26,2,ab", readTip, 1, kOld,
         "Incomplete[9]:#B26,2,ab\nReadSMSTipEcho[0]:"},
        {"header second comma missing", "#C04,B26,2", "#B26,2\r", readTip, 0, kOld, "Unparsed[7]:#B26,2\r"},
        // B19: EMPTY clears; the mode splits into enter and exit.
        {"fence empty", "#C04,B19,3", "#B19,3,EMPTY\r", getGoc, 1, "0 0 0|0.0,0.0|old|old|old", "GetGoc"},
        {"fence both", "#C04,B19,3", "#B19,3,3,200,22.5,114.0\r", getGoc, 1, "200 1 1|22.5,114.0|old|old|old",
         "GetGoc"},
        {"fence enter", "#C04,B19,3", "#B19,3,2,150,1 2\r", getGoc, 1, "150 1 0|1 2|old|old|old", "GetGoc"},
        {"fence mode only", "#C04,B19,3", "#B19,3,1\r", getGoc, 1, kOld, "Unparsed[9]:#B19,3,1\r\nGetGoc[0]:"},
        {"fence silent", "#C04,B19,3", "", getGoc, 1, kOld, "GetGoc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        // An empty answer scripts silence; the request must still go out exactly once and
        // unchanged.
        answer(c.request, c.answer);
        EXPECT_EQ(c.call(*this, proto), c.result);
        EXPECT_EQ(wire(), c.request + "\r\n");
        EXPECT_EQ(dump(), c.dests);
        // A bare family name stands for the usual trace, completed with the size and text of the
        // answer. A silent row thus expects "GetFallDown[0]:", as its answer is empty.
        if (c.trace.empty())
            EXPECT_TRUE(trace.lines.isEmpty());
        else if (c.trace.find('[') != std::string::npos)  // an answer not taken: the whole trace
            EXPECT_EQ(traced(), c.trace);
        else
            EXPECT_EQ(traced(), c.trace + "[" + std::to_string(c.answer.size()) + "]:" + c.answer);
    }
}

TEST_F(AlarmCatalogue, ReadsRefuseOnlyWhatTheyMust)
{
    // Eight bytes are just enough for the "0.0,0.0" expected below: seven characters and the
    // terminator.
    char s[8] = {};
    // A read of actions or headers needs a code and a destination, so code 0 is refused here
    // although the set commands accept it. For a fence the centre text is what must be present.
    // The temporary vector lives until the call has returned.
    const Call refused[] = {
        [](auto &, CProtocol &p) { return p.ReadSAL(0, std::vector<int>(10).data()); },
        [](auto &, CProtocol &p) { return p.ReadSAL(2, nullptr); },
        [&](auto &, CProtocol &p) { return p.ReadSMSTip(0, s); },
        [](auto &, CProtocol &p) { return p.ReadSMSTip(2, nullptr); },
        [](auto &, CProtocol &p) { return p.GetGoc(1, nullptr, nullptr, nullptr, nullptr); },
    };
    for (const auto &call : refused)
        EXPECT_EQ(call(*this, proto), 0);
    // The refusal comes before any output: neither a request nor a trace line exists after all
    // five calls.
    EXPECT_EQ(wire(), "");
    EXPECT_TRUE(trace.lines.isEmpty());

    // Every other destination is optional.
    answer("#C04,B36", "#B36,1,2,3,4,5,6\r");
    answer("#C04,B35", "#B35,1,2,3,4,5,6,7\r");
    answer("#C04,B76", "#B76,60,08:00,20:00,0,00:00,23:59\r");
    answer("#C04,B19,1", "#B19,1,EMPTY\r");
    EXPECT_EQ(proto.GetFallDown(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(proto.GetTilt(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(proto.ReadNoMovement(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    // The three integers may be absent, but the centre may not, so it is the one destination given
    // here.
    EXPECT_EQ(proto.GetGoc(1, nullptr, nullptr, nullptr, s), 1);
    EXPECT_STREQ(s, "0.0,0.0");
}

// Two families wait before they send and the others do not. The fall down read is the
// counterexample that shows the time measured is not just the cost of any read.
TEST_F(AlarmCatalogue, NoMovementAndFenceReadsPauseFirst)
{
    answer("#C04,B76", "#B76,1,a,b,2,c,d,1,3,4\r");
    answer("#C04,B19,1", "#B19,1,EMPTY\r");
    answer("#C04,B36", "#B36,1,2,3,4,5,6\r");
    NamedTestLine line;
    // Everything below is timed on this line, so the test stops here if it cannot be opened.
    ASSERT_TRUE(openOnClockedLine(line));
    char s[16];
    const struct {
        Call call;
        bool pauses;
    } cases[] = {
        {[](auto &f, CProtocol &p) { return readNoMove(f, p); }, true},
        {[&](auto &, CProtocol &p) { return p.GetGoc(1, nullptr, nullptr, nullptr, s); }, true},
        {[](auto &f, CProtocol &p) { return getFall(f, p); }, false},
    };
    for (const auto &c : cases) {
        // The time comes from the line's own clock, taken right before and after the call, so the
        // scripting above is not counted.
        const qint64 before = line.ClockMs();
        EXPECT_EQ(c.call(*this, proto), 1);
        expectPause(line.ClockMs() - before, c.pauses);
    }
}

// A text that does not fit is given up whole and the destination is left empty. A shortened
// header, time or centre would look like a real value. The call still returns 1.
TEST_F(AlarmCatalogue, TextsLongerThanTheirRoomGiveNothing)
{
    // Room for five characters and the terminator. Both members are char arrays, so the guard
    // follows the text directly and takes the first byte written too far.
    struct Guarded {
        char text[6];
        char guard[4];
    };
    const struct {
        std::string request, answer;
        // Gets the array of guarded texts and uses as many as the family has: one for a header or
        // a fence, four for the two time windows.
        std::function<int(CProtocol &, Guarded *)> call;
        // What the first texts must hold, counted from g[0]; the number of entries decides how
        // many are compared.
        std::vector<std::string> expect;
        // clang-format off
    } cases[] = {
        {"#C04,B26,2", "#B26,2,A very long alarm header\r",
         [](CProtocol &p, Guarded *g) { return p.ReadSMSTip(2, g[0].text); }, {""}},
        {"#C04,B19,1", "#B19,1,3,200,22.512345,114.012345\r",
         [](CProtocol &p, Guarded *g) { return p.GetGoc(1, nullptr, nullptr, nullptr, g[0].text); }, {""}},
        {"#C04,B19,2", "#B19,2,EMPTY\r",
         [](CProtocol &p, Guarded *g) { return p.GetGoc(2, nullptr, nullptr, nullptr, TextDest(g[0].text, 4)); },
         {""}},
        {"#C04,B76", "#B76,1,08:00:00:00,20:00:00:00,2,1234567890,0987654321\r",
         [](CProtocol &p, Guarded *g) {
             // All four texts are at least ten characters long, so each of them must come back
             // empty on its own account.
             return p.ReadNoMovement(nullptr, g[0].text, g[1].text, nullptr, g[2].text, g[3].text, nullptr, nullptr,
                                     nullptr);
         },
         {"", "", "", ""}},
    };
    // clang-format on
    for (const auto &c : cases) {
        Guarded g[4];
        memset(g, 0, sizeof g);
        // The guards are set after the memset, which would otherwise wipe them.
        for (auto &x : g)
            memcpy(x.guard, "GGGG", 4);
        answer(c.request, c.answer);
        EXPECT_EQ(c.call(proto, g), 1);
        for (std::size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_EQ(std::string(g[i].text), c.expect[i]);
        // Every guard is checked, also those of texts the row did not use, since an overrun may
        // reach further than its neighbour.
        for (const auto &x : g)
            EXPECT_EQ(std::string(x.guard, 4), "GGGG");
    }
}

TEST_F(AlarmCatalogue, BadAnswersNeverOverrun)
{
    // Every answer is given to all six reads, so each read also meets answers of other families.
    // The list has empty fields, far too long numbers, bytes above 0x7f, missing line ends and a
    // zero byte inside the text. That last string needs its length of 14, or it would end at the
    // zero.
    const std::string answers[] = {
        "#B14,8\r",
        "#B76,,,,,,,,,,\r",
        "#B23" + std::string(120, ',') + "\r",
        "#B36,1,2,3,4,5,",
        "#B19,1," + std::string(200, '9') + "," + std::string(200, '-') + "\r",
        std::string("#B76,1,\xff\xfe\x80,\x90,2,\x81,\x82,\xb9\xb7,3,4\r"),
        std::string("#B26,2,ab\0,cd\r", 14),
        "#B35," + std::string(90, '9') + ",1,1,1,1,1,1\r",
        "#B23,2,",
    };
    proto.SetReadTimeout(100);  // the cut-short answers wait for their line end
    for (const auto &bad : answers) {
        SCOPED_TRACE(bad);
        for (const char *req : {"#C04,B36", "#C04,B35", "#C04,B76", "#C04,B23,2", "#C04,B26,2", "#C04,B19,1"})
            answer(req, bad);
        // Five texts of four bytes, the action record and a guard in one struct. A write past a
        // text lands in the next member, and one past the record lands in the guard.
        struct {
            char t[5][4];
            int rec[10];
            char guard[8];
        } small;
        memset(&small, 0, sizeof small);
        // Seven letters and the terminator fill the eight bytes, so the guard can be compared as a
        // string later.
        memcpy(small.guard, "GUARDGU", 8);
        int a[9] = {};
        proto.GetFallDown(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        // Integers start at 0 and a rejected answer leaves them alone, so 0 or 1 must hold whether
        // or not the answer was taken.
        EXPECT_TRUE(a[0] == 0 || a[0] == 1);
        EXPECT_TRUE(a[3] == 0 || a[3] == 1);
        proto.GetTilt(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]);
        proto.ReadNoMovement(&a[0], small.t[0], small.t[1], &a[1], small.t[2], small.t[3], &a[2], &a[3], &a[4]);
        proto.ReadSAL(2, small.rec);
        // Even a garbled record has to come out as plain flags.
        for (int r : small.rec)
            EXPECT_TRUE(r == 0 || r == 1);
        // The header and, after it, the fence centre share the last text, the one next to the
        // record.
        proto.ReadSMSTip(2, small.t[4]);
        int radius = 0, enter = 0, exit_ = 0;
        proto.GetGoc(1, &radius, &enter, &exit_, small.t[4]);
        EXPECT_TRUE(enter == 0 || enter == 1);
        EXPECT_TRUE(exit_ == 0 || exit_ == 1);
        EXPECT_STREQ(small.guard, "GUARDGU");
        // A length below 4 means that a terminator lies inside the four bytes, so each text can be
        // used as a string.
        for (auto &s : small.t)
            EXPECT_LT(strnlen(s, 4), 4u);
    }
}

TEST(AlarmFormat, ExportLines)
{
    CProtocol p;  // formatting does no input or output
    // The lines mostly match those of the set commands, with two differences. Code 0 still writes
    // the full B23 record here, while the set sends "#B23" alone. An absent record, header or
    // centre gives no line at all, while a set with an absent record or header sends the code. A
    // fence without radius is written as just its code.
    const FormatCase cases[] = {
        {"fall down", [&](char *b, int n) { return p.FormatFallDown(b, n, 5, 30, 60, -1, 55, 10); },
         "#B36,1,30,60,1,55,10\r\n"},
        {"tilt", [&](char *b, int n) { return p.FormatTilt(b, n, 9, 45, 10, 20, 3, 30, 5); },
         "#B35,1,45,10,20,3,30,5\r\n"},
        {"no movement",
         [&](char *b, int n) {
             // 0xfe has bits 1 to 7 set and bit 0 clear, which gives all seven digits; a mask of 0
             // leaves the field empty but keeps its comma.
             return p.FormatNoMovement(b, n, 60, "08:00", "20:00", 0, "00:00", "23:59", 0xfe, 30, 10);
         },
         "#B76,60,08:00,20:00,0,00:00,23:59,1234567,30,10\r\n"},
        {"no movement no day", [&](char *b, int n) { return p.FormatNoMovement(b, n, 1, "", "", 2, "", "", 0, 3, 4); },
         "#B76,1,,,2,,,,3,4\r\n"},
        {"actions", [&](char *b, int n) { return p.FormatSAL(b, n, 31, kActions); }, "#B23,31,1100,100,100\r\n"},
        {"actions code 0 still full", [&](char *b, int n) { return p.FormatSAL(b, n, 0, kActions); },
         "#B23,0,1100,100,100\r\n"},
        {"actions no record", [&](char *b, int n) { return p.FormatSAL(b, n, 2, nullptr); }, ""},
        {"header", [&](char *b, int n) { return p.FormatSMSTip(b, n, 2, "SOS, help"); }, "#B26,2,SOS, help\r\n"},
        {"header code 0 as the set", [&](char *b, int n) { return p.FormatSMSTip(b, n, 0, "x"); }, "#B26\r\n"},
        {"header absent", [&](char *b, int n) { return p.FormatSMSTip(b, n, 2, nullptr); }, ""},
        {"fence", [&](char *b, int n) { return p.FormatGoc(b, n, 1, 200, 1, 1, "22.5,114.0"); },
         "#B19,1,3,200,22.5,114.0\r\n"},
        {"fence cleared", [&](char *b, int n) { return p.FormatGoc(b, n, 2, 0, 1, 0, "22.5,114.0"); }, "#B19,2\r\n"},
        {"fence centre absent", [&](char *b, int n) { return p.FormatGoc(b, n, 2, 0, 1, 0, nullptr); }, ""},
    };
    expectFormats(cases);
    // A missing buffer gives 0 even when a size is passed with it.
    EXPECT_EQ(p.FormatFallDown(nullptr, 64, 1, 2, 3, 4, 5, 6), 0);
    EXPECT_EQ(p.FormatGoc(nullptr, 64, 1, 2, 1, 1, "1,2"), 0);
}

// Set through the simulator, read back the value set.
TEST(AlarmRoundTrip, SimulatorKeepsWhatWasSet)
{
    // Destruction runs in reverse order, so the protocol object goes first, while the line and the
    // simulator still exist.
    TrackerSim sim;
    SimLine line;
    CProtocol p;
    ASSERT_TRUE(line.Open(p, sim, 1000));

    // A failed set ends the test, because the read after it would have nothing to compare with.
    ASSERT_EQ(p.SetFallDown(1, 12, 34, 0, 7, 8), 1);
    // Starts at -1, since one of the values set is 0 and an untouched zero would pass as read.
    int f[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(p.GetFallDown(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]), 1);
    EXPECT_EQ(std::vector<int>(f, f + 6), (std::vector<int>{1, 12, 34, 0, 7, 8}));

    ASSERT_EQ(p.SetTilt(1, 60, 5, 15, 2, 40, 9), 1);
    // Zeros will do here, as none of the seven values set is 0.
    int tl[7] = {};
    EXPECT_EQ(p.GetTilt(&tl[0], &tl[1], &tl[2], &tl[3], &tl[4], &tl[5], &tl[6]), 1);
    EXPECT_EQ(std::vector<int>(tl, tl + 7), (std::vector<int>{1, 60, 5, 15, 2, 40, 9}));

    // Travels as the digits 137 and has to come back as the same bits. Bit 0 is left out because
    // it has no digit and would be lost on the way.
    const int mask = (1 << 1) | (1 << 3) | (1 << 7);
    ASSERT_EQ(p.SetNoMovement(600, "07:30", "12:00", 900, "13:00", "18:45", mask, 20, 6), 1);
    int time1 = 0, time2 = 0, wday = 0, dur = 0, delay = 0;
    char s1[20] = {}, e1[20] = {}, s2[20] = {}, e2[20] = {};
    EXPECT_EQ(p.ReadNoMovement(&time1, s1, e1, &time2, s2, e2, &wday, &dur, &delay), 1);
    EXPECT_EQ(time1, 600);
    EXPECT_STREQ(s1, "07:30");
    EXPECT_STREQ(e1, "12:00");
    EXPECT_EQ(time2, 900);
    EXPECT_STREQ(s2, "13:00");
    EXPECT_STREQ(e2, "18:45");
    EXPECT_EQ(wday, mask);
    EXPECT_EQ(dur, 20);
    EXPECT_EQ(delay, 6);

    for (int code : {2, 17, 22, 25, 31, 33, 34}) {
        // The first group ends in 101, the second is 011 and the third 100. A group filled in from
        // the first would thus differ from what was set. The first action changes with the code,
        // being 0 for 2 and 1 for 17.
        const int rec[] = {code & 1, 1, 0, 1, 0, 1, 1, 1, 0, 0};
        ASSERT_EQ(p.SetSAL(code, rec), 1);
        int back[10] = {};
        EXPECT_EQ(p.ReadSAL(code, back), 1);
        EXPECT_EQ(std::vector<int>(back, back + 10), std::vector<int>(rec, rec + 10)) << code;

        // The comma checks that a header is read up to the line end and not up to the next field.
        // The longest text here has 13 characters and fits the 20 bytes of tip.
        const std::string header = "Alarm " + std::to_string(code) + ", now";
        ASSERT_EQ(p.SetSMSTip(code, header.c_str()), 1);
        char tip[20] = {};
        EXPECT_EQ(p.ReadSMSTip(code, tip), 1);
        EXPECT_EQ(std::string(tip), header);
    }

    // Exit only, which travels as mode 1 and must split back into enter 0 and exit 1. The centre
    // holds a comma of its own and still counts as one text.
    ASSERT_EQ(p.SetGoc(2, 300, 0, 1, "22.5,114.0"), 1);
    int radius = -1, enter = -1, exit_ = -1;
    char centre[32] = {};
    EXPECT_EQ(p.GetGoc(2, &radius, &enter, &exit_, centre), 1);
    EXPECT_EQ(radius, 300);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(exit_, 1);
    EXPECT_STREQ(centre, "22.5,114.0");
    // A radius of 0 clears the fence although the exit flag and the centre are given. The
    // variables still hold 300 and 1 from the read before, so the zeros below prove that the
    // second read wrote them.
    ASSERT_EQ(p.SetGoc(2, 0, 0, 1, "22.5,114.0"), 1);  // cleared
    EXPECT_EQ(p.GetGoc(2, &radius, &enter, &exit_, centre), 1);
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(exit_, 0);
    EXPECT_STREQ(centre, "0.0,0.0");
}

}  // namespace
