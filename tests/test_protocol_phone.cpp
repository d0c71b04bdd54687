// Phone command families against a scripted peer: exact lines on the
// wire, what each destination receives, results and trace lines, and a
// round trip through the tracker simulator.
#include "cataloguefixture.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using PhoneCatalogue = CatalogueFixture;

using Call = std::function<int(PhoneCatalogue &, CProtocol &)>;

// One Set call and its outcome. An empty line marks a refused call: the test then expects neither
// bytes on the wire nor a trace entry.
struct SetCase {
    const char *what;
    Call call;
    int result;
    std::string line;  // expected bytes on the wire; empty: nothing sent
};

TEST_F(PhoneCatalogue, SetLinesChecksAndEchoTraces)
{
    const int rec101[] = {1, 0, 1};
    // Neither 2 nor -1 may pass as a grant: SetSOSFlag compares with 1, so this record goes out as
    // 0,1,0.
    const int rec_odd[] = {2, 1, -1};
    // Three of these make "#B11," plus 120 digits and two commas, 127 characters before CR LF.
    // SetSOS must refuse the whole line, not send a shortened number.
    const std::string long_no(40, '1');
    // Reduction differs between the commands. SetSOSFlag turns only an exact 1 into 1, while the
    // last argument of SetCallReminder and SetVol and the one of SetAutoPick become 1 for other
    // non-zero values too: 5, 7 and -2 all go out as 1. An empty number is sent as an empty field,
    // but a null one refuses the call.
    const SetCase cases[] = {
        {"sos numbers", [](auto &, CProtocol &p) { return p.SetSOS("+8613", "1234", "110"); }, 1,
         "#B11,+8613,1234,110\r\n"},
        {"sos numbers sent as typed", [](auto &, CProtocol &p) { return p.SetSOS("+86 138-0", "", "110"); }, 1,
         "#B11,+86 138-0,,110\r\n"},
        {"sos number absent", [](auto &, CProtocol &p) { return p.SetSOS("1", nullptr, "3"); }, 0, ""},
        {"sos line too long",
         [&](auto &, CProtocol &p) { return p.SetSOS(long_no.c_str(), long_no.c_str(), long_no.c_str()); }, 0, ""},
        {"sos flag", [&](auto &, CProtocol &p) { return p.SetSOSFlag(2, rec101); }, 1, "#B31,2,1,0,1\r\n"},
        {"sos flag only 1 grants", [&](auto &, CProtocol &p) { return p.SetSOSFlag(3, rec_odd); }, 1,
         "#B31,3,0,1,0\r\n"},
        {"sos flag index 0", [&](auto &, CProtocol &p) { return p.SetSOSFlag(0, rec101); }, 0, ""},
        {"sos flag index 4", [&](auto &, CProtocol &p) { return p.SetSOSFlag(4, rec101); }, 0, ""},
        {"sos flag no record", [](auto &, CProtocol &p) { return p.SetSOSFlag(1, nullptr); }, 0, ""},
        {"call reminder", [](auto &, CProtocol &p) { return p.SetCallReminder(3, 5); }, 1, "#B72,3,1\r\n"},
        {"sos interval", [](auto &, CProtocol &p) { return p.SetSOSInterval(30); }, 1, "#B73,30\r\n"},
        {"auto pick", [](auto &, CProtocol &p) { return p.SetAutoPick(-2); }, 1, "#B74,1\r\n"},
        {"fav caller as typed", [](auto &, CProtocol &p) { return p.SetFavCaller("+86 138"); }, 1, "#B75,+86 138\r\n"},
        {"fav caller absent", [](auto &, CProtocol &p) { return p.SetFavCaller(nullptr); }, 0, ""},
        {"volume", [](auto &, CProtocol &p) { return p.SetVol(80, 60, 7); }, 1, "#B32,80,60,1\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        std::string echo;
        if (!c.line.empty()) {
            // The echo ends in CR alone. "#B74,1" with CR LF loses its last two bytes and comes
            // back with one CR, 7 bytes in all.
            echo = c.line.substr(0, c.line.size() - 2) + "\r";
            answer(c.line.substr(0, c.line.size() - 2), echo);
        }
        EXPECT_EQ(c.call(*this, proto), c.result);
        EXPECT_EQ(wire(), c.line);
        EXPECT_EQ(trace.lines.size(), c.line.empty() ? 0 : 1);
        if (!c.line.empty()) {
            // Only the part from '[' on is compared, since the name in front differs by method and
            // SetTraceTexts checks it. The number counts the CR too: the echo of SetAutoPick(-2)
            // gives "[7]:#B74,1" and the CR.
            EXPECT_EQ(traced().substr(traced().find('[')), "[" + std::to_string(echo.size()) + "]:" + echo);
        }
    }
}

// The entry names follow no common pattern: SetSOS and SetSOSFlag add "Echo", the other five use
// the bare method name. No answer is scripted, so each entry ends in [0]: with nothing after it.
TEST_F(PhoneCatalogue, SetTraceTexts)
{
    const int rec[] = {1, 1, 1};
    struct {
        Call call;
        const char *text;
    } cases[] = {
        {[](auto &, CProtocol &p) { return p.SetSOS("1", "2", "3"); }, "SetSOSEcho[0]:"},
        {[&](auto &, CProtocol &p) { return p.SetSOSFlag(1, rec); }, "SetSOSFlagEcho[0]:"},
        {[](auto &, CProtocol &p) { return p.SetCallReminder(0, 0); }, "SetCallReminder[0]:"},
        {[](auto &, CProtocol &p) { return p.SetSOSInterval(0); }, "SetSOSInterval[0]:"},
        {[](auto &, CProtocol &p) { return p.SetAutoPick(0); }, "SetAutoPick[0]:"},
        {[](auto &, CProtocol &p) { return p.SetFavCaller("1"); }, "SetFavCaller[0]:"},
        {[](auto &, CProtocol &p) { return p.SetVol(1, 1, 0); }, "SetVol[0]:"},
    };
    proto.SetReadTimeout(50);  // a silent tracker: the Set still reports 1
    for (const auto &c : cases) {
        reset();
        EXPECT_EQ(c.call(*this, proto), 1);
        EXPECT_EQ(traced(), c.text);
    }
}

// One read with its scripted answer. The result alone does not tell whether a value arrived, as
// ReadSOS returns 1 even for a silent tracker; dests shows what was stored, and trace shows what
// became of the answer.
struct ReadCase {
    const char *what;
    std::string request;  // without CR LF; empty: nothing may be sent
    std::string answer;   // empty: the tracker stays silent
    Call call;
    int result;
    // Numbers come first, separated by spaces, then each of the four texts after a '|'. "3
    // 1|old|old|old|old" means two numbers stored and no text touched; a leading '|' means that no
    // number was stored.
    std::string dests;  // dump() after the call
    std::string trace;  // "" none; "*" the family's trace with the answer
};

const Call readSOS = [](auto &f, CProtocol &p) { return p.ReadSOS(f.t[0], f.t[1], f.t[2]); };
const Call readFlag1 = [](auto &f, CProtocol &p) { return p.ReadSOSFlag(1, f.v); };
const Call getReminder = [](auto &f, CProtocol &p) { return p.GetCallReminder(&f.v[0], &f.v[1]); };
const Call getInterval = [](auto &f, CProtocol &p) { return p.GetSOSInterval(f.v); };
const Call readPick = [](auto &f, CProtocol &p) { return p.ReadAutoPick(f.v); };
const Call readFav = [](auto &f, CProtocol &p) { return p.ReadFavCaller(f.t[0]); };
const Call getVol = [](auto &f, CProtocol &p) { return p.GetVol(&f.v[0], &f.v[1], &f.v[2]); };

TEST_F(PhoneCatalogue, ReadsParseReduceAndTrace)
{
    // A line that cannot be used is traced under its own heading before the family's entry:
    // Unparsed for the right code in a wrong form, Unsolicited for another code, Incomplete for a
    // missing line end. "#B31,1,1,,1" and CR is 12 bytes, so it gives Unparsed[12] and then
    // ReadSOSFlagEcho[0]. A B11 answer short of a comma is different: ReadSOS returns 0 and adds
    // no entry of its own.
    const ReadCase cases[] = {
        // B11: by position; the third only as far as its digits go.
        {"three numbers", "#C04,B11", "#B11,+8613,1234,110\r", readSOS, 1, "|+8613|1234|110|old",
         "ReadSOSEcho[20]:#B11,+8613,1234,110\r"},
        {"third stops at non-digit", "#C04,B11", "#B11,1,2,+110x9\r", readSOS, 1, "|1|2|+110|old", "*"},
        {"first over 31 characters is no answer", "#C04,B11", "#B11,12345678901234567890123456789012,2,3\r", readSOS, 1,
         "|old|old|old|old", "Unparsed[42]:#B11,12345678901234567890123456789012,2,3\r\nReadSOSEcho[0]:"},
        {"an international number of 20 characters", "#C04,B11", "#B11,12345678901234567890,2,3\r", readSOS, 1,
         "|12345678901234567890|2|3|old", "ReadSOSEcho[30]:#B11,12345678901234567890,2,3\r"},
        {"empty numbers", "#C04,B11", "#B11,,,\r", readSOS, 1, "||||old", "*"},
        {"second comma missing", "#C04,B11", "#B11,1\r", readSOS, 0, "|old|old|old|old", "Unparsed[7]:#B11,1\r"},
        {"third comma missing", "#C04,B11", "#B11,1,2\r", readSOS, 0, "|old|old|old|old", "Unparsed[9]:#B11,1,2\r"},
        {"an error line is no answer", "#C04,B11", "#ERROR\r", readSOS, 1, "|old|old|old|old",
         "Unsolicited[7]:#ERROR\r\nReadSOSEcho[0]:"},
        {"no comma at all", "#C04,B11", "#B11\r", readSOS, 0, "|old|old|old|old", "Unparsed[5]:#B11\r"},
        {"silent", "#C04,B11", "", readSOS, 1, "|old|old|old|old", "ReadSOSEcho[0]:"},
        // B31: the repeated index is not used; flags reduced to 0/1.
        {"flags reduced", "#C04,B31,1", "#B31,1,5,0,1\r", readFlag1, 1, "1 0 1|old|old|old|old",
         "ReadSOSFlagEcho[13]:#B31,1,5,0,1\r"},
        {"flags empty field", "#C04,B31,1", "#B31,1,1,,1\r", readFlag1, 1, "|old|old|old|old",
         "Unparsed[12]:#B31,1,1,,1\r\nReadSOSFlagEcho[0]:"},
        {"flags other family", "#C04,B31,1", "#B32,1,1,1,1\r", readFlag1, 1, "|old|old|old|old",
         "Unsolicited[13]:#B32,1,1,1,1\r\nReadSOSFlagEcho[0]:"},
        // B72: type as sent, all_in reduced.
        {"reminder", "#C04,B72", "#B72,3,9\r", getReminder, 1, "3 1|old|old|old|old", "GetCallReminder[9]:#B72,3,9\r"},
        {"reminder without all_in", "#C04,B72", "#B72,2\r", getReminder, 1, "|old|old|old|old",
         "Unparsed[7]:#B72,2\r\nGetCallReminder[0]:"},
        // B73: traces only when nothing came, and then fails.
        {"interval", "#C04,B73", "#B73,30\r", getInterval, 1, "30|old|old|old|old", ""},
        {"interval other family", "#C04,B73", "#B74,1\r", getInterval, 0, "|old|old|old|old",
         "Unsolicited[7]:#B74,1\r\nGetSOSInterval[0]:"},
        {"interval silent", "#C04,B73", "", getInterval, 0, "|old|old|old|old", "GetSOSInterval[0]:"},
        // B74 reduced.
        {"auto pick", "#C04,B74", "#B74,9\r", readPick, 1, "1|old|old|old|old", "ReadAutoPick[7]:#B74,9\r"},
        {"auto pick off", "#C04,B74", "#B74,0\r", readPick, 1, "0|old|old|old|old", "*"},
        // B75 up to the first white space.
        {"fav caller", "#C04,B75", "#B75,+86 138\r", readFav, 1, "|+86|old|old|old",
         "ReadFavCaller[13]:#B75,+86 138\r"},
        {"fav caller empty", "#C04,B75", "#B75,\r", readFav, 1, "|old|old|old|old", "*"},
        // B32: fix reduced.
        {"volume", "#C04,B32", "#B32,80,60,7\r", getVol, 1, "80 60 1|old|old|old|old", "GetVol[13]:#B32,80,60,7\r"},
        {"volume cut short", "#C04,B32", "#B32,80,6", getVol, 1, "|old|old|old|old",
         "Incomplete[9]:#B32,80,6\nGetVol[0]:"},
        {"volume huge digits", "#C04,B32", "#B32,99999999999999,-99999999999999,1\r", getVol, 1,
         "2147483647 -2147483648 1|old|old|old|old", "*"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        answer(c.request, c.answer);
        EXPECT_EQ(c.call(*this, proto), c.result);
        // Exactly one request goes out in every row, also after silence or a bad line: the reads
        // do not ask again.
        EXPECT_EQ(wire(), c.request + "\r\n");
        // Numbers beyond the range of int are clamped, not wrapped: 99999999999999 is stored as
        // 2147483647 and -99999999999999 as -2147483648.
        EXPECT_EQ(dump(), c.dests);
        if (c.trace == "*") {
            // Must stop the test here: with no entry there is no ']' and the substr below would
            // throw.
            ASSERT_EQ(trace.lines.size(), 1);
            EXPECT_EQ(traced().substr(traced().find(']')), "]:" + c.answer);
        } else {
            // Where two entries are expected, an LF stands between them. The CR in front of it
            // belongs to the traced answer, so a cut-short answer shows the LF alone.
            EXPECT_EQ(traced(), c.trace);
        }
    }
}

TEST_F(PhoneCatalogue, ReadsRefuseMissingDestinationsAndBadIndexes)
{
    int x = 0;
    char s[8] = {};
    // TextDest(s, 0) has an address but no room even for a terminator, and is refused like a null.
    // In ReadSOS one unusable destination is enough to refuse all three.
    const Call refused[] = {
        [&](auto &, CProtocol &p) { return p.ReadSOS(s, nullptr, s); },
        [&](auto &, CProtocol &p) { return p.ReadSOS(TextDest(s, 0), s, s); },
        [&](auto &, CProtocol &p) { return p.ReadSOSFlag(0, &x); },
        [&](auto &, CProtocol &p) { return p.ReadSOSFlag(4, &x); },
        [&](auto &, CProtocol &p) { return p.ReadSOSFlag(2, nullptr); },
        [&](auto &, CProtocol &p) { return p.GetCallReminder(nullptr, &x); },
        [&](auto &, CProtocol &p) { return p.GetSOSInterval(nullptr); },
        [&](auto &, CProtocol &p) { return p.ReadAutoPick(nullptr); },
        [&](auto &, CProtocol &p) { return p.ReadFavCaller(nullptr); },
        [&](auto &, CProtocol &p) { return p.GetVol(&x, nullptr, &x); },
        [&](auto &, CProtocol &p) { return p.GetVol(nullptr, &x, &x); },
    };
    for (const auto &call : refused) {
        EXPECT_EQ(call(*this, proto), 0);
        EXPECT_TRUE(trace.lines.isEmpty());
    }
    EXPECT_EQ(wire(), "");
    // Optional destinations may be left out.
    answer("#C04,B72", "#B72,1,1\r");
    answer("#C04,B32", "#B32,1,2,1\r");
    // The second destination of GetCallReminder and the third of GetVol may be null. Their other
    // destinations are required, as the refused calls above show.
    EXPECT_EQ(proto.GetCallReminder(&x, nullptr), 1);
    EXPECT_EQ(proto.GetVol(&x, &x, nullptr), 1);
}

// ReadAutoPick, ReadFavCaller and GetVol must wait before they send, GetSOSInterval must not. With
// an answer ready for each, the time a call takes is its pause and not a read timeout.
TEST_F(PhoneCatalogue, SecondaryReadsPauseBeforeTheRequest)
{
    answer("#C04,B74", "#B74,1\r");
    answer("#C04,B75", "#B75,1\r");
    answer("#C04,B32", "#B32,1,1,1\r");
    answer("#C04,B73", "#B73,1\r");
    int a = 0, b = 0;
    NamedTestLine line;
    ASSERT_TRUE(openOnClockedLine(line));
    char s[8];
    const struct {
        Call call;
        bool pauses;
    } cases[] = {
        {[&](auto &, CProtocol &p) { return p.ReadAutoPick(&a); }, true},
        {[&](auto &, CProtocol &p) { return p.ReadFavCaller(s); }, true},
        {[&](auto &, CProtocol &p) { return p.GetVol(&a, &b, nullptr); }, true},
        {[&](auto &, CProtocol &p) { return p.GetSOSInterval(&a); }, false},
    };
    for (const auto &c : cases) {
        const qint64 before = line.ClockMs();
        c.call(*this, proto);
        expectPause(line.ClockMs() - before, c.pauses);
    }
}

// A number too long for its destination is dropped whole. With room for five characters and the
// terminator, "1234567890" must leave an empty text, not "12345".
TEST_F(PhoneCatalogue, TextsLongerThanTheirRoomGiveNothing)
{
    struct Guarded {
        char text[6];
        // Lies directly behind the text, so a write past its end changes these bytes. It has no
        // terminator and must be compared by length.
        char guard[4];
    };
    // clang-format off
    const struct { std::string request, answer; std::function<int(CProtocol &, Guarded *)> call; const char *expect[3]; } cases[] = {
        {"#C04,B11", "#B11,1234567890,1234567890,1234567890\r",
         [](CProtocol &p, Guarded *g) { return p.ReadSOS(g[0].text, g[1].text, g[2].text); },
         {"", "", ""}},
        {"#C04,B75", "#B75,13800138000\r", [](CProtocol &p, Guarded *g) { return p.ReadFavCaller(g[0].text); },
         {"", "", ""}},
    };
    // clang-format on
    for (const auto &c : cases) {
        Guarded g[3];
        memset(g, 0, sizeof g);
        for (auto &x : g)
            memcpy(x.guard, "GGGG", 4);
        answer(c.request, c.answer);
        // The result is 1 although no number was stored, so a caller has to look at the text
        // itself.
        EXPECT_EQ(c.call(proto, g), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(g[i].text, c.expect[i]);
            EXPECT_EQ(std::string(g[i].guard, 4), "GGGG");
        }
    }
}

// Every bad answer is given to all seven requests, so the reads meet broken lines of their own
// family as well as lines of others. Results are not checked, only that nothing is written past
// its place and that flags stay 0 or 1.
TEST_F(PhoneCatalogue, BadAnswersNeverOverrun)
{
    // The length 12 in the last row keeps the NUL inside the string; without it the answer would
    // end after "#B11,1".
    const std::string answers[] = {
        "#B14,8\r",
        "#B11,,,\r",
        "#B11" + std::string(120, ',') + "\r",
        "#B32,\r",
        "#B31,1,",
        "#B11," + std::string(200, '9') + "," + std::string(200, '+') + "\r",
        std::string("#B75,\xff\xfe\x80,\x90\x01\r"),
        std::string("#B11,1\0,2,3\r", 12),
    };
    proto.SetReadTimeout(100);  // the cut-short answers wait for their line end
    for (const auto &bad : answers) {
        for (const char *req : {"#C04,B11", "#C04,B31,2", "#C04,B72", "#C04,B73", "#C04,B74", "#C04,B75", "#C04,B32"})
            answer(req, bad);
        // Three characters and a terminator each. The guard follows the last text, so an overrun
        // of t[2] reaches it, and t[2] is handed out twice, to ReadSOS and to ReadFavCaller.
        struct {
            char t[3][4];
            char guard[8];
        } small;
        memset(&small, 0, sizeof small);
        memcpy(small.guard, "GUARDGU", 8);
        int rec[3] = {}, a = 0, all_in = 0, b = 0, c = 0;
        proto.ReadSOS(small.t[0], small.t[1], small.t[2]);
        proto.ReadSOSFlag(2, rec);
        proto.GetCallReminder(&a, &all_in);
        proto.GetSOSInterval(&a);
        proto.ReadAutoPick(&a);
        proto.ReadFavCaller(small.t[2]);
        // a and b take numbers as the tracker sent them and have no range to check; c, like all_in
        // and rec, is reduced to 0 or 1.
        proto.GetVol(&a, &b, &c);
        EXPECT_STREQ(small.guard, "GUARDGU");
        for (auto &s : small.t)
            EXPECT_LT(strnlen(s, 4), 4u);
        for (int r : rec)
            EXPECT_TRUE(r == 0 || r == 1);
        EXPECT_TRUE(all_in == 0 || all_in == 1);
        EXPECT_TRUE(c == 0 || c == 1);
    }
}

TEST(PhoneFormat, ExportLines)
{
    static CProtocol proto;  // formatting does no input or output
    const int rec[] = {1, 5, 0};
    // FormatSOS keeps one leading '+' and the digits after it: "+86 138-0000" becomes "+86", where
    // SetSOS sends such text as typed. It turns null into an empty field and cuts 40 digits to 32.
    // FormatSOSFlag passes 5 through unchanged, where SetSOSFlag would send 0. FormatFavCaller
    // gives nothing for null or for 95 digits, a line of 100 characters before CR LF, and does not
    // cut.
    const FormatCase cases[] = {
        {"sos keeps leading digits",
         [](char *b, int n) { return proto.FormatSOS(b, n, "+86 138-0000", nullptr, "110"); }, "#B11,+86,,110\r\n"},
        {"sos plus only first", [](char *b, int n) { return proto.FormatSOS(b, n, "12+3", "+", "abc"); },
         "#B11,12,+,\r\n"},
        {"sos 32 digits at most",
         [](char *b, int n) { return proto.FormatSOS(b, n, std::string(40, '7').c_str(), "", ""); },
         "#B11," + std::string(32, '7') + ",,\r\n"},
        {"sos flag as given", [&](char *b, int n) { return proto.FormatSOSFlag(b, n, 2, rec); }, "#B31,2,1,5,0\r\n"},
        {"sos flag no record", [](char *b, int n) { return proto.FormatSOSFlag(b, n, 2, nullptr); }, ""},
        {"reminder", [](char *b, int n) { return proto.FormatCallReminder(b, n, 2, 3); }, "#B72,2,1\r\n"},
        {"interval", [](char *b, int n) { return proto.FormatSOSInterval(b, n, 45); }, "#B73,45\r\n"},
        {"auto pick", [](char *b, int n) { return proto.FormatAutoPick(b, n, 4); }, "#B74,1\r\n"},
        {"fav caller", [](char *b, int n) { return proto.FormatFavCaller(b, n, "+8613"); }, "#B75,+8613\r\n"},
        {"fav caller absent", [](char *b, int n) { return proto.FormatFavCaller(b, n, nullptr); }, ""},
        {"fav caller too long",
         [](char *b, int n) { return proto.FormatFavCaller(b, n, std::string(95, '1').c_str()); }, ""},
        {"volume", [](char *b, int n) { return proto.FormatVol(b, n, 80, 60, 7); }, "#B32,80,60,1\r\n"},
    };
    expectFormats(cases);
    EXPECT_EQ(proto.FormatSOS(nullptr, 64, "1", "2", "3"), 0);
    char one[64];
    EXPECT_EQ(proto.FormatSOS(one, 0, "1", "2", "3"), 0);
    EXPECT_EQ(proto.FormatVol(nullptr, 64, 1, 2, 3), 0);
}

// Set through the simulator, read back the value set.
TEST(PhoneRoundTrip, SimulatorKeepsWhatWasSet)
{
    TrackerSim sim;
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    CProtocol p;
    ASSERT_EQ(p.OpenPort(port.c_str(), 9600), 1);
    p.SetReadTimeout(1000);

    ASSERT_EQ(p.SetSOS("+8613800", "1234", "110"), 1);
    char s1[32] = {}, s2[32] = {}, s3[32] = {};
    EXPECT_EQ(p.ReadSOS(s1, s2, s3), 1);
    EXPECT_STREQ(s1, "+8613800");
    EXPECT_STREQ(s2, "1234");
    EXPECT_STREQ(s3, "110");

    for (int index = 1; index <= 3; ++index) {
        // Each index gets a different record, 1 0 1, then 0 1 1, then 0 0 1, so an answer for
        // another index would not match.
        const int rec[] = {index == 1, index == 2, 1};
        ASSERT_EQ(p.SetSOSFlag(index, rec), 1);
        int back[3] = {-1, -1, -1};
        EXPECT_EQ(p.ReadSOSFlag(index, back), 1);
        EXPECT_EQ(std::vector<int>(back, back + 3), std::vector<int>(rec, rec + 3)) << index;
    }

    ASSERT_EQ(p.SetCallReminder(3, 1), 1);
    // Both start at a value that was not set, so a read that returns 1 without storing anything
    // still fails the checks.
    int type = -1, all_in = -1;
    EXPECT_EQ(p.GetCallReminder(&type, &all_in), 1);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(all_in, 1);

    ASSERT_EQ(p.SetSOSInterval(45), 1);
    int interval = -1;
    EXPECT_EQ(p.GetSOSInterval(&interval), 1);
    EXPECT_EQ(interval, 45);

    ASSERT_EQ(p.SetAutoPick(1), 1);
    int pick = -1;
    EXPECT_EQ(p.ReadAutoPick(&pick), 1);
    EXPECT_EQ(pick, 1);

    ASSERT_EQ(p.SetFavCaller("+8613912"), 1);
    char fav[32] = {};
    EXPECT_EQ(p.ReadFavCaller(fav), 1);
    EXPECT_STREQ(fav, "+8613912");

    ASSERT_EQ(p.SetVol(70, 40, 1), 1);
    int spk = -1, mic = -1, fix = -1;
    EXPECT_EQ(p.GetVol(&spk, &mic, &fix), 1);
    EXPECT_EQ(spk, 70);
    EXPECT_EQ(mic, 40);
    EXPECT_EQ(fix, 1);
}

}  // namespace
