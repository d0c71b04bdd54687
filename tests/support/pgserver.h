// A throwaway PostgreSQL server for the record store's tests and the bench:
// its own temporary folder and socket, no TCP; as root it runs as postgres.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

// Runs a private PostgreSQL server for as long as one object lives, driving the server's own
// command-line tools as child processes. Start creates the data folder and then goes through
// StartAgain, which can also bring the server back after Stop. Each tool call passes through one
// helper that switches to the postgres account when needed and turns a failure into text for the
// caller. Url is meant for clients once a start has succeeded.
inline QString serverBinary(const QString &name)
{
    const QString inPath = QStandardPaths::findExecutable(name);
    if (!inPath.isEmpty())
        return inPath;
    // Packages may keep the server tools in per-version folders outside PATH, so the tree is
    // searched and the first match is taken; an empty string means none was found.
    QDirIterator it(QStringLiteral("/usr/lib/postgresql"), {name}, QDir::Files | QDir::Executable,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// A PostgreSQL server in a temporary folder, reached by its socket there.
class ThrowawayServer
{
public:
    // The port its socket is named after (it listens on no network).
    static constexpr int kPort = 5433;

    // password: the server asks for it (scram-sha-256) instead of trusting.
    bool Start(QString *why, const QString &password = {})
    {
        const QString initdb = serverBinary(QStringLiteral("initdb"));
        m_pgctl = serverBinary(QStringLiteral("pg_ctl"));
        if (initdb.isEmpty() || m_pgctl.isEmpty()) {
            *why = QStringLiteral("no PostgreSQL server binaries");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        // The server refuses to run as root: as root it runs as postgres.
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("postgres");
            m_runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
            if (!pw || m_runuser.isEmpty()) {
                *why = QStringLiteral("running as root without a postgres user or runuser");
                return false;
            }
            // The temporary folder is private to its creator, so without the new owner initdb,
            // running as postgres, could not create the data folder in it.
            if (::chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                *why = QStringLiteral("cannot hand the folder to postgres");
                return false;
            }
        }
        QStringList init = {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                            QStringLiteral("--no-sync")};
        if (password.isEmpty()) {
            init << QStringLiteral("-A") << QStringLiteral("trust");
        } else {
            const QString pwfile = m_dir.filePath(QStringLiteral("pw"));
            QFile f(pwfile);
            if (!f.open(QIODevice::WriteOnly) || f.write(password.toUtf8() + "\n") <= 0) {
                *why = QStringLiteral("cannot write the password file");
                return false;
            }
            // Closing flushes the buffered password to disk before initdb, a separate process,
            // reads it.
            f.close();
            if (::geteuid() == 0) {
                const passwd *pw = ::getpwnam("postgres");
                if (!pw || ::chown(QFile::encodeName(pwfile).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                    *why = QStringLiteral("cannot hand the password file to postgres");
                    return false;
                }
            }
            init << QStringLiteral("-A") << QStringLiteral("scram-sha-256") << QStringLiteral("--pwfile") << pwfile;
        }
        if (!run(initdb, init, why))
            return false;
        return StartAgain(why);
    }

    // The server down (sessions cut) and up again, its data kept.
    bool Stop(QString *why)
    {
        // Fast mode disconnects open sessions instead of waiting for them. When the stop fails,
        // the flag stays true and the destructor tries again.
        m_started = !run(m_pgctl,
                         {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("fast"),
                          QStringLiteral("-w"), QStringLiteral("stop")},
                         why);
        return !m_started;
    }

    bool StartAgain(QString *why)
    {
        // The text after -o is one argument that pg_ctl hands on to the server. With port 5433 the
        // socket is .s.PGSQL.5433 in the temporary folder; fsync is off because the data need not
        // survive a crash.
        m_started = run(m_pgctl,
                        {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-l"),
                         m_dir.filePath(QStringLiteral("log")), QStringLiteral("-o"),
                         QStringLiteral("-k %1 -c listen_addresses= -p %2 -c fsync=off").arg(m_dir.path()).arg(kPort),
                         QStringLiteral("start")},
                        why);
        return m_started;
    }

    QString SocketDir() const { return m_dir.path(); }

    // Every process of the server stopped (SIGSTOP) or let go on (SIGCONT):
    // a server that holds its connections open and answers nothing.
    bool Signal(int signal) const
    {
        QFile pidFile(data() + QStringLiteral("/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return false;
        const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toLongLong());
        // Unreadable text parses as 0, and kill with 0 or a negative number would hit a whole
        // process group.
        if (postmaster <= 0)
            return false;
        QList<pid_t> pids{postmaster};
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (comm) state ppid ...: the fields after the last ')'.
            const QByteArray line = stat.readAll();
            // The command name may itself hold spaces or parentheses, hence the last one. From
            // "4711 (postgres) S 4700 1" this leaves "S 4700 1", so field 1 is the parent, 4700.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == postmaster)
                pids << pid_t(entry.toLongLong());
        }
        bool ok = true;
        // kill stands before ok in the condition, so one failure does not keep the remaining
        // processes from being signalled.
        for (pid_t pid : pids)
            ok = ::kill(pid, signal) == 0 && ok;
        return ok;
    }

    // Runs before m_dir is destroyed, so the server is down before its folder is removed. A server
    // halted with SIGSTOP needs SIGCONT first, as a stopped process does not act on a shutdown
    // request.
    ~ThrowawayServer()
    {
        QString why;
        if (m_started)
            run(m_pgctl,
                {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                 QStringLiteral("stop")},
                &why);
    }

    QString Url(const QString &password = {}) const
    {
        // The slashes of the folder are encoded to fit the host part: /tmp/x becomes %2Ftmp%2Fx.
        // All three values go into one arg call, because chained calls would take the %2 of an
        // inserted %2F for a place marker.
        return QStringLiteral("postgresql://postgres%1@%2:%3/postgres")
            .arg(password.isEmpty() ? QString()
                                    : QLatin1Char(':') + QString::fromLatin1(QUrl::toPercentEncoding(password)),
                 QString::fromLatin1(QUrl::toPercentEncoding(m_dir.path())), QString::number(kPort));
    }

private:
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }

    bool run(const QString &program, const QStringList &args, QString *why) const
    {
        QProcess p;
        if (m_runuser.isEmpty())
            p.start(program, args);
        else
            p.start(m_runuser,
                    QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program}
                        + args);
        // A program that cannot start, runs past 120 seconds, crashes or exits non-zero counts as
        // failed; why is written only then.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *why = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
            return false;
        }
        return true;
    }

    // Kept short because a Unix socket path is limited to roughly a hundred bytes; folder and
    // socket name together take 32 here.
    QTemporaryDir m_dir{QStringLiteral("/tmp/vornpg-XXXXXX")};
    QString m_pgctl;
    // Stays empty unless Start ran as root; run uses that to choose between a direct call and
    // runuser.
    QString m_runuser;
    bool m_started = false;
};
