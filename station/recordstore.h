// The provisioning record store: one row per station cycle, in an SQLite
// file (default) or on a PostgreSQL server shared by several stations.
// Used from one thread only (Qt SQL connections belong to their thread).
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <span>
#include <variant>

class QSqlQuery;
class CRecordCursor;
struct sqlite3_stmt;

struct StationRecord {
    qint64 id = 0;
    QDateTime started;  // UTC
    QDateTime ended;    // UTC
    QString host;
    QString operatorName;
    QString port;
    QString imei;
    QString sn;
    QString firmware;
    QString hardware;
    QString battery;
    QString planName;
    QString planSha256;
    QString valuesSha256;  // empty when no values row was used
    QString result;        // "pass", "fail" or "interrupted"
    QString reason;        // empty on pass
    int unanswered = 0;
    QStringList differences;  // passwords already masked
    QString backupPath;
};

// One column of the records table. The table of them (RecordTable) owns the
// columns: a new store's schema, the insert, the read-back, the list's CSV
// and JSON and the journal's line all come from it. A column added there
// also needs a schema step that adds it to older stores.
struct RecordColumn {
    // The member's type says how the column is kept: qint64 is the store's
    // own key (given by the store, never inserted, left out of the journal);
    // a time is stored as RecordTimeText; int as a number; a list as its
    // lines joined by line ends; a text as it is.
    using Member = std::variant<qint64 StationRecord::*, QDateTime StationRecord::*, QString StationRecord::*,
                                int StationRecord::*, QStringList StationRecord::*>;
    const char *name;  // the SQL column, the CSV header and the JSON key
    Member member;
    const char *sqliteType;
    const char *postgresType = nullptr;  // where PostgreSQL's differs
    bool listed = false;                 // in the table form of the records list

    QString Name() const { return QLatin1String(name); }
    QString SqlType(bool postgres) const;
    bool IsKey() const { return std::holds_alternative<qint64 StationRecord::*>(member); }
    // The value as stored and as the CSV shows it.
    QString Text(const StationRecord &r) const;
    void SetText(StationRecord &r, const QString &text) const;
    // The value bound to the insert (never a null text: the columns are NOT NULL).
    QVariant Bound(const StationRecord &r) const;
    QJsonValue Json(const StationRecord &r) const;
    void SetJson(StationRecord &r, const QJsonValue &value) const;
};

// The columns of a record, in the order of the table, the CSV and the select.
std::span<const RecordColumn> RecordTable();

struct RecordFilter {
    // Every member has an initializer, so a filter can name just the
    // members it sets (RecordFilter{.result = "fail"}).
    QString imei{};     // exact
    QDateTime since{};  // started at or after (invalid: any)
    QString result{};   // "pass", "fail", "interrupted" or empty
    int limit = 0;      // 0: all
    // Keyed paging: the walk in the other order (oldest first), and only the
    // records after (started, id) in the walk's order (afterStarted invalid:
    // from the walk's start).
    bool oldestFirst = false;
    QDateTime afterStarted{};
    qint64 afterId = 0;
    qint64 offset = 0;  // rows skipped first (with a limit only)
};

class CRecordStore
{
public:
    static constexpr int kSchemaVersion = 2;

    CRecordStore();
    ~CRecordStore();
    CRecordStore(const CRecordStore &) = delete;
    CRecordStore &operator=(const CRecordStore &) = delete;

    // target: empty (the default file), a file path, or a PostgreSQL URI
    // (postgresql://[user[:password]@][host][:port][/name][?keyword=value...],
    // read by libpq: a host beginning with %2F is a socket folder, [::1] an
    // IPv6 address); parts left out come from libpq's own sources (PGHOST,
    // PGPORT, PGUSER, PGPASSWORD, ~/.pgpass, PGSERVICE). Opens, checks and
    // migrates the schema. Messages never show a password.
    bool Open(const QString &target, QString *error);
    // For reading only (vornctl records): an SQLite file is opened read-only,
    // so a file or folder without write permission still lists; the schema
    // is checked, not migrated. *missing (when given) tells that there is no
    // such SQLite file (nothing is created then).
    bool OpenForReading(const QString &target, QString *error, bool *missing = nullptr);
    void Close();
    bool IsOpen() const;
    // What Open connected to, for messages ("SQLite /path", "PostgreSQL db@host").
    QString Description() const { return m_description; }
    // The longest one call to a PostgreSQL store may take (connecting, a
    // record, a schema step): past it the call fails as if the server had
    // gone, even one that holds its connection open and says nothing. Set
    // before Open. Default 10 s.
    void SetCallLimit(int ms) { m_callLimitMs = ms; }
    // Where the server's own warnings go (password-free, one line each);
    // by default the "vorn.store" log.
    void SetNoticeSink(std::function<void(const QString &)> sink) { m_noticeSink = std::move(sink); }

