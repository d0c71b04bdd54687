// vornctl run as a separate process, as a user or a script runs it, and the
// fixture of a simulated tracker on a real pseudo-terminal beside a
// temporary folder. For the test_cli* binaries (VORNCTL_PATH).
#pragma once

#include "processrun.h"
#include "trackersim.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using Result = ProcessRun;

// A silent request costs this long instead of 4 s.
inline constexpr char kShortWait[] = "300";

// input, when given, is piped to standard input; tmpdir becomes TMPDIR.
// program, when given, runs instead and gets vornctl's path among its args
// (setpriv ... vornctl ...).
inline Result vornctl(const QStringList &args, const QString &cwd = {}, const QByteArray &input = {},
                      const QString &tmpdir = {}, bool closedStdout = false, const QString &program = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QString::fromLatin1(kShortWait));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!tmpdir.isEmpty())
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
    p.setProcessEnvironment(env);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    if (closedStdout)
        // Standard output a pipe whose reader has already gone.
        p.setChildProcessModifier([]() {
            int fds[2];
            if (::pipe(fds) == 0) {
                ::close(fds[0]);
                ::dup2(fds[1], 1);
                ::close(fds[1]);
            }
        });
    p.start(program.isEmpty() ? QStringLiteral(VORNCTL_PATH) : program, args);
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    return FinishProcess(p);
}

class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.Start());
    }
    QString port() const { return QString::fromStdString(sim.DevicePath()); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    TrackerSim sim;
};

// Starts a vornctl that holds port open: its request to a silenced tracker
// waits up to 20 s. Wait for the tracker to see the request before relying
// on it.
inline bool HoldPort(QProcess &holder, const QString &port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("20000"));
    holder.setProcessEnvironment(env);
    holder.start(QStringLiteral(VORNCTL_PATH), {QStringLiteral("send"), QStringLiteral("#C02"), QStringLiteral("-p"), port});
    return holder.waitForStarted();
}
