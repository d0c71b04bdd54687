#include "vorndlg.h"

#include "batch.h"
#include "baudrates.h"
#include "catalogue.h"
#include "filewindow.h"
#include "busy.h"
#include "filecheck.h"
#include "dlgbuilder.h"
#include "families.h"
#include "msgbox.h"
#include "platform.h"
#include "portinfo.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "stationwindow.h"
#include "statusline.h"
#include "tabctrl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QTabBar>

#include <algorithm>
#include <iterator>
#include <string_view>

CProtocol theProtocol;

namespace {
// Tab index -> title; the page behind each index is PageAt().
constexpr const char *kTabTitles[] = {
    QT_TRANSLATE_NOOP("CvornDlg", "GPRS"),         QT_TRANSLATE_NOOP("CvornDlg", "Main Parameter"),
    QT_TRANSLATE_NOOP("CvornDlg", "Phone Call"),   QT_TRANSLATE_NOOP("CvornDlg", "Fall Detection"),
    QT_TRANSLATE_NOOP("CvornDlg", "SMS Header"),   QT_TRANSLATE_NOOP("CvornDlg", "Geo Fence"),
    QT_TRANSLATE_NOOP("CvornDlg", "Alarm Action"), QT_TRANSLATE_NOOP("CvornDlg", "System Info"),
};
// Written out for the translation tools; the page table owns the names.
constexpr bool TitlesFollowThePageTable()
{
    if (int(std::size(kTabTitles)) != kTabCount)
        return false;
    for (int i = 0; i < kTabCount; ++i)
        if (std::string_view(kTabTitles[i]) != kPages[i].name)
            return false;
    return true;
}
static_assert(TitlesFollowThePageTable(), "the tab titles must be the page table's names, in its order");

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

private:
    CvornDlg *m_dlg;
};

// The port box's text field. Device paths are longer than the box: while
// the field is not being edited it shows the end of the device name, which
// tells ports apart ("...pts/12 (simulated tracker)"), with the start cut off
// and marked; the whole text stays its text and is in the box's tooltip.
class CPortEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    // What the field shows when it has no focus.
    QString ShownText() const
    {
        const QString whole = text();
        const QFontMetrics fm(font());
        const int room = textRoom().width();
        if (fm.horizontalAdvance(whole) <= room)
            return whole;
        // The name and what follows it: " (simulated tracker)" or
        // " -> /dev/ttyUSB0".
        qsizetype cut = whole.lastIndexOf(QStringLiteral(" -> "));
        if (cut < 0 && whole.endsWith(QLatin1Char(')')))
            cut = whole.lastIndexOf(QStringLiteral(" ("));
        const QString tail = cut > 0 ? whole.mid(cut) : QString();
        const QString name = cut > 0 ? whole.left(cut) : whole;
        // A stable name's device tells ports apart: it stays whole, the
        // name before it cut at its start.
        if (cut > 0 && tail.startsWith(QStringLiteral(" -> ")))
            return fm.elidedText(whole, Qt::ElideLeft, room);
        // Else the end of the name first (three fifths of the box at
        // least), then as much of the tail as fits.
        const int nameRoom = std::max(room - fm.horizontalAdvance(tail), room * 3 / 5);
        const QString shownName = fm.elidedText(name, Qt::ElideLeft, nameRoom);
        return shownName + fm.elidedText(tail, Qt::ElideRight, room - fm.horizontalAdvance(shownName));
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        if (hasFocus() || ShownText() == text()) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        p.drawText(textRoom(), Qt::AlignLeft | Qt::AlignVCenter, ShownText());
    }

private:
    // The rectangle the field draws its text in.
    QRect textRoom() const
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        r = r.marginsRemoved(textMargins());
        // QLineEdit keeps two pixels on each side of its text.
        return r.adjusted(2, 0, -2, 0);
    }
};

// The batch functions report (done, total) to the progress bar.
BatchProgress progressCallback(CProgressScope &scope)
{
    return [&scope](int done, int total) { scope.Show(done, total); };
}
}  // namespace

void SetApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QLatin1String(kOrganisationName));
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganisationDomain));
}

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
    // The controls sit on a canvas of the template's size inside a scroll
    // area: on a screen too small for the template (or at a large scale
    // factor) the window fits the screen and the rest is scrolled to.
    setFont(TemplateFont(t));
    m_canvas = new QWidget;
    const DluMetrics m = BuildControls(t, m_canvas);
    m_canvas->setFixedSize(m.X(t.w), m.Y(t.h));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_canvas);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Caption, system menu, sizing border, minimise box, no maximise box.
    // Resizing moves no control.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(t.caption);
    setWindowIcon(m_icon);
    FitToScreen();

    m_tab = qobject_cast<CTabCtrl *>(Control(1000));
    m_portList = qobject_cast<QComboBox *>(Control(1004));
    m_baudList = qobject_cast<QComboBox *>(Control(1012));
    m_status = qobject_cast<QLabel *>(Control(1035));
    if (!m_tab || !m_portList || !m_baudList || !m_status || !Control(1011) || !Control(1013) || !Control(1014)
        || !Control(1015))
        qFatal("main window template lacks a control");
    // Texts from the tracker or a file are shown as they are, never as markup.
    m_status->setTextFormat(Qt::PlainText);
    SetStatusLine(m_status);

    m_progress = new QProgressBar(m_canvas);
    m_progress->setGeometry(m.Rect(430, 313, 47, 11));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->hide();
    SetStatusProgress(m_progress);

    // Tab titles.
    for (const char *title : kTabTitles)
        m_tab->Bar()->addTab(tr(title));

    // Port list, first entry selected; baud list on "9600". A device the
    // system does not list (a pseudo-terminal, rfcomm) can be typed in.
    m_extraPorts = extra_ports;
    m_portList->setEditable(true);
    m_portList->setLineEdit(new CPortEdit(m_portList));
    m_portList->setInsertPolicy(QComboBox::NoInsert);
    m_portList->installEventFilter(this);
    m_portList->lineEdit()->installEventFilter(this);
    // The box gets the free strip up to the batch group: the rate list and
    // Open move right, so a device path shows whole; a longer one is in the
    // tooltip.
    {
        const int grow = m.X(40);
        m_portList->resize(m_portList->width() + grow, m_portList->height());
        for (QWidget *w : {static_cast<QWidget *>(m_baudList), Control(1011)})
            w->move(w->x() + grow, w->y());
        connect(m_portList, &QComboBox::currentTextChanged, m_portList,
                [this](const QString &text) { m_portList->setToolTip(text); });
    }
    RefreshPorts();
    m_portList->setCurrentIndex(0);
    m_portList->setToolTip(m_portList->currentText());
    m_baudList->setCurrentIndex(0);
    // The two lists have no label of their own.
    m_portList->setAccessibleName(tr("Port"));
    m_portList->lineEdit()->setAccessibleName(tr("Port"));
    m_baudList->setAccessibleName(tr("Baud rate"));

    // Pages: created in this order as hidden children of the tab control,
    // each on the same rectangle.
    CPage *const creation[] = {&m_gprs, &m_sys, &m_alarm, &m_sysinfo, &m_motion, &m_phone, &m_header, &m_fence};
    for (CPage *p : creation) {
        p->Create(m_tab);
        p->setGeometry(m_tab->PageRect());
    }
    for (int i = 0; i < kTabCount; ++i)
        m_byTab[i]->SetTitle(m_tab->Bar()->tabText(i));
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

    // Two small buttons in the free strip above the port row; no control of
    // the template moves. Each as wide as its text needs.
    auto addButton = [this, &m](const QString &text, const char *name, QRect rect) {
        auto *button = new QPushButton(text, m_canvas);
        button->setObjectName(QLatin1String(name));
        const QFontMetrics fm(button->font());
        rect.setWidth(std::max(
            {rect.width(), button->sizeHint().width(), fm.horizontalAdvance(text) + 3 * fm.averageCharWidth()}));
        button->setGeometry(rect);
        button->setAutoDefault(false);
        return button;
    };
    QPushButton *settingFileButton = addButton(tr("Setting File..."), "settingFileButton", m.Rect(142, 3, 50, 14));
    QPushButton *stationButton = addButton(tr("Station..."), "stationButton", m.Rect(15, 3, 50, 14));
    connect(settingFileButton, &QPushButton::clicked, this, &CvornDlg::OnSettingFileWindow);
    connect(stationButton, &QPushButton::clicked, this, &CvornDlg::OnStation);

    // Tab goes as the window reads: the strip at the top, the port row, the
    // batch buttons, the tab titles, then the page shown (the hidden pages
    // are passed over).
    QWidget *order[] = {stationButton, settingFileButton, m_portList,    m_baudList,  Control(1011),
                        Control(1013), Control(1014),     Control(1015), m_tab->Bar()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *last = m_tab->Bar();
    for (CPage *p : m_byTab) {
        setTabOrder(last, p);
        for (QWidget *w = p->nextInFocusChain(); p->isAncestorOf(w); w = w->nextInFocusChain())
            last = w;
    }

    SetStatusText(tr("Port Closed"));
    m_portList->setFocus();
}

