/*
 * Shows station records in a table that is filled lazily, with filters, a detail view and CSV
 * export around it. A changed filter or a refresh builds a RecordFilter from the widgets and hands
 * it to the model, which counts the matches and loads the first page. From then on the view's
 * data() calls pull in further pages through row() and load(), which change mutable caches from
 * const methods. Those caches are addressed by row number, so they hold for one filter on one
 * store and are emptied inside each model reset. Export reads through a store and cursor of its
 * own, so it neither uses nor disturbs the model's pages.
 */
#include "recordspane.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Row backgrounds. The fail colour stands for everything but "pass", so interrupted cycles get it
// too.
const QColor kPassColour(0xc8, 0xf0, 0xc8);
const QColor kFailColour(0xf6, 0xc8, 0xc8);

// A table cell shows one line: control characters (a line break in a
// reason written by another station) become spaces there; the tooltip and
// the detail view show the text whole.
QString oneLine(QString text)
{
    // The text is a by-value copy, so the record keeps its line breaks. Each control character
    // becomes one space: "\r\n" turns into two.
    for (QChar &ch : text)
        if (ch.category() == QChar::Other_Control)
            ch = QLatin1Char(' ');
    return text;
}

}  // namespace

CRecordsModel::CRecordsModel(QObject *parent) : QAbstractTableModel(parent) {}

CRecordsModel::~CRecordsModel() = default;

// The store stays open between reloads of the same target, so changing a filter costs a count and
// one page. A new target, a store that is no longer open or an earlier failed open makes it open
// afresh.
bool CRecordsModel::Reload(const QString &target, const RecordFilter &filter)
{
    // The caches are emptied and refilled between begin and end of the reset, so the view never
    // asks for rows of the old filter against the new count.
    beginResetModel();
    m_pages.clear();
    // The keys have to go with the pages: a key belongs to a row number under one filter and
    // order, and a stale one would start the next range at the wrong record.
    m_keys.clear();
    m_count = 0;
    m_error.clear();
    // Set before load(0) below, which builds its query from m_filter.
    m_filter = filter;
    if (!m_store || m_target != target || !m_store->IsOpen()) {
        m_store = std::make_unique<CRecordStore>();
        m_target = target;
        if (!m_store->Open(target, &m_error))
            m_store.reset();
    }
    if (m_store) {
        m_count = m_store->Count(filter, &m_error);
        // A negative count means the count failed. It becomes 0 so that rowCount() and the range
        // checks hold, and m_error keeps the reason.
        if (m_count < 0)
            m_count = 0;
    }
    if (m_count > 0)
        load(0);
    endResetModel();
    return m_error.isEmpty();
}

// Counts rows really read, so short or empty pages add less than a full one. At most 8 pages of
// 200 rows are kept, which makes 1600 the ceiling.
int CRecordsModel::HeldRows() const
{
    int n = 0;
    for (const auto &[number, page] : m_pages)
        n += int(page.rows.size());
    return n;
}

