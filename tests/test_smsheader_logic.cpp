// The SMS Header page's logic without widgets: the seven B26 reads and sets
// in their two orders, Enter Fence on 34 and Exit Fence on 33, texts that a
// command line cannot carry, missing answers, and the export (simulator and
// a scripted peer for exact answers).
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "peerfixture.h"
#include "smsheaderlogic.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using H = CSMSHeaderLogic;

// In Save order, one status per kind. Enter Fence comes before Exit Fence, although its number 34
// is the higher one.
const QStringList kSaveTips = {
    "Saving SMS Header for \"SOS\"",         "Saving SMS Header for \"Low Battery\"",
    "Saving SMS Header for \"No Movement\"", "Saving SMS Header for \"Tilt\"",
    "Saving SMS Header for \"Fall Down\"",   "Saving SMS Header for \"Enter Fence\"",
    "Saving SMS Header for \"Exit Fence\"",
};

class HeaderSim : public LogicSimFixture<CSMSHeaderLogic, 100>
{
protected:
    // Gives each kind a text with its own number, such as "h34", so a text sent under the wrong
    // number shows.
    void fill(const QString &prefix)
    {
        for (const H::Kind &k : H::kSaveOrder)
            logic.*k.text = prefix + QString::number(k.code);
    }
};

TEST_F(HeaderSim, ReadAsksInNumberOrderAndFillsEachKind)
{
    // Read must replace these; a field it forgot would still begin with "old".
    fill(QStringLiteral("old"));
    logic.Read();
    EXPECT_EQ(sent(), Lines({"#C04,B26,2", "#C04,B26,17", "#C04,B26,22", "#C04,B26,25", "#C04,B26,31", "#C04,B26,33",
                             "#C04,B26,34"}));
    // Enter Fence must hold the answer for 34 and Exit Fence the one for 33, although 33 is asked
    // first.
    const QStringList got = {logic.sos,       logic.low_battery, logic.no_movement, logic.tilt,
                             logic.fall_down, logic.enter_fence, logic.exit_fence};
    EXPECT_EQ(got, QStringList({"SOS Alarm!", "Low Battery!", "No Movement!", "Tilt Alarm!", "Fall Down!",
                                "Enter Fence!", "Exit Fence!"}));
    EXPECT_TRUE(fb.tips.isEmpty());
}

