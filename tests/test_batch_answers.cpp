// Answers with the right code but the wrong content: another index, a
// garbled or bare line, a value that does not fit, a zero byte, two answers
// at once. None may give a value; each counts as no answer, as silence does.
// Exchange level on a scripted peer, export level on the simulated tracker.
#include "batch.h"
#include "cataloguefixture.h"
#include "exportpreset.h"
#include "simpages.h"
#include "headlessfeedback.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace std::string_literals;

// The reads in the table below are free lambdas, not members, so they can use only what is public
// here. port() opens the protocol to them, while the destinations v and t are taken straight from
// the fixture.
class AnswerContent : public CatalogueFixture
{
public:  // the case table's reads reach the protocol
    CProtocol &port() { return proto; }
};

using Read = std::function<void(AnswerContent &)>;
// Each constant fixes one protocol call with its index and destinations. The index has to match
// the request text in the table: actions reads entry 2, so its rows script "#C04,B23,2". With
// another number the scripted answer would belong to a request that is never made.
const Read zone = [](AnswerContent &f) { f.port().ReadZone(&f.v[0]); };
const Read server = [](AnswerContent &f) { f.port().ReadSVR(1, f.t[0], &f.v[0]); };
const Read transport = [](AnswerContent &f) { f.port().ReadNetMode(&f.v[0]); };
const Read timing = [](AnswerContent &f) { f.port().ReadGTI(&f.v[0], &f.v[1]); };
const Read actions = [](AnswerContent &f) { f.port().ReadSAL(2, f.v); };
const Read fence = [](AnswerContent &f) { f.port().GetGoc(2, &f.v[0], &f.v[1], &f.v[2], f.t[0]); };
const Read header = [](AnswerContent &f) { f.port().ReadSMSTip(2, f.t[0]); };
// TextDest narrows the same text to 8 bytes, seven characters and the terminator. The 17
// characters of "Longer than seven" then fail on the destination's size, although the line itself
// is well formed.
const Read shortHeader = [](AnswerContent &f) { f.port().ReadSMSTip(2, TextDest(f.t[0], 8)); };
const Read sosFlags = [](AnswerContent &f) { f.port().ReadSOSFlag(1, f.v); };
const Read accessPoint = [](AnswerContent &f) { f.port().ReadAPN(f.t[0], f.t[1], f.t[2]); };
const Read sosNumbers = [](AnswerContent &f) { f.port().ReadSOS(f.t[0], f.t[1], f.t[2]); };

// In a dump() the numbers that were read stand before the first bar and the four texts follow.
// Nothing before the bar and four times "old" means that no destination was written, not even
// partly.
constexpr char kUntouched[] = "|old|old|old|old";