// Reads one page with a single query that starts at the nearest known row, so a jump deep into the
// table need not skip everything before it. It runs synchronously inside the view's data() call.
// With 1000 matches and page 0 read, rows 0 and 199 are known. Page 2 (rows 400 to 599) is then
// 200 rows past row 199 and 400 short of the end, so it is read forward with offset 200. Page 4
// touches the end and is read backward with offset 0.
void CRecordsModel::load(int page) const
{
    const qint64 first = qint64(page) * kPageRows;
    // The last page may be short: with 450 matches page 2 covers rows 400 to 449, and the limit
    // becomes 50.
    const qint64 end = std::min(m_count, first + kPageRows);
    if (!m_store || first >= end)
        return;
    // The nearest row whose key is known, before the page (read on from
    // it) or after it (read back from it); the two ends count as known.
    qint64 before = -1;
    // lower_bound finds the first known row at or after the page, so the entry before it is the
    // closest known row below. With none, -1 stands for the start of the list.
    auto next = m_keys.lower_bound(int(first));
    if (next != m_keys.begin())
        before = std::prev(next)->first;
    qint64 after = m_count;
    if (auto it = m_keys.lower_bound(int(end)); it != m_keys.end())
        after = it->first;
    // Both sides are the number of rows to skip between the known row and the page. A tie goes
    // forward.
    const bool forward = first - 1 - before <= after - end;
    // A copy, so that the limit, offset, key and flipped order of this page do not leak into later
    // queries or the next page.
    RecordFilter f = m_filter;
    f.limit = int(end - first);
    if (forward) {
        if (before >= 0) {
            f.afterStarted = m_keys[int(before)].started;
            f.afterId = m_keys[int(before)].id;
        }
        f.offset = first - 1 - before;
    } else {
        // Reading back means asking for the opposite order after the key that follows the page.
        // When no later key is known, the flipped order starts at the end of the list and needs no
        // key.
        f.oldestFirst = !m_filter.oldestFirst;
        if (after < m_count) {
            f.afterStarted = m_keys[int(after)].started;
            f.afterId = m_keys[int(after)].id;
        }
        f.offset = after - end;
    }
    QString error;
    std::unique_ptr<CRecordCursor> cursor = m_store->Cursor(f, &error);
    Page p;
    StationRecord r;
    // The size is tested before Next(), so no record beyond the page is fetched.
    while (cursor && p.rows.size() < f.limit && cursor->Next(r))
        p.rows << r;
    // Next() returning false can mean the end or a failure, and only the cursor's error tells them
    // apart. It has to be read before the cursor is released.
    if (cursor && error.isEmpty())
        error = cursor->Error();
    cursor.reset();
    if (!error.isEmpty())
        m_error = error;
    // A backward read delivers the page's last row first. It is turned round before the keys are
    // taken, because those assume display order.
    if (!forward)
        std::reverse(p.rows.begin(), p.rows.end());
    // Keys come from the rows that arrived, so a page that came up short records its real last
    // row. They outlive the page when it is dropped, which keeps later jumps cheap.
    if (!p.rows.isEmpty()) {
        m_keys[int(first)] = {p.rows.first().started, p.rows.first().id};
        m_keys[int(first + p.rows.size() - 1)] = {p.rows.last().started, p.rows.last().id};
    }
    // m_clock counts uses, not time. The new page gets the highest value and therefore cannot be
    // the one dropped below. It is stored even when empty, so a failed read is not repeated for
    // every cell painted while the page is held.
    p.used = ++m_clock;
    m_pages[page] = std::move(p);
    // Pages far from the view go: the least recently used first.
    while (int(m_pages.size()) > kKeptPages) {
        auto oldest = m_pages.begin();
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it)
            if (it->second.used < oldest->second.used)
                oldest = it;
        m_pages.erase(oldest);
    }
}

// The pointer leads into a cached page and holds only until the next load() or Reload(), which may
// drop that page. Use it at once or copy the record, as Record() does. Row 399 is entry 199 of
// page 1.
const StationRecord *CRecordsModel::row(int r) const
{
    if (r < 0 || r >= m_count)
        return nullptr;
    const int page = r / kPageRows;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        load(page);
        it = m_pages.find(page);
        if (it == m_pages.end())
            return nullptr;
    }
    // Every access renews the page, so pages on screen outlast those scrolled past.
    it->second.used = ++m_clock;
    const int at = r % kPageRows;
    // A page that came back short has no entry for its last rows. Those give null, which data()
    // shows as blank cells.
    return at < it->second.rows.size() ? &it->second.rows[at] : nullptr;
}

StationRecord CRecordsModel::Record(int r) const
{
    // Returns a copy, so the caller may keep it after the page is dropped. An unreadable row gives
    // an empty record.
    const StationRecord *rec = row(r);
    return rec ? *rec : StationRecord();
}

int CRecordsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0. Qt counts rows in int, so a larger
    // count is cut to the largest int.
    return parent.isValid() ? 0 : int(std::min<qint64>(m_count, std::numeric_limits<int>::max()));
}

int CRecordsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : Columns; }

