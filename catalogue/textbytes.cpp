#include "textbytes.h"
#include "secretfields.h"

#include <QStringDecoder>

namespace {
// Control characters (C0, DEL and the C1 range that Latin-1 gives bytes
// 0x80-0x9F) as \xNN, so a warning cannot steer a terminal.
QString visible(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}
}  // namespace

QString TextByteWarning(const QByteArray &raw, bool secret)
{
    qsizetype count = 0;
    for (const char c : raw)
        count += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
    if (count == 0)
        return {};
    const QString bytes = count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
    if (secret)
        return QStringLiteral("holds %1 outside printable ASCII (read as Latin-1): the tracker may not show them")
            .arg(bytes);
    // Name the UTF-8 reading too when the bytes make sense as UTF-8: the
    // likely cause is an editor that saved the file so.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(raw);
    const QString alsoUtf8 =
        utf8.hasError() ? QString() : QStringLiteral("; as UTF-8 it is \"%1\"").arg(visible(asUtf8));
    return QStringLiteral("\"%1\" holds %2 outside printable ASCII (read as Latin-1%3): the tracker may not show them")
        .arg(visible(QString::fromLatin1(raw)), bytes, alsoUtf8);
}

QStringList TextByteWarnings(const DecodedLine &line)
{
    QStringList warnings;
    // The secret runs from its field to the line end (secretfields.h).
    const int secret = SecretFieldOf(line.code.toLatin1());
    for (std::size_t i = 0; i < line.fields.size(); ++i) {
        const DecodedField &f = line.fields[i];
        const bool hidden = (secret >= 0 && int(i) >= secret) || f.kind == KindName(FieldKind::Password);
        const QString w = TextByteWarning(f.raw, hidden);
        if (!w.isEmpty())
            warnings << QStringLiteral("%1: %2").arg(f.name, w);
    }
    return warnings;
}
