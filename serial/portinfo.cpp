#include "portinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace {

const char *const kStableFolders[] = {"/dev/serial/by-id", "/dev/serial/by-path"};

QHash<QString, QList<PortHolder>> holdersOf(const QStringList &nodes);

// device node -> the first stable name pointing at it, by-id before by-path.
QHash<QString, QString> stableNames()
{
    QHash<QString, QString> names;
    for (const char *folder : kStableFolders) {
        const QDir dir(QString::fromLatin1(folder));
        const QFileInfoList links = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &link : links) {
            const QString node = link.canonicalFilePath();
            if (!node.isEmpty() && !names.contains(node))
                names.insert(node, link.absoluteFilePath());
        }
    }
    return names;
}

QString hex4(quint16 v)
{
    return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0'));
}

} // namespace

QList<PortEntry> ListPorts(bool withHolders)
{
    const QHash<QString, QString> stable = stableNames();
    QList<PortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortEntry e;
        e.name = info.portName();
        e.device = info.systemLocation();
        const QString node = QFileInfo(e.device).canonicalFilePath();
        if (!node.isEmpty())
            e.device = node;
        e.stableName = stable.value(e.device);
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            e.vidPid = hex4(info.vendorIdentifier()) + QLatin1Char(':') + hex4(info.productIdentifier());
        e.serialNumber = info.serialNumber();
        e.manufacturer = info.manufacturer();
        e.description = info.description();
        ports << e;
    }
    if (withHolders) {
        QStringList nodes;
        for (const PortEntry &e : ports)
            nodes << e.device;
        const QHash<QString, QList<PortHolder>> held = holdersOf(nodes);
        for (PortEntry &e : ports)
            e.holders = held.value(e.device);
    }
    std::sort(ports.begin(), ports.end(), [](const PortEntry &a, const PortEntry &b) { return a.device < b.device; });
    return ports;
}

QString ResolvePort(const QString &name)
{
    if (name.isEmpty())
        return {};
    QStringList candidates;
    if (name.contains(QLatin1Char('/')))
        candidates << name;
    else
        candidates << QStringLiteral("/dev/") + name << QStringLiteral("/dev/serial/by-id/") + name
                   << QStringLiteral("/dev/serial/by-path/") + name;
    for (const QString &c : candidates) {
        const QString node = QFileInfo(c).canonicalFilePath();
        if (!node.isEmpty())
            return node;
    }
    // Names only the platform's port list knows (COM3 elsewhere).
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (info.portName() == name)
            return info.systemLocation();
    return {};
}

QString PortKey(const QString &name)
{
    const QString node = ResolvePort(name);
    return node.isEmpty() ? name : node;
}

namespace {

// Who holds each of the device nodes: one pass over /proc for them all.
QHash<QString, QList<PortHolder>> holdersOf(const QStringList &nodes)
{
    QHash<QString, QList<PortHolder>> holders;
#ifdef Q_OS_LINUX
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
            const bool known = std::any_of(list.begin(), list.end(), [pid](const PortHolder &h) { return h.pid == pid; });
            if (alive && !known)
                list << PortHolder{pid, QString::fromLocal8Bit(fields.value(1))};
            break;
        }
    }
#else
    Q_UNUSED(nodes);
#endif
    return holders;
}

} // namespace

QList<PortHolder> PortHolders(const QString &device)
{
    const QString node = QFileInfo(device).canonicalFilePath();
    return node.isEmpty() ? QList<PortHolder>() : holdersOf({node}).value(node);
}

QString HoldersText(const QList<PortHolder> &holders)
{
    QStringList parts;
    for (const PortHolder &h : holders)
        parts << QStringLiteral("%1 (PID %2)").arg(h.name.isEmpty() ? QStringLiteral("?") : h.name).arg(h.pid);
    return parts.join(QStringLiteral(", "));
}

OpenTrouble DiagnoseOpen(const QString &port, const QString &systemError)
{
    OpenTrouble t;
    const QString node = ResolvePort(port);
    if (node.isEmpty()) {
        t.kind = OpenTrouble::NotFound;
        t.text = QStringLiteral("not found: there is no device %1 - is the tracker plugged in?").arg(port);
        return t;
    }
    t.holders = PortHolders(node);
    if (!t.holders.isEmpty()) {
        t.kind = OpenTrouble::Busy;
        t.text = QStringLiteral("busy: held by another program: %1").arg(HoldersText(t.holders));
        return t;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(node);
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        t.kind = OpenTrouble::Permission;
        struct stat st {};
        if (::stat(path.constData(), &st) == 0) {
            if (const group *g = ::getgrgid(st.st_gid))
                t.group = QString::fromLocal8Bit(g->gr_name);
            else
                t.group = QString::number(st.st_gid);
        }
        QString user = QString::number(::geteuid());
        if (const passwd *pw = ::getpwuid(::geteuid()))
            user = QString::fromLocal8Bit(pw->pw_name);
        bool member = false;
        if (::getegid() == st.st_gid)
            member = true;
        const int n = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(std::size_t(std::max(n, 0)));
        if (n > 0 && ::getgroups(n, groups.data()) == n)
            member = member || std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
        if (member)
            t.text = QStringLiteral("permission denied: the group %1 may not read and write %2 (mode %3)")
                         .arg(t.group, node)
                         .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
        else
            t.text = QStringLiteral("permission denied: you are not in the group %1 of %2 (sudo usermod -aG %1 %3, "
                                    "then log in again)")
                         .arg(t.group, node, user);
        return t;
    }
#endif
    const QString lower = systemError.toLower();
    if (lower.contains(QLatin1String("lock")) || lower.contains(QLatin1String("busy"))) {
        t.kind = OpenTrouble::Busy;
        t.text = QStringLiteral("busy: held by another program (not visible to you)");
        return t;
    }
    t.kind = OpenTrouble::Other;
    t.text = systemError.isEmpty() ? QStringLiteral("unknown error") : systemError;
    return t;
}
