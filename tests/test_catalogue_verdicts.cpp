// What the file check blocks and what it only shows: a problem is what a
// tracker cannot be sent or the family's read cannot take, or what the
// protocol's own Set refuses; a value a page would not show is a warning.
// Every file the export writes passes the check, whatever the tracker held,
// and replays whole. Families no page shows carry their guess mark.
#include "batch.h"
#include "catalogue.h"
#include "exportpreset.h"
#include "simpages.h"
#include "headlessfeedback.h"
#include "plan.h"
#include "protocol.h"
#include "trackersim.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

std::string str(const QStringList &l) { return l.join(QStringLiteral(" | ")).toStdString(); }

bool anyContains(const QStringList &list, const char *part)
{
    for (const QString &s : list)
        if (s.contains(QString::fromUtf8(part)))
            return true;
    return false;
}

// ---- problem or warning --------------------------------------------------------

struct Verdict {
    QByteArray line;
    const char *problem;  // a part of the expected problem; nullptr: none
    const char *warning;  // a part of the expected warning; nullptr: none
};

// Lines trackers hold and the pages send: never a problem.
TEST(CheckVerdicts, LinesTheToolSendsAreNoProblem)
{
    const Verdict cases[] = {
        {"#B71,-1", nullptr, "-1 not in list 0/1/2/3"},
        {"#B72,4,0", nullptr, "4 not in list 0/1/2/3"},
        {"#B32,120,60,0", nullptr, nullptr},
        {"#B29,50,150", nullptr, "150 outside the page's range 0..100"},
        {"#B73,-1", nullptr, nullptr},
        {"#B19,1,3,20,52.5,13.4", nullptr, "Radius: 20 outside the page's range at least 50"},
        {"#B07,-5", nullptr, nullptr},
        {"#B15,-1,0", nullptr, nullptr},
        {"#B14,+8", nullptr, nullptr},
        {"#B01,internet,user,pa,ss", nullptr, nullptr},
        {"#B11,5550101,5550102,12345678901234567890", nullptr, nullptr},
        {"#B19,1,3,100,52.12345678901234,13.12345678901234", nullptr, nullptr},
        // Forms an export writes from what a tracker held.
        {"#B10,ab,cd", nullptr, nullptr},
        {"#B75,12,34", nullptr, "\"12,34\" is not a phone number"},
        {"#B19,2,2,100,somewhere", nullptr, nullptr},
        {"#B31,1,5,0,1", nullptr, "Tow-way Answer: 5 not in list 0/1"},
        {"#B03,-30,0", nullptr, nullptr},
        {"#B35,1,400,30,30,7,-1,0", nullptr, "Reset: 7 not in list 0/1/2/3"},
        {"#B76,1,,7,1,22:00,23:30,12345,5,15", nullptr, "pre-alm Duration: 5 outside the page's range at least 6"},
        {"#B76,1,ab,19:45,1,22:00,23:30,12345,40,15", nullptr, "is not a time (digits and colons)"},
        {"#B76,1,24:00,19:45,1,22:00,23:30,321,40,15", nullptr, "is not a time 00:00..23:59"},
        {"#B02,SCTP", nullptr, "\"SCTP\" not in list TCP/UDP"},
        {"#B23,30,1011,110,001", nullptr, "30 not in list"},
        {"#B23,31,101,110,001", nullptr, "\"101\" is not 4 digits 0 or 1"},
        {"#B11,555-0101,,", nullptr, "is not a phone number"},
        {"#B11," + QByteArray(32, '1') + ",,", nullptr, "will not verify"},
        {"#B10,1234567", nullptr, "text longer than 6 characters: a read brings back only 6, so it will not verify"},
        {"#B26,2," + QByteArray(20, 'x'), nullptr, nullptr},
        {"#B23", nullptr, nullptr},
        {"#B26", nullptr, nullptr},
        {"#B07,360", nullptr, nullptr},
        {"#B15,2,9", nullptr, nullptr},
        {"#B24,6,text,with,commas", nullptr, nullptr},
        {"#F01,1,10,20,0", nullptr, nullptr},
        // What the protocol's Set refuses, or its read cannot take.
        {"#B14,13", "SMS Timezone: 13 out of range -12..12", nullptr},
        {"#B14,-13", "out of range -12..12", nullptr},
        {"#B07,361", "Cog: 361 out of range at most 360", nullptr},
        {"#B15,3,0", "SLP 1: 3 out of range at most 2", nullptr},
        {"#B31,4,1,0,0", "SOS Number: 4 out of range 1..3", nullptr},
        {"#B24,7,x", "Entry: 7 out of range 1..6", nullptr},
        {"#B00,3,host,80", "Server: 3 out of range 1..2", nullptr},
        {"#B14,eight", "\"eight\" is not a whole number", nullptr},
        {"#B14,99999999999", "is not a whole number", nullptr},
        {"#B73,1.5", "is not a whole number", nullptr},
        {"#B71,x", "is not a whole number", nullptr},
        {"#B14,8,9", "wrong field count 2, B14 takes 1", nullptr},
        {"#B99,1", "unknown code B99", nullptr},
        {"#B26,2," + QByteArray(92, 'x'), "longer than 98 bytes", nullptr},
    };
    for (const Verdict &c : cases) {
        const DecodedLine d = Decode(c.line);
        if (c.problem)
            EXPECT_TRUE(anyContains(d.problems, c.problem)) << c.line.constData() << " -> " << str(d.problems);
        else
            EXPECT_TRUE(d.problems.isEmpty()) << c.line.constData() << " -> " << str(d.problems);
        if (c.warning)
            EXPECT_TRUE(anyContains(d.warnings, c.warning)) << c.line.constData() << " -> " << str(d.warnings);
        else
            EXPECT_TRUE(d.warnings.isEmpty()) << c.line.constData() << " -> " << str(d.warnings);
        // Only a problem asks before a replay.
        QString why;
        EXPECT_EQ(JudgeReplayFile(c.line + "\r\n", QStringLiteral("f"), &why),
                  c.problem ? ReplayVerdict::Ask : ReplayVerdict::Send)
            << c.line.constData();
    }
    // A leading plus reads as the number; a short form is named by its line.
    EXPECT_EQ(ShownValues(Decode("#B14,+8")), QStringLiteral("8"));
    EXPECT_EQ(LineLabel(Decode("#B23")), QStringLiteral("Alarm Action · #B23"));
    EXPECT_TRUE(Decode("#B23").meaning.isEmpty());
    EXPECT_EQ(ShownValues(Decode("#B23")), QStringLiteral("#B23"));
    EXPECT_TRUE(Decode("#B26").meaning.isEmpty());
}

