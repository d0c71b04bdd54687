#include "stationwindow.h"

#include "baudrates.h"
#include "portwatcher.h"
#include "windowfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor kPassColour(0xc8, 0xf0, 0xc8);
const QColor kFailColour(0xf6, 0xc8, 0xc8);

// The ports above, the records below, the user moves the line between:
// the records get as much room as the ports at first.
QSplitter *recordsSplitter(QWidget *ports, QWidget *records)
{
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("stationSplitter"));
    split->addWidget(ports);
    split->addWidget(records);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);  // the records list is the longer one
    split->setChildrenCollapsible(false);
    return split;
}

QTableWidgetItem *item(const QString &text)
{
    auto *i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

CStationWindow::CStationWindow(const StationOptions &defaults, QWidget *parent)
    : QWidget(parent, Qt::Window), m_defaults(defaults), m_station(new CStation(this))
{
    setWindowTitle(QStringLiteral("vorn Station"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *files = new QGroupBox(QStringLiteral("Plan"), this);
    auto *form = new QFormLayout(files);
    auto fileRow = [this, form](const QString &label, QLineEdit *&edit, void (CStationWindow::*choose)()) {
        auto *row = new QHBoxLayout;
        edit = new QLineEdit(this);
        auto *browse = new QPushButton(QStringLiteral("Choose..."), this);
        row->addWidget(edit);
        row->addWidget(browse);
        form->addRow(label, row);
        connect(browse, &QPushButton::clicked, this, choose);
    };
    fileRow(QStringLiteral("Setting file:"), m_plan, &CStationWindow::choosePlan);
    fileRow(QStringLiteral("Values (CSV):"), m_values, &CStationWindow::chooseValues);
    m_plan->setText(defaults.planPath);
    m_values->setText(defaults.valuesPath);
    m_values->setPlaceholderText(QStringLiteral("none: every tracker gets the same lines"));
    auto *controls = new QHBoxLayout;
    m_baud = new QComboBox(this);
    for (int rate : BaudRates::kRates)
        m_baud->addItem(QString::number(rate), rate);
    m_baud->setCurrentText(QString::number(defaults.baud));
    m_startStop = new QPushButton(QStringLiteral("Start"), this);
    m_counters = new QLabel(this);
    controls->addWidget(new QLabel(QStringLiteral("Rate:"), this));
    controls->addWidget(m_baud);
    controls->addWidget(m_startStop);
    controls->addStretch();
    controls->addWidget(m_counters);
    form->addRow(controls);

    QGroupBox *settings = buildSettings();

    m_ports = new QTableWidget(0, PortColumns, this);
    m_ports->setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("State"), QStringLiteral("IMEI"),
                                        QStringLiteral("SN"), QStringLiteral("Firmware"), QStringLiteral("Progress"),
                                        QStringLiteral("Result"), QStringLiteral("Time")});
    // Every column as wide as what it shows (an IMEI whole, a port name on
    // one line); the result takes the rest.
    m_ports->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ports->horizontalHeader()->setSectionResizeMode(ColResult, QHeaderView::Stretch);
    m_ports->setWordWrap(false);
    m_ports->setTextElideMode(Qt::ElideMiddle);
    m_ports->verticalHeader()->hide();
    m_ports->setSelectionMode(QAbstractItemView::NoSelection);

    auto *recordsBox = new QGroupBox(QStringLiteral("Records"), this);
    auto *recordsLayout = new QVBoxLayout(recordsBox);
    m_recordsPane = new CRecordsPane(recordsBox);
    recordsLayout->addWidget(m_recordsPane);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(settings);
    layout->addWidget(recordsSplitter(m_ports, recordsBox), 1);
    FitWindowToScreen(this, 0.75, 0.75);

    connect(m_startStop, &QPushButton::clicked, this, [this]() {
        if (m_station->IsRunning())
            StopStation();
        else
            StartStation();
    });
    connect(m_station, &CStation::cycleEvent, this, &CStationWindow::onEvent);
    connect(m_station, &CStation::cycleRecorded, this, &CStationWindow::onRecorded);
    connect(m_station, &CStation::finished, this, &CStationWindow::onFinished);
    connect(m_station, &CStation::portAppeared, this, [this](const QString &port) {
        const int row = rowFor(port);
        m_ports->setItem(row, ColState, item(QStringLiteral("plugged")));
    });
    connect(m_station, &CStation::portGone, this, [this](const QString &port) {
        const int row = rowFor(port);
        m_ports->setItem(row, ColState, item(QStringLiteral("unplugged")));
    });
    connect(m_station, &CStation::error, this, [this](const QString &text) {
        // An outage stays in sight after its message box is gone, until the
        // notice that the store is back replaces it.
        if (text.startsWith(QLatin1String("record store unreachable")))
            showStoreState(text);
        QMessageBox::warning(this, windowTitle(), text);
    });
    connect(m_station, &CStation::notice, this, [this](const QString &text) { showStoreState(text); });
    updateCounters();
    // The records of an existing store show at once; a store that is not
    // there yet is created by the first Start, not by looking.
    const QString db = defaults.db.isEmpty() ? CRecordStore::DefaultDatabasePath() : defaults.db;
    if (db.startsWith(QLatin1String("postgres")) || QFileInfo::exists(db))
        RefreshRecords();
}

CStationWindow::~CStationWindow() = default;

void CStationWindow::SetPlanPath(const QString &path)
{
    m_plan->setText(path);
}

void CStationWindow::SetValuesPath(const QString &path)
{
    m_values->setText(path);
}

QString CStationWindow::CountersText() const
{
    return m_counters->text();
}

void CStationWindow::updateCounters()
{
    m_counters->setText(QStringLiteral("Passed: %1   Failed: %2").arg(m_station->Passed()).arg(m_station->Failed()));
}

QGroupBox *CStationWindow::buildSettings()
{
    auto *box = new QGroupBox(QStringLiteral("Station"), this);
    auto *form = new QFormLayout(box);
    m_watch = new QLineEdit(this);
    m_watch->setPlaceholderText(QStringLiteral("%1 and the system's USB serial adapters")
                                    .arg(CPortWatcher::DefaultGlobs().join(QStringLiteral("; "))));
    m_watch->setToolTip(QStringLiteral("Port patterns to watch, separated by \";\" (for example /dev/ttyUSB*)"));
    // Patterns given to the window win over the ones last used.
    const QStringList globs = m_defaults.watchGlobs.isEmpty()
        ? QSettings().value(QLatin1String(kWatchKey)).toStringList()
        : m_defaults.watchGlobs;
    m_watch->setText(globs.join(QStringLiteral("; ")));
    form->addRow(QStringLiteral("Watch ports:"), m_watch);

    form->addRow(QStringLiteral("Records:"), m_db = new QLabel(this));
    m_db->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_db->setText(m_defaults.db.isEmpty() ? CRecordStore::DefaultDatabasePath() : m_defaults.db);

    auto *backupRow = new QHBoxLayout;
    m_backup = new QCheckBox(QStringLiteral("Back up each tracker first, into"), this);
    m_backup->setChecked(m_defaults.backup);
    m_backupDir = new QLineEdit(this);
    m_backupDir->setText(m_defaults.backupDir.isEmpty() ? CStation::DefaultBackupDir() : m_defaults.backupDir);
    auto *openDir = new QPushButton(QStringLiteral("Open Folder"), this);
    openDir->setObjectName(QStringLiteral("openBackupFolder"));
    connect(openDir, &QPushButton::clicked, this, &CStationWindow::openBackupFolder);
    connect(m_backup, &QCheckBox::toggled, m_backupDir, &QWidget::setEnabled);
    m_backupDir->setEnabled(m_backup->isChecked());
    backupRow->addWidget(m_backup);
    backupRow->addWidget(m_backupDir, 1);
    backupRow->addWidget(openDir);
    form->addRow(QStringLiteral("Backups:"), backupRow);

    auto *limits = new QHBoxLayout;
    m_newOnly = new QCheckBox(QStringLiteral("Only trackers plugged in after Start"), this);
    m_newOnly->setChecked(m_defaults.newOnly);
    m_max = new QSpinBox(this);
    m_max->setRange(0, 100000);
    m_max->setSpecialValueText(QStringLiteral("no limit"));
    m_max->setValue(std::max(0, m_defaults.max));
    limits->addWidget(m_newOnly);
    limits->addSpacing(16);
    limits->addWidget(new QLabel(QStringLiteral("Stop after"), this));
    limits->addWidget(m_max);
    limits->addWidget(new QLabel(QStringLiteral("trackers"), this));
    limits->addStretch();
    form->addRow(QStringLiteral("Limits:"), limits);

    m_watching = new QLabel(this);
    m_watching->setWordWrap(true);
    m_watching->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_watching->hide();
    form->addRow(m_watching);

    m_storeState = new QLabel(this);
    m_storeState->setWordWrap(true);
    m_storeState->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_storeState->hide();
    form->addRow(m_storeState);
    return box;
}

QString CStationWindow::RecordStoreText() const
{
    return m_db->text();
}

QString CStationWindow::StoreStateText() const
{
    return m_storeState->isHidden() ? QString() : m_storeState->text();
}

void CStationWindow::showStoreState(const QString &text)
{
    m_storeState->setText(text);
    m_storeState->show();
}

QString CStationWindow::WatchingText() const
{
    return m_station->IsRunning() ? m_watching->text() : QString();
}

StationOptions CStationWindow::OptionsFromFields() const
{
    StationOptions o = m_defaults;
    o.planPath = m_plan->text().trimmed();
    o.valuesPath = m_values->text().trimmed();
    o.baud = m_baud->currentData().toInt();
    o.watchGlobs.clear();
    for (const QString &g : m_watch->text().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!g.trimmed().isEmpty())
            o.watchGlobs << g.trimmed();
    o.backup = m_backup->isChecked();
    o.backupDir = m_backupDir->text().trimmed();
    o.newOnly = m_newOnly->isChecked();
    o.max = m_max->value();
    return o;
}

void CStationWindow::enableSettings(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(m_plan), static_cast<QWidget *>(m_values),
                       static_cast<QWidget *>(m_baud), static_cast<QWidget *>(m_watch),
                       static_cast<QWidget *>(m_backup), static_cast<QWidget *>(m_newOnly),
                       static_cast<QWidget *>(m_max)})
        w->setEnabled(on);
    m_backupDir->setEnabled(on && m_backup->isChecked());
    if (on)
        m_watching->hide();
}

