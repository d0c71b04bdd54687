/*
 * Reads, masks and compares PostgreSQL address strings. The helpers at the top find the user part
 * and its password in the raw text, so masking works even on an address libpq refuses.
 * ParsePgAddress encodes stray '@' signs, lets libpq split the address into keywords and then
 * checks the ports. ResolvedPgKey parses first, then asks libpq which host, port, database and
 * user it would really use. The functions share no state beyond constant regular expressions.
 */
#include "pgaddress.h"

#include <QRegularExpression>
#include <QUrl>

#ifndef VORN_NO_LIBPQ
#include <libpq-fe.h>
#endif

namespace {

// The address part between "://" and the path or query.
void authoritySpan(const QString &target, qsizetype *from, qsizetype *to)
{
    *from = target.indexOf(QLatin1String("://")) + 3;
    qsizetype end = target.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = target.indexOf(c, *from);
        if (at >= 0 && at < end)
            end = at;
    }
    *to = end;
}

// Every '@' but the last of the address part encoded: libpq ends the user
// part at the first one, and would take the rest of a password for a host.
QString normalized(const QString &target)
{
    qsizetype from = 0, to = 0;
    authoritySpan(target, &from, &to);
    const qsizetype last = target.lastIndexOf(QLatin1Char('@'), to - 1);
    if (last < from)
        return target;
    QString out = target.left(from);
    // "u:a@b@h" becomes "u:a%40b@h": an '@' before the last one is encoded, the last one and what
    // follows it are copied as they stand.
    for (qsizetype i = from; i < target.size(); ++i)
        out += i < last && target[i] == QLatin1Char('@') ? QStringLiteral("%40") : QString(target[i]);
    return out;
}

// The password as it stands in the user part: first ':' to the last '@'.
bool userPassword(const QString &target, qsizetype *from, qsizetype *length)
{
    if (!IsPostgresAddress(target))
        return false;
    qsizetype start = 0, end = 0;
    authoritySpan(target, &start, &end);
    const qsizetype at = target.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return false;
    const qsizetype colon = target.indexOf(QLatin1Char(':'), start);
    // A ':' after the last '@' belongs to the host's port, as in "u@h:5432", so there is no
    // password. "u:@h" gives true with length 0; callers that need a real password test the
    // length.
    if (colon < 0 || colon > at)
        return false;
    *from = colon + 1;
    *length = at - colon - 1;
    return true;
}

const QRegularExpression &queryPassword()
{
    // Group 1 keeps the separator and keyword so that a replacement can put them back; group 2 is
    // the value, up to the next '&' or '#'.
    static const QRegularExpression re(QStringLiteral("([?&]password=)([^&#]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

}  // namespace

QString PgAddress::Value(const char *keyword) const
{
    for (const auto &[key, value] : options)
        if (key == QLatin1String(keyword))
            return value;
    return QString();
}

bool IsPostgresAddress(const QString &target)
{
    return target.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)
           || target.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive);
}

bool ParsePgAddress(const QString &target, PgAddress *address, QString *error)
{
    // The reason may quote parts of the address, so the finished message is redacted as a whole
    // and not just the address in it. Returns false so that callers can return it directly.
    auto fail = [&](const QString &why) {
        if (error)
            *error = RedactPgSecrets(
                QStringLiteral("cannot read the database address %1: %2").arg(RedactPgAddress(target), why), target);
        return false;
    };
#ifdef VORN_NO_LIBPQ
    (void)address;
    return fail(QStringLiteral("PostgreSQL records are not available in this build"));
#else
    // libpq takes only the lower-case scheme.
    QString uri = normalized(target);
    uri.replace(0, uri.indexOf(QLatin1String("://")), uri.left(uri.indexOf(QLatin1String("://"))).toLower());
    char *message = nullptr;
    PQconninfoOption *parsed = PQconninfoParse(uri.toUtf8().constData(), &message);
    if (!parsed) {
        const QString why = message ? QString::fromUtf8(message).trimmed() : QStringLiteral("out of memory");
        PQfreemem(message);
        return fail(why);
    }
    PgAddress out;
    // Keywords without a value are left out, so a keyword in options has non-empty text. The
    // values are copied, which lets parsed be freed before the checks below.
    for (const PQconninfoOption *o = parsed; o->keyword; ++o)
        if (o->val && *o->val)
            out.options.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    PQconninfoFree(parsed);
    // libpq reads a port only when it connects; a bad one is refused here.
    for (const QString &port : out.Value("port").split(QLatin1Char(','))) {
        bool ok = port.isEmpty();
        const int n = port.toInt(&ok);
        // A host list may come with a port list: "5432,,70000" passes its first two entries (an
        // empty one leaves the port to libpq) and is refused at 70000.
        if (!port.isEmpty() && (!ok || n < 1 || n > 65535))
            return fail(QStringLiteral("the port '%1' is no number from 1 to 65535").arg(port));
    }
    // *address is set only on success; a null address makes this a check alone.
    if (address)
        *address = out;
    return true;
#endif
}

