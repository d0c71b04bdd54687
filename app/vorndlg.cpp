#include "vorndlg.h"

#include "batch.h"
#include "busy.h"
#include "dlgbuilder.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "stationwindow.h"
#include "statusline.h"
#include "tabctrl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTabBar>

#include <algorithm>
#include <iterator>

namespace {
// Tab index -> title; the page behind each index is PageAt().
const char *const kTabTitles[] = {
    "GPRS", "Main Parameter", "Phone Call", "Fall Detection", "SMS Header", "Geo Fence", "Alarm Action", "System Info",
};

constexpr int kBaudRates[] = {9600, 14400, 19200, 38400, 57600};

// What the batch functions tell the user, on this window: status line and
// message boxes. They move no page controls themselves.
class CDlgBatchFeedback : public IPageFeedback
{
public:
    explicit CDlgBatchFeedback(CvornDlg *dlg) : m_dlg(dlg) {}
    void ShowTip(const QString &text) override { m_dlg->SetStatusText(text); }
    void Message(const QString &text) override { AppMessage(m_dlg, text); }
    bool Question(const QString &text, const QString &caption) override { return AppQuestion(m_dlg, text, caption); }
    bool UpdateData(bool) override { return true; }
    int GetCurSel(int) const override { return -1; }
    void SetCurSel(int, int) override {}

private:
    CvornDlg *m_dlg;
};

// The progress bar beside the status line, shown while a batch run lasts.
class CProgressScope
{
public:
    explicit CProgressScope(QProgressBar *bar) : m_bar(bar) {}
    ~CProgressScope() { m_bar->hide(); }
    CProgressScope(const CProgressScope &) = delete;
    CProgressScope &operator=(const CProgressScope &) = delete;
    BatchProgress Callback()
    {
        return [bar = m_bar](int done, int total) {
            bar->setRange(0, std::max(total, 1));
            bar->setValue(std::clamp(done, 0, std::max(total, 1)));
            bar->show();
        };
    }

private:
    QProgressBar *m_bar;
};
} // namespace

