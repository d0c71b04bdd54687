/*
 * Writes results, narration, errors and progress to the two standard streams for several threads
 * at once. Lines go through writeLocked under m_mutex, which takes the progress line off the
 * terminal, writes and flushes, then draws progress again; Raw does its own write and leaves the
 * redraw to the next line or Progress call. A thread names itself with SetThreadPort, and that
 * name becomes the line prefix or the JSON "port" member. SetProgressSlots has to come before
 * Progress, which ignores a slot that is not there.
 */
#include "cliout.h"

#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform.h"

namespace {
// Only trivially destructible thread-locals: with mingw-w64's emulated TLS
// the destructor of a thread_local QString ran after the thread's TLS block
// was freed, dropping a reference it no longer owned, and a later free found
// the heap corrupt (Windows only). The names live in g_portNames instead.
thread_local const QString *t_port = nullptr;
thread_local int t_slot = -1;
// Guards the deque while it grows, not the names in it: a thread reads its own through t_port
// without the lock, since nothing changes a name once it is added.
std::mutex g_portNamesMutex;
std::deque<QString> g_portNames;  // stable addresses; a few per run
}  // namespace

CCliOut &CCliOut::Instance()
{
    static CCliOut out;
    return out;
}

CCliOut::CCliOut() : m_stderrTty(Platform::IsTerminal(stderr)), m_stderrVt(Platform::TerminalHasVt(stderr)) {}

// The index of a label is the slot number that SetThreadPort takes. A total of 0 keeps the slot
// out of the progress line until Progress gives it a positive one.
void CCliOut::SetProgressSlots(const QStringList &labels)
{
    std::lock_guard lock(m_mutex);
    m_slots.clear();
    for (const QString &l : labels)
        m_slots.push_back({l, 0, 0});
}

void CCliOut::SetThreadPort(const QString &port, int slot)
{
    {
        std::lock_guard lock(g_portNamesMutex);
        g_portNames.push_back(port);
        // push_back on a deque leaves references to the other elements valid, so pointers held by
        // other threads survive. A vector could move the names and leave them dangling.
        t_port = &g_portNames.back();
    }
    t_slot = slot;
}

QString CCliOut::ThreadPort() { return t_port ? *t_port : QString(); }

QString CCliOut::OneLine(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

QString CCliOut::Escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Printable ASCII passes, and so does anything above U+00FF; ESC becomes \x1b and ü
        // (U+00FC) becomes \xfc.
        if ((u >= 0x20 && u < 0x7f) || u > 0xff)
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
    }
    return out;
}

QString CCliOut::EscapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void CCliOut::writeLocked(std::FILE *stream, const QString &line, bool prefix)
{
    // The caller holds m_mutex, which is not recursive. Progress is cleared even for a line to
    // stdout, because both streams may share one terminal row.
    clearProgressLocked();
    QByteArray bytes;
    if (const QString port = ThreadPort(); prefix && m_prefixed && !port.isEmpty())
        bytes = (port + QStringLiteral(": ")).toUtf8();
    // UTF-8 on every system: a Windows code page would turn "·" or "—"
    // into bytes no reader of a pipe or file expects.
    bytes += line.toUtf8();
    bytes += '\n';
    // One write per line: even a second process sharing the stream cannot
    // split it below the pipe's atomic size.
    errno = 0;
    const std::size_t n = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    const bool ok = std::fflush(stream) == 0 && n == std::size_t(bytes.size());
    // errno is taken before the redraw, whose own calls could change it.
    if (stream == stdout)
        noteStdoutLocked(ok, errno);
    drawProgressLocked();
}

// Keeps the first failure: after ENOSPC, a later EIO changes nothing. A failure that left errno at
// 0 is stored as EIO, since 0 means no failure.
void CCliOut::noteStdoutLocked(bool ok, int error)
{
    // A reader that closed the pipe is each command's own matter.
    if (!ok && error != EPIPE && m_stdoutErrno == 0)
        m_stdoutErrno = error != 0 ? error : EIO;
}

bool CCliOut::StdoutFailed() const { return m_stdoutErrno != 0 && m_stdoutErrno != EPIPE && !m_stdoutReported; }

QString CCliOut::StdoutFailure()
{
    std::lock_guard lock(m_mutex);
    m_stdoutReported = true;
    switch (m_stdoutErrno) {
    // 0 stands with EPIPE because noteStdoutLocked does not store a closed pipe, so a line that
    // failed that way leaves nothing behind.
    case 0:
    case EPIPE: return QStringLiteral("standard output was closed");
    case ENOSPC: return QStringLiteral("no space left on the device");
#ifdef EFBIG
    case EFBIG: return QStringLiteral("the file size limit was reached");
#endif
    default: return QString::fromLocal8Bit(std::strerror(m_stdoutErrno));
    }
}

void CCliOut::Json(QJsonObject object)
{
    if (const QString port = ThreadPort(); !port.isEmpty() && !object.contains(QLatin1String("port")))
        object.insert(QStringLiteral("port"), port);
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::lock_guard lock(m_mutex);
    writeLocked(m_textsToStderr ? stderr : stdout, QString::fromUtf8(line), false);
}

