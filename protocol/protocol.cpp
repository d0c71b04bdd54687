#include "protocol.h"
#include "secretfields.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>

Q_LOGGING_CATEGORY(lcProtocol, "vorn.protocol", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDlg, "vorn.dlg", QtWarningMsg)

namespace {
// Whole seconds of a monotonic clock: the answer time-out counts in whole
// seconds, and a clock change must not cut or stretch a wait.
// Only the closing CR LF may be a control byte of a formatted command.
bool commandIsOneLine(const char *line, int n)
{
    int body = n;
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n')
        body = n - 2;
    return IsLineSafeText(QByteArray::fromRawData(line, body));
}

long long nowSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

CProtocol::CProtocol() = default;

CProtocol::~CProtocol() { ClosePort(); }

int CProtocol::OpenPort(const char *port_name, int baud_rate)
{
    m_portOpen = Open(port_name, baud_rate, 8, 0, 1);
    return m_portOpen;
}

void CProtocol::ClosePort()
{
    if (m_portOpen)
        Close();
    m_portOpen = 0;
}

int CProtocol::ReceiveAnswer(char *buf, int cap, int timeout_s, char start, char end)
{
    return receive(buf, cap, timeout_s, start, end, nullptr, nullptr, nullptr);
}

QByteArray CProtocol::ExpectedAnswer(const char *line, int length)
{
    // "#B14,5" answers "#B14..."; "#C04,B14" and "#C04,B23,2" answer with the
    // family asked for; "#C02" answers "#C02,...". A line that is not a
    // command of this form expects nothing in particular.
    auto field = [&](int from) {
        int to = from;
        while (to < length && line[to] != ',' && line[to] != '\r' && line[to] != '\n')
            ++to;
        return QByteArray(line + from, to - from);
    };
    if (!line || length < 2 || line[0] != '#')
        return {};
    QByteArray code = field(1);
    if (code == "C04") {
        const int at = 1 + int(code.size());
        if (at >= length || line[at] != ',')
            return {};
        code = field(at + 1);
    }
    if (code.isEmpty())
        return {};
    return '#' + code;
}

bool CProtocol::ExpectedIndex(const char *line, int length, int *index)
{
    // "#C04,<code>,<index>", the index in digits, then the line end.
    if (!line || length < 8 || memcmp(line, "#C04,", 5) != 0)
        return false;
    int i = 5;
    while (i < length && line[i] != ',' && line[i] != '\r' && line[i] != '\n')
        ++i;
    if (i == 5 || i >= length || line[i] != ',')
        return false;
    ++i;
    const int digits = i;
    long long v = 0;
    while (i < length && line[i] >= '0' && line[i] <= '9' && v <= INT_MAX)
        v = v * 10 + (line[i++] - '0');
    if (i == digits || v > INT_MAX || (i < length && line[i] != '\r' && line[i] != '\n'))
        return false;
    if (index)
        *index = int(v);
    return true;
}

namespace {
// An answer belongs to a request when it starts with the expected "#CODE"
// followed by a field or the line end and, for an indexed read, repeats the
// index asked for. A first field that is no number at all is not another
// index: the line is taken, and its read finds it garbled.
bool answers(const char *buf, int count, const QByteArray &code, bool indexed, int index)
{
    const int n = int(code.size());
    if (count <= n || memcmp(buf, code.constData(), std::size_t(n)) != 0)
        return false;
    if (buf[n] != ',' && buf[n] != '\r')
        return false;
    if (!indexed || buf[n] != ',')
        return true;
    int first = n + 1;
    int stop = first;
    while (stop < count && buf[stop] != ',' && buf[stop] != '\r')
        ++stop;
    int value = 0;
    if (!ParseNumberField({buf + first, stop - first}, &value))
        return true;
    // The server read's "#B00,0" is the tracker's "no server" for any number.
    return value == index || (value == 0 && code == "#B00");
}
}  // namespace

int CProtocol::receive(char *buf, int cap, int timeout_s, char start, char end, const Expectation *expect,
                       bool *complete, bool *overlong)
{
    int count = 0;
    bool started = false;
    bool dropped = false;
    if (complete)
        *complete = false;
    const long long start_time = nowSeconds();
    long long last_time = start_time;
    for (;;) {
        if (last_time - start_time > timeout_s)
            break;
        last_time = nowSeconds();
        char ch;
        if (Read(&ch, 1) != 1)
            break;
        if (ch == start || started) {
            if (buf && count < cap - 1)
                buf[count++] = ch;
            else if (ch != end)
                dropped = true;  // a byte of the line is lost (its end is framing)
            started = true;
        }
        if (ch == end && started) {
            if (expect && !expect->code.isEmpty() && buf
                && !answers(buf, count, expect->code, expect->indexed, expect->index)) {
                // A line of the tracker's own (a position report, an event,
                // a late answer for another index) is not the answer: skip
                // it and go on waiting, within the same time-out.
                if (lcProtocol().isDebugEnabled())
                    qCDebug(lcProtocol).noquote() << QStringLiteral("Unsolicited[%1]:%2")
                                                         .arg(count)
                                                         .arg(QString::fromLatin1(MaskSecrets(buf, count)));
                memset(buf, 0, std::size_t(cap));
                count = 0;
                started = false;
                dropped = false;
                continue;
            }
            if (complete)
                *complete = true;
            break;
        }
    }
    if (overlong)
        *overlong = dropped;
    return count;
}

QStringList CProtocol::UnansweredSince(const Stats &snap) const
{
    QStringList keys;
    const int from = std::max(snap.unanswered - m_unansweredDropped, 0);
    for (std::size_t i = std::size_t(from); i < m_unansweredKeys.size(); ++i)
        keys << m_unansweredKeys[i];
    return keys;
}

void CProtocol::noteUnanswered(const Expectation &expect)
{
    QString key = QString::fromLatin1(expect.code.mid(1));
    if (expect.indexed)
        key += QStringLiteral(",%1").arg(expect.index);
    m_unansweredKeys.push_back(key);
    if (m_unansweredKeys.size() > std::size_t(kKeptUnanswered)) {
        m_unansweredKeys.pop_front();
        ++m_unansweredDropped;
    }
}

bool CProtocol::anotherAnswerArrived(const Expectation &expect, const char *first, int firstCount)
{
    // Only what has already arrived is looked at: the normal path waits for
    // nothing more. What is read here would be purged before the next
    // request anyway.
    char line[kBufSize];
    int count = 0;
    bool started = false;
    char chunk[256];
    for (int total = 0; total < kQueueSize;) {
        const int got = ReadArrived(chunk, int(sizeof chunk));
        if (got <= 0)
            break;
        total += got;
        for (int i = 0; i < got; ++i) {
            const char ch = chunk[i];
            if (ch == '#' && !started) {
                started = true;
                count = 0;
            }
            if (!started)
                continue;
            if (count < kBufSize - 1)
                line[count++] = ch;
            if (ch == '\r') {
                // The same answer twice (a tracker that repeats itself) is
                // one value; only a line that says something else leaves
                // the value in doubt.
                const bool same = count == firstCount && memcmp(line, first, std::size_t(count)) == 0;
                if (!same && answers(line, count, expect.code, expect.indexed, expect.index))
                    return true;
                started = false;
            }
        }
    }
    return false;
}

void CProtocol::traceRefused(const char *what, const char *rx, int count)
{
    if (lcProtocol().isDebugEnabled())
        qCDebug(lcProtocol).noquote() << QStringLiteral("%1[%2]:%3")
                                             .arg(QLatin1String(what))
                                             .arg(count)
                                             .arg(QString::fromLatin1(MaskSecrets(rx, count)));
}

int CProtocol::Exchange(const char *line, int len, char *rx, int timeout_s, const AnswerParse *parse)
{
    if (m_cancelled) {
        memset(rx, 0, kBufSize);
        return 0;
    }
    Expectation expect;
    expect.code = ExpectedAnswer(line, len);
    expect.indexed = ExpectedIndex(line, len, &expect.index);
    int count = 0;
    // A read asks once more when its answer came twice; the second time
    // decides.
    const int attempts = parse ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Purge();
        Write(line, len);
        memset(rx, 0, kBufSize);
        bool complete = false;
        bool overlong = false;
        count = receive(rx, kBufSize, timeout_s, '#', '\r', &expect, &complete, &overlong);
        if (!complete && count > 0) {
            // Cut short, hung up or cut by the time-out: a partial line would
            // give partial values ("7700" read as "77"), so it counts as no
            // answer at all.
            traceRefused("Incomplete", rx, count);
            memset(rx, 0, kBufSize);
            count = 0;
        }
        if (count == 0 || !parse)
            break;
        if (overlong) {
            // What did not fit is lost: the values would be cut.
            traceRefused("Unparsed", rx, count);
            memset(rx, 0, kBufSize);
            count = 0;
            break;
        }
        if (!expect.code.isEmpty() && anotherAnswerArrived(expect, rx, count)) {
            // Two answers for one request: which one holds the value is
            // anybody's guess.
            traceRefused("Ambiguous", rx, count);
            memset(rx, 0, kBufSize);
            count = 0;
            continue;
        }
        if (!(*parse)(AnswerFields(rx, count))) {
            traceRefused("Unparsed", rx, count);
            memset(rx, 0, kBufSize);
            count = 0;
        }
        break;
    }
    ++m_stats.exchanges;
    if (count == 0) {
        ++m_stats.unanswered;
        noteUnanswered(expect);
    }
    if (m_observer)
        m_observer(count);
    return count;
}