CvornDlg::CvornDlg(const QStringList &extra_ports, QWidget *parent)
    : QDialog(parent), m_icon(QStringLiteral(":/vorn/icons/128.png"))
{
    s_instance = this;
    // Tab index order, as the titles.
    CPage *const by_tab[kTabCount] = {&m_gprs, &m_sys, &m_phone, &m_motion, &m_header, &m_fence, &m_alarm, &m_sysinfo};
    std::copy(std::begin(by_tab), std::end(by_tab), m_byTab);

    DlgTemplate t;
    QString error;
    if (!LoadDlgTemplate(kTemplateId, t, &error))
        qFatal("main window template: %s", qPrintable(error));
    const DluMetrics m = BuildControls(t, this);
    // Caption, system menu, sizing border, minimise box, no maximise box.
    // Resizing moves no control.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(t.caption);
    setWindowIcon(m_icon);
    resize(m.X(t.w), m.Y(t.h));

    m_tab = qobject_cast<CTabCtrl *>(Control(1000));
    m_portList = qobject_cast<QComboBox *>(Control(1004));
    m_baudList = qobject_cast<QComboBox *>(Control(1012));
    m_status = qobject_cast<QLabel *>(Control(1035));
    if (!m_tab || !m_portList || !m_baudList || !m_status || !Control(1011) || !Control(1013) || !Control(1014)
        || !Control(1015))
        qFatal("main window template lacks a control");
    SetStatusLine(m_status);

    m_progress = new QProgressBar(this);
    m_progress->setGeometry(m.Rect(430, 313, 47, 11));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->hide();

    // Tab titles.
    for (const char *title : kTabTitles)
        m_tab->Bar()->addTab(QString::fromLatin1(title));

    // Port list, first entry selected; baud list on "9600".
    m_portList->addItems(extra_ports);
    m_portList->addItems(SystemPorts());
    m_portList->setCurrentIndex(0);
    // Device paths are longer than the box is wide; the dropped list shows
    // them whole.
    m_portList->view()->setMinimumWidth(m_portList->view()->sizeHintForColumn(0) + 8);
    m_baudList->setCurrentIndex(0);

    // Pages: created in this order as hidden children of the tab control,
    // each on the same rectangle.
    CPage *const creation[] = {&m_gprs, &m_sys, &m_alarm, &m_sysinfo, &m_motion, &m_phone, &m_header, &m_fence};
    for (CPage *p : creation) {
        p->Create(m_tab);
        p->setGeometry(m_tab->PageRect());
    }
    // The titles stay clickable where a page's rectangle reaches under them.
    m_tab->Bar()->raise();
    m_gprs.show();
    SwitchPageButtons(0);
    EnableBatchButtons(false, false);

    // Tab 0 is already selected; only user selections switch pages.
    connect(m_tab->Bar(), &QTabBar::currentChanged, this, &CvornDlg::OnTabChanged);

    connect(qobject_cast<QAbstractButton *>(Control(1011)), &QAbstractButton::clicked, this, &CvornDlg::OnOpenClose);
    // The export and the replay talk to the tracker: busy while they run.
    auto busy = [this](void (CvornDlg::*handler)()) {
        return [this, handler] {
            if (CBusyScope::Active())
                return;
            CBusyScope scope;
            (this->*handler)();
        };
    };
    connect(qobject_cast<QAbstractButton *>(Control(1013)), &QAbstractButton::clicked, this, busy(&CvornDlg::Wr2File));
    connect(qobject_cast<QAbstractButton *>(Control(1014)), &QAbstractButton::clicked, this,
            &CvornDlg::OnImportSetting);
    connect(qobject_cast<QAbstractButton *>(Control(1015)), &QAbstractButton::clicked, this,
            busy(&CvornDlg::PrintFile));

    // The provisioning station, in the free space right of Open.
    auto *station = new QPushButton(QStringLiteral("Station..."), this);
    station->setObjectName(QStringLiteral("stationButton"));
    station->setGeometry(m.Rect(197, 20, 36, 15));
    connect(station, &QPushButton::clicked, this, &CvornDlg::OnStation);

    SetStatusText(QStringLiteral("Port Closed"));
    m_portList->setFocus();
}

CvornDlg::~CvornDlg()
{
    SetStatusLine(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

QWidget *CvornDlg::Control(int id) const
{
    return FindControl(this, id);
}

void CvornDlg::SetStatusText(const QString &text)
{
    m_status->setText(text);
}

QString CvornDlg::StatusText() const
{
    return m_status->text();
}

CPage *CvornDlg::PageAt(int tab) const
{
    return tab >= 0 && tab < kTabCount ? m_byTab[tab] : nullptr;
}

int CvornDlg::BaudRateForIndex(int index)
{
    return index >= 0 && index < int(std::size(kBaudRates)) ? kBaudRates[index] : 115200;
}

QString CvornDlg::SettingFileFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\comdata");
#else
    return QDir::homePath();
#endif
}

QStringList CvornDlg::SystemPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (!info.portName().isEmpty())
            ports << info.portName();
    if (!ports.isEmpty())
        return ports;
#ifdef Q_OS_WIN
    for (int i = 1; i <= 50; ++i)
        ports << QStringLiteral("COM%1").arg(i);
#else
    // The on-board UARTs; USB adapters are listed by the system when present.
    for (int i = 0; i < 4; ++i)
        ports << QStringLiteral("/dev/ttyS%1").arg(i);
#endif
    return ports;
}

void CvornDlg::SwitchPageButtons(int flag)
{
    CPage *const order[] = {&m_gprs, &m_alarm, &m_sysinfo, &m_sys, &m_motion, &m_phone, &m_header, &m_fence};
    for (CPage *p : order)
        p->EnableButtons(flag);
}