QString CRecordsModel::LocalTimeText(const QDateTime &t)
{
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString CRecordsModel::LocalZoneText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString abbreviation = now.timeZoneAbbreviation();
    // Seconds east of UTC, negative to the west. The sign is written apart and both parts use the
    // absolute value: -12600 gives 3 hours and 30 minutes, "UTC-03:30".
    const int offset = now.offsetFromUtc();
    const QString utc = QStringLiteral("UTC%1%2:%3")
                            .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                            .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                            .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
    // Some zones have no name of their own, only the offset.
    if (abbreviation.isEmpty() || abbreviation.startsWith(QLatin1String("UTC"))
        || abbreviation.startsWith(QLatin1Char('+')) || abbreviation.startsWith(QLatin1Char('-')))
        return utc;
    return abbreviation + QStringLiteral(", ") + utc;
}

QVariant CRecordsModel::data(const QModelIndex &index, int role) const
{
    // Other roles leave before row() is called, so asking for a font or an alignment never reads a
    // page from the store.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::BackgroundRole))
        return {};
    const StationRecord *rec = row(index.row());
    if (!rec)
        return {};
    const StationRecord &r = *rec;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColStarted: return LocalTimeText(r.started);
        case ColPort: return oneLine(r.port);
        case ColImei: return oneLine(r.imei);
        case ColSn: return oneLine(r.sn);
        case ColFirmware: return oneLine(r.firmware);
        case ColResult: return oneLine(r.result);
        case ColReason: return oneLine(r.reason);
        case ColOperator: return oneLine(r.operatorName);
        default: return {};
        }
    case Qt::ToolTipRole: {
        if (index.column() == ColStarted)
            return QStringLiteral("%1 %2 (%3)")
                .arg(LocalTimeText(r.started), r.started.toLocalTime().timeZoneAbbreviation(),
                     RecordTimeText(r.started));
        if (index.column() == ColPort)
            return r.port;
        // The reason whole, with the differences it stands for.
        if (r.reason.isEmpty() && r.differences.isEmpty())
            return {};
        QStringList lines;
        if (!r.reason.isEmpty())
            lines << r.reason;
        lines += r.differences;
        // Escaping comes before the line breaks become tags, otherwise the <br> tags would be
        // escaped as well and show as text.
        return lines.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    case Qt::BackgroundRole: return r.result == QLatin1String("pass") ? kPassColour : kFailColour;
    default: return {};
    }
}

QVariant CRecordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only the part before the comma goes into the header: "CET, UTC+01:00" gives "CET", while a
    // zone without a name shows its offset.
    if (section == ColStarted)
        return tr("Started (%1)").arg(LocalZoneText().section(QLatin1Char(','), 0, 0));
    // The order has to match the Column enum. The first entry is answered above and stays here to
    // keep the others at their index.
    static const char *const kTitles[Columns] = {QT_TR_NOOP("Started"), QT_TR_NOOP("Port"),     QT_TR_NOOP("IMEI"),
                                                 QT_TR_NOOP("SN"),      QT_TR_NOOP("Firmware"), QT_TR_NOOP("Result"),
                                                 QT_TR_NOOP("Reason"),  QT_TR_NOOP("Operator")};
    return section >= 0 && section < Columns ? tr(kTitles[section]) : QVariant();
}

