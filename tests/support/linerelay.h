// Simulated trackers of a test reached from a vornctl process through the
// in-memory line: the test keeps each simulator (it sets it up between runs
// and reads what it received), the vornctl process (vornctl-testline) opens
// in-memory lines under the port names the test gives, and each write on
// such a line goes over an inherited pipe to the test, which answers with
// the simulator's reply. Every system; no pseudo-terminal.
#pragma once

#include "memoryline.h"
#include "namedlines.h"
#include "trackersim.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace linerelay {

// The port names to register, ';'-separated, and the relay's ends in the
// vornctl process ("read,write", handles or descriptors as numbers).
inline constexpr char kLinesVar[] = "VORN_TEST_LINES";
inline constexpr char kRelayVar[] = "VORN_TEST_RELAY";

#if defined(_WIN32)
using Handle = HANDLE;
inline const Handle kNone = INVALID_HANDLE_VALUE;

inline bool ReadExactly(Handle h, char *data, std::size_t n)
{
    while (n > 0) {
        DWORD got = 0;
        if (!ReadFile(h, data, DWORD(n), &got, nullptr) || got == 0)
            return false;
        data += got;
        n -= got;
    }
    return true;
}

inline bool WriteExactly(Handle h, const char *data, std::size_t n)
{
    while (n > 0) {
        DWORD put = 0;
        if (!WriteFile(h, data, DWORD(n), &put, nullptr) || put == 0)
            return false;
        data += put;
        n -= put;
    }
    return true;
}

inline void Close(Handle h)
{
    if (h != kNone)
        CloseHandle(h);
}

inline void KeepFromChildren(Handle h) { SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0); }

// Two pipes; the far ends are inherited by the next process started (which
// Windows hands every inheritable handle), the near ends are not.
inline bool MakeChannel(Handle &nearRead, Handle &nearWrite, Handle &farRead, Handle &farWrite)
{
    SECURITY_ATTRIBUTES sa{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&farRead, &nearWrite, &sa, 0))
        return false;
    if (!CreatePipe(&nearRead, &farWrite, &sa, 0)) {
        Close(farRead);
        Close(nearWrite);
        return false;
    }
    KeepFromChildren(nearRead);
    KeepFromChildren(nearWrite);
    return true;
}

inline quint64 ToNumber(Handle h) { return quint64(reinterpret_cast<quintptr>(h)); }

inline Handle FromNumber(quint64 n) { return reinterpret_cast<Handle>(quintptr(n)); }
#else
using Handle = int;
inline constexpr Handle kNone = -1;