CvornDlg::~CvornDlg()
{
    SetStatusLine(nullptr);
    SetStatusProgress(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

QString CvornDlg::PortBoxShownText() const
{
    const auto *edit = static_cast<const CPortEdit *>(m_portList->lineEdit());
    return edit->hasFocus() ? edit->text() : edit->ShownText();
}

QWidget *CvornDlg::Control(int id) const { return FindControl(m_canvas, id); }

void CvornDlg::FitToScreen()
{
    const QSize whole = m_canvas->size();
    QSize fit = whole;
    if (const QScreen *scr = screen()) {
        // Room for the frame and the title bar the window manager adds.
        const QSize room = scr->availableGeometry().size() - QSize(16, 48);
        fit = whole.boundedTo(room.expandedTo(QSize(1, 1)));
    }
    // Small enough for any screen, large enough to see the port row and a
    // good part of a page.
    setMinimumSize(whole.boundedTo(QSize(360, 240)).boundedTo(fit));
    resize(fit);
}

void CvornDlg::SetStatusText(const QString &text) { ShowStatus(text); }

QString CvornDlg::StatusText() const { return m_status->text(); }

CPage *CvornDlg::PageAt(int tab) const { return tab >= 0 && tab < kTabCount ? m_byTab[tab] : nullptr; }

int CvornDlg::BaudRateForIndex(int index)
{
    // Any index past the list is its fastest rate.
    return index >= 0 && index < int(BaudRates::kRates.size()) ? BaudRates::kRates[index] : BaudRates::kRates.back();
}

QString CvornDlg::SettingFileFolder() { return Platform::DefaultSettingFolder(); }

QStringList CvornDlg::SystemPorts()
{
    QStringList ports;
    for (const PortEntry &p : ListPorts(false))
        ports << p.PreferredName();
    if (!ports.isEmpty())
        return ports;
    return Platform::FallbackPortNames();
}

void CvornDlg::RefreshPorts()
{
    const QSignalBlocker block(m_portList);
    const QString text = m_portList->currentText();
    m_portList->clear();
    for (const QString &port : m_extraPorts) {
        if (m_simulatedPorts.contains(port))
            m_portList->addItem(port + tr(" (simulated tracker)"), port);
        else
            m_portList->addItem(port);
    }
    const QList<PortEntry> ports = ListPorts(false);
    if (ports.isEmpty())
        m_portList->addItems(SystemPorts());
    for (const PortEntry &p : ports) {
        // A stable name is shown with the device it points to and opened
        // by its stable name; a COM port with what it is (COM3 — USB-SERIAL CH340).
        m_portList->addItem(p.Label(), p.PreferredName());
        QStringList tip;
        for (const QString &f : {p.description, p.manufacturer, p.vidPid, p.serialNumber})
            if (!f.isEmpty())
                tip << f;
        m_portList->setItemData(m_portList->count() - 1, tip.join(QStringLiteral(", ")), Qt::ToolTipRole);
    }
    if (!text.isEmpty())
        m_portList->setEditText(text);
    // Device paths are longer than the box is wide; the dropped list shows
    // them whole.
    m_portList->view()->setMinimumWidth(m_portList->view()->sizeHintForColumn(0) + 8);
}

void CvornDlg::MarkSimulatedPort(const QString &device)
{
    if (!m_simulatedPorts.contains(device))
        m_simulatedPorts << device;
    const int current = m_portList->currentIndex();
    RefreshPorts();
    m_portList->setCurrentIndex(current);
}

void CvornDlg::SelectPort(const QString &port)
{
    for (int i = 0; i < m_portList->count(); ++i)
        if (m_portList->itemText(i) == port || m_portList->itemData(i).toString() == port) {
            m_portList->setCurrentIndex(i);
            return;
        }
    m_portList->setEditText(port);
}

bool CvornDlg::SelectBaud(int rate)
{
    for (int i = 0; i < m_baudList->count(); ++i)
        if (BaudRateForIndex(i) == rate && m_baudList->itemText(i).toInt() == rate) {
            m_baudList->setCurrentIndex(i);
            return true;
        }
    return false;
}

QString CvornDlg::PortToOpen() const
{
    const int i = m_portList->currentIndex();
    const QString text = m_portList->currentText().trimmed();
    if (i >= 0 && text == m_portList->itemText(i)) {
        const QString data = m_portList->itemData(i).toString();
        return data.isEmpty() ? text : data;
    }
    return text;
}

bool CvornDlg::eventFilter(QObject *watched, QEvent *e)
{
    // The list is read again each time it drops down, so a tracker plugged
    // in after start shows up.
    if ((watched == m_portList || watched == m_portList->lineEdit()) && e->type() == QEvent::KeyPress) {
        // Enter in the box's text takes the port typed there (and opens it
        // when no port is open) instead of ending the window.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            TakeTypedPort();
            return true;
        }
    }
    if (watched == m_portList) {
        const bool press = e->type() == QEvent::MouseButtonPress;
        bool key = false;
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            key = k->key() == Qt::Key_F4
                  || ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && (k->modifiers() & Qt::AltModifier));
        }
        if (press || key)
            RefreshPorts();
    }
    return QDialog::eventFilter(watched, e);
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
        button->setText(tr("Open"));
        SetStatusText(tr("Port Closed"));
        SwitchPageButtons(0);
        EnableBatchButtons(false, false);
        return;
    }
    const int rate = BaudRateForIndex(m_baudList->currentIndex());
    const QString port = PortToOpen();
    // A program may hold the device without a lock file (a terminal, a
    // script); both would read the tracker's answers, so ask first.
    if (const QString node = ResolvePort(port); !node.isEmpty()) {
        const QList<PortHolder> holders = PortHolders(node);
        if (!holders.isEmpty()
            && !AppQuestion(this,
                            tr("%1 is in use by another program: %2.\nOpen it anyway?").arg(port, HoldersText(holders)),
                            tr("Open")))
            return;
    }
    const QByteArray name = port.toLocal8Bit();
    if (!theProtocol.OpenPort(name.constData(), rate)) {
        qCDebug(lcDlg, "OpenPort %s: %s", name.constData(), qPrintable(theProtocol.LastOpenError()));
        // The reason on a line of its own: busy, permission or not found.
        AppMessage(this, tr("Failed to open COM port\n") + DiagnoseOpen(port, theProtocol.LastOpenError()).text);
        return;
    }
    // Whatever the pages show came from another tracker or from nowhere.
    for (CPage *p : m_byTab)
        p->MarkAllNotRead();
    button->setText(tr("Close"));
    SetStatusText(tr("Port Open"));
    SwitchPageButtons(1);
    // An imported file stays imported: the batch Save is there to write it
    // to one tracker after another.
    EnableBatchButtons(true, !m_settingFile.isEmpty());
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
    // The dialog cannot ask: the name it checks lacks the ".txt" added here.
    const QString replace = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(sel_file).fileName());
    // The caption is the export's file dialog's, translated there.
    if (QFileInfo::exists(sel_file)
        && !AppQuestion(this, replace, QCoreApplication::translate("SettingFileDialog", kExportCaption)))
        return;
    // The pages refresh through their own widgets, so they show what went
    // into the file, as after their Read buttons.
    CPage *const order[] = {&m_gprs, &m_sys, &m_phone, &m_motion, &m_header, &m_fence, &m_alarm};
    std::vector<std::function<int(char *, int)>> contributions;
    for (CPage *p : order)
        contributions.push_back([p](char *buf, int cap) { return p->ExportSettings(buf, cap); });
    // An export that writes no file must not leave the pages holding what
    // it read (or emptied, on a silent tracker) in place of the user's
    // values.
    std::vector<CPage::State> before;
    for (CPage *p : order)
        before.push_back(p->SaveState());
    CDlgBatchFeedback fb(this);
    CProgressScope progress;
    ExportResult result;
    const ExportOutcome outcome =
        RunExport(theProtocol, fb, ExportPageList(contributions), sel_file, progressCallback(progress), &result);
    if (outcome != ExportOutcome::Written)
        for (std::size_t i = 0; i < before.size(); ++i)
            order[i]->RestoreState(before[i]);
    else if (result.unansweredPages.isEmpty())
        for (CPage *p : order)
            p->MarkAllRead();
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
    SetStatusText(tr("Setting File Selected: ") + QFileInfo(m_settingFile).fileName());
}