QString RedactPgAddress(const QString &target)
{
    QString out = target;
    qsizetype from = 0, length = 0;
    if (userPassword(target, &from, &length))
        out.replace(from, length, QStringLiteral("***"));
    // Back-reference 1 restores the keyword: "?password=abc&x=1" becomes "?password=***&x=1".
    if (IsPostgresAddress(target))
        out.replace(queryPassword(), QStringLiteral("\\1***"));
    return out;
}

bool PgAddressHoldsPassword(const QString &target)
{
    qsizetype from = 0, length = 0;
    if (userPassword(target, &from, &length) && length > 0)
        return true;
    const QRegularExpressionMatch m = queryPassword().match(target);
    return IsPostgresAddress(target) && m.hasMatch() && !m.captured(2).isEmpty();
}

QString RedactPgSecrets(QString text, const QString &target)
{
    if (!IsPostgresAddress(target))
        return text;
    QStringList secrets;
    qsizetype from = 0, length = 0;
    if (userPassword(target, &from, &length) && length > 0)
        secrets << target.mid(from, length);
    QRegularExpressionMatchIterator it = queryPassword().globalMatch(target);
    while (it.hasNext())
        if (const QString value = it.next().captured(2); !value.isEmpty())
            secrets << value;
    QStringList all;
    for (const QString &s : secrets) {
        all << s << QUrl::fromPercentEncoding(s.toUtf8()) << QString::fromLatin1(QUrl::toPercentEncoding(s));
        static const QRegularExpression cut(QStringLiteral("[@/:?#&]"));
        // Pieces come from splitting at characters that end a part of an address: "pass@word1"
        // adds "pass" and "word1". Pieces under 4 characters are skipped, as they would blank out
        // unrelated text.
        for (const QString &piece : s.split(cut))
            if (piece.size() >= 4)
                all << piece;
    }
    // Longest first: a piece must not leave the rest of a longer spelling.
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &s : all)
        if (!s.isEmpty())
            text.replace(s, QStringLiteral("***"));
    return text;
}

QString ResolvedPgKey(const QString &target)
{
    PgAddress parsed;
    // An address that cannot be parsed still needs a key, so it stands for itself with its
    // password masked.
    if (!ParsePgAddress(target, &parsed, nullptr))
        return RedactPgAddress(target);
    QString host = parsed.Value("host"), port = parsed.Value("port"), db = parsed.Value("dbname"),
            user = parsed.Value("user");
    // libpq fills in the service, the environment and its defaults when it
    // sets up a session; one that is never polled opens nothing further.
    QString uri = normalized(target);
    uri.replace(0, uri.indexOf(QLatin1String("://")), uri.left(uri.indexOf(QLatin1String("://"))).toLower());
#ifndef VORN_NO_LIBPQ
    if (PGconn *conn = PQconnectStart(uri.toUtf8().constData())) {
        if (PQconninfoOption *resolved = PQconninfo(conn)) {
            for (const PQconninfoOption *o = resolved; o->keyword; ++o) {
                const QString value = o->val ? QString::fromUtf8(o->val) : QString();
                const QLatin1String key(o->keyword);
                if (key == QLatin1String("host") && !value.isEmpty())
                    host = value;
                else if (key == QLatin1String("hostaddr") && host.isEmpty())
                    host = value;
                else if (key == QLatin1String("port") && !value.isEmpty())
                    port = value;
                else if (key == QLatin1String("dbname") && !value.isEmpty())
                    db = value;
                else if (key == QLatin1String("user") && !value.isEmpty())
                    user = value;
            }
            PQconninfoFree(resolved);
        }
        PQfinish(conn);
    }
#endif
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host, port, db);
}
