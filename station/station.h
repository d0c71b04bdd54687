// The provisioning station: watches for trackers being plugged in and runs
// one cycle per tracker on a thread of its own, records every cycle, and
// reports each step as an event. Lives on the thread that runs the event
// loop (the GUI's or vornctl's main thread); the record store is written
// there, one record at a time.
#pragma once

#include "cycle.h"
#include "recordjournal.h"
#include "recordstore.h"

#include <QObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>

class CPortWatcher;
class QThread;

struct StationOptions {
    QString planPath;
    QString valuesPath;      // empty: the plan is used as it is
    QStringList watchGlobs;  // empty: the defaults and the system's port list
    QString db;              // empty: the default SQLite file
    QString journalPath;     // empty: the default journal file
    QString backupDir;       // empty: the default folder
    bool backup = true;
    QString operatorName;  // empty: the login name
    bool once = false;     // finish when the ports present at start are done
    int max = 0;           // finish after this many cycles (0: no limit)
    bool newOnly = false;  // leave the ports present at start alone
    int baud = 9600;
    int readTimeoutMs = 0;  // 0: the port's own wait
    int pollMs = 500;
    int reconnectMs = 1000;      // first wait before reaching a lost store again; doubles
    int maxReconnectMs = 30000;  // up to this
    // The longest one call to a PostgreSQL store may take before the store
    // counts as away (records wait in the journal). Short: the station's
    // own work (Ctrl-C included) waits while the store is asked.
    int storeCallLimitMs = 1500;
    // How long a write to the journal waits while another station holds it.
    int journalWaitMs = 10000;
    // Waiting records delivered per turn: between turns the station watches
    // its ports and records its cycles.
    int deliveryBatch = 200;
};

class CStation : public QObject
{
    Q_OBJECT
public:
    explicit CStation(QObject *parent = nullptr);
    ~CStation() override;

    // Reads the plan and the values, opens the record store, starts
    // watching. false with the reason when any of that fails: then no
    // tracker is touched.
    bool Start(const StationOptions &options, QString *error);
    // Stops taking trackers; running cycles end after the exchange on the
    // wire and are recorded as interrupted. finished() follows.
    void RequestStop();

    bool IsRunning() const { return m_running; }
    int ActiveCycles() const { return int(m_cycles.size()); }
    int Passed() const { return m_passed; }
    int Failed() const { return m_failed; }
    // 0 every cycle passed, 1 a cycle did not pass, 2 the record store failed.
    int ExitStatus() const;
    const StationOptions &Options() const { return m_options; }
    QString DatabaseDescription() const { return m_store.Description(); }
    QString JournalPath() const { return m_journal.Path(); }
    // Records in the journal still waiting for the store.
    int Waiting() const;
    bool StoreReachable() const { return m_storeUp; }

    static QString DefaultBackupDir();

signals:
    void cycleEvent(const CycleEvent &e);
    void portAppeared(const QString &port);
    void portGone(const QString &port);
    void cycleRecorded(const StationRecord &r);
    void error(const QString &text);
    // News that is no failure ("record store reachable again ...").
    void notice(const QString &text);
    // After RequestStop, --once or --max, once the last cycle is recorded.
    void finished();

private:
    void take(const QString &canonical, const QString &name);
    void onGone(const QString &canonical, const QString &name);
    void onCycleDone(const QString &canonical);
    void record(StationRecord &r, qint64 reservedId = 0);
    void finishReserved();
    void checkFinished();
    void deliver(const QString &doneText = QString());
    void deliverBatch();
    void storeLost();
    void reconnect();
    void updateCanRecord();

    struct Running {
        QThread *thread = nullptr;
        std::unique_ptr<std::atomic<bool>> interrupt;
        std::shared_ptr<StationRecord> result;  // set by the thread before it ends
        std::shared_ptr<qint64> reservedId;     // its row in the journal, once taken
    };

    StationOptions m_options;
    StationPlan m_plan;
    CRecordStore m_store;
    CRecordJournal m_journal;
    QString m_storeKey;
    bool m_storeUp = false;
    bool m_journalOk = false;
    int m_lastReportedWaiting = -1;
    bool m_delivering = false;  // a delivery in batches is under way
    int m_deliveredRun = 0;     // by it so far
    QString m_deliveredText;    // said when it ends ("%1": how many)
    int m_backoffMs = 0;
    QTimer m_reconnectTimer;
    std::atomic<bool> m_canRecord{false};
    std::atomic<int> m_reserving{0};    // cycles taking their journal row
    QMap<QString, QString> m_deferred;  // not taken: no place for a record
    // Records whose reserved journal row could not be completed yet (the
    // journal busy): retried until it takes them.
    QList<QPair<qint64, StationRecord>> m_unfinished;
    QTimer m_finishTimer;
    CPortWatcher *m_watcher = nullptr;
    std::map<QString, Running> m_cycles;  // by canonical path
    QSet<QString> m_done;                 // cycled, waiting for the port to go
    QSet<QString> m_startPorts;           // still to do for --once
    int m_started = 0;
    int m_passed = 0;
    int m_failed = 0;
    bool m_storeFailed = false;
    bool m_running = false;
    bool m_stopping = false;
};
