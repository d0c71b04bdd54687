// The Records pane of the Station window: the station's records, newest
// first, fetched page by page from the store as the view scrolls (any
// number of records opens at once), the filters of `vornctl records`, the
// full reason on hover and the selected record whole below the table.
#pragma once

#include "recordstore.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTableView;

class CRecordsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColStarted, ColPort, ColImei, ColSn, ColFirmware, ColResult, ColReason, ColOperator, Columns };
    // Records read from the store per fetch.
    static constexpr int kPageRows = 200;

    explicit CRecordsModel(QObject *parent = nullptr);
    ~CRecordsModel() override;

    // Opens target (as CRecordStore::Open takes it) and walks the records of
    // filter from the newest; false with Error() when the store cannot be
    // read. The first page is there on return.
    bool Reload(const QString &target, const RecordFilter &filter);
    QString Error() const { return m_error; }
    const StationRecord &Record(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void release();

    // The cursor reads through the store's connection: it goes first.
    std::unique_ptr<CRecordStore> m_store;
    std::unique_ptr<CRecordCursor> m_cursor;
    QString m_target;
    QList<StationRecord> m_rows;
    QString m_error;
};

class CRecordsPane : public QWidget
{
    Q_OBJECT
public:
    explicit CRecordsPane(QWidget *parent = nullptr);

    // Reads the records of target again with the filters.
    void Refresh(const QString &target);
    // Writes every record of the filters (not only those fetched) as CSV;
    // false with a message box on failure.
    bool ExportCsv(const QString &path);

    QTableView *Table() const { return m_table; }
    CRecordsModel *Model() const { return m_model; }
    QLineEdit *ImeiFilter() const { return m_imei; }
    QComboBox *ResultFilter() const { return m_result; }
    QLineEdit *SinceFilter() const { return m_since; }
    QPlainTextEdit *Detail() const { return m_detail; }
    // The filters as typed; false (and the reason in the pane) when the
    // since field cannot be read.
    bool Filter(RecordFilter &filter) const;
    // A record whole, as the detail view shows it.
    static QString DetailText(const StationRecord &r);

private:
    void refreshAgain();
    void showSelected();
    void chooseExport();

    QString m_target;
    QLineEdit *m_imei;
    QComboBox *m_result;
    QLineEdit *m_since;
    QLabel *m_status;
    QTableView *m_table;
    CRecordsModel *m_model;
    QPlainTextEdit *m_detail;
};
