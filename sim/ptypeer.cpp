/*
 * Plays the device end of a pseudo-terminal: one thread reads the master side and replies go back
 * through the same descriptor. Open must succeed before Serve starts that thread. run() collects
 * input in a buffer of its own, and CutLines offers its front to the interceptor before cutting
 * lines for the handler. Stop and HangUp both write to the wake pipe, because the thread's poll
 * has no timeout.
 */
#include "ptypeer.h"

#include "linecutter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer() = default;

PtyPeer::~PtyPeer()
{
    // The reader must have ended before the descriptors it polls are closed.
    Stop();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

bool PtyPeer::Open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return false;
    // An early return leaves the descriptors opened so far in their members, and the destructor
    // closes them.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    const char *name = ::ptsname(m_master);
    if (!name)
        return false;
    // Copied at once, since ptsname may reuse its buffer on the next call.
    m_slavePath = name;
    m_slaveKeep = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slaveKeep < 0)
        return false;
    termios tio{};
    if (::tcgetattr(m_slaveKeep, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slaveKeep, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return ::pipe(m_wake) == 0;
}

void PtyPeer::Serve(Handler handler)
{
    // Handler and flag are set before the thread exists, so its first pass sees both.
    m_handler = std::move(handler);
    m_stop = false;
    m_thread = std::thread([this] { run(); });
}

void PtyPeer::Stop()
{
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &c, 1);
    }
    // Must run on another thread than the reader, which cannot join itself. A second Stop finds
    // nothing to join.
    if (m_thread.joinable())
        m_thread.join();
}

void PtyPeer::SetRawInterceptor(RawInterceptor interceptor)
{
    std::lock_guard lock(m_interceptorMutex);
    m_interceptor = std::move(interceptor);
}

void PtyPeer::run()
{
    std::string pending;  // received, not yet handled; starts at a line start
    while (!m_stop) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int master_fd = m_master;
        if (master_fd < 0)
            break;
        // POLLHUP on the master just means no one holds the slave right now;
        // the slave we keep open prevents that, so a plain wait is enough.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents)
            break;
        if (!(fds[0].revents & POLLIN)) {
            if (fds[0].revents & (POLLERR | POLLNVAL))
                break;
            continue;
        }
        char buf[512];
        const ssize_t n = ::read(master_fd, buf, sizeof buf);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            break;
        }
        {
            std::lock_guard lock(m_mutex);
            m_received.append(buf, std::size_t(n));
        }
        // A read may end anywhere in a line. "#C0" stays in pending until "2\r\n" arrives, and the
        // handler then gets "#C02".
        pending.append(buf, std::size_t(n));
        sim::CutLines(
            pending,
            [this](const std::string &p) -> std::size_t {
                RawInterceptor intercept;
                {
                    std::lock_guard lock(m_interceptorMutex);
                    // The interceptor runs from a copy with the lock released, so it may itself
                    // call SetRawInterceptor without a deadlock.
                    intercept = m_interceptor;
                }
                if (!intercept)
                    return 0;
                std::string reply;
                const std::size_t taken = intercept(p, reply);
                // kNeedMore is the largest size_t value and would pass the test for more than
                // zero, so it is excluded by name.
                if (taken != kNeedMore && taken > 0 && !reply.empty())
                    Write(reply);
                return taken;
            },
            [this](const std::string &line) {
                const std::string reply = m_handler ? m_handler(line) : std::string();
                if (!reply.empty())
                    Write(reply);
                {
                    std::lock_guard lock(m_mutex);
                    // Counted after the reply has been through Write, so a caller woken by
                    // WaitLines does not run ahead of it.
                    ++m_lines;
                }
                m_cv.notify_all();
            });
    }
}

void PtyPeer::Write(const std::string &bytes, int byte_delay_us)
{
    // Held for the whole message, so replies from different threads do not mix and HangUp waits
    // for a write in progress.
    std::lock_guard lock(m_writeMutex);
    std::size_t done = 0;
    // Paced bytes keep to a schedule from the first byte on, so the small
    // lateness of every sleep does not add up to a slower line.
    const auto paceStart = std::chrono::steady_clock::now();
    while (done < bytes.size() && m_master >= 0) {
        const std::size_t chunk = byte_delay_us > 0 ? 1 : bytes.size() - done;
        const ssize_t n = ::write(m_master, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                // The master does not block. When its buffer is full, wait up to 100 ms for room
                // and retry; done has not moved, so no byte is lost.
                pollfd pfd{m_master, POLLOUT, 0};
                ::poll(&pfd, 1, 100);
                continue;
            }
            return;
        }
        done += std::size_t(n);
        // With a delay of 1041 microseconds, the wait after the third byte ends 3123 microseconds
        // after paceStart. The product is taken in long long because 300 bytes at 10000000 each
        // would overflow an int.
        if (byte_delay_us > 0)
            std::this_thread::sleep_until(paceStart
                                          + std::chrono::microseconds((long long)byte_delay_us * (long long)done));
    }
}

void PtyPeer::HangUp()
{
    std::lock_guard lock(m_writeMutex);
    // Dropping both our ends makes the tool's next read fail with an I/O error.
    if (m_slaveKeep >= 0) {
        ::close(m_slaveKeep);
        // The -1 keeps the destructor from closing the descriptor again and makes WaitDrained
        // return false.
        m_slaveKeep = -1;
    }
    if (m_master >= 0) {
        const int fd = m_master;
        m_master = -1;
        ::close(fd);
    }
    const char c = 0;
    if (m_wake[1] >= 0) {
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &c, 1);
    }
}

bool PtyPeer::WaitDrained(int ms)
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(ms);
    // The pty moves written bytes to the reading side's queue a moment later,
    // so an empty queue right after a write proves nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (;;) {
        int unread = 0;
        {
            std::lock_guard lock(m_writeMutex);
            // Counts what the tool has not read yet. The lock keeps HangUp from closing the
            // descriptor between the test and the ioctl, and it is released before each sleep.
            if (m_slaveKeep < 0 || ::ioctl(m_slaveKeep, FIONREAD, &unread) != 0)
                return false;
        }
        if (unread == 0)
            return true;
        // Checked after the queue, so even a wait of 0 ms looks once.
        if (clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string PtyPeer::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

void PtyPeer::ClearReceived()
{
    std::lock_guard lock(m_mutex);
    // Clears the record only: a half-received line in run() is still completed, and the count of
    // handled lines goes on.
    m_received.clear();
}

int PtyPeer::WaitLines(int n, int ms) const
{
    std::unique_lock lock(m_mutex);
    // n counts from the start of serving, not from this call: after three handled lines, waiting
    // for two more means asking for 5. Lines already counted satisfy it at once.
    m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_lines >= n; });
    return m_lines;
}
