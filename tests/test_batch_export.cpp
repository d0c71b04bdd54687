// The export core with pages made of plain protocol calls (the real pages
// are in test_batch_roundtrip): stopping at a silent tracker, asking about
// unanswered pages, the buffer's room, and writing the file atomically
// (owner-only permissions, a full disk and a read-only folder are in
// test_batch_export_posix).
#include "batch.h"
#include "headlessfeedback.h"
#include "peerfixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and the
// calling test goes on. The bytes reach the file when f is closed at the end of the scope.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(SettingFileName, TxtRule)
{
    // ".txt" is added only if the last part of the path has no suffix. A dot in a folder name does
    // not count, so "/d.x/plan" gets one, and a dot at the end is no suffix, so "plan." becomes
    // "plan..txt". A leading dot does count, and an empty name stays empty.
    const std::pair<QString, QString> cases[] = {
        {"/d/plan", "/d/plan.txt"},     {"/d/plan.", "/d/plan..txt"},   {"/d/plan.cfg", "/d/plan.cfg"},
        {"/d/plan.txt", "/d/plan.txt"}, {"/d.x/plan", "/d.x/plan.txt"}, {"", ""},
        {"/d/.hidden", "/d/.hidden"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(BatchSettingFileName(in), out) << qPrintable(in);
}

// ---- writing ------------------------------------------------------------------

class WriteFile : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(WriteFile, FailuresLeaveTheOldFileAndSayWhy)
{
    const QString missingFolder = dir.filePath("nowhere/plan.txt");
    const QString isFolder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Three ways to fail: the parent folder is missing, the target is itself a folder, and the
    // path is empty. Each must return false and give a reason.
    for (const QString &path : {missingFolder, isFolder, QString()}) {
        QString error;
        EXPECT_FALSE(WriteSettingFile(path, "#B14,8\r\n", &error)) << qPrintable(path);
        EXPECT_FALSE(error.isEmpty());
    }
    // The failed write must not have created the missing folder or the file on its way.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    EXPECT_TRUE(QFileInfo(isFolder).isDir());
}

// ---- export -------------------------------------------------------------------

// Pages of plain reads: each asks for its codes and appends "#<code>,<value>".
class Export : public PeerFixture
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the peer's own set-up has to be called here.
        PeerFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("plan.txt");
    }
    // Builds a page whose contribute asks for each code in turn. It holds copies of the name and
    // codes but also this, so a page must not outlive the fixture.
    ExportPage page(const QString &name, std::vector<std::string> codes)
    {
        ExportPage p;
        p.name = name;
        p.statusText = "Reading " + name + "...";
        // These counts add up to the total that the progress callback reports.
        p.expectedRequests = int(codes.size());
        p.contribute = [this, name, codes](char *buf, int cap) {
            called << name;
            int used = 0;
            for (const std::string &code : codes) {
                char rx[CProtocol::kBufSize];
                const std::string req = "#C04," + code + "\r\n";
                proto.Request(rx, 1, "%s", req.c_str());
                // The value starts at offset 5, after "#B14,", and ends before the carriage
                // return: "#B14,8\r" gives "8". This relies on codes of three characters. An empty
                // rx means no answer and gives an empty value, for which the tests expect no line
                // in the file.
                const std::string value = rx[0] ? std::string(rx + 5, strcspn(rx + 5, "\r")) : std::string();
                // Each line goes behind the last one and is offered only the room still left.
                used += proto.FormatLine(buf + used, cap - used, "#%s,%s\r\n", code.c_str(), value.c_str());
            }
            return used;
        };
        return p;
    }
    // Three pages but four requests, so a count of pages cannot pass for a count of requests in
    // the progress checks.
    std::vector<ExportPage> threePages()
    {
        return {page("GPRS", {"B03"}), page("Main Parameter", {"B14", "B71"}), page("Phone Call", {"B73"})};
    }
    // Tests that want a silent or an odd code call this first and then script that code again,
    // since the later entry replaces the earlier one.
    void answerAll()
    {
        answer("#C04,B03", "#B03,60,600\r");
        answer("#C04,B14", "#B14,8\r");
        answer("#C04,B71", "#B71,2\r");
        answer("#C04,B73", "#B73,30\r");
    }
    // Clears only the progress. The feedback keeps its tips, messages and questions, so a test
    // that runs twice and checks them has to clear them itself.
    ExportOutcome run(const std::vector<ExportPage> &pages, int capacity = kExportCapacity)
    {
        progress.clear();
        return RunExport(
            proto, fb, pages, path, [this](int d, int t) { progress.emplace_back(d, t); }, &result, capacity);
    }

    QTemporaryDir dir;
    QString path;
    CHeadlessFeedback fb;
    QStringList called;
    ExportResult result;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(Export, AllAnsweredWritesPagesInOrder)
{
    answerAll();
    EXPECT_EQ(run(threePages()), ExportOutcome::Written);
    EXPECT_EQ(readAll(path), "#B03,60,600\r\n#B14,8\r\n#B71,2\r\n#B73,30\r\n");
    EXPECT_EQ(fb.tips, (QStringList{"Reading GPRS...", "Reading Main Parameter...", "Reading Phone Call...",
                                    "Writing Setting File...", "Read and Save All Settings Done..."}));
    EXPECT_TRUE(fb.questions.isEmpty());
    // The progress starts at 0 before anything is asked and ends at 1 + 2 + 1 = 4.
    EXPECT_EQ(progress.front(), std::make_pair(0, 4));
    EXPECT_EQ(progress.back(), std::make_pair(4, 4));
    EXPECT_EQ(result.requests, 4);
}

// Nothing is scripted, so the very first request meets silence. That ends the run without a
// question, unlike silence that comes after an answer.
TEST_F(Export, SilentTrackerStopsAtTheFirstRequest)
{
    writeAll(path, "#OLD\r\n");
    EXPECT_EQ(run(threePages()), ExportOutcome::TrackerSilent);
    EXPECT_TRUE(result.trackerSilent);
    EXPECT_EQ(wire(), "#C04,B03\r\n") << "nothing asked after the first silence";
    EXPECT_EQ(called, QStringList{"GPRS"});
    EXPECT_EQ(readAll(path), "#OLD\r\n");
    EXPECT_EQ(fb.tips, (QStringList{"Reading GPRS...", kTextTrackerSilent}));
    EXPECT_TRUE(fb.questions.isEmpty());
    // The same protocol object serves the second run below, which could not succeed if the stop
    // stayed in force.
    EXPECT_FALSE(proto.IsCancelled()) << "the protocol works again afterwards";
    answerAll();
    EXPECT_EQ(run(threePages()), ExportOutcome::Written);
}

// The page's loop does not look at the silence and still calls Request for B71. That nothing more
// reaches the wire shows that the protocol itself holds back the rest, so pages need no check of
// their own.
TEST_F(Export, SilenceWithinAPageStopsItsRestToo)
{
    // The silent first request is the first of a page with several.
    std::vector<ExportPage> pages = {page("Main Parameter", {"B14", "B71"}), page("Phone Call", {"B73"})};
    answer("#C04,B71", "#B71,2\r");
    EXPECT_EQ(run(pages), ExportOutcome::TrackerSilent);
    EXPECT_EQ(wire(), "#C04,B14\r\n");
}

TEST_F(Export, UnansweredPagesAsked)
{
    // B03 stays answered, which keeps the run from ending as a silent tracker and lets it get as
    // far as the question.
    answerAll();
    answer("#C04,B71", "");
    answer("#C04,B73", "");
    // Declined first, accepted second: the check after the loop reads the file that the accepted
    // run leaves behind. The file is removed on each pass, so its existence shows what that run
    // did.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QFile::remove(path);
        fb.questions.clear();
        fb.tips.clear();
        fb.questionAnswer = ok;
        EXPECT_EQ(run(threePages()), ok ? ExportOutcome::Written : ExportOutcome::Cancelled);
        EXPECT_EQ(result.unansweredPages, (QStringList{"Main Parameter", "Phone Call"}));
        EXPECT_EQ(fb.questions,
                  QStringList{QString(kExportCaption) + ": " + UnansweredQuestion({"Main Parameter", "Phone Call"})});
        EXPECT_TRUE(fb.questions.first().contains("Main Parameter, Phone Call"));
        EXPECT_EQ(QFileInfo::exists(path), ok);
        EXPECT_EQ(fb.tips.last(),
                  ok ? "Read and Save All Settings Done... - not read from the tracker, left out of the file: B71, B73"
                     : kTextExportCancelled);
        // The list of codes is filled in whether or not the user goes on.
        EXPECT_EQ(result.notRead, (QStringList{"B71", "B73"}));
    }
    // The unanswered families have no line: no value is made up for them.
    EXPECT_EQ(readAll(path), "#B03,60,600\r\n#B14,8\r\n");
}

