#include "textfiles.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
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
#endif

} // namespace

bool ReadRegularFile(const QString &path, QByteArray *bytes, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f;
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO that has no writer returns at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    const bool pipe = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
    if (!pipe && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        const QString kind = kindOf(st.st_mode);
        ::close(fd);
        return fail(QStringLiteral("it is %1, not a file").arg(kind));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(f.errorString());
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("it is not a file"));
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
#endif
    *bytes = f.read(kMaxTextFile + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
#ifdef Q_OS_UNIX
    // A FIFO that nobody writes to reads as empty at once instead of
    // blocking; say what it is rather than calling it an empty file.
    if (pipe && bytes->isEmpty())
        return fail(QStringLiteral("it is a FIFO or pipe, and nothing was written to it"));
#endif
    if (bytes->size() > kMaxTextFile) {
        bytes->clear();
        return fail(QStringLiteral("over %1 bytes, too large for a setting or values file").arg(kMaxTextFile));
    }
    return true;
}

QString CsvField(const QString &text)
{
    QString v = text;
    if (!v.isEmpty() && QStringLiteral("=+-@\t\r").contains(v[0]) && v != QLatin1String("-"))
        v.prepend(QLatin1Char('\''));
    if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

QString CsvLine(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &f : fields)
        out << CsvField(f);
    return out.join(QLatin1Char(','));
}
