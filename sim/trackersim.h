// A simulated tracker on a real pseudo-terminal (or, where the system has
// none, on an in-memory line: StartInMemory and Exchange): it keeps a value for every
// command family, echoes set commands, answers read requests in the form the
// tool parses, and can misbehave on purpose (silence, noise, cut answers, a
// slow line, a dropped line) so the tool's handling of a bad peer can be
// exercised. Plain C++; the GUI's demo mode and the tests both use it.
#pragma once

#include "linecutter.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct SimOptions {
    // Faults.
    // A silenced request is ignored: neither acted on nor answered.
    bool silent = false;                // ignores everything
    std::set<std::string> silentCodes;  // request codes to ignore: "B14" (the set line or
                                        // #C04,B14), "C02", "C03", "S02", "B09", "B91", "FRAME"
    std::string noise;                  // bytes sent before every answer, e.g. "xx\r"
    int cutShort = 0;                   // drop the last N bytes of each answer (its CR first)
    int trickleBaud = 0;                // pace each answer byte at 10 bits per byte at this rate
    int hangUpAfter = 0;                // after this many answers, send half the next and hang up
    // Set lines the tracker acts on but echoes in its own form:
    // "#B14,5" -> "#B14,6" (without line ends).
    std::map<std::string, std::string> echoAs;

    // Identity and battery, as #C02 and #C03 report them.
    // The first five characters name the model; "R7-ZN" and "R8-ZN" take no
    // server settings, so the default is a model that takes them all.
    std::string firmware = "R5-ZN-V1.9.3";
    std::string imei = "861234050012345";
    std::string sn = "ZN2301000042";
    std::string hw = "HW-2.1";
    std::string voltage = "3.9";  // volts, as the tracker prints them
    int percent = 85;
    std::string charging = "Charging";  // empty: the battery answer has no third field
};

class PtyPeer;

class TrackerSim
{
public:
    explicit TrackerSim(SimOptions options = {});
    virtual ~TrackerSim();
    TrackerSim(const TrackerSim &) = delete;
    TrackerSim &operator=(const TrackerSim &) = delete;

    // Opens the pseudo-terminal and starts answering. False when the system
    // gives no pseudo-terminal.
    bool Start();
    // Answers without a pseudo-terminal: Exchange() takes what the tool
    // writes and returns at once what the tracker sends back (unpaced; a
    // hang-up only ends the answers). Instead of Start, never with it.
    void StartInMemory();
    std::string Exchange(const std::string &written);
    void Stop();
    // The device the tool opens as its serial port (empty in memory).
    const std::string &DevicePath() const;
    // Makes path a symbolic link to the device (an existing link there is
    // replaced; any other file is left alone and false returned). Stop()
    // removes it again.
    bool Link(const std::string &path);

    // Thread-safe, also while serving.
    SimOptions Options() const;
    void SetOptions(const SimOptions &options);
    void SetSilent(bool silent);
    void SetSilentCodes(std::set<std::string> codes);
    void SetEchoAs(std::map<std::string, std::string> echoes);
    void SetNoise(std::string noise);
    void SetCutShort(int bytes);
    void SetTrickleBaud(int baud);
    void SetHangUpAfter(int answers);
    void SetFirmware(std::string firmware);

    // The stored answer of a family: what follows "#<code>," in its answer
    // line. Indexed families (B00, B18, B19, B23, B24, B26, B31) take the
    // index as text; their stored answer starts with the index. Empty code
    // or unknown family: empty result.
    std::string Value(const std::string &code, const std::string &index = {}) const;
    // Presets a stored answer, as a set line would (tests, demo data).
    void SetValue(const std::string &code, const std::string &index, const std::string &payload);
    // Factory values for every family, as #B91 does.
    void RestoreDefaults();

    // Every non-blank line received, in order, without CR/LF. Blank lines
    // (a replayed line arrives with an extra CR LF) are left out; the raw
    // bytes are in Received().
    std::vector<std::string> Lines() const;
    std::string Received() const;
    void ClearReceived();
    // Blocks (no spinning) until Lines() holds at least n lines, or ms
    // passed; returns the number of lines. A line is listed once it has been
    // acted on (a set value is stored), just before its answer goes out.
    int WaitLines(int n, int ms) const;

    // The nominal line rate: 9600 until #RST3 switches it to 115200.
    int CurrentBaud() const;
    // Requests answered so far (echoes included), and whether the line was
    // dropped by hangUpAfter.
    int Answered() const;
    bool HungUp() const;

    // Binary frames (0x55 0xAA, length high and low, command, data, a zero
    // byte) bypass the line path. The answerer gets the command byte and the
    // data and returns the complete answer frame, or nothing to stay silent.
    // Without one, frames are taken off the line and not answered. The fault
    // options apply as to text answers, apart from noise and cutShort; the
    // silent code of a frame is "FRAME". Thread-safe.
    using FrameAnswerer = std::function<std::string(unsigned char command, const std::string &data)>;
    void SetFrameAnswerer(FrameAnswerer answerer);

private:
    std::string handleLine(const std::string &line);
    std::string answerFor(const std::string &line);
    std::size_t interceptFrame(const std::string &pending, std::string &reply);
    void send(std::string answer, bool isText);
    bool store(const std::string &setCode, const std::string &payload);
    std::string valueLocked(const std::string &code, const std::string &index) const;
    // The pseudo-terminal's side (trackersim_pty.cpp; a system without
    // pseudo-terminals has none of it).
    void peerWrite(const std::string &bytes, int byteDelayUs);
    void peerHangUp();
    std::string peerReceived() const;
    void peerClearReceived();

    // What interceptFrame returns for a frame still arriving.
    static constexpr std::size_t kNeedMore = sim::kFrameNeedsMore;

    std::unique_ptr<PtyPeer> m_peer;
    std::string m_link;

    // The in-memory line: Exchange is one call at a time.
    std::atomic<bool> m_inMemory{false};
    std::mutex m_memMutex;      // the two below
    std::string m_memPending;   // received, not yet a whole line
    std::string m_memOut;       // the answers to the bytes of this Exchange
    std::string m_memReceived;  // under m_mutex

    mutable std::mutex m_mutex;  // everything below
    mutable std::condition_variable m_cv;
    SimOptions m_options;
    std::map<std::string, std::string> m_values;  // "B14" or "B31/2" -> answer payload
    std::vector<std::string> m_lines;
    int m_baud = 9600;
    int m_answered = 0;
    bool m_hungUp = false;
    FrameAnswerer m_frameAnswerer;
};
