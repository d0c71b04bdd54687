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
    r.out = QString::fromLocal8Bit(r.rawOut);
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}
