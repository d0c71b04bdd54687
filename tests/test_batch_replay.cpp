// The setting-file replay against a scripted
// peer: exact bytes on the wire, status texts, trace lines, and the line
// reader's rules.
#include "batch.h"
#include "headlessfeedback.h"
#include "peerfixture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// ---- line reader ----------------------------------------------------------

struct ReaderCase {
    const char *name;
    std::string bytes;
    // Passed as the reader's limit and may be filled completely: the buffer is one byte larger,
    // and that last byte must stay untouched.
    int size;
    std::vector<int> lengths;  // successive results, the last one 0
};

// Every row calls the reader until it returns 0, so the lengths show both how the bytes are cut up
// and where reading ends.
TEST(SettingLineReader, Rules)
{
    // With size 100 the first call returns the 100 x's without meeting a line feed, and the next
    // returns "yz\r\n", 4 bytes. A line longer than the buffer comes back in pieces, and nothing
    // of it is lost.
    const std::string hundred(100, 'x');
    // Lengths include the line ending: "#B14,8" is 6 bytes, so 8 with CR LF and 7 with LF alone. A
    // result of 0 has several causes: no data left, a last line without its line feed, or a line
    // that is only a line feed. The last one hides whatever follows it in the file.
    const ReaderCase cases[] = {
        {"crlf line", "#B14,8\r\n", 100, {8, 0}},
        {"lf only line", "#B14,8\n", 100, {7, 0}},
        {"lone lf ends", "\n#B14,8\r\n", 100, {0}},
        {"blank crlf is a line of 2", "\r\n#B14,8\r\n", 100, {2, 8, 0}},
        {"unfinished last line dropped", "#B14,8\r\n#B71,1", 100, {8, 0}},
        {"empty file", "", 100, {0}},
        {"full buffer without lf", hundred + "yz\r\n", 100, {100, 4, 0}},
        {"lf at the last position", std::string(99, 'x') + "\n", 100, {100, 0}},
        {"small buffer", "abcdef\n", 4, {4, 3, 0}},
    };
    for (const ReaderCase &c : cases) {
        // QBuffer works on this array through a pointer, so the array is declared first and
        // outlives the device.
        QByteArray data(c.bytes.data(), qsizetype(c.bytes.size()));
        QBuffer dev(&data);
        ASSERT_TRUE(dev.open(QIODevice::ReadOnly));
        std::vector<int> got;
        // The longest row needs three calls. The limit of ten turns a reader that never returns 0
        // into a failed comparison instead of a hanging test.
        for (int guard = 0; guard < 10; ++guard) {
            std::vector<char> buf(std::size_t(c.size) + 1, '\x7f');
            // Starts as true so that the check below proves the reader clears the flag itself,
            // also on the call that returns 0.
            bool err = true;
            const int n = ReadSettingLine(&dev, buf.data(), c.size, &err);
            EXPECT_FALSE(err) << c.name;
            EXPECT_EQ(buf[std::size_t(c.size)], '\x7f') << c.name << ": wrote beyond size";
            got.push_back(n);
            if (n == 0)
                break;
        }
        EXPECT_EQ(got, c.lengths) << c.name;
    }
    // Without a device the result is 0, the same as at the end of a file, and the error argument
    // may be left out.
    char buf[4];
    EXPECT_EQ(ReadSettingLine(nullptr, buf, 4), 0);
}

