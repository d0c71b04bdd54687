/*
 * Stores station records in SQLite or PostgreSQL and reads them back. One column table,
 * kRecordTable, drives a new store's schema, the INSERT, the SELECT list, the CSV and the JSON,
 * which keeps them in step. Open connects and then migrates the schema; OpenForReading connects
 * and leaves the schema alone. Add writes one record per transaction, while Cursor, Query and
 * Count build their SQL from a RecordFilter. Cursor picks one of three readers: SQLite's own API,
 * a batched PostgreSQL cursor or a plain Qt query. PostgreSQL calls made under a CallLimit are
 * timed by a watch thread that shuts the socket when they run over.
 */
#include "recordstore.h"

#include "pgaddress.h"
#include "platform.h"
#include "textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#ifdef VORN_NATIVE_SQLITE
#include <sqlite3.h>
#endif

// Where the build has no libpq (Windows: PostgreSQL records are Linux-only
// for now) the store reaches no PostgreSQL session of its own.
#ifndef VORN_NO_LIBPQ
#include <libpq-fe.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcStore, "vorn.store")

namespace {

std::atomic<int> g_connectionCounter{0};

// Fixed width, UTC, with milliseconds: sorting these strings sorts the moments, which the TEXT
// column started relies on for its range filter and its order. Example: 2024-05-01T08:30:00.000Z.
const char kTimeFormat[] = "yyyy-MM-ddTHH:mm:ss.zzzZ";

// The records table's columns. The table form of `vornctl records` shows
// the listed ones.
constexpr RecordColumn kRecordTable[] = {
    {.name = "id",
     .member = &StationRecord::id,
     .sqliteType = "INTEGER PRIMARY KEY AUTOINCREMENT",
     .postgresType = "BIGSERIAL PRIMARY KEY",
     .listed = true},
    {.name = "started", .member = &StationRecord::started, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "ended", .member = &StationRecord::ended, .sqliteType = "TEXT NOT NULL"},
    {.name = "host", .member = &StationRecord::host, .sqliteType = "TEXT NOT NULL"},
    {.name = "operator", .member = &StationRecord::operatorName, .sqliteType = "TEXT NOT NULL"},
    {.name = "port", .member = &StationRecord::port, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "imei", .member = &StationRecord::imei, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "sn", .member = &StationRecord::sn, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "firmware", .member = &StationRecord::firmware, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "hardware", .member = &StationRecord::hardware, .sqliteType = "TEXT NOT NULL"},
    {.name = "battery", .member = &StationRecord::battery, .sqliteType = "TEXT NOT NULL"},
    {.name = "plan_name", .member = &StationRecord::planName, .sqliteType = "TEXT NOT NULL"},
    {.name = "plan_sha256", .member = &StationRecord::planSha256, .sqliteType = "TEXT NOT NULL"},
    {.name = "values_sha256", .member = &StationRecord::valuesSha256, .sqliteType = "TEXT NOT NULL"},
    {.name = "result", .member = &StationRecord::result, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "reason", .member = &StationRecord::reason, .sqliteType = "TEXT NOT NULL", .listed = true},
    {.name = "unanswered", .member = &StationRecord::unanswered, .sqliteType = "INTEGER NOT NULL"},
    {.name = "differences", .member = &StationRecord::differences, .sqliteType = "TEXT NOT NULL"},
    {.name = "backup_path", .member = &StationRecord::backupPath, .sqliteType = "TEXT NOT NULL"},
};

// The indexes of the current schema (see the steps below for why each).
const char *const kRecordIndexes[] = {
    "CREATE INDEX records_started ON records (started)",
    "CREATE INDEX records_imei_started ON records (imei, started)",
    "CREATE INDEX records_result_started ON records (result, started)",
};

// A new store's schema: the columns of kRecordTable and the current indexes.
QStringList newStoreSchema(bool postgres)
{
    // The columns come out as " id BIGSERIAL PRIMARY KEY, started TEXT NOT NULL, ..." in the
    // table's order; the indexes follow because they need the table.
    QStringList columns;
    for (const RecordColumn &c : kRecordTable)
        columns << QLatin1Char(' ') + c.Name() + QLatin1Char(' ') + c.SqlType(postgres);
    QStringList sql = {QStringLiteral("CREATE TABLE records (") + columns.join(QLatin1Char(',')) + QLatin1Char(')')};
    for (const char *index : kRecordIndexes)
        sql << QLatin1String(index);
    return sql;
}

// How the schema grew, one step per version: step i brings a store of
// version i to version i + 1 ({id} is the key column of the engine). A new
// store is made at once from kRecordTable (newStoreSchema); these steps
// bring older stores to the same schema, and a change to the table needs a
// step of its own here.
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
    {
        // The filters of the records list walk an index in the list's
        // order (newest first), so the first row comes without a sort of
        // every match; the (imei, started) index serves IMEI lookups too.
        QStringLiteral("CREATE INDEX records_imei_started ON records (imei, started)"),
        QStringLiteral("CREATE INDEX records_result_started ON records (result, started)"),
        QStringLiteral("DROP INDEX records_imei"),
    },
};
constexpr int kMigrationCount = int(sizeof kMigrations / sizeof kMigrations[0]);
// Ties the number of steps to the schema version: with two steps the version must be 2, and a step
// added without raising kSchemaVersion does not compile.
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

