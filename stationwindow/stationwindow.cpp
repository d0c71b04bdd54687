/*
 * Builds the station's widgets, gathers their contents into StationOptions at Start, and turns the
 * signals of CStation into table rows, labels and message boxes. Rows are keyed by port name and
 * stamped with m_run, the number of the run that last touched them, which is how old results are
 * told from live ones. The handlers for a port that appears, an event and a finished record all
 * find or create the row with rowFor, then call touch, then write cells; touch blanks an older
 * row, so it has to come before the writing. Stopping is asynchronous: the fields open again in
 * onFinished, not in StopStation.
 */
#include "stationwindow.h"

#include "baudrates.h"
#include "mnemonics.h"
#include "msgbox.h"
#include "openfolder.h"
#include "portwatcher.h"
#include "windowplace.h"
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
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Row fills: onRecorded sets the first two, markEarlier the third. touch and the "open" step take
// them away again by setting an empty brush.
const QColor kPassColour(0xc8, 0xf0, 0xc8);
const QColor kFailColour(0xf6, 0xc8, 0xc8);
const QColor kEarlierColour(0xe4, 0xe4, 0xe4);
// Which run of the station last touched a row (on the Port item).
constexpr int kRunRole = Qt::UserRole + 1;
// Shared by RestoreWindowPlace and RememberWindowPlace; with two different keys a stored place
// would not be found again.
const char kPlaceName[] = "station";

// The ports above, the records below, the user moves the line between:
// the records get as much room as the ports at first.
QSplitter *recordsSplitter(QWidget *ports, QWidget *records)
{
    // Needs no parent here: addWidget makes both panes children of the splitter, and the window's
    // layout later adopts the splitter itself.
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("stationSplitter"));
    split->addWidget(ports);
    split->addWidget(records);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);  // the records list is the longer one
    // Neither pane can be dragged down to nothing, so the minimum height set on the port table
    // holds here too.
    split->setChildrenCollapsible(false);
    return split;
}

// A read-only cell. The caller has to put it into a table with setItem, which takes ownership.
QTableWidgetItem *item(const QString &text)
{
    auto *i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

}  // namespace

