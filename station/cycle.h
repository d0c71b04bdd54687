// One station cycle on one tracker: identity, backup, render, write, verify.
// Runs on the calling thread with a protocol object of its own, so the
// station runs one cycle per plugged tracker side by side.
#pragma once

#include "recordstore.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class CValuesTable;

// What every cycle of one station run writes.
struct StationPlan {
    QString name;                                // the plan file's name
    QByteArray bytes;                            // the plan as read
    QString sha256;                              // of bytes, hex
    std::shared_ptr<const CValuesTable> values;  // null: no values file
};

struct CycleOptions {
    QString port;  // the device path to open
    int baud = 9600;
    bool backup = true;
    QString backupDir;
    int readTimeoutMs = 0;  // 0: the port's own wait
    // Read before the write: false when the record of this cycle could not
    // be kept (neither the store nor the journal takes it). Null: always.
    const std::atomic<bool> *canRecord = nullptr;
    // Where the record will be kept: a row is reserved there before the
    // write (empty path: none). A tracker whose row cannot be had is not
    // written. The reserved row's number goes to *reservedId.
    QString journalPath;
    QString journalKey;
    int journalWaitMs = 10000;  // for another station holding the journal
    qint64 *reservedId = nullptr;
    // Raised while the row is being taken: the station's delivery of waiting
    // records lets the journal go meanwhile.
    std::atomic<int> *reserving = nullptr;
    QString host;  // for the reserved row's record
    QString operatorName;
};

// The steps in order; a failure names the step by its number and name.
enum class CycleStep { Open = 1, Identity, Backup, Render, Write, Verify };
QString CycleStepName(CycleStep step);  // "open", "identity", ...

struct CycleEvent {
    QString port;
    QString imei;  // once known
    QString sn;
    QString firmware;
    QString step;     // a step name, or "result"
    QString text;     // what happened, in words
    int percent = 0;  // 0..100 over the whole cycle
};

using CycleEventSink = std::function<void(const CycleEvent &)>;

// Runs the whole cycle. interrupt (read between exchanges) ends it after the
// exchange on the wire; the record then says "interrupted". The returned
// record lacks host, operator and id (the station adds them).
StationRecord RunCycle(const StationPlan &plan, const CycleOptions &options, const std::atomic<bool> &interrupt,
                       const CycleEventSink &sink = {});

// Writes bytes to a new file "<IMEI>-<UTC time>.txt" in dir, owner-only; an
// IMEI with characters unsafe in a file name has them replaced. The name is
// claimed by creating the file exclusively, so two cycles of one IMEI in the
// same second (or two stations sharing the folder) never share or replace a
// backup: a name already taken gets "-2", "-3"... Returns the path written,
// or an empty string with the reason in *error (nothing left behind).
QString WriteBackupFile(const QString &dir, const QString &imei, const QDateTime &utc, const QByteArray &bytes,
                        QString *error);
