#include "batch.h"
#include "catalogue.h"
#include "compare.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform.h"

std::vector<ExportPage> ExportPageList(const std::vector<std::function<int(char *, int)>> &contributions)
{
    std::vector<ExportPage> pages;
    if (contributions.size() != std::size_t(kExportPageCount))
        return pages;
    for (int i = 0; i < kExportPageCount; ++i)
        pages.push_back({QString::fromLatin1(kPages[i].statusText), QString::fromLatin1(kPages[i].name),
                         contributions[std::size_t(i)], ExportRequests(kPages[i].id)});
    return pages;
}

// ---------------------------------------------------------------------------
// Export
// ---------------------------------------------------------------------------

namespace {
// Which value keeps a refused line out of the file, in the words the pages
// use: "SMS Header for "SOS" holds a line break", "Geo #2 Lat/Lng too long".
QString RefusalText(const CProtocol::FormatRefusal &refusal)
{
    QString name = RefusedValueName(refusal.line);
    if (name.isEmpty()) {
        QByteArray body = refusal.line;
        if (body.endsWith("\r\n"))
            body.chop(2);
        const QByteArray code = body.split(',').value(0).mid(1);
        name = QStringLiteral("The %1 line").arg(QString::fromLatin1(code.isEmpty() ? QByteArray("?") : code));
    }
    switch (refusal.fault) {
    case LineFault::LineBreak: return name + QStringLiteral(" holds a line break");
    case LineFault::ControlByte: return name + QStringLiteral(" holds a control character");
    default: return name + QStringLiteral(" too long");
    }
}

// Takes the lines of the entries in unanswered out of the n bytes at text
// (whole CR LF lines, zero-terminated); the room they leave is zeroed.
// Returns the bytes left; the entries whose line went are added to notRead.
int dropUnread(char *text, int n, const QStringList &unanswered, QStringList *notRead)
{
    QByteArray kept;
    const QByteArray all(text, n);
    for (qsizetype at = 0; at < all.size();) {
        qsizetype end = all.indexOf('\n', at);
        end = end < 0 ? all.size() : end + 1;
        const QByteArray line = all.mid(at, end - at);
        at = end;
        QByteArray body = line;
        while (body.endsWith('\n') || body.endsWith('\r'))
            body.chop(1);
        const DecodedLine d = Decode(body);
        const auto entry =
            std::find_if(unanswered.begin(), unanswered.end(), [&](const QString &e) { return LineSetsEntry(d, e); });
        if (entry == unanswered.end()) {
            kept += line;
            continue;
        }
        const FamilyDef *family = FindFamily(d.code);
        const QString name = family && family->indexField >= 0 ? *entry : d.code;
        if (!notRead->contains(name))
            *notRead << name;
    }
    memcpy(text, kept.constData(), std::size_t(kept.size()));
    memset(text + kept.size(), 0, std::size_t(n - kept.size()));
    return int(kept.size());
}
}  // namespace

QString NotReadText(const QStringList &notRead)
{
    if (notRead.isEmpty())
        return {};
    return QStringLiteral(" - not read from the tracker, left out of the file: ") + notRead.join(QStringLiteral(", "));
}

QString OverflowText(const QStringList &refused)
{
    if (refused.isEmpty())
        return QString::fromLatin1(kTextOverflow);
    return QString::fromLatin1(kTextOverflow) + QStringLiteral(": ") + refused.join(QStringLiteral("; "));
}

