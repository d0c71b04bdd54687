#include "textfiles.h"

#include "platform.h"

#include <QFile>
#include <QFileInfo>

bool ReadRegularFile(const QString &path, QByteArray *bytes, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f;
    bool pipe = false;
    QString why;
    if (!Platform::OpenFileForReading(path, f, &pipe, &why))
        return fail(why);
    *bytes = f.read(kMaxTextFile + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(f.errorString());
    // A FIFO that nobody writes to reads as empty at once instead of
    // blocking; say what it is rather than calling it an empty file.
    if (pipe && bytes->isEmpty())
        return fail(QStringLiteral("it is a FIFO or pipe, and nothing was written to it"));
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