// The replay's reader as a dry run uses it: one letter per step (L line,
// T too long, S skipped, F lone line feed, U unterminated, E end), the
// lines it would send, and where it stopped.
TEST(ReplayReader, Steps)
{
    // 7 + 150 + 2 = 159 bytes, well over the 98 that still pass as one line.
    const std::string longLine = "#B26,2," + std::string(150, 'h') + "\r\n";
    // The line feed count covers skipped and too long lines, but not the lone line feed that ends
    // the reading: "#B14,8\r\n\n#B71,1\r\n" stops with 1. A too long line counts once, because its
    // rest is consumed in the same step.
    const struct {
        const char *name;
        std::string bytes;
        const char *steps;
        std::vector<std::string> lines;
        int lineFeeds;  // passed when it stops
    } cases[] = {
        {"two lines", "#B14,8\r\n#B71,1\r\n", "LLE", {"#B14,8\r\n", "#B71,1\r\n"}, 2},
        {"short lines skipped", "\r\n#B14,8\r\nx\n", "SLSE", {"#B14,8\r\n"}, 3},
        {"lone lf ends", "#B14,8\r\n\n#B71,1\r\n", "LF", {"#B14,8\r\n"}, 1},
        {"unterminated last line", "#B14,8\r\n#B71,1", "LU", {"#B14,8\r\n"}, 1},
        {"cr-only file", "#B14,8\r#B71,1\r", "U", {}, 0},
        {"too long, rest consumed", longLine + "#B14,8\r\n", "TLE", {"#B14,8\r\n"}, 2},
        {"98 bytes is a line",
         "#B26,2," + std::string(89, 'h') + "\r\n",
         "LE",
         {"#B26,2," + std::string(89, 'h') + "\r\n"},
         1},
        {"empty", "", "E", {}, 0},
    };
    for (const auto &c : cases) {
        QByteArray data(c.bytes.data(), qsizetype(c.bytes.size()));
        QBuffer dev(&data);
        ASSERT_TRUE(dev.open(QIODevice::ReadOnly));
        CReplayReader reader(dev);
        std::string steps;
        std::vector<std::string> lines;
        for (int guard = 0; guard < 10; ++guard) {
            const ReplayStep step = reader.Next();
            // The string is indexed by the enum's value, so its letters must stay in the order of
            // the ReplayStep enumerators.
            steps += "EFUSLT"[int(step)];
            // Text is copied with its length, line ending included, and only for a Line step; the
            // other steps have nothing to send.
            if (step == ReplayStep::Line)
                lines.emplace_back(reader.Text(), std::size_t(reader.Length()));
            // The steps E, F and U come before Skip in the enum and all end the reading. A new
            // enumerator has to go on the right side of Skip, or this loop stops too early or runs
            // on to the guard.
            if (step < ReplayStep::Skip)
                break;
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(reader.LineFeeds(), c.lineFeeds) << c.name;
        EXPECT_FALSE(reader.ReadError()) << c.name;
    }
}

// A file that fails to read after `good` bytes.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QByteArray data, qint64 good) : m_data(std::move(data)), m_good(good) {}
    // Reports the full size although reading fails earlier, so the failure can't be mistaken for a
    // file that is simply shorter.
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 p = pos();
        // A QIODevice reports a failed read with -1; 0 would only mean that there are no bytes to
        // give.
        if (p >= m_good)
            return -1;
        // The smallest of three limits: the caller's room, the bytes before the failure point and
        // the bytes left in the data. A read that reaches the failure point is cut short there,
        // and the next one fails.
        const qint64 n = std::min({max, m_good - p, qint64(m_data.size()) - p});
        memcpy(out, m_data.constData() + p, std::size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_good;
};

// ---- replay -----------------------------------------------------------------

class Replay : public PeerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. A failed assertion here keeps the test body from
        // running without a usable directory.
        PeerFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Written without the Text flag, so CR LF and lone LF reach the disk exactly as given on any
    // platform. Each call replaces the previous plan.txt, and the file is closed on return, before
    // the replay opens it.
    QString file(const std::string &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), qint64(bytes.size()));
        return path;
    }
    // Clears the progress pairs first, so that front and back describe this run alone.
    ReplayResult run(const QString &path)
    {
        progress.clear();
        return RunReplay(proto, fb, path, [this](int done, int total) { progress.emplace_back(done, total); });
    }

    QTemporaryDir dir;
    CHeadlessFeedback fb;
    std::vector<std::pair<int, int>> progress;
};

struct ReplayCase {
    const char *name;
    std::string file;
    // Given without the line ending, since the loop that scripts the answers compares them after
    // stripping CR LF.
    std::vector<std::string> silent;  // lines the peer does not answer
    std::string wire;                 // every byte the tool writes
    QStringList tips;
    // A line too long to travel still counts in sent: the case with one such line among three ends
    // as "2 out of 3".
    int answered, sent;
};