int CProtocol::SendRawCommand(const char *text, int length, QByteArray *answer)
{
    if (answer)
        answer->clear();
    if (!text || length <= 0 || length > kMaxRaw)
        return 0;
    char tx_buf[kBufSize];
    char rx_buf[kBufSize];
    memcpy(tx_buf, text, std::size_t(length));
    tx_buf[length] = '\r';
    tx_buf[length + 1] = '\n';
    const int count = Exchange(tx_buf, length + 2, rx_buf, 5);
    if (count == 0)
        return 0;
    if (answer) {
        *answer = QByteArray(rx_buf, count);
        while (answer->endsWith('\r') || answer->endsWith('\n'))
            answer->chop(1);
    }
    qCDebug(lcProtocol).noquote()
        << QStringLiteral("CmdString[%1]:%2").arg(count).arg(QString::fromLatin1(MaskSecrets(rx_buf, count)));
    return 1;
}

CProtocol::CommandLine CProtocol::MakeLineV(const char *fmt, va_list ap)
{
    CommandLine line;
    line.length = vsnprintf(line.text, sizeof line.text, fmt, ap);
    return line;
}

CProtocol::CommandLine CProtocol::MakeLine(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    CommandLine line = MakeLineV(fmt, ap);
    va_end(ap);
    return line;
}