void CStationWindow::openBackupFolder()
{
    const QString dir = m_backupDir->text().trimmed();
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("The folder %1 does not exist yet: the first backup creates it.").arg(dir));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

bool CStationWindow::StartStation()
{
    const StationOptions o = OptionsFromFields();
    if (o.planPath.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Choose the setting file to write first."));
        return false;
    }
    QString why;
    if (!m_station->Start(o, &why)) {
        QMessageBox::warning(this, windowTitle(), why + QStringLiteral("\nNo tracker was touched."));
        return false;
    }
    m_db->setText(m_station->DatabaseDescription());
    QSettings().setValue(QLatin1String(kWatchKey), o.watchGlobs);
    m_startStop->setText(QStringLiteral("Stop"));
    enableSettings(false);
    QStringList what;
    what << (o.watchGlobs.isEmpty()
                 ? CPortWatcher::DefaultGlobs().join(QStringLiteral(", ")) + QStringLiteral(" and the system's USB serial adapters")
                 : o.watchGlobs.join(QStringLiteral(", ")));
    if (o.newOnly)
        what << QStringLiteral("only trackers plugged in from now on");
    if (o.max > 0)
        what << QStringLiteral("stops after %1 tracker(s)").arg(o.max);
    what << (o.backup ? QStringLiteral("backups in %1").arg(m_station->Options().backupDir) : QStringLiteral("no backups"));
    what << QStringLiteral("records in %1").arg(m_station->DatabaseDescription());
    m_watching->setText(QStringLiteral("Watching ") + what.join(QStringLiteral("; ")));
    m_watching->show();
    updateCounters();
    RefreshRecords();
    return true;
}