TEST_F(Export, LongContentPastTheOldBufferIsWhole)
{
    // As many lines of 98 bytes as the pages can give, each as long as a
    // replay sends.
    constexpr int kLines = MaxExportLines();
    // The answer is 5 + 91 + 1 = 97 bytes with its carriage return. The set line made from it ends
    // in two bytes and so has 98.
    answer("#C04,B26", "#B26," + std::string(91, 'h') + "\r");
    std::vector<ExportPage> pages;
    // The remainder goes to the first pages, so the three counts add up to kLines exactly: 10
    // lines would be split 4, 3 and 3.
    for (int i = 0; i < 3; ++i)
        pages.push_back(page(QString("P%1").arg(i), std::vector<std::string>(kLines / 3 + (i < kLines % 3), "B26")));
    EXPECT_EQ(run(pages), ExportOutcome::Written);
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.size(), kLines * 98);
    EXPECT_EQ(bytes.count("\r\n"), kLines);
    EXPECT_TRUE(bytes.endsWith(QByteArray(91, 'h') + "\r\n"));
}

TEST_F(Export, NoRoomMeansNoFile)
{
    answerAll();
    writeAll(path, "#OLD\r\n");
    // The four lines take only 13 + 8 + 8 + 9 = 38 bytes, yet 120 is too little. An export needs
    // more room than its text ends up filling, so a capacity cannot be chosen from the file size.
    EXPECT_EQ(run(threePages(), 120), ExportOutcome::Overflow);
    EXPECT_TRUE(result.overflow);
    EXPECT_EQ(fb.messages, QStringList{kTextOverflow});
    EXPECT_EQ(readAll(path), "#OLD\r\n");

    // A page that could not form a line says so with a negative result.
    fb.messages.clear();
    std::vector<ExportPage> pages = threePages();
    // The capacity is the normal one here, so the negative result alone must bring the overflow.
    // It must not be added to the length as if it were a count.
    pages[1].contribute = [](char *, int) { return -1; };
    EXPECT_EQ(run(pages), ExportOutcome::Overflow);
    EXPECT_EQ(fb.messages, QStringList{kTextOverflow});
    EXPECT_EQ(readAll(path), "#OLD\r\n");
}