void CvornDlg::PrintFile()
{
    CDlgBatchFeedback fb(this);
    // A file without a single setting line is never sent; one that does
    // not look like a setting file at all (a picture chosen by mistake) or
    // one with problems is sent only when the user says so.
    if (QFile f(m_settingFile); f.open(QIODevice::ReadOnly)) {
        QString why;
        const ReplayVerdict verdict = JudgeReplayFile(f.readAll(), QFileInfo(m_settingFile).fileName(), &why);
        if (verdict == ReplayVerdict::Refuse)
            return fb.Message(why);
        if (!FileLooksLikeSettingFile(m_settingFile)) {
            if (!fb.Question(tr("This file does not look like a setting file. Send it anyway?"), tr("Import Setting")))
                return;
        } else if (verdict == ReplayVerdict::Ask && !fb.Question(why, tr("Import Setting"))) {
            return;
        }
    }
    CProgressScope progress;
    RunReplay(theProtocol, fb, m_settingFile, progressCallback(progress));
}

void CvornDlg::OnSettingFileWindow() { OpenSettingFileWindow(theProtocol, m_settingFile, this); }

void CvornDlg::keyPressEvent(QKeyEvent *e)
{
    // A focused push button takes Enter itself; anywhere else Enter does
    // nothing: a key pressed to confirm a choice in a list must not end the
    // program. Esc (the base class) ends the window as cancel. Pages swallow
    // both keys before they get here.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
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
    // Esc, Enter and the close box all end here: the other windows are
    // closed first, each asking on its own about unsaved work.
    if (!CloseOtherWindows())
        return;
    QDialog::done(r);
}

bool CvornDlg::CloseOtherWindows()
{
    for (CSettingFileWindow *w : findChildren<CSettingFileWindow *>())
        if (w->isVisible() && !w->close())
            return false;
    if (m_stationWindow) {
        // The Station window asks its own question about a running station,
        // hidden or not, as its close box does.
        if ((m_stationWindow->isVisible() || m_stationWindow->Station().IsRunning()) && !m_stationWindow->close())
            return false;
    }
    return true;
}

void CvornDlg::TakeTypedPort()
{
    const QString typed = m_portList->currentText().trimmed();
    if (typed.isEmpty())
        return;
    SelectPort(typed);
    if (theProtocol.IsPortOpen() != 1)
        OnOpenClose();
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