TEST_F(AnswerContent, OnlyAnAnswerOfItsFormGivesValues)
{
    // A refused answer must show in two columns at once: after stays kUntouched and unanswered is
    // 1. The one row that keeps kUntouched with 0 is "#B00,0", which is a valid answer that brings
    // no values.
    const struct {
        const char *name;
        const char *request;
        // A std::string, because one row carries a zero byte in its middle. With the s suffix the
        // literal keeps its full length, where a plain C string would end at "#B01,inter".
        std::string bytes;
        const Read &read;
        std::string after;  // dump() of the destinations
        int unanswered;     // added to the totals
        // Matched as a part of the trace, so a row may stop at the bracket. The number in brackets
        // counts the bytes of the line with its carriage return: "#B14\r" is 5.
        const char *trace;  // a trace line that must be there
        // Last and with a default, so that only the two ambiguous rows, which are asked a second
        // time, need to give it.
        int sent = 1;       // times the request went out
    } cases[] = {
        // Another index is a line of the tracker's own: skipped, the wait goes on.
        {"late answer for another alarm", "#C04,B23,2", "#B23,31,0000,000,000\r", actions, kUntouched, 1,
         "Unsolicited[21]:#B23,31,0000,000,000\r"},
        {"another alarm, then its own", "#C04,B23,2", "#B23,31,0000,000,000\r#B23,2,1100,100,100\r", actions,
         "1 1 0 0 1 0 0 1 0 0|old|old|old|old", 0, "Unsolicited[21]:"},
        {"another fence", "#C04,B19,2", "#B19,1,3,200,22.5,114.0\r", fence, kUntouched, 1, "Unsolicited[24]:"},
        {"another SMS header", "#C04,B26,2", "#B26,17,Low Battery!\r", header, kUntouched, 1, "Unsolicited[21]:"},
        {"another SOS number's flags", "#C04,B31,1", "#B31,2,1,1,1\r", sosFlags, kUntouched, 1, "Unsolicited[13]:"},
        {"another server", "#C04,B00,1", "#B00,2,other.host,80\r", server, kUntouched, 1, "Unsolicited[21]:"},
        {"no server is an answer for either", "#C04,B00,1", "#B00,0\r", server, kUntouched, 0, "ReadSVREcho[7]:"},
        // Garbled: the family's fields are not there in their form.
        {"zone without a field", "#C04,B14", "#B14\r", zone, kUntouched, 1, "Unparsed[5]:#B14\r"},
        {"zone with an empty field", "#C04,B14", "#B14,\r", zone, kUntouched, 1, "Unparsed[6]:#B14,\r"},
        {"zone that is no number", "#C04,B14", "#B14,x7\r", zone, kUntouched, 1, "Unparsed[8]:#B14,x7\r"},
        {"server without a number", "#C04,B00,1", "#B00\r", server, kUntouched, 1, "Unparsed[5]:#B00\r"},
        {"server without its port", "#C04,B00,1", "#B00,1,host\r", server, kUntouched, 1, "Unparsed[12]:"},
        {"transport without a word", "#C04,B02", "#B02\r", transport, kUntouched, 1, "Unparsed[5]:#B02\r"},
        {"timing with one interval", "#C04,B03", "#B03,60\r", timing, kUntouched, 1, "Unparsed[8]:#B03,60\r"},
        {"fence without its centre", "#C04,B19,2", "#B19,2,3,200\r", fence, kUntouched, 1, "Unparsed[13]:"},
        // Values that would not reach their destination whole.
        {"header longer than its destination", "#C04,B26,2", "#B26,2,Longer than seven\r", shortHeader, kUntouched, 1,
         "Unparsed[25]:"},
        {"first SOS number over 31 characters", "#C04,B11", "#B11,12345678901234567890123456789012,2,3\r", sosNumbers,
         kUntouched, 1, "Unparsed["},
        {"an international SOS number of 17 digits", "#C04,B11", "#B11,+4917612345678901,+4917612345678902,3\r",
         sosNumbers, "|+4917612345678901|+4917612345678902|3|old", 0, "ReadSOSEcho["},
        {"an SOS number of 31 characters", "#C04,B11", "#B11,1234567890123456789012345678901,,3\r", sosNumbers,
         "|1234567890123456789012345678901||3|old", 0, "ReadSOSEcho["},
        {"a zero byte inside a value stays in it", "#C04,B01", "#B01,inter\0net,user,pw\r"s, accessPoint,
         "|inter\x1anet|user|pw|old", 0, "ReadAPN["},
        // Two answers at once: asked once more, still two: no answer.
        {"two answers for one request", "#C04,B14", "#B14,3\r#B14,5\r", zone, kUntouched, 1, "Ambiguous[7]:#B14,3\r",
         2},
        {"the same answer twice is one answer", "#C04,B14", "#B14,5\r#B14,5\r", zone, "5|old|old|old|old", 0,
         "ReadZoneEcho["},
        {"the same answer twice among other lines", "#C04,B23,2", "#B23,2,1100,100,100\r#B23,2,1100,100,100\r", actions,
         "1 1 0 0 1 0 0 1 0 0|old|old|old|old", 0, "ReadSALEcho[20]:"},
        {"two answers that differ by a byte", "#C04,B14", "#B14,5\r#B14,6\r", zone, kUntouched, 1,
         "Ambiguous[7]:#B14,5\r", 2},
        {"a second line for another index is no second answer", "#C04,B23,2",
         "#B23,2,1100,100,100\r#B23,3,0000,000,000\r", actions, "1 1 0 0 1 0 0 1 0 0|old|old|old|old", 0,
         "ReadSALEcho[20]:"},
        // Forms that read as before.
        {"blanks around a number", "#C04,B14", "#B14, 5 \r", zone, "5|old|old|old|old", 0, "ReadZoneEcho[9]:"},
        {"blanks in the timing answer", "#C04,B03", "#B03, 60,600 \r", timing, "60 600|old|old|old|old", 0,
         "ReadGTIEcho["},
        {"empty user and password", "#C04,B01", "#B01,internet,,\r", accessPoint, "|internet|old|old|old", 0,
         "ReadAPN["},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture object, so the destinations, trace and wire text of the row
        // before must not count for this one.
        reset();
        {
            // The script is guarded by a mutex and emptied under it, so no answer of an earlier
            // row remains. The inner braces end the lock before answer() is called.
            std::lock_guard lock(scriptMutex);
            script.clear();
        }
        answer(c.request, c.bytes);
        // The totals run on across the rows, so each row is judged by the difference to this copy.
        const auto before = proto.GetStats();
        c.read(*this);
        EXPECT_EQ(dump(), c.after);
        EXPECT_EQ(proto.GetStats().unanswered - before.unanswered, c.unanswered);
        // A request that is repeated after two differing answers still adds one exchange, not two.
        EXPECT_EQ(proto.GetStats().exchanges - before.exchanges, 1) << "one request in the totals";
        EXPECT_NE(traced().find(c.trace), std::string::npos) << traced();
        std::string asked;
        // The wire is compared whole, so an extra retry fails the row as surely as a missing one.
        // With sent at 2 the text is "#C04,B14\r\n" twice.
        for (int i = 0; i < c.sent; ++i)
            asked += std::string(c.request) + "\r\n";
        EXPECT_EQ(wire(), asked);
    }
}

