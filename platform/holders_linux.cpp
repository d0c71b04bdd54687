#include "platform.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace Platform {

bool CanSeePortHolders() { return true; }

// One pass over /proc for all the nodes.
QHash<QString, QList<PortHolder>> PortHolders(const QStringList &nodes)
{
    QHash<QString, QList<PortHolder>> holders;
    if (nodes.isEmpty())
        return holders;
    QHash<QByteArray, QString> wanted;
    for (const QString &node : nodes)
        wanted.insert(QFile::encodeName(node), node);
    const qint64 self = qint64(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid == self)
            continue;
        // Other users' descriptors are not readable without privileges;
        // those processes stay unseen.
        const QByteArray fdDir = "/proc/" + entry.toLatin1() + "/fd";
        const QDir fds(QString::fromLatin1(fdDir));
        QStringList held;
        bool ptyOwner = false;
        for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            char target[4096];
            const QByteArray link = fdDir + '/' + fd.toLatin1();
            const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
            const QByteArray to(target, int(std::max<ssize_t>(n, 0)));
            if (wanted.contains(to) && !held.contains(wanted.value(to)))
                held << wanted.value(to);
            ptyOwner = ptyOwner || to == "/dev/ptmx" || to == "/dev/pts/ptmx";
        }
        if (held.isEmpty())
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        PortHolder h;
        h.pid = pid;
        if (comm.open(QIODevice::ReadOnly))
            h.name = QString::fromLocal8Bit(comm.readLine(256)).trimmed();
        for (const QString &node : held)
            // The program on the far side of a pseudo-terminal (a terminal,
            // a simulator) keeps its device open too; it is the line, not a
            // rival.
            if (!(ptyOwner && node.startsWith(QLatin1String("/dev/pts/"))))
                holders[node] << h;
    }
    // Serial programs that lock a port the UUCP way name themselves in the
    // lock file, which we can read where their descriptors are hidden.
    for (const QString &node : nodes) {
        QString lockName = node.mid(5);
        lockName.replace(QLatin1Char('/'), QLatin1Char('_'));
        for (const char *folder : {"/run/lock", "/var/lock"}) {
            QFile lock(QStringLiteral("%1/LCK..%2").arg(QLatin1String(folder), lockName));
            if (!lock.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> fields = lock.read(512).simplified().split(' ');
            bool ok = false;
            const qint64 pid = fields.value(0).toLongLong(&ok);
            const bool alive = ok && pid > 0 && pid != self && ::kill(pid_t(pid), 0) == 0;
            QList<PortHolder> &list = holders[node];
            const bool known =
                std::any_of(list.begin(), list.end(), [pid](const PortHolder &h) { return h.pid == pid; });
            if (alive && !known)
                list << PortHolder{pid, QString::fromLocal8Bit(fields.value(1))};
            break;
        }
    }
    return holders;
}

}  // namespace Platform
