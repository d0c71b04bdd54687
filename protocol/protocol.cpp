#include "protocol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>

Q_LOGGING_CATEGORY(lcProtocol, "vorn.protocol", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDlg, "vorn.dlg", QtWarningMsg)

CProtocol theProtocol;

namespace {
// Whole seconds of a monotonic clock: the answer time-out counts in whole
// seconds, and a clock change must not cut or stretch a wait.
long long nowSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

CProtocol::CProtocol() = default;

CProtocol::~CProtocol()
{
    ClosePort();
}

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
    int count = 0;
    bool started = false;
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
            started = true;
        }
        if (ch == end && started)
            break;
    }
    return count;
}

int CProtocol::Exchange(const char *line, int len, char *rx, int timeout_s)
{
    if (m_cancelled) {
        memset(rx, 0, kBufSize);
        return 0;
    }
    Purge();
    Write(line, len);
    memset(rx, 0, kBufSize);
    const int count = ReceiveAnswer(rx, kBufSize, timeout_s);
    ++m_stats.exchanges;
    if (count == 0)
        ++m_stats.unanswered;
    if (m_observer)
        m_observer(count);
    return count;
}

int CProtocol::SendRawCommand(const char *text, int length)
{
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
    qCDebug(lcProtocol).noquote() << QStringLiteral("CmdString[%1]:%2").arg(count).arg(QString::fromLatin1(MaskSecrets(rx_buf, count)));
    return 1;
}

int CProtocol::RequestV(char *rx, int timeout_s, const char *fmt, va_list ap)
{
    char tx_buf[kBufSize];
    const int n = vsnprintf(tx_buf, sizeof tx_buf, fmt, ap);
    if (n < 0 || n > kMaxLine) {
        memset(rx, 0, kBufSize);
        return -1;
    }
    return Exchange(tx_buf, n, rx, timeout_s);
}

int CProtocol::Request(char *rx, int timeout_s, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = RequestV(rx, timeout_s, fmt, ap);
    va_end(ap);
    return n;
}

int CProtocol::SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const char *fmt, ...)
{
    char rx_buf[kBufSize];
    va_list ap;
    va_start(ap, fmt);
    const int count = RequestV(rx_buf, timeout_s, fmt, ap);
    va_end(ap);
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
    char line[kBufSize];
    va_list ap;
    va_start(ap, fmt);
    const int n = vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n < 0 || n > kMaxLine || n >= cap) {
        ++m_stats.formatRefused;
        return 0;
    }
    memcpy(buf, line, std::size_t(n) + 1);
    return n;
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

void CProtocol::PauseMs(int ms)
{
    if (ms <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    // A coarse timer may run 5 % long; the pauses are part of the protocol
    // and add up over an export.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QByteArray CProtocol::MaskSecrets(const char *text, int length)
{
    QByteArray s(text ? text : "", text ? int(strnlen(text, std::size_t(length > 0 ? length : 0))) : 0);
    // #B01,apn,user,password and #B10,password: everything from the password
    // field up to the line end becomes asterisks.
    int field = -1;
    if (s.startsWith("#B01,"))
        field = 3;
    else if (s.startsWith("#B10,"))
        field = 1;
    if (field < 0)
        return s;
    int pos = -1;
    for (int i = 0; i < field; ++i) {
        pos = s.indexOf(',', pos + 1);
        if (pos < 0)
            return s;
    }
    int stop = pos + 1;
    while (stop < s.size() && s[stop] != '\r' && s[stop] != '\n')
        ++stop;
    if (stop > pos + 1)
        s.replace(pos + 1, stop - pos - 1, "***");
    return s;
}