// All widgets are built before the station's signals are connected, because the handlers use the
// table and the labels without checking for null.
CStationWindow::CStationWindow(const StationOptions &defaults, QWidget *parent)
    : QWidget(parent, Qt::Window), m_defaults(defaults), m_station(new CStation(this))
{
    setWindowTitle(tr("vorn Station"));
    // Closing only hides the window: the object, its rows and its station live on, and whoever
    // created the window still has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *files = new QGroupBox(tr("Plan"), this);
    auto *form = new QFormLayout(files);
    // edit is a reference to the member pointer, so the lambda itself fills m_plan or m_values;
    // neither may be used before its fileRow call.
    auto fileRow = [this, form](const QString &label, QLineEdit *&edit, void (CStationWindow::*choose)()) {
        auto *row = new QHBoxLayout;
        edit = new QLineEdit(this);
        auto *browse = new QPushButton(tr("Choose..."), this);
        row->addWidget(edit);
        row->addWidget(browse);
        form->addRow(label, row);
        connect(browse, &QPushButton::clicked, this, choose);
    };
    fileRow(tr("Setting file:"), m_plan, &CStationWindow::choosePlan);
    fileRow(tr("Values (CSV):"), m_values, &CStationWindow::chooseValues);
    m_plan->setText(defaults.planPath);
    m_values->setText(defaults.valuesPath);
    m_values->setPlaceholderText(tr("none: every tracker gets the same lines"));
    auto *controls = new QHBoxLayout;
    m_baud = new QComboBox(this);
    // The rate is kept as item data too, and OptionsFromFields reads that number instead of
    // parsing the text.
    for (int rate : BaudRates::kRates)
        m_baud->addItem(QString::number(rate), rate);
    // The box is not editable, so a default rate missing from the list changes nothing and the
    // first entry stays selected.
    m_baud->setCurrentText(QString::number(defaults.baud));
    m_startStop = new QPushButton(tr("Start"), this);
    m_startStop->setObjectName(QStringLiteral("startStop"));
    m_counters = new QLabel(this);
    controls->addWidget(new QLabel(tr("Rate:"), this));
    controls->addWidget(m_baud);
    controls->addWidget(m_startStop);
    controls->addStretch();
    controls->addWidget(m_counters);
    form->addRow(controls);

    QGroupBox *settings = buildSettings();

    m_ports = new QTableWidget(0, PortColumns, this);
    m_ports->setHorizontalHeaderLabels(
        {tr("Port"), tr("State"), tr("IMEI"), tr("SN"), tr("Firmware"), tr("Progress"), tr("Result"), tr("Time")});
    // Every column as wide as what it shows (an IMEI whole, a port name on
    // one line); the result takes the rest.
    m_ports->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise set this one back to
    // ResizeToContents.
    m_ports->horizontalHeader()->setSectionResizeMode(ColResult, QHeaderView::Stretch);
    m_ports->setWordWrap(false);
    m_ports->setTextElideMode(Qt::ElideMiddle);
    m_ports->verticalHeader()->hide();
    m_ports->setSelectionMode(QAbstractItemView::NoSelection);
    // A handful of ports stay in sight however the window is shared out.
    m_ports->setMinimumHeight(m_ports->horizontalHeader()->sizeHint().height()
                              + 4 * m_ports->verticalHeader()->defaultSectionSize() + 2 * m_ports->frameWidth()
                              + m_ports->horizontalScrollBar()->sizeHint().height());

    auto *recordsBox = new QGroupBox(tr("Records"), this);
    auto *recordsLayout = new QVBoxLayout(recordsBox);
    m_recordsPane = new CRecordsPane(recordsBox);
    recordsLayout->addWidget(m_recordsPane);

    auto *layout = new QVBoxLayout(this);
    if (WindowRoomOnScreen(this).height() < 720) {
        // A short screen: the two settings groups take turns, so the ports
        // and the records keep their rows in sight.
        auto *tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("settingsTabs"));
        // The tab already carries the name, so the group would only repeat it.
        files->setTitle(QString());
        settings->setTitle(QString());
        tabs->addTab(files, tr("Plan"));
        tabs->addTab(settings, tr("Station"));
        layout->addWidget(tabs);
    } else {
        layout->addWidget(files);
        layout->addWidget(settings);
    }
    // The only entry with a stretch factor: spare height goes to the ports and records, while the
    // settings keep their natural height.
    layout->addWidget(recordsSplitter(m_ports, recordsBox), 1);
    // On a narrow screen the records need the width more than the desktop does.
    FitWindowToScreen(this, WindowRoomOnScreen(this).width() < 1200 ? 0.95 : 0.75, 0.75);
    // Where the user left the window last time, if that is still on a screen.
    RestoreWindowPlace(this, kPlaceName);
    AssignMnemonics(this);

    // The choice depends on the station's state, not on the button's label. A "no" to the question
    // leaves the run going.
    connect(m_startStop, &QPushButton::clicked, this, [this]() {
        if (!m_station->IsRunning())
            StartStation();
        else if (ConfirmStop(false))
            StopStation();
    });
    connect(m_station, &CStation::cycleEvent, this, &CStationWindow::onEvent);
    connect(m_station, &CStation::cycleRecorded, this, &CStationWindow::onRecorded);
    connect(m_station, &CStation::finished, this, &CStationWindow::onFinished);
    connect(m_station, &CStation::portAppeared, this, &CStationWindow::onAppeared);
    // Deliberately without touch: the result of the last cycle stays readable after the tracker is
    // pulled, and a grey row of an earlier run stays grey.
    connect(m_station, &CStation::portGone, this, [this](const QString &port) {
        const int row = rowFor(port);
        setState(row, tr("unplugged"));
    });
    // The label is set before the box opens, because the box runs its own event loop: a notice
    // arriving meanwhile replaces the outage text and must not be overwritten by it afterwards.
    // The prefix has to match the station's wording exactly.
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
    // A database named by a "postgres" prefix is not a file, so the existence test would wrongly
    // rule it out.
    if (db.startsWith(QLatin1String("postgres")) || QFileInfo::exists(db))
        RefreshRecords();
}

CStationWindow::~CStationWindow() = default;

// Changes the field only; a running station keeps the options it was started with, and the next
// Start reads the new path.
void CStationWindow::SetPlanPath(const QString &path) { m_plan->setText(path); }

void CStationWindow::SetValuesPath(const QString &path) { m_values->setText(path); }

QString CStationWindow::CountersText() const { return m_counters->text(); }

void CStationWindow::updateCounters()
{
    m_counters->setText(tr("Passed: %1   Failed: %2").arg(m_station->Passed()).arg(m_station->Failed()));
}

