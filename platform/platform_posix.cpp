/*
 * Implements the Platform calls with POSIX: stop signals, terminal and device checks, port names,
 * file access and a process probe. A stop signal travels from onSignal through a socket pair to a
 * notifier, which runs the callback in the event loop. That path shares g_signalPipe and
 * g_notifier; a negative first descriptor means that no handler is installed. The other functions
 * use neither.
 */
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A signal handler may do next to nothing: it writes one byte into a socket
// pair, and a notifier in the event loop does the rest.
int g_signalPipe[2] = {-1, -1};
// The notifier is a child of the context and may be destroyed with it; the QPointer then reads
// null and the later delete does nothing.
QPointer<QSocketNotifier> g_notifier;

void onSignal(int)
{
    // The signal can land between a failing call and its errno check in the interrupted code, so
    // write must not leave its own value there.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

namespace Platform {

bool InstallStopHandler(std::function<void()> onStop, QObject *context)
{
    // A second install would otherwise overwrite the open descriptors and leak them.
    RemoveStopHandler();
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        g_signalPipe[0] = g_signalPipe[1] = -1;
        return false;
    }
    g_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(g_notifier.data(), &QSocketNotifier::activated, context, [onStop = std::move(onStop)]() {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &byte, 1);
        if (onStop)
            onStop();
    });
    // The signals are hooked last, once the pair and the notifier exist to receive the byte.
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    return true;
}

void RemoveStopHandler()
{
    if (g_signalPipe[0] < 0)
        return;
    // The default actions return first, so that no later signal writes to a closed descriptor; the
    // notifier goes before the descriptor it watches.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    delete g_notifier.data();
    for (int &fd : g_signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

void EndProcess(int)
{
    // Destructors and leak checks run as the caller returns.
}

void IgnoreBrokenPipe()
{
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit makes the write fail with a reason to report; the
    // default action would kill the process and leave its port lock behind.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IsTerminal(std::FILE *stream) { return stream && ::isatty(::fileno(stream)) != 0; }

void UseParentConsole() {}

void UseUtf8Console() {}

bool TerminalHasVt(std::FILE *stream) { return IsTerminal(stream); }

bool SetBinaryMode(std::FILE *, bool)
{
    // No text mode here: bytes always go out as written.
    return true;
}

DeviceAccess CheckDeviceAccess(const QString &node)
{
    DeviceAccess a;
    struct stat st {};
    const QByteArray path = QFile::encodeName(node);
    if (node.isEmpty() || ::stat(path.constData(), &st) != 0)
        return a;
    a.known = true;
    a.group = QString::number(st.st_gid);
    if (const group *g = ::getgrgid(st.st_gid))
        a.group = QString::fromLocal8Bit(g->gr_name);
    // The mask drops the file-type bits: 020660 gives "0660".
    a.mode = QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    // Only a refusal with EACCES clears this; another access error leaves it true.
    a.allowed = !(::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES);
    a.member = ::getegid() == st.st_gid;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(n, 0)));
    if (n > 0 && ::getgroups(n, groups.data()) == n)
        a.member = a.member || std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
    return a;
}

bool RestrictToOwner(QFileDevice &file, QString *error)
{
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Ports count from 1 but ttyS from 0: 1 gives "ttyS0".
QString NumberedPortName(int number) { return QStringLiteral("ttyS%1").arg(number - 1); }

QStringList FallbackPortNames()
{
    // The on-board UARTs; USB adapters are listed by the system when present.
    QStringList ports;
    for (int i = 0; i < 4; ++i)
        ports << QStringLiteral("/dev/ttyS%1").arg(i);
    return ports;
}

QString DefaultSettingFolder() { return QDir::homePath(); }

bool HasPseudoTerminals() { return true; }

namespace {
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}
}  // namespace

bool OpenFileForReading(const QString &path, QFile &file, bool *isPipe, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // O_NONBLOCK: opening a FIFO that has no writer returns at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (!S_ISFIFO(st.st_mode) && !S_ISREG(st.st_mode))) {
        const QString kind = kindOf(st.st_mode);
        ::close(fd);
        return fail(QStringLiteral("it is %1, not a file").arg(kind));
    }
    if (isPipe)
        *isPipe = S_ISFIFO(st.st_mode);
    // The flag was needed for the open alone; with it cleared, a read from an empty pipe waits
    // while a writer has it open.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

// flush hands Qt's buffer to the system first; fsync can only push out what the system already
// holds.
bool SyncToDisk(QFileDevice &file) { return file.flush() && ::fsync(file.handle()) == 0; }

bool FolderWritable(const QString &folder) { return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0; }

}  // namespace Platform

bool Platform::ProcessRunning(qint64 pid)
{
    // kill treats zero and negative numbers as process groups, and a number too large for pid_t
    // would name another process: with 32 bits, 4294967297 becomes 1.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means that it does
    // but may not be signalled by us.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