int CProtocol::Send(const CommandLine &line, char *rx, int timeout_s, const AnswerParse *parse)
{
    const int n = line.length;
    // A value holding a line break would reach the tracker as two commands.
    if (n < 0 || n > kMaxLine || !commandIsOneLine(line.text, n)) {
        memset(rx, 0, kBufSize);
        return -1;
    }
    return Exchange(line.text, n, rx, timeout_s, parse);
}

int CProtocol::RequestV(char *rx, int timeout_s, const AnswerParse *parse, const char *fmt, va_list ap)
{
    return Send(MakeLineV(fmt, ap), rx, timeout_s, parse);
}

int CProtocol::Request(char *rx, int timeout_s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = RequestV(rx, timeout_s, nullptr, fmt, ap);
    va_end(ap);
    return n;
}

int CProtocol::Query(char *rx, int timeout_s, AnswerParse parse, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = RequestV(rx, timeout_s, &parse, fmt, ap);
    va_end(ap);
    return n;
}

int CProtocol::QueryNumbers(char *rx, int timeout_s, int *values, int count, const char *fmt, ...)
{
    int scratch[8] = {};
    if (!values || count < 1 || count > 8) {
        memset(rx, 0, kBufSize);
        return -1;
    }
    const auto parse = [&](const AnswerFields &a) {
        for (int k = 0; k < count; ++k)
            if (!a.Number(k + 1, &scratch[k]))
                return false;
        return true;
    };
    AnswerParse p(parse);
    va_list ap;
    va_start(ap, fmt);
    const int n = RequestV(rx, timeout_s, &p, fmt, ap);
    va_end(ap);
    if (n > 0)
        memcpy(values, scratch, sizeof(int) * std::size_t(count));
    return n;
}