ExportResult ExportSettings(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages,
                            const BatchProgress &progress, int capacity)
{
    ExportResult r;
    capacity = std::max(capacity, 1);
    // Zero-filled: a page's lines end in a terminator inside the buffer.
    std::vector<char> wr_buf(std::size_t(capacity), 0);
    int used = 0;

    int expected = 0;
    for (const ExportPage &p : pages)
        expected += std::max(p.expectedRequests, 0);
    int done = 0;
    int total = expected;
    bool first = true;

    proto.ResetCancel();
    proto.TakeFormatRefusals();  // what earlier steps refused is not this export's
    const CProtocol::Stats start = proto.GetStats();
    // A tracker that does not answer the very first request is not there
    // (unplugged, wrong rate): stop at once instead of running some forty
    // time-outs into a file of empty values.
    proto.SetExchangeObserver([&](int count) {
        ++done;
        if (first) {
            first = false;
            if (count == 0) {
                r.trackerSilent = true;
                proto.Cancel();
            }
        }
        total = std::max(total, done);
        if (progress)
            progress(done, total);
    });
    if (progress)
        progress(0, total);

    for (const ExportPage &page : pages) {
        expected -= std::max(page.expectedRequests, 0);
        fb.ShowTip(page.statusText);
        const CProtocol::Stats before = proto.GetStats();
        const int room = capacity - used;
        int n = page.contribute ? page.contribute(wr_buf.data() + used, room) : 0;
        if (n < 0 || n > room - 1) {
            // A contribution that claims more than its room: take nothing of
            // it and refuse to write the file.
            r.overflow = true;
            n = 0;
        }
        const CProtocol::Stats after = proto.GetStats();
        // A value too long for a command line makes its Format refuse the
        // line; the page goes on without it, so the file would lose it.
        if (after.formatRefused > before.formatRefused)
            r.overflow = true;
        for (const CProtocol::FormatRefusal &refusal : proto.TakeFormatRefusals())
            r.refused << RefusalText(refusal);
        if (after.unanswered > before.unanswered) {
            r.unansweredPages << page.name;
            // An entry that got no answer keeps the page's initial values:
            // a line of them would overwrite good trackers on replay.
            QStringList unanswered = proto.UnansweredSince(before);
            // The transport line is formed from the server's answer as well
            // (TCP without a server): without it the line is a guess.
            if (std::any_of(unanswered.begin(), unanswered.end(),
                            [](const QString &e) { return e.startsWith(QLatin1String("B00")); }))
                unanswered << QStringLiteral("B02");
            if (n > 0)
                n = dropUnread(wr_buf.data() + used, n, unanswered, &r.notRead);
        }
        used += n;
        // The total follows what was actually asked (a model without server
        // support asks fewer questions).
        total = std::max(done + expected, done);
        if (r.trackerSilent)
            break;
    }
    if (progress && !r.trackerSilent)
        progress(done, total);

    proto.SetExchangeObserver({});
    proto.ResetCancel();

    const CProtocol::Stats end = proto.GetStats();
    r.requests = end.exchanges - start.exchanges;
    r.unanswered = end.unanswered - start.unanswered;
    if (r.trackerSilent)
        return r;
    // Every line takes at most kMaxLine characters plus its terminator: with
    // a full line's room left at the end, no page had to leave a line out.
    if (capacity - used < CProtocol::kBufSize)
        r.overflow = true;
    if (!r.overflow) {
        // A value the tool's own Set refuses to send (a tracker holding time
        // zone 13): a file whose replay would be refused for it is no
        // export. Named, and no file written.
        // A text holding "${" is written "$${", so no plan takes it for a
        // placeholder; the replay sends it as "${" again.
        const QByteArray bytes = EscapeDollarBrace(QByteArray(wr_buf.data(), used));
        const QStringList problems = CheckSettingFile(bytes).setRefusals;
        if (problems.isEmpty())
            r.bytes = bytes;
        r.refused << problems;
        r.overflow = !problems.isEmpty();
    }
    return r;
}

QString UnansweredQuestion(const QStringList &pages)
{
    return QStringLiteral("No answer from the tracker to some requests of these pages: %1.\n"
                          "Their settings are left out of the file. Write the setting file anyway?")
        .arg(pages.join(QStringLiteral(", ")));
}

SettingFileWriter SettingFileWriter::File(const QString &path)
{
    SettingFileWriter w;
    w.write = [path](const QByteArray &bytes, QString *error) {
        if (WriteSettingFile(path, bytes, error))
            return true;
        qCDebug(lcDlg, "Wr2File: Cannot open File");
        return false;
    };
    return w;
}

ExportOutcome RunExport(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages, const QString &path,
                        const BatchProgress &progress, ExportResult *result, int capacity)
{
    return RunExport(proto, fb, pages, SettingFileWriter::File(path), progress, result, capacity);
}

