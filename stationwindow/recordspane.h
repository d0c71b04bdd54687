// The Records pane of the Station window: the station's records, newest
// (or oldest) first, read page by page from the store as the view shows
// them (any number of records opens at once and stays small in memory), the
// filters of `vornctl records` (since in local time), the number of
// matches, the full reason on hover and the selected record whole below
// the table.
#pragma once

#include "recordstore.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTableView;

// The rows of a filter as a window onto the store: rowCount() is the number
// of matches, and rows are read a page at a time by key ranges (after the
// key of a row already read, or from either end) as the view shows them.
// Pages far from what was asked for last are dropped, so walking a million
// records costs what a few pages do.
class CRecordsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColStarted, ColPort, ColImei, ColSn, ColFirmware, ColResult, ColReason, ColOperator, Columns };
    // Records read from the store per page, and the pages kept.
    static constexpr int kPageRows = 200;
    static constexpr int kKeptPages = 8;

    explicit CRecordsModel(QObject *parent = nullptr);
    ~CRecordsModel() override;

    // Opens target (as CRecordStore::Open takes it), counts the records of
    // filter and reads the first page (newest first, or oldest first as the
    // filter says); false with Error() when the store cannot be read.
    bool Reload(const QString &target, const RecordFilter &filter);
    QString Error() const { return m_error; }
    // The record of a row (read from the store when its page is not held).
    StationRecord Record(int row) const;
    qint64 Matches() const { return m_count; }
    // Rows held in memory now.
    int HeldRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // How the Started column shows a moment: local time; the zone in the
    // header and each cell's tooltip.
    static QString LocalTimeText(const QDateTime &t);
    static QString LocalZoneText();

private:
    struct Key {
        QDateTime started;
        qint64 id = 0;
    };
    struct Page {
        QList<StationRecord> rows;
        quint64 used = 0;
    };
    const StationRecord *row(int r) const;
    void load(int page) const;

    std::unique_ptr<CRecordStore> m_store;
    QString m_target;
    RecordFilter m_filter;
    qint64 m_count = 0;
    mutable QString m_error;
    // Pages by number, and the keys of rows read so far (the first and last
    // of every page read): where the next key range starts.
    mutable std::map<int, Page> m_pages;
    mutable std::map<int, Key> m_keys;
    mutable quint64 m_clock = 0;
};

class CRecordsPane : public QWidget
{
    Q_OBJECT
public:
    explicit CRecordsPane(QWidget *parent = nullptr);

    // Reads the records of target again with the filters.
    void Refresh(const QString &target);
    // Writes every record of the filters (not only those shown) as CSV, with
    // a progress dialog that can cancel; ".csv" is added to a name without
    // a suffix. false with a message box on failure, false without one when
    // canceled. The status line then says what happened.
    bool ExportCsv(const QString &path);

    QTableView *Table() const { return m_table; }
    CRecordsModel *Model() const { return m_model; }
    QLineEdit *ImeiFilter() const { return m_imei; }
    QComboBox *ResultFilter() const { return m_result; }
    QLineEdit *SinceFilter() const { return m_since; }
    QComboBox *OrderChoice() const { return m_order; }
    QPlainTextEdit *Detail() const { return m_detail; }
    // "N records match ...", or what went wrong.
    QString MatchesText() const;
    QString StatusText() const;
    // The filters as typed; false (and the reason in the pane) when the
    // since field cannot be read.
    bool Filter(RecordFilter &filter) const;
    // A record whole, as the detail view shows it.
    static QString DetailText(const StationRecord &r);
    // "2026-12-15" or "2026-12-15T10:00" in local time (a zone written with
    // it wins); invalid when unreadable.
    static QDateTime ParseLocalTime(const QString &text);
    // Rows written between two looks at the progress dialog.
    static constexpr int kExportStep = 1000;

signals:
    // While ExportCsv writes: rows written so far of total.
    void exportProgress(qint64 written, qint64 total);

private:
    void refreshAgain();
    void showSelected();
    void chooseExport();
    void showStatus(const QString &text);

    QString m_target;
    QLineEdit *m_imei;
    QComboBox *m_result;
    QLineEdit *m_since;
    QComboBox *m_order;
    QLabel *m_matches;
    QLabel *m_status;
    QTableView *m_table;
    CRecordsModel *m_model;
    QPlainTextEdit *m_detail;
};