int CProtocol::SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const CommandLine line = MakeLineV(fmt, ap);
    va_end(ap);
    return SetCommand(timeout_s, trace_fmt, mode, line);
}

int CProtocol::SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const CommandLine &line)
{
    char rx_buf[kBufSize];
    const int count = Send(line, rx_buf, timeout_s, nullptr);
    if (count < 0)
        return 0;
    TraceAnswer(trace_fmt, count, rx_buf, mode);
    return 1;
}

void CProtocol::TraceAnswer(const char *trace_fmt, int count, const char *rx, Trace mode)
{
    if (!lcProtocol().isDebugEnabled())
        return;
    char line[2 * kBufSize + 64];
    // A password-carrying answer is never traced, not even masked.
    snprintf(line, sizeof line, trace_fmt, count, mode == Trace::Secret ? "" : (rx ? rx : ""));
    qCDebug(lcProtocol).noquote() << QString::fromLatin1(line);
}

int CProtocol::FormatLine(char *buf, int cap, const char *fmt, ...)
{
    if (!buf || cap <= 0)
        return 0;
    va_list ap;
    va_start(ap, fmt);
    const CommandLine line = MakeLineV(fmt, ap);
    va_end(ap);
    return FormatLine(buf, cap, line);
}

int CProtocol::FormatLine(char *buf, int cap, const CommandLine &line)
{
    if (!buf || cap <= 0)
        return 0;
    const int n = line.length;
    // A setting-file line must travel whole through the replay: no longer
    // than it sends, no line break or control byte inside.
    LineFault fault = LineFault::None;
    if (n < 0 || n > kMaxLine)
        fault = LineFault::TooLong;
    else
        fault = CheckSettingLine(line.text, n, true);
    if (fault == LineFault::None && n >= cap)
        fault = LineFault::TooLong;  // no room left in the caller's buffer
    if (fault != LineFault::None) {
        ++m_stats.formatRefused;
        const int kept = n < 0 ? 0 : (n < kMaxLine ? n : kMaxLine);
        m_refusals.push_back({QByteArray(line.text, kept), fault});
        return 0;
    }
    memcpy(buf, line.text, std::size_t(n) + 1);
    return n;
}

std::vector<CProtocol::FormatRefusal> CProtocol::TakeFormatRefusals()
{
    std::vector<FormatRefusal> r;
    r.swap(m_refusals);
    return r;
}

void CProtocol::CopyText(TextDest dest, const char *src, int length)
{
    if (!dest)
        return;
    const int n = src ? (length < dest.room() ? length : dest.room()) : 0;
    if (n > 0)
        memcpy(dest.data, src, std::size_t(n));
    dest.data[n < 0 ? 0 : n] = 0;
}

QByteArray CProtocol::MaskSecrets(const char *text, int length)
{
    QByteArray s(text ? text : "", text ? int(strnlen(text, std::size_t(length > 0 ? length : 0))) : 0);
    // The secret up to the line end becomes asterisks; the line end stays.
    const qsizetype start = SecretOffset(s);
    if (start < 0)
        return s;
    qsizetype stop = start;
    while (stop < s.size() && s[stop] != '\r' && s[stop] != '\n')
        ++stop;
    if (stop > start)
        s.replace(start, stop - start, "***");
    return s;
}