ExportOutcome RunExport(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages,
                        const SettingFileWriter &writer, const BatchProgress &progress, ExportResult *result,
                        int capacity)
{
    ExportResult r = ExportSettings(proto, fb, pages, progress, capacity);
    if (result)
        *result = r;
    if (r.trackerSilent) {
        fb.ShowTip(QString::fromLatin1(kTextTrackerSilent));
        return ExportOutcome::TrackerSilent;
    }
    if (r.overflow) {
        const QString text = OverflowText(r.refused);
        fb.ShowTip(text);
        fb.Message(text);
        return ExportOutcome::Overflow;
    }
    if (!r.unansweredPages.isEmpty()
        && !fb.Question(UnansweredQuestion(r.unansweredPages), QString::fromLatin1(kExportCaption))) {
        fb.ShowTip(QString::fromLatin1(kTextExportCancelled));
        return ExportOutcome::Cancelled;
    }
    fb.ShowTip(QStringLiteral("Writing Setting File..."));
    QString error;
    if (!writer.write || !writer.write(r.bytes, &error)) {
        fb.Message(writer.failureText + error);
        return ExportOutcome::WriteFailed;
    }
    fb.ShowTip(QStringLiteral("Read and Save All Settings Done...") + NotReadText(r.notRead));
    return ExportOutcome::Written;
}

QString BatchSettingFileName(const QString &path)
{
    if (path.isEmpty())
        return path;
    // The extension is what follows the last full stop of the name (not of
    // the folders); none, or an empty one, gets ".txt".
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1)
        return path + QStringLiteral(".txt");
    return path;
}