TEST_F(HeaderSim, SaveGoesTopToBottomWithAStatusPerKind)
{
    QStringList tips;
    Lines onWire;
    // The status names the kind while its line is on the wire.
    fb.onTip = [&](const QString &t) {
        tips << t;
        // Counts the lines the simulator has received at the moment of the status.
        onWire.push_back(std::to_string(sim.Lines().size()));
    };
    fill(QStringLiteral("h"));
    logic.Save();
    EXPECT_EQ(sent(), Lines({"#B26,2,h2", "#B26,17,h17", "#B26,22,h22", "#B26,25,h25", "#B26,31,h31", "#B26,34,h34",
                             "#B26,33,h33"}));
    EXPECT_EQ(tips, kSaveTips + QStringList({"All SMS Headers Saved"}));
    // Each status comes before its own line: "0" when nothing has been sent yet, "7" for the
    // closing message after the last line.
    EXPECT_EQ(onWire, Lines({"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(sim.Value("B26", "34"), "34,h34");
    EXPECT_EQ(sim.Value("B26", "33"), "33,h33");
}

TEST_F(HeaderSim, TextsTravelUnchanged)
{
    struct Row {
        const char *what;
        QString text;
        std::string line;  // the SOS line
    } rows[] = {
        {"empty is not skipped", QString(), "#B26,2,"},
        {"longer than the note's 16 bytes", QStringLiteral("A header of 30 characters long"),
         "#B26,2,A header of 30 characters long"},
        {"commas and spaces", QStringLiteral(" Help, me "), "#B26,2, Help, me "},
        {"longest the line carries", QString(90, u'x'), "#B26,2," + std::string(90, 'x')},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        logic.sos = r.text;
        fb.tips.clear();
        logic.Save();
        const Lines l = sent();
        ASSERT_EQ(l.size(), 7u);
        EXPECT_EQ(l[0], r.line);
        EXPECT_EQ(fb.tips.last(), "All SMS Headers Saved");
    }
}

TEST_F(HeaderSim, UnsendableHeadersAreNamedAndTheOthersStillGo)
{
    // The limit is on the whole line: 97 characters before CR LF. "#B26,2," takes 7 and leaves 90,
    // "#B26,33," takes 8 and leaves 89. CR and LF are refused too, as either would break the line
    // in two.
    struct Case {
        const char *what;
        QString H::*field;
        QString text;
        const char *tip;
    } cases[] = {
        {"one over the line", &H::sos, QString(91, u'x'), "SMS Header for \"SOS\" too long - not sent"},
        {"two-digit number leaves one less", &H::exit_fence, QString(90, u'x'),
         "SMS Header for \"Exit Fence\" too long - not sent"},
        {"line break", &H::tilt, QStringLiteral("a\rb"), "SMS Header for \"Tilt\" holds a line break - not sent"},
        {"line feed", &H::enter_fence, QStringLiteral("a\nb"),
         "SMS Header for \"Enter Fence\" holds a line break - not sent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per case, so just one header is bad each time.
        CSMSHeaderLogic h(proto, fb);
        h.*c.field = c.text;
        fb.tips.clear();
        h.Save();
        EXPECT_EQ(sent().size(), 6u);
        // The status for the unsent kind still appears; only the closing message differs.
        EXPECT_EQ(fb.tips, kSaveTips + QStringList({QString::fromUtf8(c.tip)}));
    }
    // Several are all named, in Save order.
    logic.exit_fence = QString(100, u'x');
    // Set in the opposite order to Save, so the order in the message cannot come from these
    // assignments.
    logic.sos = QString(100, u'y');
    fb.tips.clear();
    logic.Save();
    EXPECT_EQ(sent().size(), 5u);
    EXPECT_EQ(fb.tips.last(), "SMS Header for \"SOS\" too long - not sent; "
                              "SMS Header for \"Exit Fence\" too long - not sent");
}

TEST_F(HeaderSim, SilentTrackerIsReported)
{
    fill(QStringLiteral("old"));
    sim.SetSilent(true);
    logic.Read();
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 7 of 7 requests"}));
    // A missing answer empties the field, so an old text cannot be taken for the tracker's.
    EXPECT_EQ(logic.sos, "");
    EXPECT_EQ(logic.exit_fence, "");
    fb.tips.clear();
    logic.Save();
    EXPECT_EQ(fb.tips, kSaveTips + QStringList({"No answer from the tracker to 7 of 7 commands"}));
}

TEST_F(HeaderSim, ExportReadsThenWritesInSaveOrder)
{
    // Export must read the tracker first, so none of these texts may reach the buffer.
    fill(QStringLiteral("unsaved"));
    char buf[1024];
    memset(buf, 'x', sizeof buf);
    const int n = logic.ExportSettings(buf, sizeof buf);
    const std::string expect = "#B26,2,SOS Alarm!\r\n#B26,17,Low Battery!\r\n#B26,22,No Movement!\r\n"
                               "#B26,25,Tilt Alarm!\r\n#B26,31,Fall Down!\r\n#B26,34,Enter Fence!\r\n"
                               "#B26,33,Exit Fence!\r\n";
    ASSERT_EQ(n, int(expect.size()));
    EXPECT_EQ(std::string(buf, std::size_t(n)), expect);
    // The terminator is not part of the returned length.
    EXPECT_EQ(buf[n], 0);
    EXPECT_EQ(sent().size(), 7u) << "read requests only";
    EXPECT_EQ(logic.enter_fence, "Enter Fence!") << "unsaved edits are replaced";

    // Short of room: a line that does not fit is left out, never cut.
    struct Row {
        // cap includes the terminator. The first line has 19 bytes, so 20 is just enough. With 41
        // there are 21 left after it: the next two lines, of 22 bytes each, are passed over, and
        // the Tilt line of 21 fits, 40 in all. A line left out does not end the export.
        int cap, expect;
    } rows[] = {{1, 0}, {20, 19}, {21, 19}, {19 + 21 + 1, 40}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.cap);
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(logic.ExportSettings(buf, r.cap), r.expect);
        for (int i = r.cap; i < int(sizeof buf); ++i)
            ASSERT_EQ(buf[i], 'x') << i;
    }
    // Takes the requests of the exports above off the record, so the last check sees only the two
    // calls below.
    sent();
    EXPECT_EQ(logic.ExportSettings(nullptr, 10), 0);
    EXPECT_EQ(logic.ExportSettings(buf, 0), 0);
    // Without room for output the tracker is not even asked.
    EXPECT_TRUE(sent().empty());
}

// Exact answers: each kind on its own.
class HeaderPeer : public PeerFixture
{
protected:
    CHeadlessFeedback fb;
    CSMSHeaderLogic logic{proto, fb};
};

TEST_F(HeaderPeer, EachAnswerFillsOnlyItsKind)
{
    const std::string long_header(60, 'L');
    answer("#C04,B26,2", "#B26,2,Help, me\r");
    answer("#C04,B26,17", "#B26,17\r");  // no text field
    // What stands before the '#' is dropped. The text field is there but empty, which counts as an
    // answer, unlike the line for 17.
    answer("#C04,B26,22", "noise#B26,22,\r");
    answer("#C04,B26,25", "#B26,25," + long_header + "\r");
    // 31 unanswered
    answer("#C04,B26,33", "#B26,33,out\r");
    answer("#C04,B26,34", "#B26,34,in\r");
    // Old texts in the two kinds that get no usable answer, to show that they are emptied.
    logic.fall_down = QStringLiteral("old");
    logic.low_battery = QStringLiteral("old");
    logic.Read();
    EXPECT_EQ(logic.sos, "Help, me");
    EXPECT_EQ(logic.low_battery, "");
    EXPECT_EQ(logic.no_movement, "");
    EXPECT_EQ(logic.tilt.toStdString(), long_header) << "kept whole, not cut to 19";
    EXPECT_EQ(logic.fall_down, "");
    EXPECT_EQ(logic.exit_fence, "out");
    EXPECT_EQ(logic.enter_fence, "in");
    EXPECT_EQ(fb.tips, QStringList({"No answer from the tracker to 2 of 7 requests"}))
        << "31, and 17 without its text field";
    // All seven requests go out, so a missing answer does not end the reading.
    EXPECT_EQ(wire(), "#C04,B26,2\r\n#C04,B26,17\r\n#C04,B26,22\r\n#C04,B26,25\r\n#C04,B26,31\r\n"
                      "#C04,B26,33\r\n#C04,B26,34\r\n");
}

}  // namespace
