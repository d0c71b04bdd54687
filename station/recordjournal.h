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

    // Creates the file (and its folder) when missing.
    bool Open(const QString &path, QString *error);
    // For counting only: false without an error when there is no journal.
    bool OpenReadOnly(const QString &path, QString *error);
    void Close();
    QString Path() const { return m_path; }

    // The record, durably on the disk, waiting for the store named by key
    // (CRecordStore::TargetKey). Sets *id to the journal's own number.
    bool Append(const QString &key, const StationRecord &r, qint64 *id, QString *error);
    // Records waiting for the store named by key.
    int Waiting(const QString &key, QString *error = nullptr) const;
    // Delivers the waiting records of key to store, oldest first, each one
    // removed from the journal once the store took it. Stops at the first
    // the store refuses (its reason in *error). Returns how many went.
    // Stations sharing the journal deliver one at a time (the journal's
    // write lock is held while a record goes), so none goes twice.
    int Deliver(const QString &key, CRecordStore &store, QString *error, QList<StationRecord> *delivered = nullptr);

    static QString DefaultPath();

private:
    bool open(const QString &path, bool readOnly, QString *error);
    QString m_connection;
    QString m_path;
};
