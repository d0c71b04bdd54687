// Output of vornctl. Several port threads write at once, so every line goes
// out whole under one lock; with several ports each line carries its port's
// name. The progress line lives on standard error and only on a terminal.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <mutex>
#include <vector>

class CCliOut
{
public:
    static CCliOut &Instance();

    // Whether lines are prefixed with "PORT: " (set before threads start).
    void SetPrefixed(bool prefixed) { m_prefixed = prefixed; }
    // JSON output: status texts become {"event":"status"} lines.
    void SetJson(bool on) { m_json = on; }
    bool IsJson() const { return m_json; }
    // One JSON document or event on one line of standard output (standard
    // error while an export goes to standard output); "port" is added for
    // the calling thread's port when it has one.
    void Json(QJsonObject object);
    // Status texts go to standard error instead (export to standard output).
    void SetTextsToStderr(bool on) { m_textsToStderr = on; }
    // Status narration (status texts, progress events) on standard error:
    // set when standard output is no terminal or JSON is asked for, so that
    // standard output holds the results alone.
    void SetNarrationToStderr(bool on) { m_narrationToStderr = on; }
    // -q: no status texts, progress or summary lines; results and errors stay.
    void SetQuiet(bool on) { m_quiet = on; }
    bool IsQuiet() const { return m_quiet; }
    // -v: each port's trace summary on standard error.
    void SetVerbose(bool on) { m_verbose = on; }
    bool IsVerbose() const { return m_verbose; }
    // A JSON event that narrates (progress): where status texts go, and
    // nowhere with -q.
    void JsonNarration(QJsonObject object);
    // A summary line of the results ("No difference from plan.txt") on
    // standard output; left out with -q.
    void Summary(const QString &line);
    // One progress slot per port, labelled with the port's name.
    void SetProgressSlots(const QStringList &labels);

    // The port name of the calling thread, for its prefix and its trace lines.
    static void SetThreadPort(const QString &port, int slot);
    static QString ThreadPort();

    // A status text as the GUI's status line would show it: line ends inside
    // the text are removed, other control bytes escaped, then it goes out as
    // one line where narration goes (nowhere with -q).
    void Text(const QString &text);
    // A data line (info, send, verify, ports) on standard output.
    void Data(const QString &line);
    // An error on standard error, prefixed like the other lines unless the
    // text names its port itself.
    void Error(const QString &line, bool prefix = true);
    // A trace line (Qt message) on standard error: its line end dropped,
    // control bytes escaped.
    void Trace(const QString &line);
    // Raw bytes on standard output (an export written to "-"). False when
    // they did not all get there (a reader that closed the pipe, a full
    // disk); StdoutFailure() then says why.
    bool Raw(const QByteArray &bytes);

    // A write to standard output failed other than by a closed pipe, and
    // nobody has said so yet.
    bool StdoutFailed() const;
    // Why the last write to standard output failed, in words ("no space
    // left on the device"); marks it as said.
    QString StdoutFailure();

    // n of total done for the calling thread's slot.
    void Progress(int done, int total);
    // Removes the progress line (end of the run).
    void EndProgress();

    // Flattens a status text to one line: CR and LF removed.
    static QString OneLine(const QString &text);
    // Makes untrusted text (bytes from the tracker or a file, as Latin-1)
    // safe for a terminal or a log: every character outside printable
    // ASCII up to U+00FF is shown as \xNN.
    static QString Escape(const QString &text);
    // The same for text already decoded (names, values in words): only
    // control characters (C0, DEL and C1) become \xNN; letters beyond
    // ASCII stay.
    static QString EscapeControls(const QString &text);

private:
    CCliOut();
    void writeLocked(std::FILE *stream, const QString &line, bool prefix);
    void clearProgressLocked();
    void drawProgressLocked();

    std::mutex m_mutex;
    bool m_prefixed = false;
    bool m_textsToStderr = false;
    bool m_json = false;
    bool m_narrationToStderr = false;
    bool m_quiet = false;
    bool m_verbose = false;
    std::FILE *narrationStream() const;
    const bool m_stderrTty;
    const bool m_stderrVt;
    qsizetype m_progressWidth = 0;
    bool m_progressShown = false;
    struct Slot {
        QString label;
        int done = 0;
        int total = 0;
    };
    std::vector<Slot> m_slots;
    int m_stdoutErrno = 0;
    bool m_stdoutReported = false;
    void noteStdoutLocked(bool ok, int error);
};
