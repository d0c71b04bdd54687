// The line a test's simulated tracker or scripted peer answers on: the
// serial layer's in-memory line, opened by a name of this process like a
// device (every system; answers come at once, waits take no time), or a real
// pseudo-terminal, for the tests whose subject is the serial line itself
// (labelled "pty", not built where the system has none).
#pragma once

#include "linecutter.h"
#include "memoryline.h"
#include "namedlines.h"
#include "protocol.h"
#include "trackersim.h"

#if !defined(_WIN32)
#include "ptypeer.h"
#endif

#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

enum class TestLine { Memory, Pty };

// The in-memory line with a clock: a pause, or a wait that nothing ends,
// takes no time but is counted as the time it stands for.
class ClockedMemoryLine : public CMemoryLine
{
public:
    ClockedMemoryLine(Responder responder, std::shared_ptr<std::atomic<qint64>> clockMs)
        : CMemoryLine(std::move(responder)), m_clockMs(std::move(clockMs))
    {}
    bool WaitForMore(int ms) override
    {
        if (ms > 0 && Available() == 0)
            *m_clockMs += ms;
        return CMemoryLine::WaitForMore(ms);
    }
    void Pause(int ms) override
    {
        if (ms > 0)
            *m_clockMs += ms;
    }

private:
    std::shared_ptr<std::atomic<qint64>> m_clockMs;
};

// A port name of this process for one in-memory line; unregistered when it
// goes.
class NamedTestLine
{
public:
    NamedTestLine() = default;
    NamedTestLine(const NamedTestLine &) = delete;
    NamedTestLine &operator=(const NamedTestLine &) = delete;
    ~NamedTestLine()
    {
        if (!m_name.isEmpty())
            UnregisterNamedLine(m_name);
    }
    // Every opening of the name gets a line that hands what is written to
    // responder.
    void Register(CMemoryLine::Responder responder)
    {
        static std::atomic<int> counter{0};
        m_name = QStringLiteral("test-line-%1").arg(++counter);
        auto clock = m_clockMs;
        RegisterNamedLine(m_name,
                          [responder, clock]() { return std::make_unique<ClockedMemoryLine>(responder, clock); });
    }
    std::string Name() const { return m_name.toStdString(); }
    // The time the line's pauses and unanswered waits stood for.
    qint64 ClockMs() const { return *m_clockMs; }

private:
    QString m_name;
    std::shared_ptr<std::atomic<qint64>> m_clockMs = std::make_shared<std::atomic<qint64>>(0);
};

// Time as the line sees it: what passed on the wall clock and what the
// in-memory line's pauses and waits stood for (nothing on a real line).
class LineTimer
{
public:
    explicit LineTimer(std::function<qint64()> lineClockMs) : m_lineClockMs(std::move(lineClockMs)) { start(); }
    void start()
    {
        m_wall.start();
        m_lineStart = m_lineClockMs();
    }
    qint64 elapsed() const { return m_wall.elapsed() + m_lineClockMs() - m_lineStart; }

private:
    std::function<qint64()> m_lineClockMs;
    QElapsedTimer m_wall;
    qint64 m_lineStart = 0;
};

// Starts sim on the chosen line; the port name to open, empty when no line
// could be made.
class SimLine
{
public:
    std::string Start(TrackerSim &sim, TestLine line)
    {
        if (line == TestLine::Pty)
            return sim.Start() ? sim.DevicePath() : std::string();
        sim.StartInMemory();
        TrackerSim *s = &sim;
        m_line.Register([s](const QByteArray &written) {
            const std::string answer = s->Exchange(written.toStdString());
            return QByteArray(answer.data(), qsizetype(answer.size()));
        });
        return m_line.Name();
    }

    // Starts sim on the in-memory line and opens proto on it, waiting
    // readTimeoutMs for an answer; false when either fails.
    bool Open(CProtocol &proto, TrackerSim &sim, int readTimeoutMs)
    {
        const std::string port = Start(sim, TestLine::Memory);
        if (port.empty() || proto.OpenPort(port.c_str(), 9600) != 1)
            return false;
        proto.SetReadTimeout(readTimeoutMs);
        return true;
    }

private:
    NamedTestLine m_line;
};