// Builds the widgets first and connects them last. Adding the first item to a combo box already
// changes its index, and a connected refreshAgain() would then run before the model and labels
// exist.
CRecordsPane::CRecordsPane(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *filters = new QHBoxLayout;
    m_imei = new QLineEdit(this);
    m_imei->setPlaceholderText(tr("IMEI (exact)"));
    m_imei->setToolTip(tr("Only the records of this IMEI: all its digits, matched exactly."));
    m_result = new QComboBox(this);
    m_result->setAccessibleName(tr("Result"));
    m_result->addItem(tr("All results"), QString());
    // Shown in the user's language; the filter takes the stored word.
    for (const char *r : {QT_TR_NOOP("pass"), QT_TR_NOOP("fail"), QT_TR_NOOP("interrupted")})
        m_result->addItem(tr(r), QString::fromLatin1(r));
    m_since = new QLineEdit(this);
    const QString zone = CRecordsModel::LocalZoneText();
    m_since->setPlaceholderText(tr("Since (2026-12-15 or 2026-12-15T10:00, %1)").arg(zone));
    m_since->setToolTip(tr("Only cycles started at or after this moment, in local time (%1).").arg(zone));
    m_order = new QComboBox(this);
    m_order->setAccessibleName(tr("Order"));
    // The item data is what Filter() reads as oldestFirst, so the label can be translated or
    // reworded freely.
    m_order->addItem(tr("Newest first"), false);
    m_order->addItem(tr("Oldest first"), true);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    auto *exportCsv = new QPushButton(tr("Export CSV..."), this);
    filters->addWidget(m_imei, 2);
    filters->addWidget(m_result);
    filters->addWidget(m_since, 3);
    filters->addWidget(m_order);
    filters->addWidget(refresh);
    filters->addWidget(exportCsv);
    layout->addLayout(filters);
    m_matches = new QLabel(this);
    m_matches->setObjectName(QStringLiteral("recordMatches"));
    layout->addWidget(m_matches);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    layout->addWidget(m_status);

    m_model = new CRecordsModel(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // Long port names differ at their ends (by-id names): keep both.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    // Fixed row heights and widths: nothing has to measure a million rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // The reason takes whatever width the other columns leave. That is why stretching the last
    // column is switched off above.
    m_table->horizontalHeader()->setSectionResizeMode(CRecordsModel::ColReason, QHeaderView::Stretch);
    const QFontMetrics fm(m_table->font());
    // Widths come from sample texts in the table's font, plus 16 pixels of room for the cell
    // margins.
    auto widthOf = [&fm](const QString &text) { return fm.horizontalAdvance(text) + 16; };
    m_table->setColumnWidth(CRecordsModel::ColStarted, widthOf(QStringLiteral("0000-00-00 00:00:00")));
    m_table->setColumnWidth(CRecordsModel::ColPort, widthOf(QStringLiteral("/dev/ttyUSB00")));
    m_table->setColumnWidth(CRecordsModel::ColImei, widthOf(QStringLiteral("000000000000000")));
    m_table->setColumnWidth(CRecordsModel::ColSn, widthOf(QStringLiteral("ZZ0000000000")));
    m_table->setColumnWidth(CRecordsModel::ColFirmware, widthOf(QStringLiteral("V0.0.00")));
    m_table->setColumnWidth(CRecordsModel::ColResult, widthOf(QStringLiteral("interrupted")));
    m_table->setColumnWidth(CRecordsModel::ColOperator, widthOf(QStringLiteral("operator")));
    // Several rows show whatever the window leaves.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height()
                              + 4 * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth()
                              + m_table->horizontalScrollBar()->sizeHint().height());

    m_detail = new QPlainTextEdit(this);
    m_detail->setReadOnly(true);
    m_detail->setPlaceholderText(tr("Select a record to see it whole."));
    m_detail->setMinimumHeight(2 * fm.lineSpacing());
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("recordsSplitter"));
    split->addWidget(m_table);
    split->addWidget(m_detail);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);

    connect(refresh, &QPushButton::clicked, this, &CRecordsPane::refreshAgain);
    // editingFinished comes on Return or when the field loses focus, so typing does not query the
    // store at every key.
    connect(m_imei, &QLineEdit::editingFinished, this, &CRecordsPane::refreshAgain);
    connect(m_since, &QLineEdit::editingFinished, this, &CRecordsPane::refreshAgain);
    connect(m_result, &QComboBox::currentIndexChanged, this, &CRecordsPane::refreshAgain);
    connect(m_order, &QComboBox::currentIndexChanged, this, &CRecordsPane::refreshAgain);
    connect(exportCsv, &QPushButton::clicked, this, &CRecordsPane::chooseExport);
    // setModel() gives the table a new selection model, so this connection has to follow it and
    // would need making again if the model were replaced.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CRecordsPane::showSelected);
    // A reset clears the current row without emitting currentRowChanged. Without this the detail
    // view would go on showing a record from the old filter.
    connect(m_model, &QAbstractItemModel::modelReset, this, &CRecordsPane::showSelected);
}

