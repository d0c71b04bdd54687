#include "recordstore.h"

#include "platform.h"
#include "textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace {

std::atomic<int> g_connectionCounter{0};

const char kTimeFormat[] = "yyyy-MM-ddTHH:mm:ss.zzzZ";

// The schema, one step per version. Step i brings a database of version i
// to version i + 1; {id} is the key column of the engine.
const QStringList kMigrations[] = {
    {
        QStringLiteral("CREATE TABLE records ("
                       " id {id},"
                       " started TEXT NOT NULL,"
                       " ended TEXT NOT NULL,"
                       " host TEXT NOT NULL,"
                       " operator TEXT NOT NULL,"
                       " port TEXT NOT NULL,"
                       " imei TEXT NOT NULL,"
                       " sn TEXT NOT NULL,"
                       " firmware TEXT NOT NULL,"
                       " hardware TEXT NOT NULL,"
                       " battery TEXT NOT NULL,"
                       " plan_name TEXT NOT NULL,"
                       " plan_sha256 TEXT NOT NULL,"
                       " values_sha256 TEXT NOT NULL,"
                       " result TEXT NOT NULL,"
                       " reason TEXT NOT NULL,"
                       " unanswered INTEGER NOT NULL,"
                       " differences TEXT NOT NULL,"
                       " backup_path TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX records_imei ON records (imei)"),
        QStringLiteral("CREATE INDEX records_started ON records (started)"),
    },
};
constexpr int kMigrationCount = int(sizeof kMigrations / sizeof kMigrations[0]);
static_assert(kMigrationCount == CRecordStore::kSchemaVersion);

QString sqlError(const QString &what, const QSqlError &e)
{
    QString text = e.text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown error");
    return what + QStringLiteral(": ") + text;
}

bool exec(QSqlQuery &q, const QString &sql, QString *error)
{
    if (q.exec(sql))
        return true;
    if (error)
        *error = sqlError(QStringLiteral("database"), q.lastError());
    return false;
}

struct PgTarget {
    QString user, password, host, name;
    int port = -1;  // -1: libpq's default (PGPORT, a service file, 5432)
};

bool isPostgres(const QString &target)
{
    return target.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive);
}

bool parsePostgres(const QString &target, PgTarget &pg)
{
    // Every part may be left out: libpq fills it from the environment, the
    // password file or the service file, as its other users expect.
    static const QRegularExpression re(
        QStringLiteral("^postgres(?:ql)?://(?:([^:@/]*)(?::([^@/]*))?@)?([^:/]*)(?::(\\d{1,5}))?(?:/([^/?#]*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(target);
    if (!m.hasMatch())
        return false;
    pg.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    pg.password = QUrl::fromPercentEncoding(m.captured(2).toUtf8());
    pg.host = QUrl::fromPercentEncoding(m.captured(3).toUtf8());
    if (!m.captured(4).isEmpty()) {
        pg.port = m.captured(4).toInt();
        if (pg.port < 1 || pg.port > 65535)
            return false;
    }
    pg.name = QUrl::fromPercentEncoding(m.captured(5).toUtf8());
    return true;
}

// Where the password of a PostgreSQL address stands: after the first ':'
// of the part before the last '@' (a password may hold '@').
bool passwordSpan(const QString &target, qsizetype *from, qsizetype *length)
{
    if (!isPostgres(target))
        return false;
    const qsizetype start = target.indexOf(QLatin1String("://")) + 3;
    const qsizetype at = target.lastIndexOf(QLatin1Char('@'));
    if (at < start)
        return false;
    const qsizetype colon = target.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return false;
    *from = colon + 1;
    *length = at - colon - 1;
    return true;
}

} // namespace

QString RecordTimeText(const QDateTime &t)
{
    return t.toUTC().toString(QString::fromLatin1(kTimeFormat));
}

QDateTime ParseRecordTime(const QString &text)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    if (!dt.isValid())
        return {};
    // A moment without a zone is taken as UTC, as the records are.
    if (dt.timeSpec() == Qt::LocalTime && !t.endsWith(QLatin1Char('Z')) && !t.contains(QLatin1Char('+')))
        dt = QDateTime(dt.date(), dt.time(), Qt::UTC);
    return dt.toUTC();
}

QString CRecordStore::Redacted(const QString &target)
{
    qsizetype from = 0, length = 0;
    if (!passwordSpan(target, &from, &length))
        return target;
    return QString(target).replace(from, length, QStringLiteral("***"));
}

