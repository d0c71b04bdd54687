// The main window and the page framework with real widgets (offscreen):
// start state, opening and closing a port (a peer on the in-memory line),
// tab switching, the key filter, data exchange and the dialog templates.
#include "busy.h"
#include "ddx.h"
#include "dlgbuilder.h"
#include "filewindow.h"
#include "msgbox.h"
#include "page.h"
#include "headlessfeedback.h"
#include "pagelogic.h"
#include "protocol.h"
#include "simline.h"
#include "statusline.h"
#include "tabctrl.h"
#include "vorndlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids are unique within one host only: 1011 is Open in the main window, Save on several pages and
// Factory Default on System Info. The result is null if the id is absent or belongs to another
// kind of widget.
QPushButton *button(const QWidget *host, int id)
{
    // The main window's controls sit on its scrolled canvas.
    if (const auto *dlg = qobject_cast<const CvornDlg *>(host))
        return qobject_cast<QPushButton *>(dlg->Control(id));
    return qobject_cast<QPushButton *>(FindControl(host, id));
}

// Every page's action buttons and the three batch buttons.
void expectAllButtons(CvornDlg &dlg, bool pages_enabled, bool export_import, bool save)
{
    // The pages list their own buttons, so a button added to a page's list is covered without a
    // change here. The batch buttons take separate flags because 1015 stays disabled even while a
    // port is open.
    for (int tab = 0; tab < 8; ++tab) {
        CPage *p = dlg.PageAt(tab);
        for (int id : p->ActionButtons())
            EXPECT_EQ(button(p, id)->isEnabled(), pages_enabled) << p->metaObject()->className() << " " << id;
    }
    EXPECT_EQ(dlg.Control(1013)->isEnabled(), export_import);
    EXPECT_EQ(dlg.Control(1014)->isEnabled(), export_import);
    EXPECT_EQ(dlg.Control(1015)->isEnabled(), save);
}

// The window works on the global theProtocol, which outlives each test. Closing its port in
// TearDown also covers tests that stop early at an ASSERT, so the next test starts with a closed
// port.
class MainWindow : public ::testing::Test
{
protected:
    void TearDown() override { theProtocol.ClosePort(); }
    void clickOpen(CvornDlg &dlg) { button(&dlg, 1011)->click(); }

    // Takes the message boxes, so that tests can read their texts and set the answer to questions.
    // As a fixture member it outlives the windows the test bodies create.
    CBoxRecorder boxes;
};