// Called once, from the constructor. It creates the widgets from m_watch to m_storeState, and the
// caller decides whether the returned box goes into a tab or straight into the layout.
QGroupBox *CStationWindow::buildSettings()
{
    auto *box = new QGroupBox(tr("Station"), this);
    auto *form = new QFormLayout(box);
    m_watch = new QLineEdit(this);
    m_watch->setPlaceholderText(
        tr("%1 and the system's USB serial adapters").arg(CPortWatcher::DefaultGlobs().join(QStringLiteral("; "))));
    m_watch->setToolTip(tr("Port patterns to watch, separated by \";\" (for example /dev/ttyUSB*)"));
    // Patterns given to the window win over the ones last used.
    const QStringList globs = m_defaults.watchGlobs.isEmpty()
                                  ? QSettings().value(QLatin1String(kWatchKey)).toStringList()
                                  : m_defaults.watchGlobs;
    // OptionsFromFields splits this text at ";" again. With no patterns the field is empty and the
    // placeholder shows what will be watched instead.
    m_watch->setText(globs.join(QStringLiteral("; ")));
    form->addRow(tr("Watch ports:"), m_watch);

    form->addRow(tr("Records:"), m_db = new QLabel(this));
    m_db->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The configured name until a run begins; StartStation then replaces it with the station's own
    // description.
    m_db->setText(m_defaults.db.isEmpty() ? CRecordStore::DefaultDatabasePath() : m_defaults.db);

    auto *backupRow = new QHBoxLayout;
    m_backup = new QCheckBox(tr("Back up each tracker first, into"), this);
    m_backup->setChecked(m_defaults.backup);
    m_backupDir = new QLineEdit(this);
    m_backupDir->setText(m_defaults.backupDir.isEmpty() ? CStation::DefaultBackupDir() : m_defaults.backupDir);
    auto *openDir = new QPushButton(tr("Open Folder"), this);
    openDir->setObjectName(QStringLiteral("openBackupFolder"));
    connect(openDir, &QPushButton::clicked, this, &CStationWindow::openBackupFolder);
    connect(m_backup, &QCheckBox::toggled, m_backupDir, &QWidget::setEnabled);
    // toggled fires only on a change, so a box that starts out unchecked would leave the folder
    // field enabled without this line.
    m_backupDir->setEnabled(m_backup->isChecked());
    backupRow->addWidget(m_backup);
    backupRow->addWidget(m_backupDir, 1);
    backupRow->addWidget(openDir);
    form->addRow(tr("Backups:"), backupRow);

    auto *limits = new QHBoxLayout;
    m_newOnly = new QCheckBox(tr("Only trackers plugged in after Start"), this);
    m_newOnly->setChecked(m_defaults.newOnly);
    m_max = new QSpinBox(this);
    // The range comes before the value, since a spin box stops at 99 by default and would cut a
    // larger limit. The special text appears at the minimum, so 0 reads "no limit"; a negative
    // default is raised to 0 and lands there too.
    m_max->setRange(0, 100000);
    m_max->setSpecialValueText(tr("no limit"));
    m_max->setValue(std::max(0, m_defaults.max));
    limits->addWidget(m_newOnly);
    limits->addSpacing(16);
    limits->addWidget(new QLabel(tr("Stop after"), this));
    limits->addWidget(m_max);
    limits->addWidget(new QLabel(tr("trackers"), this));
    limits->addStretch();
    form->addRow(tr("Limits:"), limits);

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

QString CStationWindow::RecordStoreText() const { return m_db->text(); }

// Asks isHidden rather than isVisible, which would also be false while the window itself, or the
// tab holding the label, is not showing.
QString CStationWindow::StoreStateText() const { return m_storeState->isHidden() ? QString() : m_storeState->text(); }

void CStationWindow::showStoreState(const QString &text)
{
    m_storeState->setText(text);
    m_storeState->show();
}

// The label keeps its text when it is hidden, so the running state decides whether that text still
// counts.
QString CStationWindow::WatchingText() const { return m_station->IsRunning() ? m_watching->text() : QString(); }

StationOptions CStationWindow::OptionsFromFields() const
{
    // Starting from the defaults keeps the options that have no editable field, such as the
    // database.
    StationOptions o = m_defaults;
    o.planPath = m_plan->text().trimmed();
    o.valuesPath = m_values->text().trimmed();
    o.baud = m_baud->currentData().toInt();
    o.watchGlobs.clear();
    // SkipEmptyParts drops only truly empty pieces, so blanks are tested after trimming:
    // "/dev/ttyUSB*; ;/dev/ttyACM*" gives two patterns. An empty result means the default ports.
    for (const QString &g : m_watch->text().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!g.trimmed().isEmpty())
            o.watchGlobs << g.trimmed();
    o.backup = m_backup->isChecked();
    o.backupDir = m_backupDir->text().trimmed();
    o.newOnly = m_newOnly->isChecked();
    o.max = m_max->value();
    return o;
}

// Locks the fields during a run, so they keep showing what it was started with. The Start/Stop
// button is left out because it must stay usable to end the run.
void CStationWindow::enableSettings(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(m_plan), static_cast<QWidget *>(m_values), static_cast<QWidget *>(m_baud),
                       static_cast<QWidget *>(m_watch), static_cast<QWidget *>(m_backup),
                       static_cast<QWidget *>(m_newOnly), static_cast<QWidget *>(m_max)})
        w->setEnabled(on);
    // Two conditions: after a run the folder comes back only if backups are still ticked.
    m_backupDir->setEnabled(on && m_backup->isChecked());
    if (on)
        m_watching->hide();
}