// The number in "Command-N" counts answered lines, not lines of the file: when the second of three
// stays silent, the third is reported as Command-2. Skipped blank lines count nowhere.
TEST_F(Replay, Cases)
{
    std::string seven, sevenWire;
    QStringList sevenTips;
    for (int i = 1; i <= 7; ++i) {
        const std::string line = "#B7" + std::to_string(i) + "," + std::to_string(i);
        seven += line + "\r\n";
        // On the wire each line keeps its own CR LF and is followed by an empty line, hence the
        // doubled ending.
        sevenWire += line + "\r\n\r\n";
        sevenTips << QStringLiteral("Command-%1: %2\r\n").arg(i).arg(QString::fromStdString(line));
    }
    sevenTips << "7 out of 7 Command Strings Set";
    const std::string longLine(120, 'L');
    const std::string line99 = "#B26,2," + std::string(90, 'h');  // 97 + CR LF: one too many
    const std::string line98 = "#B26,2," + std::string(89, 'h');  // 96 + CR LF: travels whole

    const ReplayCase cases[] = {
        {"seven lines answered", seven, {}, sevenWire, sevenTips, 7, 7},
        {"second of three unanswered",
         "#B14,8\r\n#B71,2\r\n#B72,1,0\r\n",
         {"#B71,2"},
         "#B14,8\r\n\r\n#B71,2\r\n\r\n#B72,1,0\r\n\r\n",
         {"Command-1: #B14,8\r\n", "Command-2: #B72,1,0\r\n", "2 out of 3 Command Strings Set"},
         2,
         3},
        {"empty file", "", {}, "", {"0 out of 0 Command Strings Set"}, 0, 0},
        {"blank crlf lines skipped",
         "\r\n#B14,8\r\n\r\n\r\n#B71,2\r\n",
         {},
         "#B14,8\r\n\r\n#B71,2\r\n\r\n",
         {"Command-1: #B14,8\r\n", "Command-2: #B71,2\r\n", "2 out of 2 Command Strings Set"},
         2,
         2},
        {"lone lf ends the replay",
         "#B14,8\r\n\n#B71,2\r\n",
         {},
         "#B14,8\r\n\r\n",
         {"Command-1: #B14,8\r\n", "1 out of 1 Command Strings Set"},
         1,
         1},
        {"last line without lf not sent",
         "#B14,8\r\n#B71,2",
         {},
         "#B14,8\r\n\r\n",
         {"Command-1: #B14,8\r\n", "1 out of 1 Command Strings Set"},
         1,
         1},
        {"over-long line not sent nor split",
         "#B14,8\r\n" + longLine + "\r\n#B71,2\r\n",
         {},
         "#B14,8\r\n\r\n#B71,2\r\n\r\n",
         {"Command-1: #B14,8\r\n", "Command line 2 too long - not sent", "Command-2: #B71,2\r\n",
          "2 out of 3 Command Strings Set"},
         2,
         3},
        {"98 bytes travel, 99 do not",
         line98 + "\r\n" + line99 + "\r\n",
         {},
         line98 + "\r\n\r\n",
         {QString::fromStdString("Command-1: " + line98 + "\r\n"), "Command line 2 too long - not sent",
          "1 out of 2 Command Strings Set"},
         1,
         2},
        {"secrets masked",
         "#B01,internet,user,s3cret\r\n#B10,482916\r\n",
         {},
         "#B01,internet,user,s3cret\r\n\r\n#B10,482916\r\n\r\n",
         {"Command-1: #B01,internet,user,***\r\n", "Command-2: #B10,***\r\n", "2 out of 2 Command Strings Set"},
         2,
         2},
    };
    for (const ReplayCase &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        // Every line is echoed unless silenced; the blank line after it is not.
        std::string rest = c.file;
        // Lines the replay must not send, such as the over-long one or the one after a lone line
        // feed, get an answer too. If one were sent after all, it would raise the answered count
        // as well as change the wire bytes.
        for (std::size_t p; (p = rest.find('\n')) != std::string::npos; rest.erase(0, p + 1)) {
            std::string line = rest.substr(0, p);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && std::find(c.silent.begin(), c.silent.end(), line) == c.silent.end())
                answer(line, line + "\r");
        }
        fb.tips.clear();
        // Called only to discard earlier output, so that the comparison after the run sees this
        // case's bytes alone.
        wire();
        TraceCapture trace;
        const ReplayResult r = run(file(c.file));
        EXPECT_TRUE(r.opened);
        EXPECT_EQ(wire(), c.wire);
        EXPECT_EQ(fb.tips, c.tips);
        EXPECT_EQ(r.answered, c.answered);
        EXPECT_EQ(r.sent, c.sent);
        EXPECT_FALSE(r.readError);
        EXPECT_TRUE(fb.messages.isEmpty());
        // Progress counts the lines to send, to the end.
        ASSERT_FALSE(progress.empty());
        // The total is known before the first line goes out. An empty file gives (0, 0) for both
        // checks, and a line that is too long still moves the progress on.
        EXPECT_EQ(progress.front(), std::make_pair(0, c.sent));
        EXPECT_EQ(progress.back(), std::make_pair(c.sent, c.sent));
        // The status texts also go to the trace, and no password shows.
        for (const QString &tip : c.tips) {
            if (tip.startsWith("Command-")) {
                EXPECT_TRUE(trace.lines.contains(tip)) << qPrintable(tip);
            }
        }
        // Looks through the whole trace and not just the status texts, because the bytes sent do
        // carry the real password and PIN.
        for (const QString &l : trace.lines) {
            EXPECT_FALSE(l.contains("s3cret")) << qPrintable(l);
            EXPECT_FALSE(l.contains("482916")) << qPrintable(l);
        }
    }
}