TEST_F(Export, ValueTooLongForItsLineMeansNoFile)
{
    // A tracker value of full answer length makes a set line of 100
    // characters: the page leaves it out, and the file would silently lose
    // the setting.
    answerAll();
    // The set line would be 5 + 93 + 2 = 100 bytes, two more than the 98 that pass in the long
    // content test. Room in the buffer is not the issue, as the capacity is the default.
    answer("#C04,B14", "#B14," + std::string(93, '7') + "\r");
    writeAll(path, "#OLD\r\n");
    EXPECT_EQ(run(threePages()), ExportOutcome::Overflow);
    EXPECT_TRUE(result.overflow);
    EXPECT_EQ(readAll(path), "#OLD\r\n");
}

TEST_F(Export, WriteFailureKeepsStatusAndTraces)
{
    answerAll();
    path = dir.filePath("nowhere/plan.txt");
    // Has to exist before the run, to catch the trace line written during it.
    TraceCapture trace;
    EXPECT_EQ(run(threePages()), ExportOutcome::WriteFailed);
    // No closing status follows a failed write: the last tip is still the one shown before
    // writing, and the cause goes into a message.
    EXPECT_EQ(fb.tips.last(), "Writing Setting File...");
    ASSERT_EQ(fb.messages.size(), 1);
    EXPECT_TRUE(fb.messages.first().startsWith(kTextWriteFailed));
    EXPECT_TRUE(trace.lines.contains("Wr2File: Cannot open File"));
}

TEST_F(Export, AnyWriterGetsWhatTheFileWouldAndOnlyThen)
{
    // vornctl's "export -" writes through a writer of its own: the same
    // decisions, and bytes only once the export gets to writing.
    answerAll();
    // This file is the reference for the writer's bytes, so the test stops here if it was not
    // written.
    ASSERT_EQ(run(threePages()), ExportOutcome::Written);
    const QByteArray file = readAll(path);

    // One entry for each call of the writer. Comparing with a list of one proves that the bytes
    // came whole and in a single call.
    QList<QByteArray> taken;
    SettingFileWriter writer;
    writer.write = [&taken](const QByteArray &bytes, QString *) {
        taken << bytes;
        return true;
    };
    writer.failureText = QStringLiteral("cannot write it there: ");
    // Clears tips and messages before each run, since the checks below look at the last tip and at
    // the whole message list.
    auto runTo = [&](const std::vector<ExportPage> &pages, int capacity = kExportCapacity) {
        fb.tips.clear();
        fb.messages.clear();
        return RunExport(proto, fb, pages, writer, {}, &result, capacity);
    };
    EXPECT_EQ(runTo(threePages()), ExportOutcome::Written);
    EXPECT_EQ(taken, QList<QByteArray>{file});
    EXPECT_EQ(fb.tips.last(), "Read and Save All Settings Done...");

    taken.clear();
    EXPECT_EQ(runTo(threePages(), 120), ExportOutcome::Overflow);
    // Only B73 is silent now, so the run reaches the question and is declined. The three answers
    // taken away next leave all four codes silent, which gives TrackerSilent instead.
    answer("#C04,B73", "");
    fb.questionAnswer = false;
    EXPECT_EQ(runTo(threePages()), ExportOutcome::Cancelled);
    answer("#C04,B03", "");
    answer("#C04,B14", "");
    answer("#C04,B71", "");
    EXPECT_EQ(runTo(threePages()), ExportOutcome::TrackerSilent);
    // The list was last cleared before the overflow run, so this one check covers all three runs
    // that ended early.
    EXPECT_TRUE(taken.isEmpty());

    // A writer's failure is said in its own words, after the status text.
    answerAll();
    writer.write = [](const QByteArray &, QString *error) {
        *error = QStringLiteral("no space left on the device");
        return false;
    };
    EXPECT_EQ(runTo(threePages()), ExportOutcome::WriteFailed);
    EXPECT_EQ(fb.tips.last(), "Writing Setting File...");
    // The message is failureText followed directly by the writer's error, which is why failureText
    // ends in a colon and a blank.
    EXPECT_EQ(fb.messages, QStringList{"cannot write it there: no space left on the device"});
}

}  // namespace