void CStationWindow::openBackupFolder()
{
    const QString dir = m_backupDir->text().trimmed();
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("The folder %1 does not exist yet: the first backup creates it.").arg(dir));
        return;
    }
    OpenFolderOrSayWhere(this, dir);
}

bool CStationWindow::StartStation()
{
    const StationOptions o = OptionsFromFields();
    if (o.planPath.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("Choose the setting file to write first."));
        return false;
    }
    QString why;
    // Counted up before Start, so that rows touched by signals sent from inside Start already
    // belong to the new run and escape the greying below. A refused Start takes the number back,
    // and the rows of the last run stay current.
    ++m_run;
    // True only during the Start call: this is how onAppeared tells a port that was already
    // present from one plugged in later.
    m_ignoringPresent = o.newOnly;
    const bool started = m_station->Start(o, &why);
    m_ignoringPresent = false;
    if (!started) {
        --m_run;
        QMessageBox::warning(this, windowTitle(), why + tr("\nNo tracker was touched."));
        return false;
    }
    // Rows this run has not touched are history, and look it.
    for (int r = 0; r < m_ports->rowCount(); ++r)
        if (m_ports->item(r, ColPort)->data(kRunRole).toInt() != m_run)
            markEarlier(r);
    m_db->setText(m_station->DatabaseDescription());
    // Saved only after a successful Start, so patterns from a refused one are not remembered. An
    // empty list is saved as well and brings back the default ports next time.
    QSettings().setValue(QLatin1String(kWatchKey), o.watchGlobs);
    m_startStop->setText(tr("Stop"));
    enableSettings(false);
    QStringList what;
    // The parts are joined with "; ". Pattern /dev/ttyUSB*, a limit of 5 and no backups read:
    // "Watching /dev/ttyUSB*; stops after 5 tracker(s); no backups; records in ...".
    what << (o.watchGlobs.isEmpty()
                 ? CPortWatcher::DefaultGlobs().join(QStringLiteral(", ")) + tr(" and the system's USB serial adapters")
                 : o.watchGlobs.join(QStringLiteral(", ")));
    if (o.newOnly)
        what << tr("only trackers plugged in from now on");
    if (o.max > 0)
        what << tr("stops after %1 tracker(s)").arg(o.max);
    what << (o.backup ? tr("backups in %1").arg(m_station->Options().backupDir) : tr("no backups"));
    what << tr("records in %1").arg(m_station->DatabaseDescription());
    m_watching->setText(tr("Watching ") + what.join(QStringLiteral("; ")));
    m_watching->show();
    updateCounters();
    RefreshRecords();
    return true;
}

// Only a request: the button and the fields change when the finished signal reaches onFinished.
void CStationWindow::StopStation() { m_station->RequestStop(); }

// Runs however the station ended, by the button or by its limit. Waiting rows are recognised by
// their State text, so "plugged" must stay the same string as in onAppeared; rows with another
// state keep it.
void CStationWindow::onFinished()
{
    m_startStop->setText(tr("Start"));
    enableSettings(true);
    // Ports still waiting when the limit ended the run say why nothing happens.
    if (limitReached())
        for (int r = 0; r < m_ports->rowCount(); ++r)
            if (m_ports->item(r, ColState)->text() == tr("plugged"))
                setState(r, limitText());
}

bool CStationWindow::limitReached() const
{
    const int max = m_station->Options().max;
    // Cycles under way count as taken. With a limit of 5, two passed, one failed and two active
    // already reach it, so a sixth tracker is not promised a turn.
    return max > 0 && m_station->Passed() + m_station->Failed() + m_station->ActiveCycles() >= max;
}

