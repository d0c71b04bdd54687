// The far end of a real pseudo-terminal: what a tracker would be on a cable.
// The slave side is what the tool opens as its serial port. A reader thread
// cuts the incoming bytes into lines and hands each to a handler, whose
// reply is written back. Used by the simulator and by the tests' scripted
// peers.
#pragma once

#include "linecutter.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class PtyPeer
{
public:
    // Gets a received line without its trailing CR/LF; returns the bytes to
    // send back (empty: stay silent).
    using Handler = std::function<std::string(const std::string &line)>;
    // Looks at the unconsumed bytes (they begin where a line would begin)
    // before they are cut into lines, so binary frames can bypass the line
    // path. Returns how many bytes it took (their reply, if any, goes out),
    // 0 to leave them to the line path, or kNeedMore to hold them until more
    // bytes arrive.
    using RawInterceptor = std::function<std::size_t(const std::string &pending, std::string &reply)>;
    static constexpr std::size_t kNeedMore = sim::kFrameNeedsMore;

    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    // Creates the pseudo-terminal (raw, no echo). False when the system has
    // none to give.
    bool Open();
    const std::string &SlavePath() const { return m_slavePath; }

    // Starts the reader thread. Call once, after Open.
    void Serve(Handler handler);
    // Thread-safe; an empty function removes the interceptor.
    void SetRawInterceptor(RawInterceptor interceptor);
    void Stop();

    // Thread-safe. Writes bytes to the tool, each byte paced by
    // byte_delay_us when given (a trickle at a line rate).
    void Write(const std::string &bytes, int byte_delay_us = 0);
    // Closes the master side: the tool's port sees the line drop.
    void HangUp();
    // Waits (sleeping) until the tool has read every byte written to it, or
    // ms have passed. True when drained. A hang-up drops what is unread.
    bool WaitDrained(int ms);

    // Every byte received so far, and a way to start counting afresh.
    std::string Received() const;
    void ClearReceived();
    // Blocks (without spinning) until at least n lines have been handled or
    // ms have passed; returns the number handled.
    int WaitLines(int n, int ms) const;

private:
    void run();

    int m_master = -1;
    int m_slaveKeep = -1;  // keeps the slave side alive between opens by the tool
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    std::thread m_thread;
    Handler m_handler;
    RawInterceptor m_interceptor;
    std::mutex m_interceptorMutex;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::mutex m_writeMutex;
    mutable std::condition_variable m_cv;
    std::string m_received;
    int m_lines = 0;
};