void CStationWindow::StopStation()
{
    m_station->RequestStop();
}

void CStationWindow::onFinished()
{
    m_startStop->setText(QStringLiteral("Start"));
    enableSettings(true);
}

int CStationWindow::rowFor(const QString &port)
{
    for (int r = 0; r < m_ports->rowCount(); ++r)
        if (m_ports->item(r, ColPort) && m_ports->item(r, ColPort)->text() == port)
            return r;
    const int r = m_ports->rowCount();
    m_ports->insertRow(r);
    m_ports->setItem(r, ColPort, item(port));
    for (int c = ColState; c < PortColumns; ++c)
        if (c != ColProgress)
            m_ports->setItem(r, c, item(QString()));
    auto *bar = new QProgressBar(m_ports);
    bar->setRange(0, 100);
    bar->setValue(0);
    m_ports->setCellWidget(r, ColProgress, bar);
    return r;
}

void CStationWindow::onEvent(const CycleEvent &e)
{
    const int row = rowFor(e.port);
    if (auto *bar = qobject_cast<QProgressBar *>(m_ports->cellWidget(row, ColProgress)))
        bar->setValue(e.percent);
    if (e.step == QLatin1String("open")) {
        showCycleResult(row, true);
        // A new cycle on a row that showed an earlier one.
        for (int c : {ColImei, ColSn, ColFirmware, ColResult, ColTime})
            m_ports->item(row, c)->setText(QString());
        for (int c = 0; c < PortColumns; ++c)
            if (m_ports->item(row, c))
                m_ports->item(row, c)->setBackground(QBrush());
    }
    m_ports->item(row, ColState)->setText(e.step);
    m_ports->item(row, ColImei)->setText(e.imei);
    m_ports->item(row, ColSn)->setText(e.sn);
    m_ports->item(row, ColFirmware)->setText(e.firmware);
    if (!e.text.isEmpty())
        m_ports->item(row, ColState)->setToolTip(e.text);
}

