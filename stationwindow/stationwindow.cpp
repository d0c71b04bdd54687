#include "stationwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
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
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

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
    split->setStretchFactor(1, 1);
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
    for (int rate : {9600, 14400, 19200, 38400, 57600, 115200})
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
    m_db = new QLabel(this);
    form->addRow(QStringLiteral("Records:"), m_db);
    m_db->setText(defaults.db.isEmpty() ? CRecordStore::DefaultDatabasePath() : defaults.db);

    m_ports = new QTableWidget(0, PortColumns, this);
    m_ports->setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("State"), QStringLiteral("IMEI"),
                                        QStringLiteral("SN"), QStringLiteral("Firmware"), QStringLiteral("Progress"),
                                        QStringLiteral("Result"), QStringLiteral("Time")});
    m_ports->horizontalHeader()->setSectionResizeMode(ColResult, QHeaderView::Stretch);
    m_ports->verticalHeader()->hide();
    m_ports->setSelectionMode(QAbstractItemView::NoSelection);

    auto *recordsBox = new QGroupBox(QStringLiteral("Records"), this);
    auto *recordsLayout = new QVBoxLayout(recordsBox);
    m_recordsPane = new CRecordsPane(recordsBox);
    recordsLayout->addWidget(m_recordsPane);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(recordsSplitter(m_ports, recordsBox), 1);
    resize(900, 600);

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
        QMessageBox::warning(this, windowTitle(), text);
    });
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

bool CStationWindow::StartStation()
{
    StationOptions o = m_defaults;
    o.planPath = m_plan->text().trimmed();
    o.valuesPath = m_values->text().trimmed();
    o.baud = m_baud->currentData().toInt();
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
    m_startStop->setText(QStringLiteral("Stop"));
    m_plan->setEnabled(false);
    m_values->setEnabled(false);
    m_baud->setEnabled(false);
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
    m_plan->setEnabled(true);
    m_values->setEnabled(true);
    m_baud->setEnabled(true);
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