QString CStationWindow::limitText() const
{
    return tr("not taken: stop after %1 reached").arg(m_station->Options().max);
}

// Leaving out tip clears the old tooltip, so it cannot outlive the state it explained. The row
// must exist with its cells, as rowFor makes it.
void CStationWindow::setState(int row, const QString &text, const QString &tip)
{
    m_ports->item(row, ColState)->setText(text);
    m_ports->item(row, ColState)->setToolTip(tip);
}

// Does its work once per row and run; later calls return at the number check, so results of the
// current run are not wiped.
void CStationWindow::touch(int row)
{
    QTableWidgetItem *port = m_ports->item(row, ColPort);
    if (port->data(kRunRole).toInt() == m_run)
        return;
    // A row of an earlier run taken up again starts clean.
    port->setData(kRunRole, m_run);
    for (int c = 0; c < PortColumns; ++c) {
        // The progress column holds a widget and no item, hence the null check.
        if (QTableWidgetItem *it = m_ports->item(row, c)) {
            if (c != ColPort)
                it->setText(QString());
            it->setToolTip(QString());
            it->setBackground(QBrush());
            it->setForeground(QBrush());
        }
    }
    if (auto *bar = qobject_cast<QProgressBar *>(m_ports->cellWidget(row, ColProgress))) {
        bar->setEnabled(true);
        bar->setValue(0);
    }
    showCycleResult(row, true);
}

// Leaves the run number and the other cells alone: the old IMEI and result stay readable, and the
// outdated number makes the next touch clean the row.
void CStationWindow::markEarlier(int row)
{
    setState(row, tr("earlier run"),
             tr("What this port showed in an earlier run of the station; nothing is happening on it now."));
    for (int c = 0; c < PortColumns; ++c) {
        if (QTableWidgetItem *it = m_ports->item(row, c)) {
            it->setBackground(kEarlierColour);
            it->setForeground(QColor(0x70, 0x70, 0x70));
        }
    }
    if (auto *bar = qobject_cast<QProgressBar *>(m_ports->cellWidget(row, ColProgress)))
        bar->setEnabled(false);
}

QString CStationWindow::PortState(int row) const
{
    // item() returns null for a row outside the table, so the -1 from PortRow gives an empty text.
    const QTableWidgetItem *it = m_ports->item(row, ColState);
    return it ? it->text() : QString();
}

// Only looks, by exact port name; rowFor is the one that adds a missing row.
int CStationWindow::PortRow(const QString &port) const
{
    for (int r = 0; r < m_ports->rowCount(); ++r)
        if (m_ports->item(r, ColPort) && m_ports->item(r, ColPort)->text() == port)
            return r;
    return -1;
}

// The order of the tests matters: a port present at Start reads "ignored" even when the limit is
// reached, and "plugged" remains for ports that may still get a cycle.
void CStationWindow::onAppeared(const QString &port)
{
    const int row = rowFor(port);
    touch(row);
    if (m_ignoringPresent)
        setState(row, tr("ignored"),
                 tr("Present when the station started: only trackers plugged in after Start are taken. "
                    "Plug it in again to set it up."));
    else if (m_station->IsRunning() && limitReached())
        setState(row, limitText());
    else
        setState(row, tr("plugged"));
}

void CStationWindow::keepInView(int row)
{
    // The port cell is used because rowFor always fills it; EnsureVisible does not move a row
    // already in sight.
    m_ports->scrollToItem(m_ports->item(row, ColPort), QAbstractItemView::EnsureVisible);
}

bool CStationWindow::ConfirmStop(bool closing)
{
    if (!m_station->IsRunning())
        return true;
    const int active = m_station->ActiveCycles();
    if (active > 0)
        return AppQuestion(this,
                           tr("%1 tracker(s) are being written. Stop them%2? Their records will say "
                              "\"interrupted\".")
                               .arg(active)
                               .arg(closing ? tr(" and close") : QString()),
                           windowTitle());
    // Reached with no cycle active: the Stop button then needs no question, while closing the
    // window still asks.
    return !closing || AppQuestion(this, tr("The station is running. Stop it and close?"), windowTitle());
}