bool CRecordStore::HoldsPassword(const QString &target)
{
    qsizetype from = 0, length = 0;
    return passwordSpan(target, &from, &length) && length > 0;
}

QString CRecordStore::TargetKey(const QString &target)
{
    if (isPostgres(target)) {
        PgTarget pg;
        if (!parsePostgres(target, pg))
            return Redacted(target);
        return QStringLiteral("postgresql://%1@%2:%3/%4")
            .arg(pg.user, pg.host, pg.port > 0 ? QString::number(pg.port) : QString(), pg.name);
    }
    return QDir::cleanPath(QFileInfo(target.isEmpty() ? DefaultDatabasePath() : target).absoluteFilePath());
}

CRecordStore::CRecordStore()
    : m_connection(QStringLiteral("vorn-records-%1").arg(g_connectionCounter.fetch_add(1)))
{
}

CRecordStore::~CRecordStore()
{
    Close();
}

QString CRecordStore::DefaultDatabasePath()
{
    return Platform::DataFile(QStringLiteral("records.sqlite"));
}

bool CRecordStore::IsOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

void CRecordStore::Close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool CRecordStore::Open(const QString &target, QString *error)
{
    return open(target, false, error, nullptr);
}

bool CRecordStore::OpenForReading(const QString &target, QString *error, bool *missing)
{
    return open(target, true, error, missing);
}

bool CRecordStore::open(const QString &target, bool readOnly, QString *error, bool *missing)
{
    Close();
    m_noRecordsTable = false;
    if (missing)
        *missing = false;
    const bool postgres = isPostgres(target);
    m_postgres = postgres;
    // The connection is removed only once every handle on it has gone, so
    // a failure is one message, without Qt's warning about a connection
    // still in use.
    QString why;
    auto failed = [&]() {
        Close();
        if (error)
            *error = why;
        return false;
    };
    // Every handle on the connection lives in here.
    auto connect = [&]() -> bool {
        if (postgres) {
            PgTarget pg;
            if (!parsePostgres(target, pg)) {
                why = QStringLiteral("cannot read the database address %1: use postgresql://user@host[:port]/name")
                          .arg(Redacted(target));
                return false;
            }
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
                why = QStringLiteral("Qt's PostgreSQL driver (QPSQL) is not installed");
                return false;
            }
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
            // Parts not given stay unset: the driver then leaves them to
            // libpq (PGPASSWORD, ~/.pgpass, PGSERVICE and the rest).
            if (!pg.host.isEmpty())
                db.setHostName(pg.host);
            if (pg.port > 0)
                db.setPort(pg.port);
            if (!pg.name.isEmpty())
                db.setDatabaseName(pg.name);
            if (!pg.user.isEmpty())
                db.setUserName(pg.user);
            if (!pg.password.isEmpty())
                db.setPassword(pg.password);
            db.setConnectOptions(QStringLiteral("connect_timeout=5"));
            m_description = QStringLiteral("PostgreSQL %1 on %2")
                                .arg(pg.name.isEmpty() ? QStringLiteral("(default)") : pg.name,
                                     pg.host.isEmpty() ? QStringLiteral("localhost") : pg.host);
            if (!db.open()) {
                why = sqlError(QStringLiteral("cannot reach the record database ") + m_description, db.lastError());
                if (!pg.password.isEmpty())
                    why.replace(pg.password, QStringLiteral("***"));
                return false;
            }
            // The server's notices ("already exists, skipping") are no news here.
            QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
        } else {
            const QString path = target.isEmpty() ? DefaultDatabasePath() : target;
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
                why = QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed");
                return false;
            }
            if (target.isEmpty() && !readOnly)
                QDir().mkpath(QFileInfo(path).absolutePath());
            m_description = QStringLiteral("SQLite ") + QFileInfo(path).absoluteFilePath();
            if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
                why = QStringLiteral("cannot open the record database %1: the folder does not exist").arg(path);
                return false;
            }
            if (readOnly && !QFileInfo::exists(path)) {
                why = QStringLiteral("no record database at %1").arg(path);
                if (missing)
                    *missing = true;
                return false;
            }
            if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
                why = QStringLiteral("cannot open the record database %1: not a file").arg(path);
                return false;
            }
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(path);
            // Several stations (or a station and `vornctl records`) may share
            // the file: writers wait for each other instead of failing.
            db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000")
                                          : QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            const bool opened = db.open();
            if (readOnly) {
                // A WAL file needs its shared-memory file; in a folder that
                // cannot take one, the file is read as it stands.
                const bool readable = opened && QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
                if (!readable) {
                    db.close();
                    db.setDatabaseName(QStringLiteral("file:%1?immutable=1")
                                           .arg(QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())
                                                                        .toEncoded(QUrl::RemoveScheme))));
                    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
                    if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
                        why = sqlError(QStringLiteral("cannot read the record database ") + path, db.lastError());
                        return false;
                    }
                }
                return true;
            }
            if (!opened) {
                why = sqlError(QStringLiteral("cannot open the record database ") + path, db.lastError());
                return false;
            }
            QSqlQuery q(db);
            QString e;
            if (!exec(q, QStringLiteral("PRAGMA journal_mode=WAL"), &e)) {
                why = QStringLiteral("cannot open the record database %1: %2").arg(path, e);
                return false;
            }
        }
        return true;
    };
    if (!connect())
        return failed();
    if (readOnly) {
        const int version = SchemaVersion();
        m_noRecordsTable = version == 0;
        if (version > kSchemaVersion) {
            why = QStringLiteral("the record database has schema version %1; this vorn knows up to %2 - use a newer vorn")
                      .arg(version)
                      .arg(kSchemaVersion);
            return failed();
        }
        return true;
    }
    if (!migrate(&why))
        return failed();
    return true;
}

