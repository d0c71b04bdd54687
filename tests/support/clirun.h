// vornctl run as a separate process, as a user or a script runs it, and the
// fixture of a simulated tracker on the in-memory line beside a temporary
// folder (every system). For the test_cli* binaries (VORNCTL_PATH,
// VORNCTL_TESTLINE_PATH); the pseudo-terminal fixture is in clipty.h.
#pragma once

#include "linerelay.h"
#include "processrun.h"
#include "trackersim.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

using Result = ProcessRun;

// A silent request costs this long instead of 4 s.
inline constexpr char kShortWait[] = "300";

inline QProcessEnvironment VornctlEnvironment(const QString &tmpdir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QString::fromLatin1(kShortWait));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!tmpdir.isEmpty())
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
    return env;
}

inline void StartVornctl(QProcess &p, const QString &program, const QStringList &args, const QString &cwd,
                         const QByteArray &input)
{
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
}

// input, when given, is piped to standard input; tmpdir becomes TMPDIR.
// program, when given, runs instead and gets vornctl's path among its args
// (setpriv ... vornctl ...). closedStdout: standard output a pipe whose
// reader has already gone (POSIX systems).
inline Result vornctl(const QStringList &args, const QString &cwd = {}, const QByteArray &input = {},
                      const QString &tmpdir = {}, bool closedStdout = false, const QString &program = {})
{
    QProcess p;
    p.setProcessEnvironment(VornctlEnvironment(tmpdir));
    if (closedStdout) {
#if !defined(_WIN32)
        p.setChildProcessModifier([]() {
            int fds[2];
            if (::pipe(fds) == 0) {
                ::close(fds[0]);
                ::dup2(fds[1], 1);
                ::close(fds[1]);
            }
        });
#else
        ADD_FAILURE() << "a standard output closed before the start is made on POSIX systems only";
        return {};
#endif
    }
    StartVornctl(p, program.isEmpty() ? QStringLiteral(VORNCTL_PATH) : program, args, cwd, input);
    return FinishProcess(p);
}

#ifdef VORNCTL_TESTLINE_PATH
// vornctl (as vornctl-testline) with each of lines' port names opening an
// in-memory line onto its simulator, which this process keeps.
inline Result VornctlOnLines(const linerelay::Server::Lines &lines, const QStringList &args, const QString &cwd = {},
                             const QByteArray &input = {}, const QString &tmpdir = {})
{
    QProcessEnvironment env = VornctlEnvironment(tmpdir);
    linerelay::Server relay(lines);
    if (!relay.Prepare(env)) {
        ADD_FAILURE() << "no channel to the in-memory lines";
        return {};
    }
    QProcess p;
    p.setProcessEnvironment(env);
#if defined(_WIN32)
    // The relay's far ends reach the process by inheritance.
    p.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *a) { a->inheritHandles = true; });
#endif
    StartVornctl(p, QStringLiteral(VORNCTL_TESTLINE_PATH), args, cwd, input);
    relay.Started();
    Result r = FinishProcess(p);
    relay.Finish();
    return r;
}

// A simulated tracker on the in-memory line: port() opens it in vornctl.
class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sim.StartInMemory();
    }
    QString port() const { return QStringLiteral("tracker"); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // vornctl with port() onto sim.
    Result vornctl(const QStringList &args, const QString &cwd = {}, const QByteArray &input = {},
                   const QString &tmpdir = {})
    {
        return VornctlOnLines({{port(), &sim}}, args, cwd, input, tmpdir);
    }

    QTemporaryDir dir;
    TrackerSim sim;
};
#endif

// Starts a vornctl that holds port open: its request to a silenced tracker
// waits up to 20 s. Wait for the tracker to see the request before relying
// on it.
inline bool HoldPort(QProcess &holder, const QString &port)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("20000"));
    holder.setProcessEnvironment(env);
    holder.start(QStringLiteral(VORNCTL_PATH),
                 {QStringLiteral("send"), QStringLiteral("#C02"), QStringLiteral("-p"), port});
    return holder.waitForStarted();
}

// The last status text among standard error's lines: those texts are the
// window's, capitalised; vornctl's own messages begin in lower case.
inline QString lastStatusText(const QString &err)
{
    QStringList l = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    l.removeIf([](const QString &line) { return line.isEmpty() || line[0].isLower(); });
    return l.isEmpty() ? QString() : l.last();
}

// Every line of out as a JSON object (a line that is not one fails).
inline QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(doc.isObject()) << line.toStdString() << " " << error.errorString().toStdString();
        objects << doc.object();
    }
    return objects;
}