std::FILE *CCliOut::narrationStream() const { return m_textsToStderr || m_narrationToStderr ? stderr : stdout; }

void CCliOut::JsonNarration(QJsonObject object)
{
    if (m_quiet)
        return;
    if (const QString port = ThreadPort(); !port.isEmpty() && !object.contains(QLatin1String("port")))
        object.insert(QStringLiteral("port"), port);
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::lock_guard lock(m_mutex);
    writeLocked(narrationStream(), QString::fromUtf8(line), false);
}

void CCliOut::Summary(const QString &line)
{
    if (!m_quiet)
        Data(line);
}

void CCliOut::Text(const QString &text)
{
    if (m_quiet)
        return;
    // Runs before the lock, because JsonNarration takes the same mutex itself. Escape is not
    // needed for line-breaking or ESC bytes here: the JSON encoder escapes control characters
    // below 0x20 on its own.
    if (m_json) {
        JsonNarration({{QStringLiteral("event"), QStringLiteral("status")}, {QStringLiteral("text"), OneLine(text)}});
        return;
    }
    std::lock_guard lock(m_mutex);
    writeLocked(narrationStream(), Escape(OneLine(text)), true);
}

void CCliOut::Data(const QString &line)
{
    std::lock_guard lock(m_mutex);
    writeLocked(stdout, line, true);
}

void CCliOut::Error(const QString &line, bool prefix)
{
    std::lock_guard lock(m_mutex);
    writeLocked(stderr, line, prefix);
}

void CCliOut::Trace(const QString &line)
{
    QString text = line;
    // Only line ends at the very end go; an LF between a and b stays and is escaped, giving
    // a\x0ab.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    std::lock_guard lock(m_mutex);
    writeLocked(stderr, Escape(text), true);
}

bool CCliOut::Raw(const QByteArray &bytes)
{
    std::lock_guard lock(m_mutex);
    clearProgressLocked();
    // File bytes carry their own line ends: no text mode that adds a CR.
    std::fflush(stdout);
    // The flush above lets text already buffered leave in the mode it was written for.
    const bool wasBinary = Platform::SetBinaryMode(stdout, true);
    errno = 0;
    const std::size_t n = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    // ferror stays set until it is cleared, so an earlier failed write on stdout can make this
    // call return false as well.
    const bool ok = std::fflush(stdout) == 0 && n == std::size_t(bytes.size()) && !std::ferror(stdout);
    const int error = errno;
    if (!wasBinary)
        Platform::SetBinaryMode(stdout, false);
    errno = error;
    noteStdoutLocked(ok, errno);
    if (!ok && m_stdoutErrno == 0)
        m_stdoutErrno = EPIPE;  // said by the caller as a closed output
    return ok;
}

void CCliOut::Progress(int done, int total)
{
    if (!m_stderrTty || m_quiet)
        return;
    std::lock_guard lock(m_mutex);
    const int slot = t_slot;
    if (slot < 0 || slot >= int(m_slots.size()))
        return;
    m_slots[std::size_t(slot)].done = done;
    m_slots[std::size_t(slot)].total = total;
    clearProgressLocked();
    drawProgressLocked();
}

void CCliOut::EndProgress()
{
    std::lock_guard lock(m_mutex);
    clearProgressLocked();
    // With the totals at 0, the redraw after a later line finds nothing to show; otherwise the
    // progress line would come back.
    for (Slot &s : m_slots)
        s.total = 0;
}

void CCliOut::clearProgressLocked()
{
    if (!m_progressShown)
        return;
    if (m_stderrVt) {
        std::fputs("\r\033[K", stderr);
    } else {
        // A console without VT sequences: blanks over the last line.
        const QByteArray blank = "\r" + QByteArray(m_progressWidth, ' ') + "\r";
        std::fwrite(blank.constData(), 1, std::size_t(blank.size()), stderr);
    }
    std::fflush(stderr);
    m_progressShown = false;
}

// Starts at the cursor with no CR, so the old line must be cleared first. With slots COM3 at 5 of
// 20 and COM4 at total 0 it prints "COM3 5 of 20": the label depends on how many slots exist, not
// on how many are shown.
void CCliOut::drawProgressLocked()
{
    if (!m_stderrTty)
        return;
    QStringList parts;
    for (const Slot &s : m_slots) {
        if (s.total <= 0)
            continue;
        const QString count = QStringLiteral("%1 of %2").arg(s.done).arg(s.total);
        parts << (m_slots.size() > 1 ? s.label + QStringLiteral(" ") + count : count);
    }
    if (parts.isEmpty())
        return;
    const QByteArray bytes = parts.join(QStringLiteral("  ")).toUtf8();
    // Bytes, not columns: for non-ASCII labels this is no smaller than the columns used, so the
    // blanks in clearProgressLocked still cover the line.
    m_progressWidth = bytes.size();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_progressShown = true;
}
