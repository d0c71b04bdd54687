// The Station window: plan and values files, one row per port with its
// state and progress, pass/fail counters, and the records of the store.
// The station itself (watching, cycles, records) is CStation; this window
// only shows it.
#pragma once

#include "station.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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

    CStation &Station() { return *m_station; }
    QTableWidget *PortTable() const { return m_ports; }
    QTableWidget *RecordsTable() const { return m_records; }
    QLineEdit *ImeiFilter() const { return m_imeiFilter; }
    QComboBox *ResultFilter() const { return m_resultFilter; }
    QString CountersText() const;
    // Refreshes the records view from the store with the filters.
    void RefreshRecords();
    // Writes the records shown as CSV; false with a message box on failure.
    bool ExportRecords(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int rowFor(const QString &port);
    void onEvent(const CycleEvent &e);
    void onRecorded(const StationRecord &r);
    void onFinished();
    void updateCounters();
    void choosePlan();
    void chooseValues();
    void chooseExport();

    StationOptions m_defaults;
    CStation *m_station;
    QLineEdit *m_plan;
    QLineEdit *m_values;
    QComboBox *m_baud;
    QPushButton *m_startStop;
    QLabel *m_counters;
    QLabel *m_db;
    QTableWidget *m_ports;
    QLineEdit *m_imeiFilter;
    QComboBox *m_resultFilter;
    QTableWidget *m_records;
    QList<StationRecord> m_shown;
};