// The check warns exactly where a line will not read back as written, by
// the family's read rules, and nowhere else.
TEST(CheckVerdicts, WarnsExactlyWhereALineWillNotReadBack)
{
    const Verdict cases[] = {
        // The read stops at a blank, an empty field or an empty time.
        {"#B10,ab cd", nullptr, "SMS Password: holds a blank: a read stops at it, so it will not verify"},
        {"#B01,internet,user,pa ss", nullptr, "APN Password: holds a blank"},
        {"#B01,internet,,secret", nullptr, "APN Password: follows an empty APN Username"},
        {"#B01,,user,secret", nullptr, "follows an empty APN:"},
        {"#B76,1,08:00,,1,22:00,23:30,12345,40,15", nullptr, "empty: a read stops at it, so the rest of the line"},
        {"#B00,1,x,5050", nullptr, "IP: one character or none: the tracker takes it as no server"},
        {"#B08,10,2", nullptr, "buz: 2 not in list 0/1"},
        {"#B94,3", nullptr, "LEDCtrl: 3 not in list 0/1"},
        // What the read does bring back whole.
        {"#B01," + QByteArray(50, 'a') + ",user,pw", nullptr, nullptr},
        {"#B26,2," + QByteArray(30, 'x'), nullptr, nullptr},
        {"#B11,+4917612345678901,,", nullptr, nullptr},
        {"#B11,,," + QByteArray(32, '1'), nullptr, nullptr},
        {"#B75," + QByteArray(32, '1'), nullptr, nullptr},
        {"#B01,internet,,", nullptr, nullptr},
        {"#B01,,,", nullptr, nullptr},
        {"#B00,0", nullptr, nullptr},
        // The short forms the reads take.
        {"#B35,1,30,30,30,3,15", nullptr, nullptr},
        {"#B36,1,30,30,1,55", nullptr, nullptr},
        {"#B76,1,08:00,20:00,0,00:00,00:00,12345,30", nullptr, nullptr},
        {"#B23,2,1100", nullptr, nullptr},
        // A read request is no setting, but no unknown code either.
        {"#C04,B14", nullptr, "a read request, sends nothing useful"},
    };
    for (const Verdict &c : cases) {
        const DecodedLine d = Decode(c.line);
        EXPECT_TRUE(d.problems.isEmpty()) << c.line.constData() << " -> " << str(d.problems);
        if (c.warning)
            EXPECT_TRUE(anyContains(d.warnings, c.warning)) << c.line.constData() << " -> " << str(d.warnings);
        else
            EXPECT_TRUE(d.warnings.isEmpty()) << c.line.constData() << " -> " << str(d.warnings);
    }
    // A blank line is skipped by the replay: a warning, not a problem.
    const FileCheck check = CheckSettingFile("#B14,8\r\n\r\n#B71,2\r\n");
    EXPECT_TRUE(check.problems.isEmpty()) << str(check.problems);
    EXPECT_EQ(str(check.warnings), "line 2: blank line: the replay skips it");
}

