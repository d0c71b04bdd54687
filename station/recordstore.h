// The provisioning record store: one row per station cycle, in an SQLite
// file (default) or on a PostgreSQL server shared by several stations.
// Used from one thread only (Qt SQL connections belong to their thread).
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct StationRecord {
    qint64 id = 0;
    QDateTime started;      // UTC
    QDateTime ended;        // UTC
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
    QString valuesSha256;   // empty when no values row was used
    QString result;         // "pass", "fail" or "interrupted"
    QString reason;         // empty on pass
    int unanswered = 0;
    QStringList differences;  // passwords already masked
    QString backupPath;
};

struct RecordFilter {
    QString imei;           // exact
    QDateTime since;        // started at or after (invalid: any)
    QString result;         // "pass", "fail", "interrupted" or empty
    int limit = 0;          // 0: all
};

class CRecordStore
{
public:
    static constexpr int kSchemaVersion = 1;

    CRecordStore();
    ~CRecordStore();
    CRecordStore(const CRecordStore &) = delete;
    CRecordStore &operator=(const CRecordStore &) = delete;

    // target: empty (the default file), a file path, or
    // postgresql://user[:password]@host[:port]/name - a host beginning with
    // %2F is a socket folder. Opens, checks and migrates the schema.
    bool Open(const QString &target, QString *error);
    void Close();
    bool IsOpen() const;
    // What Open connected to, for messages ("SQLite /path", "PostgreSQL db@host").
    QString Description() const { return m_description; }

    // One transaction: the whole record or nothing. Sets r.id.
    bool Add(StationRecord &r, QString *error);
    // Newest first.
    QList<StationRecord> Query(const RecordFilter &filter, QString *error) const;

    static QString DefaultDatabasePath();
    // The schema version found in the database (after Open: kSchemaVersion).
    int SchemaVersion() const;

private:
    bool migrate(QString *error);

    QString m_connection;
    QString m_description;
    bool m_postgres = false;
};

// Record times as stored and printed: ISO 8601 UTC with milliseconds.
QString RecordTimeText(const QDateTime &t);
// "2026-12-15", "2026-12-15T10:00", "2026-12-15T10:00:00Z": a moment in UTC
// (a date alone is midnight UTC). Invalid when unreadable.
QDateTime ParseRecordTime(const QString &text);

// The records as a CSV file (header line, every column, RFC 4180 quoting);
// vornctl records and the Station window's export write the same bytes.
QByteArray RecordsCsv(const QList<StationRecord> &records);
// One record as a JSON object with the column names as keys.
class QJsonObject;
QJsonObject RecordJson(const StationRecord &r);
