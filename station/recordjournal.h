// The station's local journal of records: every record is written here
// first (an SQLite file, synchronous=FULL) and removed once the record store
// holds it. A store that is down loses nothing: the records wait here, and
// whichever station next reaches the same store delivers them.
// Used from one thread only (Qt SQL connections belong to their thread).
#pragma once

#include "recordstore.h"

#include <QList>
#include <QString>

class CRecordJournal
{
public:
    CRecordJournal();
    ~CRecordJournal();
    CRecordJournal(const CRecordJournal &) = delete;
    CRecordJournal &operator=(const CRecordJournal &) = delete;

    // Creates the file (and its folder) when missing. waitMs: how long a
    // write waits for another station holding the journal's write lock.
    bool Open(const QString &path, QString *error, int waitMs = 10000);
    // For counting only: false without an error when there is no journal.
    bool OpenReadOnly(const QString &path, QString *error);
    void Close();
    QString Path() const { return m_path; }

    // The record, durably on the disk, waiting for the store named by key
    // (CRecordStore::TargetKey). Sets *id to the journal's own number.
    bool Append(const QString &key, const StationRecord &r, qint64 *id, QString *error);
    // A row for a record not yet complete, taken before a tracker is
    // written: provisional (what the record says should the process end
    // before Complete) stays hidden from delivery while this process runs.
    // Sets *id. False with the reason when the journal cannot take it.
    bool Reserve(const QString &key, const StationRecord &provisional, qint64 *id, QString *error);
    // Replaces a reserved row's record with r and lets it be delivered.
    bool Complete(qint64 id, const QString &key, const StationRecord &r, QString *error);
    // Rows reserved by a process of this machine that no longer runs are
    // delivered as they stand. Returns how many.
    int ReleaseAbandoned(QString *error = nullptr);
    // Records waiting for the store named by key (reserved rows not counted).
    int Waiting(const QString &key, QString *error = nullptr) const;
    // Delivers the waiting records of key to store, oldest first, each one
    // removed from the journal once the store took it. Stops at the first
    // the store refuses (its reason in *error). Returns how many went.
    // Stations sharing the journal deliver one at a time (the journal's
    // write lock is held while a record goes), so none goes twice. limit:
    // at most this many in one call (0: all).
    int Deliver(const QString &key, CRecordStore &store, QString *error, QList<StationRecord> *delivered = nullptr,
                int limit = 0);

    static QString DefaultPath();

private:
    bool open(const QString &path, bool readOnly, int waitMs, QString *error);
    QString waitingOnly() const;
    QString m_connection;
    bool m_hasOwner = false;  // journals of earlier versions have no reservations
    QString m_path;
};
