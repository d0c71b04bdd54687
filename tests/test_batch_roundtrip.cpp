// Export with the real page logics against the simulated tracker, replay
// into a second one with factory values, export again: the same file, equal
// to the golden one. Also the request order of the export.
#include "batch.h"
#include "catalogue.h"
#include "headlessfeedback.h"
#include "protocol.h"
#include "exportpreset.h"
#include "simpages.h"
#include "trackersim.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace exportpreset;

// A simulated tracker with a protocol opened on it and the seven pages.
struct Tracker : SimPages {
    explicit Tracker(const char *firmware) : SimPages(false, {}, firmware) {}
    // The starting count is taken just before the export, so requests holds this export's lines
    // alone, even when the tracker has taken a replay before.
    ExportResult Export()
    {
        sim.ClearReceived();
        progress.clear();
        const std::size_t before = sim.Lines().size();
        ExportResult r =
            ExportSettings(proto, fb, pages.Pages(), [this](int d, int t) { progress.emplace_back(d, t); });
        // Fetched once, so that both iterators below belong to the same list.
        const std::vector<std::string> all = sim.Lines();
        requests.assign(all.begin() + std::ptrdiff_t(before), all.end());
        return r;
    }

    std::vector<std::string> requests;
    std::vector<std::pair<int, int>> progress;
};