// The answer repeats the request's code and carries no field. It has to count as unanswered and
// must not blank the four identity texts.
TEST_F(AnswerContent, BareIdentityEchoIsNoIdentity)
{
    answer("#C02", "#C02\r");
    const auto before = proto.GetStats();
    // The return value does not tell success from failure: it is 1 here with nothing read, and
    // also 1 for the answered ReadZone in the next test. The destinations and the totals make the
    // difference.
    EXPECT_EQ(proto.ReadSysInfo(t[0], t[1], t[2], t[3]), 1);
    EXPECT_EQ(dump(), kUntouched);
    EXPECT_EQ(proto.GetStats().unanswered, before.unanswered + 1);
    EXPECT_NE(traced().find("Unparsed[5]:#C02\r"), std::string::npos) << traced();
}

TEST_F(AnswerContent, AnswerLongerThanTheLineHoldsIsNone)
{
    // 7 + 95 + 1 bytes: more than an answer line holds, whatever the
    // destination could take.
    answer("#C04,B26,2", "#B26,2," + std::string(95, 'h') + "\r");
    // Scripted for the second read of this test, which checks that the end of the overlong line is
    // not taken for the next answer.
    answer("#C04,B14", "#B14,3\r");
    // 200 bytes would hold the 95 characters easily, so the refusal can only come from the length
    // of the line.
    char big[200];
    strcpy(big, "old");
    const auto before = proto.GetStats();
    EXPECT_EQ(proto.ReadSMSTip(2, big), 1);
    EXPECT_STREQ(big, "old");
    EXPECT_EQ(proto.GetStats().unanswered, before.unanswered + 1);
    EXPECT_EQ(proto.ReadZone(&v[0]), 1) << "and the next exchange is in step";
    EXPECT_EQ(v[0], 3);
}

// ---- the export: a garbled answer counts as silence ----------------------------

struct Tracker : SimPages {
    Tracker() : SimPages(true) {}
};

TEST(AnswerContentExport, GarbledAnswersLeaveThePageUnansweredAndZeroBytesAreNamed)
{
    // The payload is what the simulator keeps for the code and index, and so what it answers with.
    // In the B23 row entry 17 therefore answers as entry 31. Each row sets either page or named,
    // and that choice picks the branch of checks below.
    const struct {
        const char *code, *index;
        std::string payload;
        const char *page;   // the page left unanswered, or nullptr
        const char *named;  // the value the export names, or nullptr
    } cases[] = {
        {"B03", "", "60", "GPRS", nullptr},
        {"B02", "", "", "GPRS", nullptr},
        {"B14", "", "x7", "Main Parameter", nullptr},
        {"B23", "17", "31,0000,000,000", "Alarm Action", nullptr},
        {"B01", "", "inter\0net,user,pw"s, nullptr, "APN holds a control character"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // A new tracker for each row, so that a bad value and the recorded messages do not reach
        // the next one.
        Tracker t;
        ASSERT_TRUE(t.ok);
        t.sim.SetValue(c.code, c.index, c.payload);
        // Declines the question about unanswered pages. The run then ends before the writing step,
        // and the file name given below is never needed.
        t.fb.questionAnswer = false;
        ExportResult r;
        const ExportOutcome o =
            RunExport(t.proto, t.fb, t.pages.Pages(), QStringLiteral("/nonexistent/never.txt"), {}, &r);
        if (c.page) {
            EXPECT_TRUE(r.unansweredPages.contains(QString::fromLatin1(c.page)))
                << r.unansweredPages.join(", ").toStdString();
            EXPECT_EQ(o, ExportOutcome::Cancelled) << "asked as for silence, and declined";
        } else {
            // A control character in a value ends the export with the same outcome as lack of
            // room, so the value's name in the message is what tells the user the cause.
            EXPECT_EQ(o, ExportOutcome::Overflow);
            ASSERT_EQ(t.fb.messages.size(), 1);
            EXPECT_EQ(t.fb.messages[0], QString::fromLatin1(kTextOverflow) + ": " + c.named);
        }
    }
}

}  // namespace
