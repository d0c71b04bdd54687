/*
 * Keeps station records in a local SQLite table, waiting, until a record store has taken them. A
 * row carries the target store's key, the record as JSON and an owner: with an owner it is
 * reserved and hidden from counting and delivery, without one it is ready to go. Append inserts a
 * ready row; Reserve inserts an owned one, which Complete later fills in and frees, or
 * ReleaseAbandoned frees once its process is gone. Deliver moves ready rows to the store, one
 * transaction per record. Opening comes first, as the other calls look the connection up by its
 * name.
 */
#include "recordjournal.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace {

// Gives each journal object its own Qt connection name; two objects with one name would take over
// each other's connection.
std::atomic<int> g_journalCounter{0};

QString sqlText(const QString &what, const QSqlError &e)
{
    const QString text = e.text().trimmed();
    return what + QStringLiteral(": ") + (text.isEmpty() ? QStringLiteral("unknown error") : text);
}

// A record's line: RecordJson's object without the store's key.
QByteArray toJson(const StationRecord &r)
{
    // The store gives the key when it adds the record, so a waiting record has none.
    QJsonObject o;
    for (const RecordColumn &c : RecordTable())
        if (!c.IsKey())
            o.insert(c.Name(), c.Json(r));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

StationRecord fromJson(const QByteArray &bytes)
{
    // Inverse of toJson. A name missing from the JSON, or text that is no JSON object, leaves the
    // column at empty text or 0 instead of failing.
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    StationRecord r;
    for (const RecordColumn &c : RecordTable())
        if (!c.IsKey())
            c.SetJson(r, o.value(c.Name()));
    return r;
}

// Who holds a reserved row: "<pid> <host>".
QString ownerToken()
{
    // Complete compares this text as a whole and ReleaseAbandoned splits it at the first space, so
    // a change of its form must suit both. Example: "4321 bench2".
    return QStringLiteral("%1 %2").arg(QCoreApplication::applicationPid()).arg(QSysInfo::machineHostName());
}

}  // namespace

CRecordJournal::CRecordJournal() : m_connection(QStringLiteral("vorn-journal-%1").arg(g_journalCounter.fetch_add(1))) {}

CRecordJournal::~CRecordJournal() { Close(); }

QString CRecordJournal::DefaultPath() { return Platform::DataFile(QStringLiteral("record-journal.sqlite")); }

void CRecordJournal::Close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle must be gone before removeDatabase, or Qt warns that the connection is still
        // in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool CRecordJournal::Open(const QString &path, QString *error, int waitMs) { return open(path, false, waitMs, error); }

bool CRecordJournal::OpenReadOnly(const QString &path, QString *error) { return open(path, true, 2000, error); }