// A far end that answers from a handler line by line, on either line: what
// the tests' scripted peers are.
class ScriptedPeer
{
public:
    using Handler = std::function<std::string(const std::string &line)>;
    using RawInterceptor = std::function<std::size_t(const std::string &pending, std::string &reply)>;
    static constexpr std::size_t kNeedMore = sim::kFrameNeedsMore;

    explicit ScriptedPeer(TestLine line) : m_lineKind(line) {}

    // Makes the line. False when the system has none of that kind.
    bool Open()
    {
        if (m_lineKind == TestLine::Pty) {
#if !defined(_WIN32)
            m_pty = std::make_unique<PtyPeer>();
            return m_pty->Open();
#else
            return false;
#endif
        }
        m_memory.Register([this](const QByteArray &written) {
            const std::string answer = exchange(written.toStdString());
            return QByteArray(answer.data(), qsizetype(answer.size()));
        });
        return true;
    }
#if !defined(_WIN32)
    // The pseudo-terminal's far end (null in memory), for bytes paced as a
    // real line paces them.
    PtyPeer *Pty() { return m_pty.get(); }
#endif
    // A timer of the line's time (see LineTimer), started.
    LineTimer Timer() const
    {
        return LineTimer([this] { return m_memory.ClockMs(); });
    }
    // The port name the tool opens.
    std::string PortName() const
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->SlavePath();
#endif
        return m_memory.Name();
    }
    void Serve(Handler handler)
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->Serve(std::move(handler));
#endif
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }
    void SetRawInterceptor(RawInterceptor interceptor)
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->SetRawInterceptor(std::move(interceptor));
#endif
        std::lock_guard lock(m_mutex);
        m_interceptor = std::move(interceptor);
    }
    std::string Received() const
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->Received();
#endif
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    void ClearReceived()
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->ClearReceived();
#endif
        std::lock_guard lock(m_mutex);
        m_received.clear();
    }
    // Blocks (without spinning) until at least n lines have been handled or
    // ms have passed; returns the number handled. In memory a line is
    // handled as it is written.
    int WaitLines(int n, int ms) const
    {
#if !defined(_WIN32)
        if (m_pty)
            return m_pty->WaitLines(n, ms);
#endif
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_lines >= n; });
        return m_lines;
    }

private:
    // The in-memory side: lines cut as the pseudo-terminal's reader cuts them.
    std::string exchange(const std::string &written)
    {
        std::lock_guard exchangeLock(m_exchangeMutex);
        Handler handler;
        RawInterceptor intercept;
        {
            std::lock_guard lock(m_mutex);
            m_received += written;
            handler = m_handler;
            intercept = m_interceptor;
        }
        m_pending += written;
        std::string out;
        sim::CutLines(
            m_pending,
            [&](const std::string &pending) -> std::size_t {
                if (!intercept)
                    return 0;
                std::string reply;
                const std::size_t taken = intercept(pending, reply);
                if (taken != kNeedMore && taken > 0)
                    out += reply;
                return taken;
            },
            [&](const std::string &line) {
                if (handler)
                    out += handler(line);
                {
                    std::lock_guard lock(m_mutex);
                    ++m_lines;
                }
                m_cv.notify_all();
            });
        return out;
    }

    TestLine m_lineKind;
#if !defined(_WIN32)
    std::unique_ptr<PtyPeer> m_pty;
#endif
    NamedTestLine m_memory;
    std::mutex m_exchangeMutex;  // one write at a time; m_pending
    mutable std::mutex m_mutex;  // the rest
    mutable std::condition_variable m_cv;
    Handler m_handler;
    RawInterceptor m_interceptor;
    std::string m_received;
    std::string m_pending;
    int m_lines = 0;
};