TEST_F(Replay, EchoOtherThanTheLineCountsAsSetAndIsNamed)
{
    // An echo is compared with the line as sent, after "$${" has become "${". The comparison uses
    // the real values and only the text is masked: 000000 against 482916 is reported although both
    // sides read "***".
    const struct {
        const char *name;
        std::string file, sent, echo;
        const char *differs;  // nullptr: the echo is the line
    } cases[] = {
        {"same echo", "#B14,5\r\n", "#B14,5", "#B14,5\r", nullptr},
        {"the tracker's own form", "#B14,5\r\n", "#B14,5", "#B14,6\r", "the tracker answered #B14,6 to #B14,5"},
        {"passwords stay masked", "#B10,482916\r\n", "#B10,482916", "#B10,000000\r",
         "the tracker answered #B10,*** to #B10,***"},
        // "$${" in a file is a literal "${": sent and echoed as such.
        {"escaped dollar brace", "#B26,2,Help $${NAME}\r\n", "#B26,2,Help ${NAME}", "#B26,2,Help ${NAME}\r", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        script.clear();
        answer(c.sent, c.echo);
        wire();
        const ReplayResult r = run(file(c.file));
        EXPECT_EQ(wire(), c.sent + "\r\n\r\n");
        EXPECT_EQ(r.answered, 1) << "counted as set";
        if (c.differs) {
            // Fatal on purpose, since the next lines index the first element.
            ASSERT_EQ(r.echoDiffers.size(), 1);
            EXPECT_EQ(r.echoDiffers[0].line, 1);
            EXPECT_EQ(r.echoDiffers[0].text, QString::fromLatin1(c.differs));
        } else {
            EXPECT_TRUE(r.echoDiffers.isEmpty()) << qPrintable(r.echoDiffers.value(0).text);
        }
    }
}

TEST_F(Replay, PauseFollowsEveryLineAnsweredOrNot)
{
    answer("#B14,8", "#B14,8\r");
    answer("#B72,1,0", "#B72,1,0\r");
    // Keeps the wait for the unanswered second line short while giving it a known length for the
    // sum below.
    proto.SetReadTimeout(50);
    LineTimer t = peer.Timer();
    const ReplayResult r = run(file("#B14,8\r\n#B71,2\r\n#B72,1,0\r\n"));
    EXPECT_EQ(r.sent, 3);
    // Three pauses, one after each line, plus the 50 ms timeout of the silent one. It is a lower
    // bound only, so a slow machine can't fail it.
    EXPECT_GE(t.elapsed(), 3 * kReplayPauseMs + 50);
}

TEST_F(Replay, FileMissingAtReplayTime)
{
    const QString path = file("#B14,8\r\n");
    ASSERT_TRUE(QFile::remove(path));
    // Stands in for the text left by choosing the file, to show that a failed replay does not
    // overwrite it.
    fb.tips << "Setting File Selected: plan.txt";
    TraceCapture trace;
    // Three ways for opening to fail: a file that has been removed, an empty path and a directory.
    // All give the same message.
    for (const QString &p : {path, QString(), dir.path()}) {
        fb.messages.clear();
        const ReplayResult r = run(p);
        EXPECT_FALSE(r.opened);
        EXPECT_EQ(fb.messages, QStringList{"Please Select Setting File First"});
    }
    EXPECT_EQ(wire(), "");
    EXPECT_EQ(fb.tips, QStringList{"Setting File Selected: plan.txt"}) << "status line unchanged";
    EXPECT_TRUE(trace.lines.contains("PrintFile: Cannot open\r\n"));
}

TEST_F(Replay, ReadErrorStopsWithItsOwnText)
{
    answer("#B14,8", "#B14,8\r");
    answer("#B71,2", "#B71,2\r");
    // 12 bytes are the whole first line (8) and "#B71" of the second. The first line is sent, the
    // cut one is not, although an answer for it is scripted.
    FailingDevice dev("#B14,8\r\n#B71,2\r\n#B72,1,0\r\n", 12);
    ASSERT_TRUE(dev.open(QIODevice::ReadOnly));
    const ReplayResult r = RunReplay(proto, fb, dev);
    EXPECT_TRUE(r.readError);
    EXPECT_EQ(r.sent, 1);
    EXPECT_EQ(wire(), "#B14,8\r\n\r\n");
    // The total covers only lines reached before the error, so it reads 1 out of 1 and not out of
    // 3.
    EXPECT_EQ(fb.tips.last(), "Setting file read error - replay stopped: 1 out of 1 Command Strings Set");
}

}  // namespace
