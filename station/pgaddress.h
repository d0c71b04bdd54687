// A PostgreSQL record store's address (postgresql://... or postgres://...),
// read by libpq's own conninfo parser, so it takes what every other libpq
// program takes: ?sslmode=require and the other keywords, [::1], host lists,
// services. Its password never reaches a message, and the server it names
// is known before any connection (what the journal files records under).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct PgAddress {
    // The keywords the address gives, with their values as libpq read them.
    QList<QPair<QString, QString>> options;
    QString Value(const char *keyword) const;
};

bool IsPostgresAddress(const QString &target);
// false with the reason (password-free) when the address cannot be read.
// A password holding '@' may stand unencoded: the last '@' before the host
// ends the user part, as no host name holds one.
bool ParsePgAddress(const QString &target, PgAddress *address, QString *error);
// target with every password it holds (user part, ?password=) as "***".
QString RedactPgAddress(const QString &target);
bool PgAddressHoldsPassword(const QString &target);
// text with each spelling of target's password (as typed, decoded, and its
// longer pieces, which a misread address may have turned into a host name)
// shown as "***".
QString RedactPgSecrets(QString text, const QString &target);
// "postgresql://user@host:port/dbname" as libpq resolves target after the
// service file, the environment and its defaults: two addresses naming the
// same server and database give the same key, two naming different ones
// never do. No session is opened.
QString ResolvedPgKey(const QString &target);