bool WriteSettingFile(const QString &path, const QByteArray &bytes, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The file carries the APN and SMS passwords.
    QString why;
    if (!Platform::RestrictToOwner(file, &why)) {
        file.cancelWriting();
        return fail(why);
    }
    // A short write (full disk, size limit) is not always reported by the
    // write or the commit: check what actually reached the file.
    // Qt may only say "Unknown error" for a short write; the system's errno
    // still names the cause then (a size limit, a full disk).
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const int err = errno;
        const QString why = err                                    ? QString::fromLocal8Bit(strerror(err))
                            : file.error() != QFileDevice::NoError ? file.errorString()
                                                                   : QString::fromLocal8Bit(strerror(ENOSPC));
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

// ---------------------------------------------------------------------------
// Replay
// ---------------------------------------------------------------------------

namespace {

bool failedRead(QIODevice *fp)
{
    if (auto *file = qobject_cast<QFileDevice *>(fp))
        return file->error() != QFileDevice::NoError;
    return !fp->atEnd();
}

// Lines the replay will count, read the same way; the device is put back.
int countLines(QIODevice &fp)
{
    if (fp.isSequential())
        return 0;
    const qint64 pos = fp.pos();
    int lines = 0;
    CReplayReader reader(fp);
    for (ReplayStep s; (s = reader.Next()) >= ReplayStep::Skip;)
        if (s != ReplayStep::Skip)
            ++lines;
    fp.seek(pos);
    return lines;
}

}  // namespace

int ReadSettingLine(QIODevice *fp, char *buf, int size, bool *read_error, int *consumed)
{
    if (read_error)
        *read_error = false;
    if (consumed)
        *consumed = 0;
    if (!buf || !fp || size < 1)
        return 0;
    int i = 0;
    for (; i < size; ++i) {
        char ch;
        if (!fp->getChar(&ch)) {
            if (read_error)
                *read_error = failedRead(fp);
            return 0;
        }
        buf[i] = ch;
        if (consumed)
            *consumed = i + 1;
        if (ch == '\n')
            break;
    }
    if (i == size)
        return size;
    return i == 0 ? 0 : i + 1;
}

void CReplayReader::passed(const char *buf, int len)
{
    if (len > 0 && buf[len - 1] == '\n')
        ++m_lineFeeds;
}

ReplayStep CReplayReader::Next()
{
    memset(m_buf, 0, sizeof m_buf);
    bool err = false;
    int consumed = 0;
    const int len = ReadSettingLine(&m_fp, m_buf, kReplayLineSize, &err, &consumed);
    m_length = len;
    m_readError = m_readError || err;
    passed(m_buf, len);
    if (len < 1) {
        if (consumed == 1 && m_buf[0] == '\n')
            return ReplayStep::LoneLineFeed;
        return consumed > 0 && !err ? ReplayStep::Unterminated : ReplayStep::End;
    }
    if (len < 3)
        return ReplayStep::Skip;
    if (len <= CProtocol::kMaxRaw)
        return ReplayStep::Line;
    // An over-long line is consumed up to its line feed so that its rest
    // never goes out as a command of its own.
    if (m_buf[len - 1] != '\n') {
        char rest[kReplayLineSize];
        int n;
        do {
            n = ReadSettingLine(&m_fp, rest, kReplayLineSize, &err);
            m_readError = m_readError || err;
            passed(rest, n);
        } while (n == kReplayLineSize && rest[kReplayLineSize - 1] != '\n');
    }
    return ReplayStep::TooLong;
}

QString EchoDiffersText(const QByteArray &echo, const QByteArray &sent)
{
    return QStringLiteral("the tracker answered %1 to %2")
        .arg(QString::fromLatin1(CProtocol::MaskSecrets(echo.constData(), int(echo.size()))),
             QString::fromLatin1(CProtocol::MaskSecrets(sent.constData(), int(sent.size()))));
}

QString ReplayCommandText(int number, const char *line, int length)
{
    return QStringLiteral("Command-%1: %2").arg(number).arg(QString::fromLatin1(CProtocol::MaskSecrets(line, length)));
}

ReplayResult RunReplay(CProtocol &proto, IPageFeedback &fb, const QString &path, const BatchProgress &progress)
{
    QFile fp(path);
    if (path.isEmpty() || !fp.open(QIODevice::ReadOnly)) {
        qCDebug(lcDlg, "PrintFile: Cannot open\r\n");
        fb.Message(QStringLiteral("Please Select Setting File First"));
        return {};
    }
    return RunReplay(proto, fb, fp, progress);
}

ReplayResult RunReplay(CProtocol &proto, IPageFeedback &fb, QIODevice &fp, const BatchProgress &progress)
{
    ReplayResult r;
    if (!fp.isOpen() || !fp.isReadable()) {
        qCDebug(lcDlg, "PrintFile: Cannot open\r\n");
        fb.Message(QStringLiteral("Please Select Setting File First"));
        return r;
    }
    r.opened = true;
    int total = countLines(fp);
    if (progress)
        progress(0, total);

    int answered = 1;
    int sent = 0;
    CReplayReader reader(fp);
    for (;;) {
        const ReplayStep step = reader.Next();
        if (step == ReplayStep::LoneLineFeed) {
            // Only worth a word when the rest of the file goes unsent.
            char ch;
            if (fp.peek(&ch, 1) == 1)
                r.stoppedAtLine = reader.LineFeeds() + 1;
            break;
        }
        if (step == ReplayStep::Unterminated)
            r.unterminatedLine = reader.LineFeeds() + 1;
        if (step <= ReplayStep::Unterminated)
            break;
        if (step == ReplayStep::Skip)
            continue;
        const char *read_buf = reader.Text();
        const int length = reader.Length();
        if (step == ReplayStep::TooLong) {
            // Split in two it would give the tracker two wrong commands.
            ++r.tooLong;
            const QString tip = QStringLiteral("Command line %1 too long - not sent").arg(sent + 1);
            fb.ShowTip(tip);
            qCDebug(lcDlg).noquote() << tip;
        } else {
            // "$${" in a file is a literal "${" (no placeholder).
            const QByteArray wire = UnescapeDollarBrace(QByteArray(read_buf, length));
            QByteArray echo;
            if (proto.SendRawCommand(wire.constData(), int(wire.size()), &echo)) {
                const QString tip = ReplayCommandText(answered, read_buf, length);
                fb.ShowTip(tip);
                qCDebug(lcDlg).noquote() << tip;
                ++answered;
                // The tracker's echo is its own form of the value: the line
                // counts as set, but what it holds is not what was sent.
                QByteArray sentLine = wire;
                while (sentLine.endsWith('\r') || sentLine.endsWith('\n'))
                    sentLine.chop(1);
                if (echo != sentLine)
                    r.echoDiffers << ReplayEcho{reader.LineFeeds(), EchoDiffersText(echo, sentLine)};
            }
        }
        ++sent;
        total = std::max(total, sent);
        if (progress)
            progress(sent, total);
        if (step == ReplayStep::Line)
            proto.PauseMs(kReplayPauseMs);
    }
    r.answered = answered - 1;
    r.sent = sent;
    r.readError = reader.ReadError();
    if (r.readError)
        fb.ShowTip(QStringLiteral("Setting file read error - replay stopped: %1 out of %2 Command Strings Set")
                       .arg(r.answered)
                       .arg(sent));
    else
        fb.ShowTip(QStringLiteral("%1 out of %2 Command Strings Set").arg(r.answered).arg(sent));
    return r;
}