    // One transaction: the whole record or nothing. Sets r.id.
    bool Add(StationRecord &r, QString *error);
    // Newest first.
    QList<StationRecord> Query(const RecordFilter &filter, QString *error) const;
    // The same rows, newest first, as the database yields them (see
    // CRecordCursor). Null with *error set when the query cannot run. The
    // cursor must go before the store is closed.
    std::unique_ptr<CRecordCursor> Cursor(const RecordFilter &filter, QString *error) const;
    // How many records the filter's imei, since and result match (its
    // limit and keyed paging aside); -1 with *error set on failure.
    qint64 Count(const RecordFilter &filter, QString *error) const;

    static QString DefaultDatabasePath();
    // The store a target names, the same for every spelling and without a
    // password: the journal keeps records per store under this key.
    static QString TargetKey(const QString &target);
    // target with a password it holds shown as "***" (also one holding '@').
    static QString Redacted(const QString &target);
    // Whether target is a PostgreSQL address that holds a password.
    static bool HoldsPassword(const QString &target);
    // The schema version found in the database (after Open: kSchemaVersion).
    int SchemaVersion() const;

private:
    class CallLimit;
    class CCallWatch;
    bool migrate(QString *error);
    bool open(const QString &target, bool readOnly, QString *error, bool *missing);
    static void onNotice(void *store, const char *message);
    QString limitError(const QString &what) const;

    int m_callLimitMs = 10000;
    QString m_target;
    std::function<void(const QString &)> m_noticeSink;
    std::unique_ptr<CCallWatch> m_watch;  // PostgreSQL only

    QString m_connection;
    QString m_description;
    bool m_postgres = false;
    bool m_noRecordsTable = false;  // read-only and no schema yet: nothing to list
};

// A forward-only walk over the records of a filter: each row comes as the
// database yields it and none is kept, so a million records cost what one
// does and the first arrives before the last is read.
class CRecordCursor
{
public:
    ~CRecordCursor();
    CRecordCursor(const CRecordCursor &) = delete;
    CRecordCursor &operator=(const CRecordCursor &) = delete;

    // The next record; false at the end or on an error (see Error()).
    bool Next(StationRecord &r);
    // The next row's columns as stored, in RecordColumns() order (times as
    // RecordTimeText wrote them, differences joined by line ends).
    bool NextValues(QStringList &values);
    // The next row appended to out as a line of RecordsCsv's file.
    bool NextCsvLine(QByteArray &out);
    // Empty unless the walk ended on a database error.
    QString Error() const { return m_error; }

private:
    friend class CRecordStore;
    CRecordCursor();
    bool step();
    // Where each column of RecordTable stands in the result, found by name.
    void locateColumns();
    QString text(int position) const;

    // An SQLite store is read by the library directly (text as stored, no
    // conversion per column); any other through Qt SQL.
    sqlite3_stmt *m_stmt = nullptr;
    std::unique_ptr<QSqlQuery> m_query;
    // PostgreSQL: the connection of a server-side cursor read in batches.
    QString m_batchedConnection;
    int m_rowsInBatch = 0;
    QList<int> m_positions;  // -1: not in the result
    QString m_error;
    bool m_done = false;
};

// The select of a filter (newest first unless oldestFirst) and the values to bind to it.
QString RecordQuerySql(const RecordFilter &filter, QVariantList *binds);
// The column names of a record (RecordTable's), as the CSV header and JSON keys use them.
QStringList RecordColumns();

// Record times as stored and printed: ISO 8601 UTC with milliseconds.
QString RecordTimeText(const QDateTime &t);
// "2026-12-15", "2026-12-15T10:00", "2026-12-15T10:00:00Z": a moment in UTC
// (a date alone is midnight UTC). Invalid when unreadable.
QDateTime ParseRecordTime(const QString &text);

// The records as a CSV file (header line, every column, RFC 4180 quoting);
// vornctl records and the Station window's export write the same bytes.
QByteArray RecordsCsv(const QList<StationRecord> &records);
// The pieces of that file, for writing it as the rows come: the header line
// and one record's line (columns as NextValues gives them), CR LF ended.
QByteArray RecordsCsvHeader();
void AppendRecordCsvLine(QByteArray &out, const QStringList &values);
// One record as a JSON object with the column names as keys.
class QJsonObject;
QJsonObject RecordJson(const StationRecord &r);
