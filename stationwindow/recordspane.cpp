#include "recordspane.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor kPassColour(0xc8, 0xf0, 0xc8);
const QColor kFailColour(0xf6, 0xc8, 0xc8);

// A table cell shows one line: control characters (a line break in a
// reason written by another station) become spaces there; the tooltip and
// the detail view show the text whole.
QString oneLine(QString text)
{
    for (QChar &ch : text)
        if (ch.category() == QChar::Other_Control)
            ch = QLatin1Char(' ');
    return text;
}

} // namespace

CRecordsModel::CRecordsModel(QObject *parent) : QAbstractTableModel(parent) {}

CRecordsModel::~CRecordsModel()
{
    release();
}

void CRecordsModel::release()
{
    m_cursor.reset();
    m_store.reset();
}

bool CRecordsModel::Reload(const QString &target, const RecordFilter &filter)
{
    beginResetModel();
    m_cursor.reset();
    m_rows.clear();
    m_error.clear();
    if (!m_store || m_target != target || !m_store->IsOpen()) {
        release();
        m_store = std::make_unique<CRecordStore>();
        m_target = target;
        if (!m_store->Open(target, &m_error))
            m_store.reset();
    }
    if (m_store)
        m_cursor = m_store->Cursor(filter, &m_error);
    endResetModel();
    if (m_cursor)
        fetchMore({});
    return m_error.isEmpty();
}

int CRecordsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CRecordsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

bool CRecordsModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_cursor != nullptr;
}

void CRecordsModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_cursor)
        return;
    QList<StationRecord> page;
    StationRecord r;
    while (page.size() < kPageRows && m_cursor->Next(r))
        page << r;
    if (page.size() < kPageRows) {
        // The end: the cursor (and with it the database's snapshot) goes.
        m_error = m_cursor->Error();
        m_cursor.reset();
    }
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}

QVariant CRecordsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const StationRecord &r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColStarted:
            return r.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case ColPort:
            return oneLine(r.port);
        case ColImei:
            return oneLine(r.imei);
        case ColSn:
            return oneLine(r.sn);
        case ColFirmware:
            return oneLine(r.firmware);
        case ColResult:
            return oneLine(r.result);
        case ColReason:
            return oneLine(r.reason);
        case ColOperator:
            return oneLine(r.operatorName);
        default:
            return {};
        }
    case Qt::ToolTipRole: {
        // The reason whole, with the differences it stands for.
        if (r.reason.isEmpty() && r.differences.isEmpty())
            return {};
        QStringList lines;
        if (!r.reason.isEmpty())
            lines << r.reason;
        lines += r.differences;
        return lines.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    case Qt::BackgroundRole:
        return r.result == QLatin1String("pass") ? kPassColour : kFailColour;
    default:
        return {};
    }
}

QVariant CRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const kTitles[Columns] = {"Started", "Port", "IMEI", "SN", "Firmware", "Result", "Reason",
                                                 "Operator"};
    return section >= 0 && section < Columns ? QString::fromLatin1(kTitles[section]) : QVariant();
}

CRecordsPane::CRecordsPane(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *filters = new QHBoxLayout;
    m_imei = new QLineEdit(this);
    m_imei->setPlaceholderText(QStringLiteral("IMEI"));
    m_result = new QComboBox(this);
    m_result->setAccessibleName(tr("Result"));
    m_result->addItem(QStringLiteral("All results"), QString());
    for (const char *r : {"pass", "fail", "interrupted"})
        m_result->addItem(QString::fromLatin1(r), QString::fromLatin1(r));
    m_since = new QLineEdit(this);
    m_since->setPlaceholderText(QStringLiteral("Since (2026-12-15 or 2026-12-15T10:00, UTC)"));
    m_since->setToolTip(QStringLiteral("Only cycles started at or after this moment (UTC)."));
    auto *refresh = new QPushButton(QStringLiteral("Refresh"), this);
    auto *exportCsv = new QPushButton(QStringLiteral("Export CSV..."), this);
    filters->addWidget(m_imei, 2);
    filters->addWidget(m_result);
    filters->addWidget(m_since, 3);
    filters->addWidget(refresh);
    filters->addStretch();
    filters->addWidget(exportCsv);
    layout->addLayout(filters);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->hide();
    layout->addWidget(m_status);

    m_model = new CRecordsModel(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Fixed row heights and widths: nothing has to measure a million rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(CRecordsModel::ColReason, QHeaderView::Stretch);
    const QFontMetrics fm(m_table->font());
    m_table->setColumnWidth(CRecordsModel::ColStarted, fm.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 16);
    m_table->setColumnWidth(CRecordsModel::ColImei, fm.horizontalAdvance(QStringLiteral("000000000000000")) + 16);
    m_table->setColumnWidth(CRecordsModel::ColSn, fm.horizontalAdvance(QStringLiteral("ZZ0000000000")) + 16);

    m_detail = new QPlainTextEdit(this);
    m_detail->setReadOnly(true);
    m_detail->setPlaceholderText(QStringLiteral("Select a record to see it whole."));
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("recordsSplitter"));
    split->addWidget(m_table);
    split->addWidget(m_detail);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);

    connect(refresh, &QPushButton::clicked, this, &CRecordsPane::refreshAgain);
    connect(m_imei, &QLineEdit::editingFinished, this, &CRecordsPane::refreshAgain);
    connect(m_since, &QLineEdit::editingFinished, this, &CRecordsPane::refreshAgain);
    connect(m_result, &QComboBox::currentIndexChanged, this, &CRecordsPane::refreshAgain);
    connect(exportCsv, &QPushButton::clicked, this, &CRecordsPane::chooseExport);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CRecordsPane::showSelected);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CRecordsPane::showSelected);
}