// The result is in UTC. In a zone two hours ahead, "2026-12-15 10:00" gives 08:00 UTC, while
// "2026-12-15T10:00Z" stays 10:00 UTC.
QDateTime CRecordsPane::ParseLocalTime(const QString &text)
{
    QString t = text.trimmed();
    // "2026-12-15 10:00" as typed by hand.
    if (t.size() > 10 && t[10] == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    // Without a zone a moment is local time; with "Z" or an offset, as written.
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // Text that did not read as a date with a time is tried as a plain date, which means local
        // midnight.
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0), Qt::LocalTime);
    }
    return dt.isValid() ? dt.toUTC() : QDateTime();
}

bool CRecordsPane::Filter(RecordFilter &filter) const
{
    // Starts from defaults, so a paging key, offset or limit left in the caller's filter is gone.
    // When false is returned the other fields are already set, but the filter should not be used.
    filter = {};
    filter.imei = m_imei->text().trimmed();
    filter.result = m_result->currentData().toString();
    filter.oldestFirst = m_order->currentData().toBool();
    const QString since = m_since->text().trimmed();
    if (!since.isEmpty()) {
        filter.since = ParseLocalTime(since);
        if (!filter.since.isValid()) {
            m_status->setText(
                tr("Cannot read the date '%1': use 2026-12-15 or 2026-12-15T10:00 (local time).").arg(since));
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

void CRecordsPane::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

// isHidden() looks at the label's own state. isVisible() would also be false while the window or
// tab around it is not shown, and the text would seem missing.
QString CRecordsPane::StatusText() const { return m_status->isHidden() ? QString() : m_status->text(); }

QString CRecordsPane::MatchesText() const { return m_matches->text(); }

void CRecordsPane::refreshAgain()
{
    RecordFilter f;
    // With an unreadable date the table and the count stay as they were, and Filter() has already
    // put the reason in the status line.
    if (!Filter(f))
        return;
    m_model->Reload(m_target, f);
    // An empty error hides the line, which also removes an earlier date complaint or export
    // message.
    showStatus(m_model->Error());
    const qint64 n = m_model->Matches();
    QString text = n == 1 ? tr("1 record matches") : tr("%1 records match").arg(QLocale().toString(n));
    if (f.since.isValid())
        text += tr(", started since %1 %2")
                    .arg(CRecordsModel::LocalTimeText(f.since), f.since.toLocalTime().timeZoneAbbreviation());
    m_matches->setText(text + tr(" (exact count)"));
}
QString CRecordsPane::DetailText(const StationRecord &r)
{
    // Where a line has several values they go into one arg() call. Chained calls would replace a
    // "%2" that happens to stand inside a port or plan name.
    QStringList lines = {
        tr("Result: %1").arg(r.result),
        tr("Reason: %1").arg(r.reason.isEmpty() ? QStringLiteral("-") : r.reason),
        tr("Started: %1   Ended: %2").arg(RecordTimeText(r.started), RecordTimeText(r.ended)),
        tr("Port: %1   Host: %2   Operator: %3").arg(r.port, r.host, r.operatorName),
        tr("IMEI: %1   SN: %2").arg(r.imei, r.sn),
        tr("Firmware: %1   Hardware: %2   Battery: %3").arg(r.firmware, r.hardware, r.battery),
        tr("Plan: %1 (SHA-256 %2)").arg(r.planName, r.planSha256),
        tr("Values row SHA-256: %1").arg(r.valuesSha256.isEmpty() ? tr("none") : r.valuesSha256),
        tr("Unanswered requests: %1").arg(r.unanswered),
        tr("Backup: %1").arg(r.backupPath.isEmpty() ? tr("none") : r.backupPath),
    };
    if (!r.differences.isEmpty()) {
        lines << tr("Differences:");
        for (const QString &d : r.differences)
            lines << QStringLiteral("  ") + d;
    }
    return lines.join(QLatin1Char('\n'));
}

void CRecordsPane::showSelected()
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    // Also reached from a model reset, when there may be no current row or fewer rows than before.
    if (!current.isValid() || current.row() >= m_model->rowCount()) {
        m_detail->clear();
        return;
    }
    m_detail->setPlainText(DetailText(m_model->Record(current.row())));
}

// Takes the filters as they stand in the widgets now, which may differ from the last refresh. Each
// step runs only if the one before succeeded, and why collects the first reason.
bool CRecordsPane::ExportCsv(const QString &chosen)
{
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const QString shown = QDir::toNativeSeparators(path);
    RecordFilter f;
    QString why;
    CRecordStore store;
    // QSaveFile writes to a temporary file and puts it in place at commit(). A cancel or failure
    // therefore leaves an existing file of that name as it was.
    QSaveFile file(path);
    bool ok = Filter(f);
    if (!ok)
        why = tr("the since date cannot be read");
    ok = ok && store.Open(m_target, &why);
    // The total serves the progress display alone, so a failed count gives 0 and does not stop the
    // export.
    const qint64 total = ok ? std::max<qint64>(0, store.Count(f, nullptr)) : 0;
    std::unique_ptr<CRecordCursor> cursor = ok ? store.Cursor(f, &why) : nullptr;
    ok = cursor && file.open(QIODevice::WriteOnly);
    qint64 written = 0;
    bool canceled = false;
    if (ok) {
        // Modal to this window only; setValue lets the window draw and the
        // Cancel button work between steps.
        QProgressDialog progress(tr("Writing the records to %1...").arg(shown), tr("Cancel"), 0,
                                 int(std::min<qint64>(total, std::numeric_limits<int>::max())), this);
        progress.setWindowTitle(window()->windowTitle());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        progress.setValue(0);
        QByteArray chunk = RecordsCsvHeader();
        // Lines gather in chunk behind the header and are written in blocks of about 64 KB, not
        // one by one.
        while (ok && cursor->NextCsvLine(chunk)) {
            ++written;
            // With 2500 records the dialog and the signal are served at 1000 and 2000. setValue()
            // processes events, so a click on Cancel is seen by the check just below. The value is
            // capped because records added since the count can push written past the total.
            if (written % kExportStep == 0) {
                progress.setValue(int(std::min<qint64>(written, progress.maximum())));
                emit exportProgress(written, total);
                if (progress.wasCanceled()) {
                    canceled = true;
                    break;
                }
            }
            if (chunk.size() >= 64 * 1024) {
                ok = file.write(chunk) == chunk.size();
                chunk.clear();
            }
        }
        if (!canceled) {
            // The loop ends alike at the last record, on a read error and on a failed write. The
            // cursor's error comes first, and the remaining chunk is written and committed only
            // when there is none.
            why = cursor->Error();
            ok = ok && why.isEmpty() && file.write(chunk) == chunk.size() && file.commit();
            if (why.isEmpty() && !ok)
                why = file.errorString();
        }
    }
    cursor.reset();
    if (canceled) {
        // The unwritten chunk is simply dropped.
        file.cancelWriting();
        showStatus(tr("Export canceled: %1 not written").arg(shown));
        return false;
    }
    if (!ok) {
        // Covers a file that could not be opened, where no earlier step has left a reason.
        if (why.isEmpty())
            why = file.errorString();
        // The message box carries the reason, so the status line is cleared, including a date
        // complaint that Filter() has just set there.
        showStatus(QString());
        QMessageBox::warning(this, window()->windowTitle(), tr("Cannot write %1: %2").arg(shown, why));
        return false;
    }
    showStatus(tr("%1 records written to %2").arg(written).arg(shown));
    return true;
}

void CRecordsPane::chooseExport()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the records"), QString(), tr("CSV(*.csv)"));
    // The path is empty when the file dialog was dismissed.
    if (!path.isEmpty())
        ExportCsv(path);
}
