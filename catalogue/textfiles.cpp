#include "textfiles.h"

#include "platform.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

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

void AppendCsvField(QByteArray &out, QByteArrayView utf8)
{
    // Every character the rules look at is ASCII, so the bytes of any UTF-8
    // text can be looked at directly (the records stream writes millions).
    const qsizetype n = utf8.size();
    const bool defuse = n > 0 && std::memchr("=+-@\t\r", utf8[0], 6) && !(n == 1 && utf8[0] == '-');
    bool quote = false;
    for (const char ch : utf8)
        if (ch == ',' || ch == '"' || ch == '\n' || ch == '\r') {
            quote = true;
            break;
        }
    if (quote)
        out += '"';
    if (defuse)
        out += '\'';
    if (!quote) {
        out += utf8;
        return;
    }
    for (const char ch : utf8) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

QString CsvField(const QString &text)
{
    QByteArray out;
    AppendCsvField(out, text.toUtf8());
    return QString::fromUtf8(out);
}

QString CsvLine(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &f : fields)
        out << CsvField(f);
    return out.join(QLatin1Char(','));
}