bool CRecordsPane::Filter(RecordFilter &filter) const
{
    filter = {};
    filter.imei = m_imei->text().trimmed();
    filter.result = m_result->currentData().toString();
    const QString since = m_since->text().trimmed();
    if (!since.isEmpty()) {
        filter.since = ParseRecordTime(since);
        if (!filter.since.isValid()) {
            m_status->setText(QStringLiteral("Cannot read the date '%1': use 2026-12-15 or 2026-12-15T10:00.").arg(since));
            m_status->show();
            return false;
        }
    }
    return true;
}

void CRecordsPane::Refresh(const QString &target)
{
    m_target = target;
    refreshAgain();
}

void CRecordsPane::refreshAgain()
{
    RecordFilter f;
    if (!Filter(f))
        return;
    m_model->Reload(m_target, f);
    m_status->setText(m_model->Error());
    m_status->setVisible(!m_model->Error().isEmpty());
}

QString CRecordsPane::DetailText(const StationRecord &r)
{
    QStringList lines = {
        QStringLiteral("Result: %1").arg(r.result),
        QStringLiteral("Reason: %1").arg(r.reason.isEmpty() ? QStringLiteral("-") : r.reason),
        QStringLiteral("Started: %1   Ended: %2").arg(RecordTimeText(r.started), RecordTimeText(r.ended)),
        QStringLiteral("Port: %1   Host: %2   Operator: %3").arg(r.port, r.host, r.operatorName),
        QStringLiteral("IMEI: %1   SN: %2").arg(r.imei, r.sn),
        QStringLiteral("Firmware: %1   Hardware: %2   Battery: %3").arg(r.firmware, r.hardware, r.battery),
        QStringLiteral("Plan: %1 (SHA-256 %2)").arg(r.planName, r.planSha256),
        QStringLiteral("Values row SHA-256: %1").arg(r.valuesSha256.isEmpty() ? QStringLiteral("none") : r.valuesSha256),
        QStringLiteral("Unanswered requests: %1").arg(r.unanswered),
        QStringLiteral("Backup: %1").arg(r.backupPath.isEmpty() ? QStringLiteral("none") : r.backupPath),
    };
    if (!r.differences.isEmpty()) {
        lines << QStringLiteral("Differences:");
        for (const QString &d : r.differences)
            lines << QStringLiteral("  ") + d;
    }
    return lines.join(QLatin1Char('\n'));
}

void CRecordsPane::showSelected()
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= m_model->rowCount()) {
        m_detail->clear();
        return;
    }
    m_detail->setPlainText(DetailText(m_model->Record(current.row())));
}

bool CRecordsPane::ExportCsv(const QString &path)
{
    RecordFilter f;
    QString why;
    CRecordStore store;
    QSaveFile file(path);
    bool ok = Filter(f);
    if (!ok)
        why = QStringLiteral("the since date cannot be read");
    ok = ok && store.Open(m_target, &why);
    std::unique_ptr<CRecordCursor> cursor = ok ? store.Cursor(f, &why) : nullptr;
    ok = cursor && file.open(QIODevice::WriteOnly);
    if (ok) {
        QByteArray chunk = RecordsCsvHeader();
        while (ok && cursor->NextCsvLine(chunk)) {
            if (chunk.size() >= 64 * 1024) {
                ok = file.write(chunk) == chunk.size();
                chunk.clear();
            }
        }
        why = cursor->Error();
        ok = ok && why.isEmpty() && file.write(chunk) == chunk.size() && file.commit();
        if (why.isEmpty() && !ok)
            why = file.errorString();
    }
    cursor.reset();
    if (!ok) {
        if (why.isEmpty())
            why = file.errorString();
        QMessageBox::warning(this, window()->windowTitle(), QStringLiteral("Cannot write %1: %2").arg(path, why));
    }
    return ok;
}

void CRecordsPane::chooseExport()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export the records"), QString(),
                                                      QStringLiteral("CSV(*.csv)"));
    if (!path.isEmpty())
        ExportCsv(path);
}