// A simulated tracker holding what it is told.
struct HeldTracker : SimPages {
    HeldTracker() : SimPages(false) {}
};

// The limits come from the protocol: what its Set sends is never refused,
// what it refuses is.
TEST(CheckVerdicts, RefusalsFollowTheSetOperations)
{
    struct Limit {
        std::function<int(CProtocol &, int)> set;
        std::function<QByteArray(int)> line;
        int value;
    };
    // clang-format off
    const Limit cases[] = {
        {[](CProtocol &p, int v) { return p.SetZone(v); }, [](int v) { return "#B14," + QByteArray::number(v); }, 12},
        {[](CProtocol &p, int v) { return p.SetZone(v); }, [](int v) { return "#B14," + QByteArray::number(v); }, 13},
        {[](CProtocol &p, int v) { return p.SetZone(v); }, [](int v) { return "#B14," + QByteArray::number(v); }, -13},
        {[](CProtocol &p, int v) { return p.SetCog(v); }, [](int v) { return "#B07," + QByteArray::number(v); }, 360},
        {[](CProtocol &p, int v) { return p.SetCog(v); }, [](int v) { return "#B07," + QByteArray::number(v); }, 361},
        {[](CProtocol &p, int v) { return p.SetSLP(v, 0); }, [](int v) { return "#B15," + QByteArray::number(v) + ",0"; }, 3},
        {[](CProtocol &p, int v) { return p.SetSLP(v, 0); }, [](int v) { return "#B15," + QByteArray::number(v) + ",0"; }, -4},
        {[](CProtocol &p, int v) { return p.SetAN(v, "x"); }, [](int v) { return "#B24," + QByteArray::number(v) + ",x"; }, 0},
        {[](CProtocol &p, int v) { return p.SetAN(v, "x"); }, [](int v) { return "#B24," + QByteArray::number(v) + ",x"; }, 6},
        {[](CProtocol &p, int v) { const int r[3] = {}; return p.SetSOSFlag(v, r); },
         [](int v) { return "#B31," + QByteArray::number(v) + ",0,0,0"; }, 3},
        {[](CProtocol &p, int v) { const int r[3] = {}; return p.SetSOSFlag(v, r); },
         [](int v) { return "#B31," + QByteArray::number(v) + ",0,0,0"; }, 4},
        {[](CProtocol &p, int v) { return p.SetSVR(v, "h", 1); }, [](int v) { return "#B00," + QByteArray::number(v) + ",h,1"; }, 2},
        {[](CProtocol &p, int v) { return p.SetSVR(v, "h", 1); }, [](int v) { return "#B00," + QByteArray::number(v) + ",h,1"; }, 0},
    };
    // clang-format on
    HeldTracker t;
    ASSERT_TRUE(t.ok);
    for (const Limit &c : cases) {
        const int before = t.proto.GetStats().exchanges;
        c.set(t.proto, c.value);
        const bool sent = t.proto.GetStats().exchanges > before;
        const QByteArray line = c.line(c.value);
        EXPECT_EQ(Decode(line).problems.isEmpty(), sent) << line.constData() << " " << str(Decode(line).problems);
    }
}

// ---- guessed meanings --------------------------------------------------------------

TEST(GuessedMeanings, MarkedWhereverShown)
{
    struct Case {
        QByteArray line;
        const char *label;
        bool guessed;
    };
    const Case cases[] = {
        {"#B04,60", "Further · RoamGTI (meaning guessed)", true},
        {"#B07,-5", "Further · Cog (meaning guessed)", true},
        {"#B15,1,5", "Further · SLP (meaning guessed)", true},
        {"#B24,2,abc", "Further · AN 2 (meaning guessed)", true},
        {"#B94,1", "Further · LEDCtrl (meaning guessed)", true},
        // Fields the protocol names keep their names, unmarked.
        {"#B27,80,10", "Further · HDA", false},
        {"#F01,1,10,20,0", "Further · BuzCtrl", false},
        {"#B18,2,1", "Further · InputMode 2", false},
        {"#B14,8", "Main Parameter · SMS Timezone", false},
    };
    for (const Case &c : cases) {
        const DecodedLine d = Decode(c.line);
        EXPECT_TRUE(d.problems.isEmpty()) << c.line.constData() << str(d.problems);
        EXPECT_EQ(LineLabel(d).toStdString(), c.label);
        EXPECT_EQ(d.guessed, c.guessed) << c.line.constData();
    }
    // The comparison (verify, diff, the station) names them with the mark.
    const DecodedLine b08 = Decode("#B08,90,1");
    ASSERT_EQ(b08.fields.size(), 2u);
    EXPECT_EQ(b08.fields[0].name, QStringLiteral("SPD"));
    EXPECT_TRUE(b08.fields[0].guessed && b08.fields[1].guessed);
    // No bound beyond what the Set refuses: any whole number goes (flags
    // other than 0/1 are a warning, a read returns them as 0 or 1).
    for (const char *line : {"#B04,-7", "#B05,99999", "#B06,-1,-2", "#B08,-1,1", "#B16,7,-7", "#B21,0,0", "#B22,-1",
                             "#B27,-1,-1", "#B33,-100", "#B94,0"})
        EXPECT_TRUE(Decode(line).problems.isEmpty() && Decode(line).warnings.isEmpty()) << line;
}