int CRecordStore::SchemaVersion() const
{
    if (!IsOpen())
        return -1;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool CRecordStore::migrate(QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Stations that start together must not both create the schema.
    if (m_postgres) {
        if (!db.transaction()) {
            if (error)
                *error = sqlError(QStringLiteral("database"), db.lastError());
            return false;
        }
        if (!exec(q, QStringLiteral("SELECT pg_advisory_xact_lock(7254001)"), error)) {
            db.rollback();
            return false;
        }
    } else if (!exec(q, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        return false;
    }
    auto rollback = [&]() {
        if (m_postgres)
            db.rollback();
        else
            q.exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    auto commit = [&]() {
        if (m_postgres ? db.commit() : q.exec(QStringLiteral("COMMIT")))
            return true;
        if (error)
            *error = sqlError(QStringLiteral("database"), m_postgres ? db.lastError() : q.lastError());
        return rollback();
    };

    if (!exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"), error))
        return rollback();
    int version = 0;
    if (!exec(q, QStringLiteral("SELECT version FROM schema_version"), error))
        return rollback();
    const bool hasRow = q.next();
    if (hasRow)
        version = q.value(0).toInt();
    q.finish();
    if (version > kSchemaVersion) {
        if (error)
            *error = QStringLiteral("the record database has schema version %1; this vorn knows up to %2 - "
                                    "use a newer vorn")
                         .arg(version)
                         .arg(kSchemaVersion);
        return rollback();
    }
    const QString idColumn = m_postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                        : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    for (int v = version; v < kMigrationCount; ++v)
        for (QString sql : kMigrations[v])
            if (!exec(q, sql.replace(QLatin1String("{id}"), idColumn), error))
                return rollback();
    if (version != kSchemaVersion) {
        const QString sql = hasRow ? QStringLiteral("UPDATE schema_version SET version = %1")
                                   : QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)");
        if (!exec(q, sql.arg(kSchemaVersion), error))
            return rollback();
    }
    return commit();
}

bool CRecordStore::Add(StationRecord &r, QString *error)
{
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("the record database is not open");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot write the record"), db.lastError());
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO records (started, ended, host, operator, port, imei, sn, firmware, hardware, battery, "
        "plan_name, plan_sha256, values_sha256, result, reason, unanswered, differences, backup_path) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariantList values = {RecordTimeText(r.started), RecordTimeText(r.ended), r.host, r.operatorName,
                                 r.port, r.imei, r.sn, r.firmware, r.hardware, r.battery, r.planName,
                                 r.planSha256, r.valuesSha256, r.result, r.reason, r.unanswered,
                                 r.differences.join(QLatin1Char('\n')), r.backupPath};
    for (const QVariant &v : values)
        q.addBindValue(v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QString(""))
                                                                                  : v);
    if (!q.exec()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot write the record"), q.lastError());
        db.rollback();
        return false;
    }
    const QVariant id = q.lastInsertId();
    if (!db.commit()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot write the record"), db.lastError());
        db.rollback();
        return false;
    }
    r.id = id.isValid() ? id.toLongLong() : 0;
    return true;
}

QList<StationRecord> CRecordStore::Query(const RecordFilter &filter, QString *error) const
{
    QList<StationRecord> out;
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("the record database is not open");
        return out;
    }
    if (m_noRecordsTable)
        return out;
    QString sql = QStringLiteral(
        "SELECT id, started, ended, host, operator, port, imei, sn, firmware, hardware, battery, plan_name, "
        "plan_sha256, values_sha256, result, reason, unanswered, differences, backup_path FROM records");
    QStringList where;
    QVariantList binds;
    if (!filter.imei.isEmpty()) {
        where << QStringLiteral("imei = ?");
        binds << filter.imei;
    }
    if (filter.since.isValid()) {
        where << QStringLiteral("started >= ?");
        binds << RecordTimeText(filter.since);
    }
    if (!filter.result.isEmpty()) {
        where << QStringLiteral("result = ?");
        binds << filter.result;
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY started DESC, id DESC");
    if (filter.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(filter.limit);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot read the records"), q.lastError());
        return out;
    }
    while (q.next()) {
        StationRecord r;
        int c = 0;
        r.id = q.value(c++).toLongLong();
        r.started = ParseRecordTime(q.value(c++).toString());
        r.ended = ParseRecordTime(q.value(c++).toString());
        r.host = q.value(c++).toString();
        r.operatorName = q.value(c++).toString();
        r.port = q.value(c++).toString();
        r.imei = q.value(c++).toString();
        r.sn = q.value(c++).toString();
        r.firmware = q.value(c++).toString();
        r.hardware = q.value(c++).toString();
        r.battery = q.value(c++).toString();
        r.planName = q.value(c++).toString();
        r.planSha256 = q.value(c++).toString();
        r.valuesSha256 = q.value(c++).toString();
        r.result = q.value(c++).toString();
        r.reason = q.value(c++).toString();
        r.unanswered = q.value(c++).toInt();
        const QString diffs = q.value(c++).toString();
        r.differences = diffs.isEmpty() ? QStringList() : diffs.split(QLatin1Char('\n'));
        r.backupPath = q.value(c++).toString();
        out << r;
    }
    return out;
}

namespace {

QStringList recordColumns()
{
    return {QStringLiteral("id"), QStringLiteral("started"), QStringLiteral("ended"), QStringLiteral("host"),
            QStringLiteral("operator"), QStringLiteral("port"), QStringLiteral("imei"), QStringLiteral("sn"),
            QStringLiteral("firmware"), QStringLiteral("hardware"), QStringLiteral("battery"),
            QStringLiteral("plan_name"), QStringLiteral("plan_sha256"), QStringLiteral("values_sha256"),
            QStringLiteral("result"), QStringLiteral("reason"), QStringLiteral("unanswered"),
            QStringLiteral("differences"), QStringLiteral("backup_path")};
}

QStringList recordValues(const StationRecord &r)
{
    return {QString::number(r.id), RecordTimeText(r.started), RecordTimeText(r.ended), r.host, r.operatorName,
            r.port, r.imei, r.sn, r.firmware, r.hardware, r.battery, r.planName, r.planSha256, r.valuesSha256,
            r.result, r.reason, QString::number(r.unanswered), r.differences.join(QLatin1Char('\n')),
            r.backupPath};
}

} // namespace

QByteArray RecordsCsv(const QList<StationRecord> &records)
{
    QByteArray out = recordColumns().join(QLatin1Char(',')).toUtf8() + "\r\n";
    for (const StationRecord &r : records) {
        out += CsvLine(recordValues(r)).toUtf8() + "\r\n";
    }
    return out;
}

QJsonObject RecordJson(const StationRecord &r)
{
    QJsonObject o;
    const QStringList columns = recordColumns();
    const QStringList values = recordValues(r);
    for (int i = 0; i < columns.size(); ++i)
        o.insert(columns[i], values[i]);
    o.insert(QStringLiteral("id"), r.id);
    o.insert(QStringLiteral("unanswered"), r.unanswered);
    o.insert(QStringLiteral("differences"), QJsonArray::fromStringList(r.differences));
    return o;
}