void CvornDlg::EnableBatchButtons(bool export_import, bool save)
{
    Control(1013)->setEnabled(export_import);
    Control(1014)->setEnabled(export_import);
    Control(1015)->setEnabled(save);
}

void CvornDlg::OnOpenClose()
{
    auto *button = qobject_cast<QAbstractButton *>(Control(1011));
    if (theProtocol.IsPortOpen() == 1) {
        theProtocol.ClosePort();
        button->setText(QStringLiteral("Open"));
        SetStatusText(QStringLiteral("Port Closed"));
        SwitchPageButtons(0);
        EnableBatchButtons(false, false);
        return;
    }
    const int rate = BaudRateForIndex(m_baudList->currentIndex());
    const QByteArray name = m_portList->currentText().toLocal8Bit();
    if (!theProtocol.OpenPort(name.constData(), rate)) {
        qCDebug(lcDlg, "OpenPort %s: %s", name.constData(), qPrintable(theProtocol.LastOpenError()));
        AppMessage(this, QStringLiteral("Failed to open COM port"));
        return;
    }
    button->setText(QStringLiteral("Close"));
    SetStatusText(QStringLiteral("Port Open"));
    SwitchPageButtons(1);
    EnableBatchButtons(true, false);
}

void CvornDlg::OnTabChanged(int index)
{
    CPage *shown = PageAt(index);
    if (!shown)
        return;
    shown->show();
    for (CPage *p : m_byTab)
        if (p != shown)
            p->hide();
    if (index == 1)
        m_sys.OnFirstShow();
}

void CvornDlg::Wr2File()
{
    const QString sel_file = BatchSettingFileName(AskSettingFile(this, true));
    if (sel_file.isEmpty())
        return;
    // The pages refresh through their own widgets, so they show what went
    // into the file, as after their Read buttons.
    CPage *const order[] = {&m_gprs, &m_sys, &m_phone, &m_motion, &m_header, &m_fence, &m_alarm};
    std::vector<std::function<int(char *, int)>> contributions;
    for (CPage *p : order)
        contributions.push_back([p](char *buf, int cap) { return p->ExportSettings(buf, cap); });
    CDlgBatchFeedback fb(this);
    CProgressScope progress(m_progress);
    RunExport(theProtocol, fb, ExportPageList(contributions), sel_file, progress.Callback());
}

void CvornDlg::OnImportSetting()
{
    const QString chosen = AskSettingFile(this, false);
    if (!chosen.isEmpty())
        m_settingFile = QFileInfo(chosen).absoluteFilePath();
    if (m_settingFile.isEmpty())
        return;
    // Also after a cancel: the stored file is still the one Save replays.
    Control(1015)->setEnabled(true);
    SetStatusText(QStringLiteral("Setting File Selected: ") + QFileInfo(m_settingFile).fileName());
}

void CvornDlg::PrintFile()
{
    CDlgBatchFeedback fb(this);
    CProgressScope progress(m_progress);
    RunReplay(theProtocol, fb, m_settingFile, progress.Callback());
}

void CvornDlg::keyPressEvent(QKeyEvent *e)
{
    // A focused push button takes Enter itself; anywhere else in the window
    // Enter ends the dialog as OK. Esc (the base class) ends it as cancel.
    // Pages swallow both keys before they get here.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && !(e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void CvornDlg::closeEvent(QCloseEvent *e)
{
    if (CBusyScope::Active()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void CvornDlg::done(int r)
{
    // A handler is talking to the tracker; the window ends after it.
    if (CBusyScope::Active())
        return;
    QDialog::done(r);
}

void CvornDlg::OnStation()
{
    // One window, a child of this one so it takes input while the main
    // window runs modal; it lives until the main window closes.
    if (!m_stationWindow)
        m_stationWindow = new CStationWindow({}, this);
    m_stationWindow->show();
    m_stationWindow->raise();
    m_stationWindow->activateWindow();
}