// ---- --force and rendered plans -------------------------------------------------------

TEST(CheckVerdicts, ForceGetsPastRefusalsNotLineRules)
{
    const QMap<QString, QString> row{{"TZ", "13"}, {"LONG", QString(95, QLatin1Char('x'))}};
    EXPECT_FALSE(RenderPlan("#B14,${TZ}\r\n", row).problems.isEmpty());
    EXPECT_TRUE(RenderPlan("#B14,${TZ}\r\n", row, true).problems.isEmpty());
    EXPECT_TRUE(RenderPlan("#B99,1\r\n", row, true).problems.isEmpty());
    // The line rules hold with force too.
    EXPECT_FALSE(RenderPlan("#B26,2,${LONG}\r\n", row, true).problems.isEmpty());
    EXPECT_FALSE(RenderPlan("#B14,${MISSING}\r\n", row, true).problems.isEmpty());
    // A warning never stops a plan.
    EXPECT_TRUE(RenderPlan("#B71,-1\r\n", row).problems.isEmpty());
}

// ---- the export's files are check-clean ------------------------------------------------

// Whatever the tracker held (values no page would show, texts with commas,
// numbers longer than a read keeps), the export's file has no problem and
// a replay sends all of it.
TEST(CheckVerdicts, ExportOfAnyHeldValuesIsCheckClean)
{
    using Held = std::vector<std::tuple<const char *, const char *, const char *>>;
    // clang-format off
    const Held rows[] = {
        {{"B71", "", "-1"}, {"B72", "", "4,0"}, {"B32", "", "120,60,0"}, {"B29", "", "50,150"}, {"B73", "", "-1"},
         {"B14", "", "+8"}, {"B01", "", "internet,user,pa,ss"}, {"B11", "", "5550101,5550102,12345678901234567890"},
         {"B19", "1", "1,3,20,52.12345678901234,13.12345678901234"}},
        {{"B10", "", "ab,cd"}, {"B75", "", "12,34"}, {"B03", "", "-30,-1"}, {"B31", "2", "2,5,-1,0"},
         {"B35", "", "1,400,-3,30,9,-1,0"}, {"B36", "", "7,-1,-1,3,-5,-9"}, {"B19", "2", "2,2,10,somewhere"},
         {"B76", "", "-1,ab,cd,0,1:2:3,99:99,12345,-4,0"}, {"B26", "17", "17,a header longer than nineteen chars"},
         {"B00", "1", "1,h,70000"}, {"B02", "", "SCTP"}},
    };
    // clang-format on
    for (const Held &held : rows) {
        HeldTracker t;
        ASSERT_TRUE(t.ok);
        exportpreset::presetNonDefaults(t.sim);
        for (const auto &[code, index, payload] : held)
            t.sim.SetValue(code, index, payload);
        const ExportResult r = ExportSettings(t.proto, t.fb, t.pages.Pages());
        ASSERT_FALSE(r.trackerSilent);
        ASSERT_FALSE(r.bytes.isEmpty());
        const FileCheck check = CheckSettingFile(r.bytes);
        EXPECT_TRUE(check.problems.isEmpty()) << str(check.problems) << "\n" << r.bytes.constData();

        QBuffer file;
        file.setData(r.bytes);
        file.open(QIODevice::ReadOnly);
        const ReplayResult rr = RunReplay(t.proto, t.fb, file);
        EXPECT_EQ(rr.sent, int(r.bytes.count('\n')));
        EXPECT_EQ(rr.answered, rr.sent);
        EXPECT_EQ(rr.tooLong, 0);
    }

    // A value the tool's own Set refuses is never written into a file that
    // its replay would then refuse: the export names it instead.
    HeldTracker t;
    ASSERT_TRUE(t.ok);
    t.sim.SetValue("B14", "", "13");
    const ExportResult r = ExportSettings(t.proto, t.fb, t.pages.Pages());
    EXPECT_TRUE(r.bytes.isEmpty());
    EXPECT_TRUE(r.overflow);
    EXPECT_TRUE(anyContains(r.refused, "SMS Timezone: 13 out of range -12..12")) << str(r.refused);
}

}  // namespace
