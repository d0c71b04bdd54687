// The tracker's command layer: one command line out, one answer line back.
// Every catalogue operation is a few lines on the exchange helpers below.
#pragma once

#include "answerscan.h"
#include "fields.h"
#include "serialport.h"
#include "textdest.h"

#include <QLoggingCategory>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcDlg)

class CProtocol : public CSerialPort
{
public:
    static constexpr int kBufSize = 100;   // tx_buf and rx_buf
    static constexpr int kMaxLine = 99;    // a formatted command line, CR LF included
    static constexpr int kMaxRaw = 98;     // a raw line before the appended CR LF

    CProtocol();
    ~CProtocol();

    int OpenPort(const char *port_name, int baud_rate);
    void ClosePort();
    int IsPortOpen() const { return m_portOpen; }

    // Collects one answer: bytes before the start character are dropped, the
    // end character closes it. Keeps at most cap - 1 bytes; the rest of an
    // over-long line is read and dropped so the next exchange stays in step.
    int ReceiveAnswer(char *buf, int cap, int timeout_s, char start = '#', char end = '\r');
    // Sends text + CR LF as it stands; 1 when an answer came. Refuses (0,
    // nothing sent) an empty text or one longer than kMaxRaw.
    int SendRawCommand(const char *text, int length);

    // Exchange statistics, so callers can tell "sent" from "answered".
    struct Stats {
        int exchanges = 0;   // lines written and waited for
        int unanswered = 0;  // of those, the ones that got no byte back
    };
    Stats GetStats() const { return m_stats; }
    // Called after every exchange with the stored byte count (0: no answer).
    void SetExchangeObserver(std::function<void(int)> observer) { m_observer = std::move(observer); }

    // Answer text safe for a trace or a screen: the password fields of the
    // B01 and B10 lines are replaced by asterisks.
    static QByteArray MaskSecrets(const char *text, int length);

    // ---- shared exchange helpers -------------------------------------
    enum class Trace { Answer, Secret };

    // Formats a line (printf rules) into a 100-byte tx_buf, purges, writes,
    // zero-fills rx and receives. Returns the stored count, or -1 when the
    // line did not fit and nothing was sent. rx must hold kBufSize bytes.
    int Request(char *rx, int timeout_s, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
    // The Set pattern: Request, then the trace line "<trace_fmt>" with count
    // and answer. 0 when the line did not fit, else 1.
    int SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const char *fmt, ...)
        __attribute__((format(printf, 5, 6)));
    // Writes one trace line made of trace_fmt ("...[%d]:%s") with count and
    // answer text (empty text for Trace::Secret).
    void TraceAnswer(const char *trace_fmt, int count, const char *rx, Trace mode = Trace::Answer);
    // The Format pattern: the line into buf, or nothing (0) when it does not
    // fit cap (with its terminator) or the command line.
    static int FormatLine(char *buf, int cap, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
    // Copies a text into a destination, cut to its room, zero-terminated.
    static void CopyText(TextDest dest, const char *src, int length);
    // Pause without CPU; the window keeps painting.
    static void PauseMs(int ms);

    // ---- device and system commands ----------------------------------
    // ---- network and reporting commands -------------------------------
    // ---- main-parameter commands --------------------------------------
    // ---- phone commands -----------------------------------------------
    // ---- motion, alarm, header and fence commands -----------------------
    // ---- further command families --------------------------------------
    // ---- binary frames --------------------------------------------------

private:
    int Exchange(const char *line, int len, char *rx, int timeout_s);

    int m_portOpen = 0;
    Stats m_stats;
    std::function<void(int)> m_observer;
};

// The one protocol object of the GUI. The command-line tool makes its own.
extern CProtocol theProtocol;