bool CRecordJournal::open(const QString &path, bool readOnly, int waitMs, QString *error)
{
    // A connection from an earlier open is dropped first, so an object can be pointed at another
    // journal.
    Close();
    m_path = QFileInfo(path).absoluteFilePath();
    // Looking creates nothing: a journal that is not there is simply empty.
    if (readOnly && !QFileInfo(m_path).isFile())
        return false;
    const QString what = readOnly ? QStringLiteral("cannot read the record journal ")
                                  : QStringLiteral("cannot open the record journal ");
    QString why;
    {
        if (!readOnly)
            QDir().mkpath(QFileInfo(m_path).absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        // A negative wait counts as 0, which makes SQLite report a held lock at once.
        db.setConnectOptions((readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") : QString())
                             + QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::max(0, waitMs)));
        if (!db.open()) {
            why = sqlText(what + m_path, db.lastError());
        } else if (!readOnly) {
            QSqlQuery q(db);
            // A record in the journal survives a power cut: every commit
            // reaches the disk before the station goes on.
            for (const char *sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                    "CREATE TABLE IF NOT EXISTS waiting (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                    " target TEXT NOT NULL, record TEXT NOT NULL, owner TEXT)"})
                if (why.isEmpty() && !q.exec(QString::fromLatin1(sql)))
                    why = sqlText(what + m_path, q.lastError());
        }
        if (why.isEmpty()) {
            QSqlQuery q(db);
            // Column 1 of table_info is the column's name. A file without the waiting table gives
            // no rows, so m_hasOwner stays false.
            m_hasOwner = false;
            if (q.exec(QStringLiteral("PRAGMA table_info(waiting)")))
                while (q.next())
                    m_hasOwner = m_hasOwner || q.value(1).toString() == QLatin1String("owner");
            q.finish();
            // A read-only journal is not altered; waitingOnly leaves the owner test out instead.
            if (!readOnly && !m_hasOwner) {
                if (q.exec(QStringLiteral("ALTER TABLE waiting ADD COLUMN owner TEXT")))
                    m_hasOwner = true;
                else
                    why = sqlText(what + m_path, q.lastError());
            }
        }
    }
    if (why.isEmpty())
        return true;
    // By now db and the queries have gone out of scope, which Close needs in order to remove the
    // connection.
    Close();
    if (error)
        *error = why;
    return false;
}

bool CRecordJournal::Append(const QString &key, const StationRecord &r, qint64 *id, QString *error)
{
    if (!QSqlDatabase::contains(m_connection)) {
        if (error)
            *error = QStringLiteral("the record journal is not open");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // owner is not named here and so is NULL: the row can be delivered at once.
    q.prepare(QStringLiteral("INSERT INTO waiting (target, record) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(QString::fromUtf8(toJson(r)));
    if (!q.exec()) {
        if (error)
            *error = sqlText(QStringLiteral("cannot write the record journal ") + m_path, q.lastError());
        return false;
    }
    if (id)
        *id = q.lastInsertId().toLongLong();
    return true;
}

bool CRecordJournal::Reserve(const QString &key, const StationRecord &provisional, qint64 *id, QString *error)
{
    if (!QSqlDatabase::contains(m_connection)) {
        if (error)
            *error = QStringLiteral("the record journal is not open");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO waiting (target, record, owner) VALUES (?, ?, ?)"));
    q.addBindValue(key);
    q.addBindValue(QString::fromUtf8(toJson(provisional)));
    // Held under this process's token, the row is passed over by Waiting and Deliver.
    q.addBindValue(ownerToken());
    if (!q.exec()) {
        if (error)
            *error = sqlText(QStringLiteral("cannot write the record journal ") + m_path, q.lastError());
        return false;
    }
    if (id)
        *id = q.lastInsertId().toLongLong();
    return true;
}

bool CRecordJournal::Complete(qint64 id, const QString &key, const StationRecord &r, QString *error)
{
    if (!QSqlDatabase::contains(m_connection)) {
        if (error)
            *error = QStringLiteral("the record journal is not open");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Record and owner change in one statement, so Deliver cannot pick up the provisional text as
    // a finished record. The owner test makes the update miss a row that has been released in the
    // meantime.
    q.prepare(QStringLiteral("UPDATE waiting SET record = ?, owner = NULL WHERE id = ? AND owner = ?"));
    q.addBindValue(QString::fromUtf8(toJson(r)));
    q.addBindValue(id);
    q.addBindValue(ownerToken());
    if (!q.exec()) {
        if (error)
            *error = sqlText(QStringLiteral("cannot write the record journal ") + m_path, q.lastError());
        return false;
    }
    // The row is no longer ours (released as abandoned, or delivered by
    // hand): the record still goes, as a row of its own.
    if (q.numRowsAffected() == 0)
        return Append(key, r, nullptr, error);
    return true;
}

int CRecordJournal::ReleaseAbandoned(QString *error)
{
    if (!QSqlDatabase::contains(m_connection) || !m_hasOwner)
        return 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Looked at first without the write lock: a journal another station is
    // writing is only waited for when there is something to release.
    QList<qint64> abandoned;
    const QString host = QSysInfo::machineHostName();
    if (q.exec(QStringLiteral("SELECT id, owner FROM waiting WHERE owner IS NOT NULL"))) {
        while (q.next()) {
            const QString owner = q.value(1).toString();
            const qsizetype space = owner.indexOf(QLatin1Char(' '));
            bool ok = false;
            const qint64 pid = owner.left(space).toLongLong(&ok);
            // Released only when the owner reads as a pid and a host, the host is this one and the
            // pid is neither ours nor running: a process on another machine cannot be checked from
            // here. For "4321 bench2" space is 4, pid is 4321 and the host "bench2".
            if (ok && space > 0 && owner.mid(space + 1) == host && pid != QCoreApplication::applicationPid()
                && !Platform::ProcessRunning(pid))
                abandoned << q.value(0).toLongLong();
        }
    }
    q.finish();
    int released = 0;
    // Each UPDATE commits by itself, so rows released before a failure stay released and are
    // counted. A row deleted since the SELECT affects nothing and is not counted.
    for (qint64 id : abandoned) {
        q.prepare(QStringLiteral("UPDATE waiting SET owner = NULL WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec()) {
            if (error)
                *error = sqlText(QStringLiteral("cannot update the record journal ") + m_path, q.lastError());
            break;
        }
        released += q.numRowsAffected() > 0 ? 1 : 0;
    }
    return released;
}

// Appended to a WHERE clause that already has a condition, so it starts with AND.
QString CRecordJournal::waitingOnly() const { return m_hasOwner ? QStringLiteral(" AND owner IS NULL") : QString(); }

int CRecordJournal::Waiting(const QString &key, QString *error) const
{
    if (!QSqlDatabase::contains(m_connection))
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM waiting WHERE target = ?") + waitingOnly());
    q.addBindValue(key);
    if (!q.exec() || !q.next()) {
        // A journal from before any record has no table yet.
        if (error && !q.lastError().text().contains(QLatin1String("no such table")))
            *error = sqlText(QStringLiteral("cannot read the record journal ") + m_path, q.lastError());
        return 0;
    }
    return q.value(0).toInt();
}

int CRecordJournal::Deliver(const QString &key, CRecordStore &store, QString *error, QList<StationRecord> *delivered,
                            int limit)
{
    if (!QSqlDatabase::contains(m_connection))
        return 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    int count = 0;
    // One transaction per record: with limit 2 and five rows waiting, the two oldest go and three
    // stay. The lock is given up between records, so other stations can write in the gaps.
    while (limit <= 0 || count < limit) {
        // The write lock first: another station delivering from this
        // journal waits, then finds the record gone.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            if (error)
                *error = sqlText(QStringLiteral("cannot read the record journal ") + m_path, q.lastError());
            return count;
        }
        q.prepare(QStringLiteral("SELECT id, record FROM waiting WHERE target = ?") + waitingOnly()
                  + QStringLiteral(" ORDER BY id LIMIT 1"));
        q.addBindValue(key);
        if (!q.exec() || !q.next()) {
            q.finish();
            // Nothing was changed; the COMMIT just gives up the write lock.
            q.exec(QStringLiteral("COMMIT"));
            return count;
        }
        const qint64 id = q.value(0).toLongLong();
        StationRecord r = fromJson(q.value(1).toString().toUtf8());
        q.finish();
        // Add comes before the DELETE, while the lock is held: a refused record is still in the
        // journal after the ROLLBACK. On success Add also fills in r.id, so *delivered holds
        // records with the store's number.
        if (!store.Add(r, error)) {
            q.exec(QStringLiteral("ROLLBACK"));
            return count;
        }
        // Should the removal fail, the record stays and goes again later:
        // twice in the store rather than never.
        q.prepare(QStringLiteral("DELETE FROM waiting WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.exec(QStringLiteral("COMMIT"))) {
            if (error)
                *error = sqlText(QStringLiteral("cannot update the record journal ") + m_path, q.lastError());
            q.exec(QStringLiteral("ROLLBACK"));
            return count;
        }
        ++count;
        if (delivered)
            delivered->append(r);
    }
    return count;
}