// Rows are never removed here, so a port plugged in again gets its old row back.
int CStationWindow::rowFor(const QString &port)
{
    for (int r = 0; r < m_ports->rowCount(); ++r)
        if (m_ports->item(r, ColPort) && m_ports->item(r, ColPort)->text() == port)
            return r;
    const int r = m_ports->rowCount();
    m_ports->insertRow(r);
    m_ports->setItem(r, ColPort, item(port));
    // A new row belongs to the current run from the start, so a touch right after finds nothing to
    // clean.
    m_ports->item(r, ColPort)->setData(kRunRole, m_run);
    for (int c = ColState; c < PortColumns; ++c)
        if (c != ColProgress)
            m_ports->setItem(r, c, item(QString()));
    auto *bar = new QProgressBar(m_ports);
    bar->setRange(0, 100);
    bar->setValue(0);
    // The table takes ownership of the bar. Later code fetches it with cellWidget, since item()
    // gives null in this column.
    m_ports->setCellWidget(r, ColProgress, bar);
    return r;
}

void CStationWindow::onEvent(const CycleEvent &e)
{
    const int row = rowFor(e.port);
    touch(row);
    if (auto *bar = qobject_cast<QProgressBar *>(m_ports->cellWidget(row, ColProgress)))
        bar->setValue(e.percent);
    // A second tracker on the same port within one run is not cleaned by touch, as the run number
    // matches, so the first step of a cycle clears the previous result and its colour.
    if (e.step == QLatin1String("open")) {
        showCycleResult(row, true);
        // A new cycle on a row that showed an earlier one.
        for (int c : {ColImei, ColSn, ColFirmware, ColResult, ColTime})
            m_ports->item(row, c)->setText(QString());
        for (int c = 0; c < PortColumns; ++c)
            if (m_ports->item(row, c))
                m_ports->item(row, c)->setBackground(QBrush());
        keepInView(row);
    }
    m_ports->item(row, ColState)->setText(e.step);
    m_ports->item(row, ColImei)->setText(e.imei);
    m_ports->item(row, ColSn)->setText(e.sn);
    m_ports->item(row, ColFirmware)->setText(e.firmware);
    // A step without text leaves the last message in the tooltip.
    if (!e.text.isEmpty())
        m_ports->item(row, ColState)->setToolTip(e.text);
}

// pass also stands for "still running": callers use true to take the red look off a bar.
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
    bar->setFormat(tr("failed"));
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
}

// Anything but exactly "pass" counts as a failure, interrupted cycles included, and shows as
// result and reason, for example "fail: timeout".
void CStationWindow::onRecorded(const StationRecord &r)
{
    const int row = rowFor(r.port);
    touch(row);
    const bool pass = r.result == QLatin1String("pass");
    m_ports->item(row, ColState)->setText(tr("done - unplug"));
    m_ports->item(row, ColResult)->setText(pass ? tr("pass") : r.result + QStringLiteral(": ") + r.reason);
    m_ports->item(row, ColResult)->setToolTip(r.differences.join(QLatin1Char('\n')));
    // Milliseconds to seconds with one decimal: 12340 ms shows as "12.3 s".
    m_ports->item(row, ColTime)->setText(tr("%1 s").arg(double(r.started.msecsTo(r.ended)) / 1000.0, 0, 'f', 1));
    for (int c = 0; c < PortColumns; ++c)
        if (m_ports->item(row, c))
            m_ports->item(row, c)->setBackground(pass ? kPassColour : kFailColour);
    showCycleResult(row, pass);
    // Only failures scroll the table, so a pass does not pull the view away from a row being read.
    if (!pass)
        keepInView(row);
    QApplication::beep();
    updateCounters();
    RefreshRecords();
}

// Uses the database given to the constructor, as no field here can change it.
void CStationWindow::RefreshRecords() { m_recordsPane->Refresh(m_defaults.db); }

bool CStationWindow::ExportRecords(const QString &path) { return m_recordsPane->ExportCsv(path); }

void CStationWindow::choosePlan()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Setting file to write"), m_plan->text(),
                                                      tr("Setting File(*.txt);;All File(*.*)"));
    // A cancelled dialog returns an empty path, and the field keeps what it had.
    if (!path.isEmpty())
        m_plan->setText(path);
}

void CStationWindow::chooseValues()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Values per tracker"), m_values->text(),
                                                      tr("Values(*.csv);;All File(*.*)"));
    if (!path.isEmpty())
        m_values->setText(path);
}

void CStationWindow::closeEvent(QCloseEvent *event)
{
    // Answers yes by itself when the station is not running. Refusing leaves the window open, the
    // run going and the stored place unchanged.
    if (!ConfirmStop(true)) {
        event->ignore();
        return;
    }
    m_station->RequestStop();
    RememberWindowPlace(this, kPlaceName);
    event->accept();
}
