// The Station window: plan and values files, one row per port with its
// state and progress, pass/fail counters, and the records of the store.
// The station itself (watching, cycles, records) is CStation; this window
// only shows it.
#pragma once

#include "recordspane.h"
#include "station.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTableWidget;

class CStationWindow : public QWidget
{
    Q_OBJECT
public:
    // defaults: watch globs, database, backup folder... as vornctl station
    // takes them; the window's own fields override plan, values and rate.
    explicit CStationWindow(const StationOptions &defaults = {}, QWidget *parent = nullptr);
    ~CStationWindow() override;

    // Columns of the port table.
    enum PortColumn { ColPort, ColState, ColImei, ColSn, ColFirmware, ColProgress, ColResult, ColTime, PortColumns };

    void SetPlanPath(const QString &path);
    void SetValuesPath(const QString &path);
    // Starts or stops the station as the Start/Stop button does. Start shows
    // a message box when it cannot start (and returns false).
    bool StartStation();
    void StopStation();
    // Asks before a running station stops: with trackers being written, how
    // many and that their records say "interrupted"; when closing an idle
    // running station, "The station is running. Stop it and close?". True
    // when there is nothing to ask or the answer is yes.
    bool ConfirmStop(bool closing);

    CStation &Station() { return *m_station; }
    QTableWidget *PortTable() const { return m_ports; }
    CRecordsPane *RecordsPane() const { return m_recordsPane; }
    QTableView *RecordsTable() const { return m_recordsPane->Table(); }
    QLineEdit *ImeiFilter() const { return m_recordsPane->ImeiFilter(); }
    QComboBox *ResultFilter() const { return m_recordsPane->ResultFilter(); }
    QString CountersText() const;
    // A port's row (-1: none) and what its State column says ("plugged",
    // the cycle's step, "ignored", "earlier run", "not taken: ...").
    int PortRow(const QString &port) const;
    QString PortState(int row) const;

    // The settings a station starts with, as vornctl station takes them:
    // port patterns (separated by ";"; empty: the usual serial devices and
    // the system's list), backups and their folder, new-only and the
    // maximum count (0: no limit). The patterns are remembered in the
    // application's settings under kWatchKey.
    static constexpr const char *kWatchKey = "station/watch";
    QLineEdit *WatchPatterns() const { return m_watch; }
    QCheckBox *BackupBox() const { return m_backup; }
    QLineEdit *BackupFolder() const { return m_backupDir; }
    QCheckBox *NewOnlyBox() const { return m_newOnly; }
    QSpinBox *MaxCount() const { return m_max; }
    QString RecordStoreText() const;
    // What a running station watches ("Watching ..."), empty when stopped.
    QString WatchingText() const;
    // The last word about the record store during a run ("record store
    // unreachable - ...", then "record store reachable again - ..."); empty
    // while nothing happened to it.
    QString StoreStateText() const;
    // The options Start would use.
    StationOptions OptionsFromFields() const;
    // Refreshes the records view from the store with the filters.
    void RefreshRecords();
    // Writes the records of the filters as CSV; false with a message box on failure.
    bool ExportRecords(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int rowFor(const QString &port);
    void onAppeared(const QString &port);
    void setState(int row, const QString &text, const QString &tip = {});
    // The row belongs to the current run: an earlier run's look goes.
    void touch(int row);
    void markEarlier(int row);
    void keepInView(int row);
    bool limitReached() const;
    QString limitText() const;
    void onEvent(const CycleEvent &e);
    void onRecorded(const StationRecord &r);
    void onFinished();
    void showStoreState(const QString &text);
    void updateCounters();
    void choosePlan();
    void chooseValues();
    // The settings area and the per-port rows.
    QGroupBox *buildSettings();
    void enableSettings(bool on);
    void openBackupFolder();
    void showCycleResult(int row, bool pass);

    StationOptions m_defaults;
    CStation *m_station;
    QLineEdit *m_plan;
    QLineEdit *m_values;
    QComboBox *m_baud;
    QPushButton *m_startStop;
    QLabel *m_counters;
    QLabel *m_db;
    QTableWidget *m_ports;
    CRecordsPane *m_recordsPane;
    QLineEdit *m_watch = nullptr;
    QCheckBox *m_backup = nullptr;
    QLineEdit *m_backupDir = nullptr;
    QCheckBox *m_newOnly = nullptr;
    QSpinBox *m_max = nullptr;
    QLabel *m_watching = nullptr;
    QLabel *m_storeState = nullptr;
    int m_run = 0;
    bool m_ignoringPresent = false;
};