bool isPostgres(const QString &target) { return IsPostgresAddress(target); }

// A value of a libpq keyword, quoted as libpq's conninfo strings take it.
QString conninfoQuoted(const QString &value)
{
    QString v = value;
    // Backslashes first: the other way round, the backslash put before a quote would itself be
    // doubled. The value it's comes out as 'it\'s'.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

#ifndef VORN_NO_LIBPQ
PGconn *pgHandle(const QSqlDatabase &db)
{
    // The type name is checked before the cast, because the handle is a QVariant around a raw
    // pointer. The type may be named by its typedef or by its struct, so both spellings count;
    // otherwise the result is null.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}
#endif

}  // namespace

QString RecordTimeText(const QDateTime &t) { return t.toUTC().toString(QString::fromLatin1(kTimeFormat)); }

QDateTime ParseRecordTime(const QString &text)
{
    const QString t = text.trimmed();
    // A bare date such as "2024-05-01" means midnight UTC of that day. With an offset,
    // "2024-05-01T10:00:00+02:00" becomes 08:00 UTC. Text that is neither gives an invalid
    // QDateTime.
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

QString CRecordStore::Redacted(const QString &target) { return RedactPgAddress(target); }

bool CRecordStore::HoldsPassword(const QString &target) { return PgAddressHoldsPassword(target); }

QString CRecordStore::TargetKey(const QString &target)
{
    if (isPostgres(target))
        return ResolvedPgKey(target);
    // An absolute, cleaned path: "records.sqlite" and "./records.sqlite" from one folder give one
    // key, and an empty target gives the key of the default file.
    return QDir::cleanPath(QFileInfo(target.isEmpty() ? DefaultDatabasePath() : target).absoluteFilePath());
}

// Ends a PostgreSQL call that runs past the store's limit: the socket is
// shut, so libpq's blocked read returns at once with an error. A stopped
// server keeps its connections open and acknowledged, so neither keepalives
// nor the server's own statement timeout would ever end the wait.
class CRecordStore::CCallWatch
{
public:
    CCallWatch() : m_thread([this]() { run(); }) {}
    ~CCallWatch()
    {
        {
            // The flag is set under the mutex so that run cannot miss it between its test and its
            // wait. The lock is let go before join, as run needs it to leave its loop.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Starts the clock for one call on socket. There is a single deadline: a second Arm replaces
    // the first and clears the mark of an earlier timeout. The notify wakes run so that it waits
    // for the new deadline.
    void Arm(qintptr socket, int ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_socket = socket;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        m_armed = true;
        m_fired = false;
        m_wake.notify_all();
    }
    // Takes the mutex, so once it returns the watch will not shut the socket for this call any
    // more. m_fired is left as it is, so Fired still answers afterwards.
    void Disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        m_wake.notify_all();
    }
    bool Fired() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    // Holds the mutex except while waiting. Idle, it waits without a limit; armed, it waits until
    // the deadline. Arm(s, 5000) without a Disarm shuts s about five seconds later, once.
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            m_wake.wait_until(lock, m_deadline);
            // wait_until also returns on a notify or for no reason, so the deadline is tested
            // again; a Disarm or a new Arm in the meantime makes this false and the loop goes
            // round.
            if (m_armed && std::chrono::steady_clock::now() >= m_deadline) {
                // Done with the mutex held, so Disarm cannot return in the middle and let the
                // caller close the socket first.
                Platform::ShutdownSocket(m_socket);
                m_armed = false;
                m_fired = true;
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    qintptr m_socket = -1;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_fired = false;
    bool m_quit = false;
    // Must stay the last member: members are built in the order they are declared, and run uses
    // the mutex, the condition and the flags as soon as the thread starts.
    std::thread m_thread;
};

// Bounds the PostgreSQL calls made while it lives to the store's limit.
class CRecordStore::CallLimit
{
public:
    // Does nothing for SQLite, before there is a watch or without a connection; m_armed then stays
    // false. An ms above 0 replaces the store's own limit for this scope. Scopes must not be
    // nested: the inner one's end would disarm the watch for the rest of the outer one.
    explicit CallLimit(const CRecordStore &store, int ms = 0) : m_store(store)
    {
        if (!store.m_postgres || !store.m_watch || !QSqlDatabase::contains(store.m_connection))
            return;
#ifndef VORN_NO_LIBPQ
        if (PGconn *conn = pgHandle(QSqlDatabase::database(store.m_connection, false)); conn && PQsocket(conn) >= 0) {
            store.m_watch->Arm(PQsocket(conn), ms > 0 ? ms : store.m_callLimitMs);
            m_armed = true;
        }
#else
        (void)ms;
#endif
    }
    ~CallLimit()
    {
        if (m_armed)
            m_store.m_watch->Disarm();
    }
    CallLimit(const CallLimit &) = delete;
    CallLimit &operator=(const CallLimit &) = delete;

private:
    const CRecordStore &m_store;
    bool m_armed = false;
};

// Called by libpq with the store pointer given to PQsetNoticeProcessor, so the store must outlive
// the connection; its destructor closes it. A notice can span lines, which simplified folds into
// one, and it is redacted because it may repeat what the server was sent.
void CRecordStore::onNotice(void *store, const char *message)
{
    const auto *self = static_cast<const CRecordStore *>(store);
    const QString text = RedactPgSecrets(QString::fromUtf8(message).simplified(), self->m_target);
    if (self->m_noticeSink)
        self->m_noticeSink(text);
    else
        qCWarning(lcStore, "%s", qUtf8Printable(text));
}

QString CRecordStore::limitError(const QString &what) const
{
    return QStringLiteral("%1: %2 did not answer within %3 ms").arg(what, m_description).arg(m_callLimitMs);
}

CRecordStore::CRecordStore() : m_connection(QStringLiteral("vorn-records-%1").arg(g_connectionCounter.fetch_add(1))) {}

CRecordStore::~CRecordStore() { Close(); }

QString CRecordStore::DefaultDatabasePath() { return Platform::DataFile(QStringLiteral("records.sqlite")); }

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

bool CRecordStore::Open(const QString &target, QString *error) { return open(target, false, error, nullptr); }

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
            PgAddress pg;
            if (!ParsePgAddress(target, &pg, &why))
                return false;
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
                why = QStringLiteral("Qt's PostgreSQL driver (QPSQL) is not installed");
                return false;
            }
            // Made once and kept over later opens; a store used for SQLite alone starts no thread.
            if (!m_watch)
                m_watch = std::make_unique<CCallWatch>();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
            // Parts not given stay unset: the driver then leaves them to
            // libpq (PGPASSWORD, ~/.pgpass, PGSERVICE and the rest).
            QStringList extra;
            // Keywords with a setter in Qt go there, the others are passed on as options. A port
            // list such as "5432,5433" fits no integer, so it goes on as port='5432,5433'.
            for (const auto &[key, value] : pg.options) {
                if (key == QLatin1String("host"))
                    db.setHostName(value);
                else if (key == QLatin1String("port") && !value.contains(QLatin1Char(',')))
                    db.setPort(value.toInt());
                else if (key == QLatin1String("dbname"))
                    db.setDatabaseName(value);
                else if (key == QLatin1String("user"))
                    db.setUserName(value);
                else if (key == QLatin1String("password"))
                    db.setPassword(value);
                else if (value.contains(QLatin1Char(';'))) {
                    // The driver splits its options at ';'.
                    why = QStringLiteral("cannot read the database address %1: the value of %2 holds ';'")
                              .arg(Redacted(target), key);
                    return false;
                } else
                    extra << key + QLatin1Char('=') + conninfoQuoted(value);
            }
            // A server that stops answering is found out: a connection
            // attempt, an idle line and unanswered data all end in time,
            // and each statement is bounded below (m_limit).
            const auto setDefault = [&](const char *key, const QString &value) {
                if (pg.Value(key).isEmpty())
                    extra << QLatin1String(key) + QLatin1Char('=') + value;
            };
            // libpq counts this in whole seconds, so the limit is rounded up and is at least 2:
            // 5000 ms gives 5, 4200 gives 5, 1500 gives 2.
            setDefault("connect_timeout", QString::number(std::max(2, (m_callLimitMs + 999) / 1000)));
            setDefault("keepalives", QStringLiteral("1"));
            setDefault("keepalives_idle", QStringLiteral("10"));
            setDefault("keepalives_interval", QStringLiteral("5"));
            setDefault("keepalives_count", QStringLiteral("3"));
            // Counted in milliseconds and at least 10000: a limit of 5000 gives 10000, one of
            // 15000 gives 15000.
            setDefault("tcp_user_timeout", QString::number(std::max(m_callLimitMs, 10000)));
            db.setConnectOptions(extra.join(QLatin1Char(';')));
            const QString dbName = pg.Value("dbname");
            const QString host = pg.Value("host").isEmpty() ? pg.Value("hostaddr") : pg.Value("host");
            m_description = QStringLiteral("PostgreSQL %1 on %2")
                                .arg(dbName.isEmpty() ? QStringLiteral("(default)") : dbName,
                                     host.isEmpty() ? QStringLiteral("localhost") : host);
            // Set before the connection opens, as onNotice masks its text with it.
            m_target = target;
            if (!db.open()) {
                why = RedactPgSecrets(
                    sqlError(QStringLiteral("cannot reach the record database ") + m_description, db.lastError()),
                    target);
                return false;
            }
#ifndef VORN_NO_LIBPQ
            if (PGconn *conn = pgHandle(db))
                PQsetNoticeProcessor(conn, &CRecordStore::onNotice, this);
#endif
            // The server's notices ("already exists, skipping") are no news
            // here; a statement the server sits on ends there too.
            CallLimit limit(*this);
            QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING"));
            // The server gets the limit too, so it can cancel a slow statement itself and keep the
            // session; the watch is for a server that does not answer. Below 1000 ms the server's
            // limit stays at 1000.
            QSqlQuery(db).exec(QStringLiteral("SET statement_timeout = %1").arg(std::max(m_callLimitMs, 1000)));
            if (m_watch->Fired()) {
                why = limitError(QStringLiteral("cannot reach the record database"));
                return false;
            }
        } else {
            const QString path = target.isEmpty() ? DefaultDatabasePath() : target;
            if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
                why = QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed");
                return false;
            }
            // The default folder is made on demand; for a path the caller gave, a missing folder
            // is an error below, so a typing mistake does not create one.
            if (target.isEmpty() && !readOnly)
                QDir().mkpath(QFileInfo(path).absolutePath());
            m_description = QStringLiteral("SQLite ") + QFileInfo(path).absoluteFilePath();
            // Nothing there to read: a missing file and a missing folder
            // are the same news.
            if (readOnly && !QFileInfo::exists(path)) {
                why = QStringLiteral("no record database at %1").arg(path);
                if (missing)
                    *missing = true;
                return false;
            }
            if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
                why = QStringLiteral("cannot open the record database %1: the folder does not exist").arg(path);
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
            // Opens the file as a URI with immutable=1, which tells SQLite that nobody changes it:
            // no locks are taken and no -shm file is needed. The path is percent-encoded, or a '?'
            // or '#' in it would end the path early.
            const auto immutable = [&]() {
                db.setDatabaseName(
                    QStringLiteral("file:%1?mode=ro&immutable=1")
                        .arg(QString::fromLatin1(
                            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded(QUrl::RemoveScheme))));
                db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            };
            // Reading leaves no trace: a file no one has open (no -wal or
            // -shm beside it) is read as it stands, so none are created;
            // one a station is writing is read through its WAL.
            if (readOnly && !QFileInfo::exists(path + QStringLiteral("-wal"))
                && !QFileInfo::exists(path + QStringLiteral("-shm")))
                immutable();
            const bool opened = db.open();
            if (readOnly) {
                // A WAL file needs its shared-memory file; in a folder that
                // cannot take one, the file is read as it stands.
                const bool readable =
                    opened && QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
                // SQLite reads the file at the first query and not on opening, so the small query
                // above is what proves that it can be read.
                if (!readable) {
                    db.close();
                    immutable();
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
            // With a write-ahead log, readers go on while a station writes. The mode is kept in
            // the file, so it also holds for later connections.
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
        // Version 0 is taken to mean that there is no records table; Cursor and Count then answer
        // as for an empty store. An older version is read as it stands, since a reader does not
        // migrate.
        const int version = SchemaVersion();
        m_noRecordsTable = version == 0;
        if (version > kSchemaVersion) {
            why =
                QStringLiteral("the record database has schema version %1; this vorn knows up to %2 - use a newer vorn")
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
    // -1 when the store is closed; 0 when there is no version to read, be it a missing table, an
    // empty one or a failed query.
    if (!IsOpen())
        return -1;
    CallLimit limit(*this);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

// Brings the schema to kSchemaVersion in one transaction. The lock is taken before the version is
// read, so a station that had to wait finds the version already current and changes nothing. A
// failed step rolls back the steps before it as well.
bool CRecordStore::migrate(QString *error)
{
    // A schema step on a large table may take a while.
    CallLimit limit(*this, std::max(m_callLimitMs, 120000));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Stations that start together must not both create the schema.
    if (m_postgres) {
        if (!db.transaction()) {
            if (error)
                *error = sqlError(QStringLiteral("database"), db.lastError());
            return false;
        }
        // The lock ends with the transaction, by commit or rollback alike, so no path has to
        // release it.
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
    // Ends the SELECT before the schema is changed, as SQLite may refuse to drop something while a
    // statement is still reading.
    q.finish();
    if (version > kSchemaVersion) {
        if (error)
            *error = QStringLiteral("the record database has schema version %1; this vorn knows up to %2 - "
                                    "use a newer vorn")
                         .arg(version)
                         .arg(kSchemaVersion);
        return rollback();
    }
    if (version == 0) {
        for (const QString &sql : newStoreSchema(m_postgres))
            if (!exec(q, sql, error))
                return rollback();
    } else {
        const QString idColumn =
            m_postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        // From version 1 just kMigrations[1] runs: it adds two indexes and drops records_imei, and
        // the version becomes 2. The strings are copied because replace changes them.
        for (int v = version; v < kMigrationCount; ++v)
            for (QString sql : kMigrations[v])
                if (!exec(q, sql.replace(QLatin1String("{id}"), idColumn), error))
                    return rollback();
    }
    // Written in the same transaction as the steps, so the number and the schema change together.
    if (version != kSchemaVersion) {
        const QString sql = hasRow ? QStringLiteral("UPDATE schema_version SET version = %1")
                                   : QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)");
        if (!exec(q, sql.arg(kSchemaVersion), error))
            return rollback();
    }
    return commit();
}

// Inserts r in a transaction of its own. r.id is set after the commit, so on failure r is
// unchanged and can be offered again, as the journal does.
bool CRecordStore::Add(StationRecord &r, QString *error)
{
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("the record database is not open");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    CallLimit limit(*this);
    // When the watch has fired, the driver's error merely tells of a broken connection, so the
    // timeout is reported instead. A store used for SQLite may have no watch, hence the null test.
    const auto failed = [&](const QSqlError &e) {
        if (error)
            *error = m_watch && m_watch->Fired() ? limitError(QStringLiteral("cannot write the record"))
                                                 : sqlError(QStringLiteral("cannot write the record"), e);
        return false;
    };
    if (!db.transaction())
        return failed(db.lastError());
    // Built once for all stores from the column table, leaving the key to the database. The values
    // are bound below in the same loop order, which is what matches them to the marks.
    static const QString insert = []() {
        QStringList names, marks;
        for (const RecordColumn &c : kRecordTable) {
            if (!c.IsKey()) {
                names << c.Name();
                marks << QStringLiteral("?");
            }
        }
        return QStringLiteral("INSERT INTO records (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }();
    QSqlQuery q(db);
    q.prepare(insert);
    for (const RecordColumn &c : kRecordTable)
        if (!c.IsKey())
            q.addBindValue(c.Bound(r));
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        db.rollback();
        return failed(e);
    }
    const QVariant id = q.lastInsertId();
    if (!db.commit()) {
        const QSqlError e = db.lastError();
        db.rollback();
        return failed(e);
    }
    // 0 means that the record is stored but the driver gave no number.
    r.id = id.isValid() ? id.toLongLong() : 0;
    return true;
}

namespace {

// The filter's conditions, for the list and for its count.
QStringList recordConditions(const RecordFilter &filter, QVariantList &values)
{
    // Condition and value are added in pairs, so the marks and the values keep the same order. An
    // unset field adds nothing; since includes records of that very moment. An IMEI and a result
    // give "imei = ?" and "result = ?" with two values in that order.
    QStringList where;
    if (!filter.imei.isEmpty()) {
        where << QStringLiteral("imei = ?");
        values << filter.imei;
    }
    if (filter.since.isValid()) {
        where << QStringLiteral("started >= ?");
        values << RecordTimeText(filter.since);
    }
    if (!filter.result.isEmpty()) {
        where << QStringLiteral("result = ?");
        values << filter.result;
    }
    return where;
}

}  // namespace

QString RecordQuerySql(const RecordFilter &filter, QVariantList *binds)
{
    QString sql =
        QStringLiteral("SELECT ") + RecordColumns().join(QStringLiteral(", ")) + QStringLiteral(" FROM records");
    QVariantList values;
    QStringList where = recordConditions(filter, values);
    // Continues after the last row of an earlier page. Newest first, after id 42 at time T come
    // the rows at T with an id below 42, then the earlier ones, so records of one moment are
    // neither skipped nor repeated.
    if (filter.afterStarted.isValid()) {
        // A row comparison walks the same index as the order below.
        where << (filter.oldestFirst ? QStringLiteral("(started, id) > (?, ?)")
                                     : QStringLiteral("(started, id) < (?, ?)"));
        values << RecordTimeText(filter.afterStarted) << filter.afterId;
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += filter.oldestFirst ? QStringLiteral(" ORDER BY started, id")
                              : QStringLiteral(" ORDER BY started DESC, id DESC");
    if (filter.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(filter.limit);
    // offset counts just together with limit, as SQLite knows OFFSET only as part of a LIMIT.
    if (filter.limit > 0 && filter.offset > 0)
        sql += QStringLiteral(" OFFSET %1").arg(filter.offset);
    if (binds)
        *binds = values;
    return sql;
}

CRecordCursor::CRecordCursor() = default;

namespace {
// A fixed name, so one connection can have one such cursor open at a time.
const char kPgCursor[] = "vorn_records";
constexpr int kPgBatch = 500;
}  // namespace

CRecordCursor::~CRecordCursor()
{
#ifdef VORN_NATIVE_SQLITE
    if (m_stmt)
        sqlite3_finalize(m_stmt);
#endif
    // Not read to the end: the transaction that carries the server-side cursor is still open and
    // is rolled back here, after the query that used it has gone. The store may have been closed
    // by now, hence the test with contains.
    if (!m_batchedConnection.isEmpty() && !m_done && QSqlDatabase::contains(m_batchedConnection)) {
        m_query.reset();
        QSqlDatabase::database(m_batchedConnection, false).rollback();
    }
}

bool CRecordCursor::step()
{
    // Once m_done is set the answer stays false, both after the end and after an error; m_error
    // tells the two apart. A cursor on a store without a records table starts out this way and so
    // needs no query.
    if (m_done)
        return false;
#ifdef VORN_NATIVE_SQLITE
    if (m_stmt) {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        m_done = true;
        if (rc != SQLITE_DONE)
            m_error = QStringLiteral("cannot read the records: %1")
                          .arg(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt))));
        // Lets the database go on (a reader holds its snapshot open).
        sqlite3_reset(m_stmt);
        return false;
    }
#endif
    for (;;) {
        if (m_query->next()) {
            ++m_rowsInBatch;
            return true;
        }
        // A batch that gave no row is the end. With 1200 rows the batches hold 500, 500, 200 and
        // 0; the last, empty FETCH is what shows that nothing is left.
        if (m_query->lastError().isValid() || m_batchedConnection.isEmpty() || m_rowsInBatch == 0)
            break;
        m_rowsInBatch = 0;
        if (!m_query->exec(QStringLiteral("FETCH %1 FROM %2").arg(kPgBatch).arg(QLatin1String(kPgCursor))))
            break;
    }
    m_done = true;
    if (m_query->lastError().isValid())
        m_error = sqlError(QStringLiteral("cannot read the records"), m_query->lastError());
    m_query->finish();
    // Nothing was written, so a rollback is enough to end the transaction and with it the cursor.
    if (!m_batchedConnection.isEmpty())
        QSqlDatabase::database(m_batchedConnection, false).rollback();
    return false;
}

void CRecordCursor::locateColumns()
{
    // Finds the place of each kRecordTable column in the result by name, in lower case. A column
    // the result lacks gets -1, which text turns into an empty string.
    QStringList names;
#ifdef VORN_NATIVE_SQLITE
    if (m_stmt) {
        for (int i = 0; i < sqlite3_column_count(m_stmt); ++i)
            names << QString::fromUtf8(sqlite3_column_name(m_stmt, i)).toLower();
    }
#endif
    if (m_query) {
        const QSqlRecord fields = m_query->record();
        for (int i = 0; i < fields.count(); ++i)
            names << fields.fieldName(i).toLower();
    }
    m_positions.clear();
    for (const RecordColumn &c : kRecordTable)
        m_positions << int(names.indexOf(c.Name()));
}

QString CRecordCursor::text(int position) const
{
    if (position < 0)
        return {};
#ifdef VORN_NATIVE_SQLITE
    if (m_stmt) {
        // sqlite3_column_text comes before sqlite3_column_bytes, since it may convert the value
        // and so change its length. SQL NULL comes as a null pointer.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, position));
        return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, position)) : QString();
    }
#endif
    return m_query->value(position).toString();
}

bool CRecordCursor::NextValues(QStringList &values)
{
    if (!step())
        return false;
    values.resize(m_positions.size());
    for (qsizetype c = 0; c < m_positions.size(); ++c)
        values[c] = text(m_positions[c]);
    return true;
}

bool CRecordCursor::NextCsvLine(QByteArray &out)
{
    // out is appended to, not cleared. Without a native statement the values go through QString;
    // with one, the loop below hands SQLite's bytes on without converting them to UTF-16 and back.
    if (!m_stmt) {
        QStringList values;
        if (!NextValues(values))
            return false;
        AppendRecordCsvLine(out, values);
        return true;
    }
#ifdef VORN_NATIVE_SQLITE
    if (!step())
        return false;
    // The bytes as stored, through the project's one CSV writer.
    for (qsizetype c = 0; c < m_positions.size(); ++c) {
        if (c > 0)
            out += ',';
        const int position = m_positions[c];
        const auto *bytes =
            position < 0 ? nullptr : reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, position));
        // A missing column or a NULL is passed on with length 0, so the line keeps its number of
        // fields.
        const int n = bytes ? sqlite3_column_bytes(m_stmt, position) : 0;
        AppendCsvField(out, QByteArrayView(bytes, n));
    }
    out += "\r\n";
    return true;
#else
    return false;
#endif
}

bool CRecordCursor::Next(StationRecord &r)
{
    if (!step())
        return false;
    // Each column is set, if only to an empty value, so nothing of the record before stays in a
    // reused r.
    for (qsizetype c = 0; c < m_positions.size(); ++c)
        kRecordTable[c].SetText(r, text(m_positions[c]));
    return true;
}

// Starts a query for filter; the rows are then fetched by the cursor's Next methods. Null with the
// reason in *error when the query cannot start. The cursor uses this store's connection, so the
// store must stay open while it is read.
std::unique_ptr<CRecordCursor> CRecordStore::Cursor(const RecordFilter &filter, QString *error) const
{
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("the record database is not open");
        return nullptr;
    }
    std::unique_ptr<CRecordCursor> cursor(new CRecordCursor);
    if (m_noRecordsTable) {
        // Opened for reading a file that holds no records yet.
        cursor->m_done = true;
        return cursor;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QVariantList binds;
    const QString sql = RecordQuerySql(filter, &binds);
#ifdef VORN_NATIVE_SQLITE
    const QVariant handle = db.driver()->handle();
    // Reading through SQLite's own handle spares a QVariant per value. The handle's type name is
    // checked before the cast; if it does not fit, the plain Qt query at the end is used.
    if (!m_postgres && handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *native = *static_cast<sqlite3 *const *>(handle.constData());
        const QByteArray utf8 = sql.toUtf8();
        if (!native
            || sqlite3_prepare_v2(native, utf8.constData(), int(utf8.size()), &cursor->m_stmt, nullptr) != SQLITE_OK) {
            if (error)
                *error = QStringLiteral("cannot read the records: %1")
                             .arg(native ? QString::fromUtf8(sqlite3_errmsg(native)) : QStringLiteral("no database"));
            return nullptr;
        }
        for (int i = 0; i < binds.size(); ++i) {
            const QByteArray value = binds[i].toString().toUtf8();
            // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, because
            // value is gone when this pass of the loop ends.
            sqlite3_bind_text(cursor->m_stmt, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        cursor->locateColumns();
        return cursor;
    }
#endif
    if (m_postgres) {
        // A server-side cursor read a batch at a time: the server sends the
        // first rows at once instead of the whole result. A cursor cannot be
        // declared with parameters, so the values go in as literals quoted
        // by the driver.
        QString literal;
        int next = 0;
        // Walks sql and not the growing literal, so a '?' inside a filter value is not taken for
        // another mark. sql itself has '?' for marks alone. With the value 123, "imei = ?" becomes
        // "imei = '123'".
        for (const QChar ch : sql) {
            if (ch == QLatin1Char('?') && next < binds.size()) {
                QSqlField field{QString(), QMetaType(QMetaType::QString)};
                field.setValue(binds[next++].toString());
                literal += db.driver()->formatValue(field);
            } else {
                literal += ch;
            }
        }
        cursor->m_query = std::make_unique<QSqlQuery>(db);
        cursor->m_query->setForwardOnly(true);
        // A PostgreSQL cursor like this one lives inside a transaction, so one stays open until
        // the reading ends. An Add on the same store in between would commit it and so close the
        // cursor.
        if (!db.transaction()
            || !cursor->m_query->exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(QLatin1String(kPgCursor))
                                      + literal)
            || !cursor->m_query->exec(QStringLiteral("FETCH %1 FROM %2").arg(kPgBatch).arg(QLatin1String(kPgCursor)))) {
            if (error)
                *error =
                    sqlError(QStringLiteral("cannot read the records"),
                             cursor->m_query->lastError().isValid() ? cursor->m_query->lastError() : db.lastError());
            cursor->m_query.reset();
            db.rollback();
            return nullptr;
        }
        // Set after everything has worked: it tells the cursor that there is a transaction to end
        // and that more batches can be fetched.
        cursor->m_batchedConnection = m_connection;
        cursor->m_rowsInBatch = 0;
        cursor->locateColumns();
        return cursor;
    }
    cursor->m_query = std::make_unique<QSqlQuery>(db);
    QSqlQuery &q = *cursor->m_query;
    // Forward only: the driver hands rows over as it reads them instead of
    // caching the whole result first.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot read the records"), q.lastError());
        return nullptr;
    }
    cursor->locateColumns();
    return cursor;
}

// Holds the whole result in memory. If reading fails half-way, the records read so far are
// returned and the reason is in *error, so the list alone does not show whether it is complete.
QList<StationRecord> CRecordStore::Query(const RecordFilter &filter, QString *error) const
{
    QList<StationRecord> out;
    std::unique_ptr<CRecordCursor> cursor = Cursor(filter, error);
    if (!cursor)
        return out;
    StationRecord r;
    while (cursor->Next(r))
        out << r;
    if (!cursor->Error().isEmpty() && error)
        *error = cursor->Error();
    return out;
}

namespace {

// Joins lambdas into one visitor for std::visit, which picks by member type. A type added to the
// column's variant does not compile until the visitors without a generic lambda handle it.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... F> Overloaded(F...) -> Overloaded<F...>;

}  // namespace

QString RecordColumn::SqlType(bool postgres) const
{
    return QLatin1String(postgres && postgresType ? postgresType : sqliteType);
}

QString RecordColumn::Text(const StationRecord &r) const
{
    // Lists become lines: the items a and b are stored as a, newline, b. SetText splits at the
    // newline, so an item must not hold one.
    return std::visit(Overloaded{[&](qint64 StationRecord::*m) { return QString::number(r.*m); },
                                 [&](QDateTime StationRecord::*m) { return RecordTimeText(r.*m); },
                                 [&](QString StationRecord::*m) { return r.*m; },
                                 [&](int StationRecord::*m) { return QString::number(r.*m); },
                                 [&](QStringList StationRecord::*m) { return (r.*m).join(QLatin1Char('\n')); }},
                      member);
}

void RecordColumn::SetText(StationRecord &r, const QString &text) const
{
    // Inverse of Text. A number that cannot be read becomes 0 and a bad time an invalid QDateTime;
    // neither is reported.
    std::visit(Overloaded{[&](qint64 StationRecord::*m) { r.*m = text.toLongLong(); },
                          [&](QDateTime StationRecord::*m) { r.*m = ParseRecordTime(text); },
                          [&](QString StationRecord::*m) { r.*m = text; },
                          [&](int StationRecord::*m) { r.*m = text.toInt(); },
                          [&](QStringList StationRecord::*m) {
                              // split would turn empty text into a list of one empty item, so that
                              // case is handled by itself.
                              r.*m = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
                          }},
               member);
}

QVariant RecordColumn::Bound(const StationRecord &r) const
{
    if (const auto *m = std::get_if<int StationRecord::*>(&member))
        return r.**m;
    const QString text = Text(r);
    // A null QString is bound as SQL NULL, which the NOT NULL columns refuse, so a string that is
    // not null takes its place.
    return text.isNull() ? QString("") : text;
}

QJsonValue RecordColumn::Json(const StationRecord &r) const
{
    // Numbers and lists keep their JSON types; times and strings take the generic branch and go as
    // Text gives them. The journal stores records this way, so a change here must be matched in
    // SetJson.
    return std::visit(
        Overloaded{[&](qint64 StationRecord::*m) { return QJsonValue(r.*m); },
                   [&](int StationRecord::*m) { return QJsonValue(r.*m); },
                   [&](QStringList StationRecord::*m) { return QJsonValue(QJsonArray::fromStringList(r.*m)); },
                   [&](auto) { return QJsonValue(Text(r)); }},
        member);
}

void RecordColumn::SetJson(StationRecord &r, const QJsonValue &value) const
{
    // Inverse of Json. An absent value reads as 0, an empty list or empty text, so JSON written
    // without a column still loads.
    std::visit(Overloaded{[&](qint64 StationRecord::*m) { r.*m = value.toInteger(); },
                          [&](int StationRecord::*m) { r.*m = value.toInt(); },
                          [&](QStringList StationRecord::*m) {
                              QStringList lines;
                              for (const QJsonValue &v : value.toArray())
                                  lines << v.toString();
                              r.*m = lines;
                          },
                          [&](auto) { SetText(r, value.toString()); }},
               member);
}

std::span<const RecordColumn> RecordTable() { return kRecordTable; }

QStringList RecordColumns()
{
    QStringList names;
    for (const RecordColumn &c : kRecordTable)
        names << c.Name();
    return names;
}

namespace {

QStringList recordValues(const StationRecord &r)
{
    QStringList values;
    for (const RecordColumn &c : kRecordTable)
        values << c.Text(r);
    return values;
}

}  // namespace

// The names are joined without quoting: they are plain words with no comma or quote. Lines end in
// CRLF, as the record lines do.
QByteArray RecordsCsvHeader() { return RecordColumns().join(QLatin1Char(',')).toUtf8() + "\r\n"; }

void AppendRecordCsvLine(QByteArray &out, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvField(out, values[i].toUtf8());
    }
    out += "\r\n";
}

QByteArray RecordsCsv(const QList<StationRecord> &records)
{
    QByteArray out = RecordsCsvHeader();
    for (const StationRecord &r : records)
        AppendRecordCsvLine(out, recordValues(r));
    return out;
}

QJsonObject RecordJson(const StationRecord &r)
{
    QJsonObject o;
    for (const RecordColumn &c : kRecordTable)
        o.insert(c.Name(), c.Json(r));
    return o;
}

// -1 marks a failure, as 0 is a real count. Just the filter's conditions count: limit, offset and
// the page position are left out, so the number covers the whole list and not one page of it.
qint64 CRecordStore::Count(const RecordFilter &filter, QString *error) const
{
    if (!IsOpen()) {
        if (error)
            *error = QStringLiteral("the record database is not open");
        return -1;
    }
    if (m_noRecordsTable)
        return 0;
    QVariantList values;
    const QStringList where = recordConditions(filter, values);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM records")
              + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = sqlError(QStringLiteral("cannot count the records"), q.lastError());
        return -1;
    }
    return q.value(0).toLongLong();
}
