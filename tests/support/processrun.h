// A program run as a separate process: its exit status and what it wrote.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

struct ProcessRun {
    int status = -1;  // -1: crashed, or did not end in time
    QString out;
    QString err;
    QByteArray rawOut;
};

// What a program wrote, as text: our programs write UTF-8 on every system,
// and on Windows the C runtime's text mode ends each line with CR LF (the
// bytes as written stay in rawOut).
inline QString ProcessText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
#if defined(_WIN32)
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
    return text;
}

// Waits for a started process; one that does not end within timeoutMs is
// killed and gives status -1.
inline ProcessRun FinishProcess(QProcess &p, int timeoutMs = 60000)
{
    ProcessRun r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.rawOut = p.readAllStandardOutput();
    r.out = ProcessText(r.rawOut);
    r.err = ProcessText(p.readAllStandardError());
    return r;
}