TEST_F(MainWindow, StartState)
{
    CvornDlg dlg({QStringLiteral("/dev/vorn-first")});
    EXPECT_EQ(dlg.windowTitle(), "Personal Tracker Orvex Tool V1.9");
    EXPECT_FALSE(dlg.windowIcon().isNull());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);

    // The rest of the list depends on the machine, so only a lower bound and the first entry are
    // checked.
    ASSERT_GE(dlg.PortList()->count(), 2) << "the extra port and the system's (or fallback) ports";
    EXPECT_EQ(dlg.PortList()->itemText(0), "/dev/vorn-first");
    EXPECT_EQ(dlg.PortList()->currentIndex(), 0);
    const QStringList bauds = {"9600", "14400", "19200", "38400", "57600", "115200"};
    ASSERT_EQ(dlg.BaudList()->count(), bauds.size());
    for (int i = 0; i < bauds.size(); ++i)
        EXPECT_EQ(dlg.BaudList()->itemText(i), bauds[i]);
    EXPECT_EQ(dlg.BaudList()->currentText(), "9600");

    EXPECT_EQ(dlg.StatusText(), "Port Closed");
    // The free function and the window's own label must give the same text, since the pages' logic
    // reports through the shared status line.
    EXPECT_EQ(StatusText(), "Port Closed");
    EXPECT_EQ(button(&dlg, 1011)->text(), "Open");
    expectAllButtons(dlg, false, false, false);
    // The dialog is not shown in this test, so isVisible() would be false for all its children.
    // isVisibleTo() tells whether the child would appear once the dialog does.
    EXPECT_FALSE(dlg.Progress()->isVisibleTo(&dlg));

    const QStringList titles = {"GPRS",       "Main Parameter", "Phone Call",   "Fall Detection",
                                "SMS Header", "Geo Fence",      "Alarm Action", "System Info"};
    QTabBar *bar = dlg.TabCtrl()->Bar();
    ASSERT_EQ(bar->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(bar->tabText(i), titles[i]);
    EXPECT_EQ(bar->currentIndex(), 0);
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(dlg.PageAt(tab)->isVisibleTo(&dlg), tab == 0) << tab;
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The rows are in tab order and indexed by tab number, so moving a tab means moving its row.
TEST_F(MainWindow, PagesCarryTheirClassTemplateAndButtons)
{
    struct Row {
        const char *cls;
        int templ;
        std::vector<int> buttons;  // in EnableButtons order
        QStringList labels;
    };
    const Row rows[] = {
        {"CGPRSPara", 129, {1019, 1015, 1020, 1021}, {"Read", "Save", "Read", "Save"}},
        {"CSysPara", 130, {1034, 1033}, {"Read", "Save"}},
        {"PhoneCall", 145, {1010, 1011}, {"Read", "Save"}},
        {"MotionPara", 144, {1077, 1078}, {"Read", "Save"}},
        {"SMSHeader", 147, {1010, 1011}, {"Read", "Save"}},
        {"GeoFence", 148, {1010, 1011}, {"Read", "Save"}},
        {"CAlarm", 131, {1010, 1011}, {"Read", "Save"}},
        {"CSysInfo", 134, {1010, 1014, 1011}, {"Read", "Clear", "Factory Default"}},
    };
    CvornDlg dlg;
    for (int tab = 0; tab < 8; ++tab) {
        const Row &r = rows[tab];
        CPage *p = dlg.PageAt(tab);
        // Qt reports the nearest class that has Q_OBJECT, so a page class without that macro would
        // show its base's name here.
        EXPECT_STREQ(p->metaObject()->className(), r.cls);
        EXPECT_EQ(p->TemplateId(), r.templ);
        EXPECT_EQ(std::vector<int>(p->ActionButtons().begin(), p->ActionButtons().end()), r.buttons) << r.cls;
        for (size_t i = 0; i < r.buttons.size(); ++i) {
            QPushButton *b = button(p, r.buttons[i]);
            ASSERT_TRUE(b) << r.cls << " " << r.buttons[i];
            EXPECT_EQ(b->text(), r.labels[int(i)]);
        }
        // Pages sit in the tab control on one rectangle.
        EXPECT_EQ(p->parentWidget(), dlg.TabCtrl());
        // The margins are 8 pixels left and right, 20 at the top for the titles and 10 at the
        // bottom. A tab control of 400 by 300 would give a page of 384 by 270 at (8, 20).
        EXPECT_EQ(p->geometry(), dlg.TabCtrl()->rect().adjusted(8, 20, -8, -10)) << r.cls;
    }
}

TEST_F(MainWindow, OpenAndCloseAPort)
{
    // The peer has to be open before the window is built, because its port name is passed to the
    // constructor. There it becomes the first entry, the one selected at the start.
    ScriptedPeer peer(TestLine::Memory);
    ASSERT_TRUE(peer.Open());
    CvornDlg dlg({QString::fromStdString(peer.PortName())});

    // The second round shows that closing leaves the port, the button and the window ready to be
    // opened again.
    for (int round = 0; round < 2; ++round) {
        clickOpen(dlg);
        EXPECT_EQ(theProtocol.IsPortOpen(), 1);
        EXPECT_EQ(button(&dlg, 1011)->text(), "Close");
        EXPECT_EQ(dlg.StatusText(), "Port Open");
        expectAllButtons(dlg, true, true, false);
        EXPECT_EQ(peer.Received(), "") << "opening sends nothing";

        clickOpen(dlg);
        EXPECT_EQ(theProtocol.IsPortOpen(), 0);
        EXPECT_EQ(button(&dlg, 1011)->text(), "Open");
        EXPECT_EQ(dlg.StatusText(), "Port Closed");
        expectAllButtons(dlg, false, false, false);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(MainWindow, FailedOpenChangesNothing)
{
    CvornDlg dlg({QStringLiteral("/dev/vorn-no-such-port")});
    // A text that the window itself would not write, so that a status written during the failed
    // attempt can be told from one left alone.
    dlg.SetStatusText(QStringLiteral("earlier text"));
    clickOpen(dlg);
    ASSERT_EQ(boxes.boxes.size(), 1);
    // Only the first line of the message is fixed here; what follows the line break is left open.
    EXPECT_EQ(boxes.boxes[0].text.section(QLatin1Char('\n'), 0, 0), "Failed to open COM port");
    EXPECT_FALSE(boxes.boxes[0].question);
    EXPECT_EQ(boxes.boxes[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(theProtocol.IsPortOpen(), 0);
    EXPECT_EQ(button(&dlg, 1011)->text(), "Open");
    EXPECT_EQ(dlg.StatusText(), "earlier text");
    expectAllButtons(dlg, false, false, false);
}

// The rate depends on the list index, not on the text shown. An index outside the list gives
// 115200: 6 lies just past the end, and -1 is what a combo box reports when nothing is selected.
TEST_F(MainWindow, BaudRateComesFromTheIndex)
{
    const int rates[][2] = {{0, 9600},  {1, 14400},  {2, 19200},  {3, 38400},
                            {4, 57600}, {5, 115200}, {6, 115200}, {-1, 115200}};
    for (const auto &r : rates)
        EXPECT_EQ(CvornDlg::BaudRateForIndex(r[0]), r[1]) << r[0];
}

TEST_F(MainWindow, TabSwitchingShowsOnePageAndLeavesTheStatusAlone)
{
    CvornDlg dlg;
    dlg.SetStatusText(QStringLiteral("keep me"));
    QTabBar *bar = dlg.TabCtrl()->Bar();
    // Tab 1 is left out on purpose, because showing Main Parameter would clear the pending flag
    // checked at the end. The order jumps about so that no page depends on its neighbour having
    // been shown.
    for (int sel : {3, 7, 0, 5, 2, 6, 4}) {
        bar->setCurrentIndex(sel);
        for (int tab = 0; tab < 8; ++tab)
            EXPECT_EQ(dlg.PageAt(tab)->isVisibleTo(&dlg), tab == sel) << sel << " " << tab;
    }
    EXPECT_EQ(dlg.StatusText(), "keep me");
    EXPECT_EQ(dlg.SysPage().FirstShowPending(), 1) << "other tabs do not count as first showing";
}

// The first showing selects entry 0 of the order list and clears the pending flag. Doing this
// again on a later visit would throw away what the user had chosen.
TEST_F(MainWindow, MainParameterFirstShowingActsOnce)
{
    CvornDlg dlg;
    QTabBar *bar = dlg.TabCtrl()->Bar();
    auto *order = dlg.SysPage().Ctl<QComboBox>(1042);  // present once the page has its controls
    bar->setCurrentIndex(1);
    EXPECT_TRUE(dlg.SysPage().isVisibleTo(&dlg));
    EXPECT_EQ(dlg.SysPage().FirstShowPending(), 0);
    if (order) {
        EXPECT_EQ(order->currentIndex(), 0);
        // Moves away from entry 0, so that a repeated first-show step would be visible as a jump
        // back.
        order->setCurrentIndex(2);
    }
    bar->setCurrentIndex(0);
    bar->setCurrentIndex(1);
    EXPECT_EQ(dlg.SysPage().FirstShowPending(), 0);
    if (order) {
        EXPECT_EQ(order->currentIndex(), 2) << "a later showing keeps the user's choice";
    }
}

TEST_F(MainWindow, PagesSwallowEnterAndEscButSpacePresses)
{
    ScriptedPeer peer(TestLine::Memory);
    ASSERT_TRUE(peer.Open());
    CvornDlg dlg({QString::fromStdString(peer.PortName())});
    dlg.show();
    clickOpen(dlg);
    // The page buttons are disabled while the port is closed. Without an open port the read button
    // would ignore all keys and the test would prove nothing.
    ASSERT_EQ(theProtocol.IsPortOpen(), 1);

    CPage &page = dlg.GprsPage();
    QPushButton *read = button(&page, 1019);
    ASSERT_TRUE(read->isEnabled());
    // A field added after construction is covered as well.
    auto *field = new QLineEdit(&page);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    field->show();

    // Counts through all nine presses, three targets with three keys each. The space press
    // afterwards shows that the button was able to react all along.
    QSignalSpy clicks(read, &QPushButton::clicked);
    for (QWidget *target : {static_cast<QWidget *>(read), static_cast<QWidget *>(field), static_cast<QWidget *>(&page)})
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            EXPECT_TRUE(dlg.isVisible()) << key;
            EXPECT_TRUE(page.isVisible()) << key;
        }
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(read, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1) << "space still presses a focused button";
    EXPECT_EQ(dlg.result(), 0);
}

TEST_F(MainWindow, MainWindowEndsOnEscButNeverOnEnter)
{
    // Enter on the port list opens the port shown: the simulator's, never
    // whatever serial device the machine running the test happens to have.
    TrackerSim sim;
    // Locals are destroyed in reverse order, so the window goes first, then the line, then the
    // simulator they talk to.
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    CvornDlg dlg({QString::fromStdString(port)});
    dlg.show();
    // -1 is neither Accepted (1) nor Rejected (0), so an attempt to end the dialog changes the
    // result and can be seen.
    dlg.setResult(-1);
    // Enter confirms a choice in a list or on the tab titles; it never ends
    // the program (with a port open or not).
    QWidget *targets[] = {dlg.BaudList(), dlg.PortList(), dlg.TabCtrl()->Bar(), &dlg};
    // The order matters: the rate list gets its keys while the port is closed, the port list opens
    // it, and the tab titles and the window itself are then tried with it open. The port list
    // receives four presses, so a toggle would have closed the port again.
    for (QWidget *target : targets)
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // The Enter key of the number pad carries the keypad modifier, and a key handler that
            // compares modifiers exactly would treat it differently.
            for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)})
                QTest::keyClick(target, key, mods);
            EXPECT_TRUE(dlg.isVisible()) << target->metaObject()->className() << " " << key;
            EXPECT_EQ(dlg.result(), -1);
        }
    EXPECT_EQ(theProtocol.IsPortOpen(), 1) << "Enter on the port list opens the port shown";
    QTest::keyClick(dlg.BaudList(), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // Also shows that the result does change when the dialog really ends, which gives the -1
    // checks above their meaning.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(MainWindow, EscEnterAndCloseBoxAskForUnsavedSettingFile)
{
    // Every way of ending the main window goes through the Setting File
    // window's own question; Cancel there keeps both windows.
    const std::function<void(CvornDlg &)> ends[] = {
        [](CvornDlg &d) { QTest::keyClick(d.BaudList(), Qt::Key_Escape); },
        [](CvornDlg &d) { d.close(); },
    };
    // Each way of ending gets a new main window and a new file window, as the second attempt in
    // each round closes both.
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        CvornDlg dlg;
        dlg.show();
        // The pointer turns null by itself if the window is deleted, so the checks below work
        // whether closing hides the window or destroys it.
        QPointer<CSettingFileWindow> file = OpenSettingFileWindow(theProtocol, QString(), &dlg);
        ASSERT_TRUE(file);
        // The added line is what makes the file unsaved. Without it no question is asked, as the
        // end of this test shows.
        file->AddLine(QStringLiteral("B14"));
        boxes.boxes.clear();
        // False stands for Cancel, which must stop the main window from closing as well.
        boxes.answer = false;
        ends[i](dlg);
        EXPECT_TRUE(dlg.isVisible()) << i;
        EXPECT_TRUE(file && file->isVisible()) << i;
        ASSERT_EQ(boxes.Texts().size(), 1) << i;
        EXPECT_EQ(boxes.Texts()[0], "Save the changes to Untitled?");
        EXPECT_TRUE(boxes.boxes[0].saveQuestion);

        // The same window is ended again with the other answer, so the cancelled attempt must have
        // left it able to close.
        boxes.answer = true;
        ends[i](dlg);
        EXPECT_FALSE(dlg.isVisible()) << i;
        EXPECT_TRUE(!file || !file->isVisible()) << i;
        boxes.answer = true;
    }
    // Nothing unsaved: no question.
    CvornDlg dlg;
    dlg.show();
    OpenSettingFileWindow(theProtocol, QString(), &dlg);
    boxes.boxes.clear();
    QTest::keyClick(dlg.BaudList(), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// The typed name was not passed to the window, so it can only come from the edit field. Enter has
// to take over that text before opening; otherwise the preselected entry would be tried.
TEST_F(MainWindow, EnterInThePortBoxTakesAndOpensTheTypedPort)
{
    ScriptedPeer peer(TestLine::Memory);
    ASSERT_TRUE(peer.Open());
    const QString typed = QString::fromStdString(peer.PortName());
    CvornDlg dlg({QStringLiteral("/dev/vorn-first")});
    dlg.show();
    QLineEdit *edit = dlg.PortList()->lineEdit();
    // With the old text selected, the typed characters replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(theProtocol.IsPortOpen(), 1);
    EXPECT_EQ(dlg.PortToOpen(), typed);
    EXPECT_EQ(button(&dlg, 1011)->text(), "Close");
    // Open already: Enter selects, never closes the port or the window.
    QTest::keyClick(edit, Qt::Key_Enter);
    // The Open button toggles between opening and closing, so an Enter that merely clicked it
    // would close the port here.
    EXPECT_EQ(theProtocol.IsPortOpen(), 1);
    EXPECT_TRUE(dlg.isVisible());
}

// A port that cannot be opened makes the press visible as a message. Exactly one box means that
// Enter pressed the button once, not a second time through the dialog's own key handling.
TEST_F(MainWindow, EnterOnAFocusedMainButtonPressesIt)
{
    CvornDlg dlg({QStringLiteral("/dev/vorn-no-such-port")});
    dlg.show();
    QTest::keyClick(button(&dlg, 1011), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("Failed to open COM port\n")) << boxes.Texts()[0].toStdString();
}

// The close box and Esc take different routes, close() and reject(), and both have to be held back
// while a handler is still using the window.
TEST_F(MainWindow, WindowStaysWhileBusy)
{
    CvornDlg dlg;
    dlg.show();
    {
        CBusyScope busy;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        dlg.close();
        dlg.reject();
        EXPECT_TRUE(dlg.isVisible());
    }
    // The wait cursor must be taken off again with the scope; a null pointer means that no
    // override is left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The same call that was ignored above now works, so it was the busy scope that held the
    // window.
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
}

// ---- the page framework on its own -------------------------------------

// A page on template 130 with three integer fields, a text and a check box
// added by hand, exchanged in that order.
class ExchangePage : public CPage
{
public:
    // Controls are found by object name, which is the id as text, so the five fields need their
    // names before Create() fills them from the members. The virtual DoDataExchange() already
    // resolves to this class inside its own constructor body, and the member initialisers have run
    // by then.
    ExchangePage() : CPage(130, theProtocol)
    {
        for (int id : {1, 2, 3, 4})
            (new QLineEdit(this))->setObjectName(QString::number(id));
        (new QCheckBox(this))->setObjectName(QStringLiteral("5"));
        SetActionButtons({1034, 1033});
        // The handler notes what it sees while it runs. The busy state has ended by the time
        // click() returns, so a test could not look at it from outside.
        BindButton(1034, [this] {
            ++calls;
            busyInside = CBusyScope::Active();
            cursorInside = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        });
        Create(nullptr);
    }
    // One function serves both directions, with dx carrying the direction. The order of the calls
    // is the order of the exchange, so a field that fails keeps all those below it from being
    // taken.
    void DoDataExchange(CDataExchange &dx) override
    {
        DDX_Int(dx, 1, a);
        DDX_Int(dx, 2, b);
        DDX_Int(dx, 3, c);
        DDX_Text(dx, 4, text);
        DDX_Check(dx, 5, flag);
    }
    QLineEdit *edit(int id) { return Ctl<QLineEdit>(id); }

    int a = 0, b = 0, c = 0, flag = 0;
    QString text;
    int calls = 0;
    bool busyInside = false;
    Qt::CursorShape cursorInside = Qt::ArrowCursor;
};

// Leading white space and one sign are accepted, a digit must follow directly, and the rest is
// ignored: "1 2" gives 1, while "- 5" fails. Numbers too large for an int stop at INT_MAX or
// INT_MIN instead of wrapping.
TEST(PageFramework, IntegerFieldsReadLikePercentD)
{
    struct Case {
        const char *text;
        bool ok;
        int value;
        // clang-format off
    } cases[] = {
        {"30s", true, 30},           {" 7", true, 7},
        {"\t-12", true, -12},        {"+5", true, 5},
        {"0", true, 0},              {"1 2", true, 1},
        {"2147483647", true, INT_MAX}, {"99999999999999999999", true, INT_MAX},
        {"-2147483648", true, INT_MIN}, {"-99999999999999999999", true, INT_MIN},
        {"", false, 0},              {"x", false, 0},
        {" ", false, 0},             {"-", false, 0},
        {"- 5", false, 0},           {"s30", false, 0},
    };
    // clang-format on
    CBoxRecorder boxes;
    ExchangePage page;
    for (const Case &k : cases) {
        boxes.boxes.clear();
        // 4242 is the value of no case in the table, so finding it afterwards means that the
        // member was not written.
        page.a = 4242;
        page.edit(1)->setText(QString::fromUtf8(k.text));
        // Fields 2 and 3 still show their initial "0", so a prompt can come only from field 1.
        page.UpdateData(true);
        EXPECT_EQ(page.a, k.ok ? k.value : 4242) << '"' << k.text << '"';
        EXPECT_EQ(boxes.Texts(), k.ok ? QStringList() : QStringList{"Please enter an integer."})
            << '"' << k.text << '"';
    }
    // Digits of other scripts are not decimal digits here.
    page.edit(1)->setText(QString::fromUtf8("\xd9\xa3"));
    page.a = 1;
    boxes.boxes.clear();
    page.UpdateData(true);
    EXPECT_EQ(page.a, 1);
    EXPECT_EQ(boxes.boxes.size(), 1);
}

// A failed exchange is not undone: fields before the bad one are already in the members. Callers
// that act after a false result work with this mixture of new and old values.
TEST(PageFramework, BadIntegerStopsTheExchangeAtThatField)
{
    CBoxRecorder boxes;
    ExchangePage page;
    page.a = 1;
    page.b = 2;
    page.c = 3;
    page.text = QStringLiteral("old");
    page.flag = 0;
    page.edit(1)->setText(QStringLiteral("30s"));
    page.edit(2)->setText(QStringLiteral("abc"));
    page.edit(3)->setText(QStringLiteral("9"));
    page.edit(4)->setText(QStringLiteral("new"));
    page.Ctl<QCheckBox>(5)->setChecked(true);

    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(page.a, 30) << "before the bad field: updated";
    EXPECT_EQ(page.b, 2) << "the bad field keeps its member";
    EXPECT_EQ(page.c, 3) << "after it: kept";
    EXPECT_EQ(page.text, "old");
    EXPECT_EQ(page.flag, 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes.boxes[0].caption, QCoreApplication::applicationName());

    // Only the bad field is corrected. The 9, the "new" and the check mark are still in the
    // controls, so a refused exchange does not reset what was typed.
    page.edit(2)->setText(QStringLiteral("8"));
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.b, 8);
    EXPECT_EQ(page.c, 9);
    EXPECT_EQ(page.text, "new");
    EXPECT_EQ(page.flag, 1);
}

TEST(PageFramework, MembersToControls)
{
    CBoxRecorder boxes;
    ExchangePage page;  // Create() already showed the initial members
    EXPECT_EQ(page.edit(1)->text(), "0");
    page.a = -7;
    // The lowest int has to survive the way out and back: it is shown with its sign and read again
    // below without a prompt.
    page.b = INT_MIN;
    page.text = QStringLiteral("abc");
    page.flag = 5;  // any non-zero flag shows checked
    EXPECT_TRUE(page.UpdateData(false));
    EXPECT_EQ(page.edit(1)->text(), "-7");
    EXPECT_EQ(page.edit(2)->text(), "-2147483648");
    EXPECT_EQ(page.edit(4)->text(), "abc");
    EXPECT_TRUE(page.Ctl<QCheckBox>(5)->isChecked());
    // Reading back normalises the flag: 5 was shown as a checked box, and a checked box always
    // gives 1.
    page.UpdateData(true);
    EXPECT_EQ(page.flag, 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Only exactly 1 enables; 2 and -1 disable although they are non-zero. The 1 between the other
// values makes sure that each of them starts from enabled buttons.
TEST(PageFramework, EnableButtonsOnlyForOne)
{
    ExchangePage page;
    const struct {
        int flag;
        bool enabled;
    } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}, {1, true}, {-1, false}};
    for (const auto &c : cases) {
        page.EnableButtons(c.flag);
        EXPECT_EQ(page.Control(1034)->isEnabled(), c.enabled) << c.flag;
        EXPECT_EQ(page.Control(1033)->isEnabled(), c.enabled) << c.flag;
        EXPECT_TRUE(page.Control(1)->isEnabled()) << "fields are never disabled";
    }
}

TEST(PageFramework, HandlersRunBusy)
{
    ExchangePage page;
    // click() does nothing on a disabled button, so the buttons have to be enabled first.
    page.EnableButtons(1);
    button(&page, 1034)->click();
    EXPECT_EQ(page.calls, 1);
    EXPECT_TRUE(page.busyInside);
    EXPECT_EQ(page.cursorInside, Qt::WaitCursor);
    EXPECT_FALSE(CBusyScope::Active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // The button is enabled and bound as before, so only the active scope can be the reason
        // that the call count stays at 1.
        CBusyScope other;  // a click while another handler runs is dropped
        button(&page, 1034)->click();
    }
    EXPECT_EQ(page.calls, 1);
}

// The recorder is built to answer false, which is what Question() must hand back. Message and
// question are told apart by their flag, and the question brings its own caption while the message
// gets the application's name.
TEST(PageFramework, FeedbackGoesToStatusLineAndBoxes)
{
    CBoxRecorder boxes(false);
    CvornDlg dlg;
    CPage &page = dlg.AlarmPage();
    page.ShowTip(QStringLiteral("Saving..."));
    EXPECT_EQ(dlg.StatusText(), "Saving...");
    page.Message(QStringLiteral("Open COM First!!"));
    EXPECT_FALSE(page.Question(QStringLiteral("Reset?"), QStringLiteral("Factory Setting")));
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_FALSE(boxes.boxes[0].question);
    EXPECT_EQ(boxes.boxes[0].caption, QCoreApplication::applicationName());
    EXPECT_TRUE(boxes.boxes[1].question);
    EXPECT_EQ(boxes.boxes[1].text, "Reset?");
    EXPECT_EQ(boxes.boxes[1].caption, "Factory Setting");
    // A null buffer of size 0 leaves no room for even a terminating zero, so the export must
    // return 0 without writing.
    EXPECT_EQ(page.ExportSettings(nullptr, 0), 0);
}

// ---- templates -----------------------------------------------------------

TEST(DialogTemplates, AllLoadWithTheirSizeAndFont)
{
    // Sizes are in dialog units and font names are compared as the template spells them, so
    // neither depends on the fonts installed.
    const struct {
        int id;
        int w, h;
        const char *font;
        int size;
    } rows[] = {
        {102, 497, 330, "宋体", 9},         {129, 473, 243, "宋体", 9},         {130, 503, 252, "宋体", 9},
        {131, 493, 241, "宋体", 9},         {134, 405, 224, "宋体", 9},         {144, 427, 227, "MS Shell Dlg", 8},
        {145, 473, 217, "MS Shell Dlg", 8}, {147, 390, 207, "MS Shell Dlg", 8}, {148, 391, 198, "MS Shell Dlg", 8},
    };
    for (const auto &r : rows) {
        DlgTemplate t;
        QString error;
        ASSERT_TRUE(LoadDlgTemplate(r.id, t, &error)) << r.id << ": " << error.toStdString();
        EXPECT_EQ(t.w, r.w) << r.id;
        EXPECT_EQ(t.h, r.h) << r.id;
        EXPECT_EQ(t.fontName, QString::fromUtf8(r.font)) << r.id;
        EXPECT_EQ(t.fontSize, r.size) << r.id;
    }
    // An unknown id gives false, and the error argument may be left out, as here.
    DlgTemplate none;
    EXPECT_FALSE(LoadDlgTemplate(999, none));
}

// After the empty, non-JSON and array inputs, each entry has one defect: a missing id, a negative
// width, an unknown kind, a fractional position, a missing height, a repeated id, text where a
// boolean belongs, a position beyond the int range, font size 0, and controls that are no list.
TEST(DialogTemplates, MalformedTemplatesAreRefused)
{
    const char *bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"w":10,"h":10,"controls":[]})",
        R"({"id":1,"w":-1,"h":10})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"spinner","x":0,"y":0,"w":1,"h":1}]})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"button","x":0.5,"y":0,"w":1,"h":1}]})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"button","x":0,"y":0,"w":1}]})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"button","x":0,"y":0,"w":1,"h":1},{"id":5,"kind":"edit","x":0,"y":0,"w":1,"h":1}]})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"edit","x":0,"y":0,"w":1,"h":1,"readonly":"yes"}]})",
        R"({"id":1,"w":10,"h":10,"controls":[{"id":5,"kind":"edit","x":1e12,"y":0,"w":1,"h":1}]})",
        R"({"id":1,"w":10,"h":10,"font":{"name":"x","size":0}})",
        R"({"id":1,"w":10,"h":10,"controls":7})",
    };
    for (const char *json : bad) {
        DlgTemplate t;
        // Declared anew for each input, so a message left by the one before cannot pass for this
        // one's.
        QString error;
        EXPECT_FALSE(ParseDlgTemplate(QByteArray(json), t, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
    DlgTemplate ok;
    EXPECT_TRUE(ParseDlgTemplate(
        R"({"id":1,"w":10,"h":10,"controls":[{"id":-1,"kind":"group","x":0,"y":0,"w":1,"h":1},{"id":-1,"kind":"static","x":0,"y":0,"w":1,"h":1}]})",
        ok));
    EXPECT_EQ(ok.controls.size(), 2) << "several controls without id are fine";
}

TEST(DialogTemplates, DialogUnitsFollowTheFont)
{
    // Horizontal units are quarters of bx and vertical ones eighths of by, rounded to the nearest
    // pixel with halves going up. 58 units give 58 * 7 / 4 = 101.5, so 102 across, and 58 * 15 / 8
    // = 108.75, so 109 down.
    DluMetrics m;
    m.bx = 7;
    m.by = 15;
    const int cases[][3] = {{0, 0, 0}, {4, 7, 8}, {8, 14, 15}, {58, 102, 109}, {1, 2, 2}, {497, 870, 932}};
    for (const auto &c : cases) {
        EXPECT_EQ(m.X(c[0]), c[1]) << c[0];
        EXPECT_EQ(m.Y(c[0]), c[2]) << c[0];
    }
    // The window and a page button are placed in those units.
    CvornDlg dlg;
    // Taken from the window's actual font, so the expected pixels follow whatever font this
    // machine gives the dialog.
    const DluMetrics dm = DluMetrics::ForFont(dlg.font());
    // Open sits 40 units right of its template place: the port box took
    // the free strip of the row.
    EXPECT_EQ(dlg.Control(1011)->geometry().topLeft(), QPoint(dm.X(142) + dm.X(40), dm.Y(20)));
    // The port box grows by the same 40 units that Open moves, from 48 to 88, so the gap between
    // the controls of the row is kept.
    EXPECT_EQ(dlg.Control(1004)->width(), dm.X(48) + dm.X(40));
    EXPECT_EQ(dlg.Control(1035)->geometry(), dm.Rect(15, 315, 409, 8));
    EXPECT_EQ(dlg.TabCtrl()->geometry(), dm.Rect(13, 45, 465, 260));
    EXPECT_EQ(dlg.TabCtrl()->objectName(), "1000");
    CPage &gprs = dlg.GprsPage();
    // The page has metrics of its own because each template names its own font, which may differ
    // from the window's.
    const DluMetrics pm = DluMetrics::ForFont(gprs.font());
    EXPECT_EQ(gprs.Control(1019)->geometry(), pm.Rect(58, 172, 38, 14));
}

// ---- "no silent success" helpers of the page logic ----------------------

using RecordingFeedback = CHeadlessFeedback;

// Sends "#B<n>" lines; the peer answers all but the silent ones.
class StepLogic : public CPageLogic
{
public:
    using CPageLogic::CPageLogic;
    // Opens the base's counters and completion reports to the test. The snapshot has to be taken
    // before the first request, since the reports work from the difference to it.
    CProtocol::Stats Begin() const { return Snapshot(); }
    void Send(int n)
    {
        char rx[CProtocol::kBufSize];
        // The number is padded to two digits, so 2 is sent as #B02, the form listed as silent in
        // the test below.
        proto.Request(rx, 1, "#B%02d\r\n", n);
    }
    void Done(const CProtocol::Stats &s) { ShowDone(s, QStringLiteral("Saved")); }
    bool Read(const CProtocol::Stats &s) { return ReportRead(s); }
};

TEST(PageLogic, CompletionTextsSayWhenTheTrackerWasSilent)
{
    // Declared before the peer, whose answering function refers to it, so it is destroyed after
    // the peer. An empty reply from that function stands for no answer.
    const std::set<std::string> silent = {"#B02"};
    ScriptedPeer peer(TestLine::Memory);
    ASSERT_TRUE(peer.Open());
    peer.Serve([&](const std::string &line) { return silent.count(line) ? std::string() : line + "\r"; });
    CProtocol proto;
    ASSERT_EQ(proto.OpenPort(peer.PortName().c_str(), 9600), 1);
    // Each silent command has to wait for this time to run out, so a short limit keeps the test
    // quick.
    proto.SetReadTimeout(150);
    RecordingFeedback fb;
    StepLogic logic(proto, fb);

    struct Case {
        std::vector<int> lines;
        bool save;
        QStringList tips;
    } cases[] = {
        {{1, 3}, true, {"Saved"}},
        {{1, 2, 3}, true, {"No answer from the tracker to 1 of 3 commands"}},
        {{}, true, {"Saved"}},
        {{1, 3}, false, {}},
        {{2, 1}, false, {"No answer from the tracker to 1 of 2 requests"}},
    };
    for (const Case &c : cases) {
        fb.tips.clear();
        // All cases use one protocol object, whose counters keep growing. Without a new snapshot
        // the second case would count the two commands of the first as well and report 5 instead
        // of 3.
        const CProtocol::Stats snap = logic.Begin();
        for (int n : c.lines)
            logic.Send(n);
        // A save always ends with a text, even when it sent nothing. A read reports only a silence
        // and otherwise returns true without a tip, which is why the expected result follows from
        // whether the tips are empty.
        if (c.save)
            logic.Done(snap);
        else
            EXPECT_EQ(logic.Read(snap), c.tips.isEmpty());
        EXPECT_EQ(fb.tips, c.tips) << c.lines.size() << (c.save ? " save" : " read");
    }
}

}  // namespace