inline bool ReadExactly(Handle h, char *data, std::size_t n)
{
    while (n > 0) {
        const ssize_t got = ::read(h, data, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        n -= std::size_t(got);
    }
    return true;
}

// A far end that went away is a failed write, not SIGPIPE.
inline bool WriteExactly(Handle h, const char *data, std::size_t n)
{
    while (n > 0) {
        const ssize_t put = ::send(h, data, n, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        n -= std::size_t(put);
    }
    return true;
}

inline void Close(Handle h)
{
    if (h != kNone)
        ::close(h);
}

inline void KeepFromChildren(Handle h) { ::fcntl(h, F_SETFD, ::fcntl(h, F_GETFD) | FD_CLOEXEC); }

// One socket pair: each side reads and writes its own end; the far end is
// inherited by the next process started, the near end is not.
inline bool MakeChannel(Handle &nearRead, Handle &nearWrite, Handle &farRead, Handle &farWrite)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return false;
    KeepFromChildren(fds[0]);
    nearRead = nearWrite = fds[0];
    farRead = farWrite = fds[1];
    return true;
}

inline quint64 ToNumber(Handle h) { return quint64(h); }

inline Handle FromNumber(quint64 n) { return Handle(n); }
#endif

inline bool WriteFrame(Handle h, const QByteArray &bytes)
{
    const std::uint32_t n = std::uint32_t(bytes.size());
    const char size[4] = {char(n & 0xff), char((n >> 8) & 0xff), char((n >> 16) & 0xff), char((n >> 24) & 0xff)};
    return WriteExactly(h, size, 4) && WriteExactly(h, bytes.constData(), std::size_t(bytes.size()));
}

inline bool ReadFrame(Handle h, QByteArray &bytes)
{
    unsigned char size[4];
    if (!ReadExactly(h, reinterpret_cast<char *>(size), 4))
        return false;
    const std::uint32_t n = std::uint32_t(size[0]) | std::uint32_t(size[1]) << 8 | std::uint32_t(size[2]) << 16
                            | std::uint32_t(size[3]) << 24;
    if (n > 16u * 1024 * 1024)
        return false;
    bytes.resize(qsizetype(n));
    return n == 0 || ReadExactly(h, bytes.data(), n);
}

// The test's side: answers one process's lines from the simulators, on a
// thread of its own, until that process has ended.
class Server
{
public:
    using Lines = std::vector<std::pair<QString, TrackerSim *>>;

    explicit Server(Lines lines) : m_lines(std::move(lines)) {}
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;
    ~Server()
    {
        Finish();
        Close(m_farRead);
        if (m_farWrite != m_farRead)
            Close(m_farWrite);
    }

    // Before the process starts: its environment gains the names and the
    // relay. False when no channel could be made.
    bool Prepare(QProcessEnvironment &env)
    {
        if (!MakeChannel(m_nearRead, m_nearWrite, m_farRead, m_farWrite))
            return false;
        QStringList names;
        for (const auto &line : m_lines)
            names << line.first;
        env.insert(QLatin1String(kLinesVar), names.join(QLatin1Char(';')));
        env.insert(QLatin1String(kRelayVar),
                   QStringLiteral("%1,%2").arg(ToNumber(m_farRead)).arg(ToNumber(m_farWrite)));
        return true;
    }

    // Once the process has started (or failed to): the far ends are its
    // alone, so its end ends the relay.
    void Started()
    {
        Close(m_farRead);
        if (m_farWrite != m_farRead)
            Close(m_farWrite);
        m_farRead = m_farWrite = kNone;
        m_thread = std::thread([this] { serve(); });
    }

    // After the process has ended.
    void Finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        Close(m_nearRead);
        if (m_nearWrite != m_nearRead)
            Close(m_nearWrite);
        m_nearRead = m_nearWrite = kNone;
    }

private:
    // A request: the line's number (one byte) and the bytes written; the
    // answer: what the simulator replies.
    void serve()
    {
        QByteArray request;
        while (ReadFrame(m_nearRead, request)) {
            if (request.isEmpty())
                return;
            const std::size_t index = std::size_t(static_cast<unsigned char>(request[0]));
            QByteArray answer;
            if (index < m_lines.size()) {
                const std::string reply = m_lines[index].second->Exchange(request.mid(1).toStdString());
                answer = QByteArray(reply.data(), qsizetype(reply.size()));
            }
            if (!WriteFrame(m_nearWrite, answer))
                return;
        }
    }

    Lines m_lines;
    Handle m_nearRead = kNone, m_nearWrite = kNone, m_farRead = kNone, m_farWrite = kNone;
    std::thread m_thread;
};

// The vornctl process's side: registers the names of kLinesVar, each an
// in-memory line whose writes the test answers. False when the variables
// are missing or malformed.
class Client
{
public:
    bool Register()
    {
        const QStringList relay = qEnvironmentVariable(kRelayVar).split(QLatin1Char(','));
        const QStringList names = qEnvironmentVariable(kLinesVar).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (relay.size() != 2 || names.isEmpty() || names.size() > 255)
            return false;
        bool okRead = false, okWrite = false;
        m_read = FromNumber(relay[0].toULongLong(&okRead));
        m_write = FromNumber(relay[1].toULongLong(&okWrite));
        if (!okRead || !okWrite)
            return false;
        // Nothing vornctl starts holds the relay open.
        KeepFromChildren(m_read);
        KeepFromChildren(m_write);
        for (int i = 0; i < names.size(); ++i) {
            const char index = char(i);
            RegisterNamedLine(names[i], [this, index]() {
                return std::make_unique<CMemoryLine>(
                    [this, index](const QByteArray &written) { return exchange(index, written); });
            });
        }
        return true;
    }

private:
    // One exchange at a time: lines of several ports share the relay.
    QByteArray exchange(char index, const QByteArray &written)
    {
        std::lock_guard lock(m_mutex);
        QByteArray answer;
        if (!WriteFrame(m_write, QByteArray(1, index) + written) || !ReadFrame(m_read, answer))
            return {};
        return answer;
    }

    Handle m_read = kNone, m_write = kNone;
    std::mutex m_mutex;
};

}  // namespace linerelay