// An unreadable file gives an empty array, which then fails the comparison, as the export is known
// to be longer than 1024 bytes.
QByteArray golden()
{
    QFile f(QStringLiteral(VORN_TEST_DATA "/export_golden.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ExportRoundTrip, IdenticalFilesEqualToGolden)
{
    Tracker a(kServerModel);
    ASSERT_TRUE(a.ok);
    // Values away from the factory ones give the round trip its force: a setting lost in the
    // replay would show the second tracker's factory value in the second export.
    presetNonDefaults(a.sim);
    const ExportResult first = a.Export();
    ASSERT_FALSE(first.trackerSilent);
    EXPECT_TRUE(first.unansweredPages.isEmpty()) << qPrintable(first.unansweredPages.join(", "));
    EXPECT_FALSE(first.overflow);
    EXPECT_EQ(a.requests, expectedRequests(true));
    EXPECT_EQ(a.fb.tips.mid(0, 7), (QStringList{"Reading GPRS and Timing Setting...",
                                                "Reading Main Parameters Setting...", "Reading Phone Call Setting...",
                                                "Reading Motion Alarm Setting...", "Reading All SMS Header...",
                                                "Reading All Geo Fence...", "Reading Alarm Action Setting..."}));
    ASSERT_FALSE(a.progress.empty());
    // 41 steps for 39 lines: the requests for the model (#C02) and the tracker ID (#C04,S02) write
    // no line of their own.
    EXPECT_EQ(a.progress.front(), std::make_pair(0, 41));
    EXPECT_EQ(a.progress.back(), std::make_pair(41, 41));

    const QByteArray bytes = first.bytes;
    EXPECT_EQ(bytes.count("\r\n"), 39);
    EXPECT_GT(bytes.size(), 1024) << "longer than the old fixed buffer";
    EXPECT_FALSE(bytes.contains('\0'));
    // Setting the variable to a path writes the fresh export there. The file is closed at the end
    // of the block, so if the path is the golden file itself, the comparison below already reads
    // the new content.
    if (qEnvironmentVariableIsSet("VORN_WRITE_GOLDEN")) {
        QFile out(qEnvironmentVariable("VORN_WRITE_GOLDEN"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    EXPECT_EQ(bytes, golden());

    // Replay into a tracker with factory values.
    QTemporaryDir dir;
    const QString path = dir.filePath("clone.txt");
    ASSERT_TRUE(WriteSettingFile(path, bytes));
    Tracker b(kServerModel);
    ASSERT_TRUE(b.ok);
    const ReplayResult replay = RunReplay(b.proto, b.fb, path);
    // Every exported line must fit the replay's length limit and be answered; one refused or
    // skipped line would break the 39.
    EXPECT_EQ(replay.sent, 39);
    EXPECT_EQ(replay.answered, 39);
    EXPECT_EQ(b.fb.tips.last(), "39 out of 39 Command Strings Set");

    // Equal bytes show that the second tracker took over each exported value and reports it in the
    // same form.
    const ExportResult second = b.Export();
    EXPECT_EQ(second.bytes, bytes);
    EXPECT_EQ(b.requests, expectedRequests(true));
}

TEST(ExportRoundTrip, ModelWithoutServerSupport)
{
    Tracker a("R7-ZN-V1.9.3");
    ASSERT_TRUE(a.ok);
    presetNonDefaults(a.sim);
    const ExportResult r = a.Export();
    EXPECT_EQ(a.requests, expectedRequests(false));
    EXPECT_EQ(r.bytes.count("\r\n"), 37);
    EXPECT_FALSE(r.bytes.contains("#B00")) << r.bytes.constData();
    EXPECT_FALSE(r.bytes.contains("#B02")) << r.bytes.constData();
    // The server and transport lines stand at the head of a full export; without them the file
    // begins with B01.
    EXPECT_TRUE(r.bytes.startsWith("#B01,iot.apn,vornuser,pa55word\r\n#B03,30,300\r\n")) << r.bytes.constData();
    // The progress total follows the shorter sequence.
    EXPECT_EQ(a.progress.back(), std::make_pair(38, 38));
}

TEST(ExportRoundTrip, SilentTrackerStopsQuickly)
{
    Tracker a(kServerModel);
    ASSERT_TRUE(a.ok);
    a.sim.SetSilent(true);
    const ExportResult r = a.Export();
    EXPECT_TRUE(r.trackerSilent);
    EXPECT_TRUE(r.bytes.isEmpty());
    // One unanswered request at the very start is enough to give up, which spares the user a
    // timeout for each of the remaining ones.
    EXPECT_EQ(a.requests, std::vector<std::string>{"#C02"});
    EXPECT_EQ(a.fb.tips.first(), "Reading GPRS and Timing Setting...");
    EXPECT_FALSE(a.fb.tips.contains("Reading Main Parameters Setting..."));
}

TEST(ExportRoundTrip, UnansweredFamiliesNameTheirPages)
{
    Tracker a(kServerModel);
    ASSERT_TRUE(a.ok);
    a.sim.SetSilentCodes({"B73", "B19"});
    const ExportResult r = a.Export();
    EXPECT_FALSE(r.trackerSilent);
    EXPECT_EQ(r.unansweredPages, (QStringList{"Phone Call", "Geo Fence"}));
    // One request for B73 and four for B19, one per fence, make 5, while each page is named only
    // once. The first request was answered, so the tracker does not count as silent.
    EXPECT_EQ(r.unanswered, 5);
}

// A family the tracker did not answer has no line: the page's initial
// values would overwrite good trackers on replay. The rest is exported.
TEST(ExportRoundTrip, UnansweredFamiliesAreLeftOutAndNamed)
{
    // Each entry in notRead costs exactly one line, so lines is 39 less their number: five entries
    // leave 34. The row with 32 digits shows that an answer which arrives but can't be taken is
    // treated like a missing one.
    const struct {
        const char *name;
        std::set<std::string> silent;
        std::string sos;  // B11 as the tracker holds it (empty: preset)
        QStringList notRead;
        int lines;  // of 39
    } cases[] = {
        {"fall down silent", {"B36"}, "", {"B36"}, 38},
        {"fences and dial interval silent", {"B73", "B19"}, "", {"B73", "B19,1", "B19,2", "B19,3", "B19,4"}, 34},
        // The transport line is formed from the server's answer too.
        {"server silent", {"B00"}, "", {"B02", "B00"}, 37},
        {"an SOS number the read cannot take", {}, std::string(32, '1') + ",5550102,5550103", {"B11"}, 38},
        {"an international SOS number", {}, "+4917612345678901,5550102,5550103", {}, 39},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Tracker a(kServerModel);
        ASSERT_TRUE(a.ok);
        presetNonDefaults(a.sim);
        if (!c.sos.empty())
            a.sim.SetValue("B11", "", c.sos);
        a.sim.SetSilentCodes(c.silent);
        const ExportResult r = a.Export();
        EXPECT_EQ(r.notRead, c.notRead);
        EXPECT_EQ(r.bytes.count("\r\n"), c.lines) << r.bytes.constData();
        for (const QString &entry : c.notRead) {
            // "B19,3" is cut to "B19", so the check covers the whole family. This holds because a
            // silent code silences all its indexes together.
            EXPECT_FALSE(r.bytes.contains("#" + entry.section(',', 0, 0).toLatin1() + ",")) << r.bytes.constData();
        }
        // Only the row with the international number gets here; its plus sign and all its digits
        // must come through unchanged.
        if (c.notRead.isEmpty()) {
            EXPECT_TRUE(r.bytes.contains("#B11," + QByteArray::fromStdString(c.sos) + "\r\n"));
        }
    }
}

// A text holding "${" is exported as "$${" (no placeholder for a plan) and
// replayed as "${": the second tracker holds what the first did.
TEST(ExportRoundTrip, DollarBraceTravelsEscaped)
{
    Tracker a(kServerModel);
    ASSERT_TRUE(a.ok);
    presetNonDefaults(a.sim);
    // Holds both forms on purpose. Each "${" gains one dollar sign in the file, so "${NAME}"
    // becomes "$${NAME}" and "$${x}" becomes "$$${x}"; the replay takes exactly one away again.
    a.sim.SetValue("B26", "2", "2,Help ${NAME} $${x}");
    const ExportResult first = a.Export();
    ASSERT_TRUE(first.bytes.contains("#B26,2,Help $${NAME} $$${x}\r\n")) << first.bytes.constData();
    EXPECT_FALSE(HasPlaceholder(first.bytes));
    EXPECT_TRUE(CheckSettingFile(first.bytes).problems.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("clone.txt");
    ASSERT_TRUE(WriteSettingFile(path, first.bytes));
    Tracker b(kServerModel);
    ASSERT_TRUE(b.ok);
    const ReplayResult replay = RunReplay(b.proto, b.fb, path);
    EXPECT_EQ(replay.answered, replay.sent);
    // The tracker echoes the unescaped text, so comparing it with the file's own spelling would
    // report a difference here.
    EXPECT_TRUE(replay.echoDiffers.isEmpty());
    EXPECT_EQ(b.sim.Value("B26", "2"), "2,Help ${NAME} $${x}");
    EXPECT_EQ(b.Export().bytes, first.bytes);
}

}  // namespace