void CStationWindow::showCycleResult(int row, bool pass)
{
    auto *bar = qobject_cast<QProgressBar *>(m_ports->cellWidget(row, ColProgress));
    if (!bar)
        return;
    if (pass) {
        // Running or passed: the style's own bar.
        bar->setPalette(QPalette());
        bar->setFormat(QStringLiteral("%p%"));
        return;
    }
    // A failed cycle must not look like a finished one: a red bar that says so.
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Highlight, QColor(0xc0, 0x30, 0x30));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    bar->setPalette(pal);
    bar->setFormat(QStringLiteral("failed"));
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
}

void CStationWindow::onRecorded(const StationRecord &r)
{
    const int row = rowFor(r.port);
    const bool pass = r.result == QLatin1String("pass");
    m_ports->item(row, ColState)->setText(QStringLiteral("done - unplug"));
    m_ports->item(row, ColResult)->setText(pass ? QStringLiteral("pass") : r.result + QStringLiteral(": ") + r.reason);
    m_ports->item(row, ColResult)->setToolTip(r.differences.join(QLatin1Char('\n')));
    m_ports->item(row, ColTime)->setText(
        QStringLiteral("%1 s").arg(double(r.started.msecsTo(r.ended)) / 1000.0, 0, 'f', 1));
    for (int c = 0; c < PortColumns; ++c)
        if (m_ports->item(row, c))
            m_ports->item(row, c)->setBackground(pass ? kPassColour : kFailColour);
    showCycleResult(row, pass);
    QApplication::beep();
    updateCounters();
    RefreshRecords();
}

void CStationWindow::RefreshRecords()
{
    m_recordsPane->Refresh(m_defaults.db);
}

bool CStationWindow::ExportRecords(const QString &path)
{
    return m_recordsPane->ExportCsv(path);
}

void CStationWindow::choosePlan()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Setting file to write"), m_plan->text(),
                                                      QStringLiteral("Setting File(*.txt);;All File(*.*)"));
    if (!path.isEmpty())
        m_plan->setText(path);
}

void CStationWindow::chooseValues()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Values per tracker"), m_values->text(),
                                                      QStringLiteral("Values(*.csv);;All File(*.*)"));
    if (!path.isEmpty())
        m_values->setText(path);
}

void CStationWindow::closeEvent(QCloseEvent *event)
{
    if (m_station->ActiveCycles() > 0) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("%1 tracker(s) are being written. Stop them and close? Their records will say "
                           "\"interrupted\".")
                .arg(m_station->ActiveCycles()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    m_station->RequestStop();
    event->accept();
}
