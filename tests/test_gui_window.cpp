// The main window as a technician meets it (real widgets, offscreen, the
// in-memory line): keys in message boxes, the one-line status line, texts
// that fit their controls, the window on a small screen, and the progress
// bar during page work. Input during a wait on a real line is in
// test_gui_ports.
#include "dlgbuilder.h"
#include "mainwindowfixture.h"
#include "msgbox.h"
#include "page.h"
#include "protocol.h"
#include "statusline.h"
#include "tabctrl.h"
#include "trackersim.h"
#include "exportpreset.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QPushButton *button(const QWidget *host, int id)
{
    // The main window's controls sit on its scrolled canvas.
    if (const auto *dlg = qobject_cast<const CvornDlg *>(host))
        return qobject_cast<QPushButton *>(dlg->Control(id));
    return qobject_cast<QPushButton *>(FindControl(host, id));
}

// Runs act on the next message box once it is up. A box still open after
// act is closed (and the test fails), so a fault cannot hang the suite.
void onNextBox(std::function<void(QMessageBox *)> act)
{
    auto *timer = new QTimer;
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(timer, &QTimer::timeout, [timer, since, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (since->elapsed() > 3000) {
                ADD_FAILURE() << "no message box came up";
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the box is still open: " << box->text().toStdString();
            box->done(QMessageBox::Cancel);
        }
    });
    timer->start(10);
}

class Window : public WindowOnPeer<TestLine::Memory>
{};

TEST_F(Window, MessageBoxesTakeEscAndEnter)
{
    CSysInfo &info = dlg->SysInfoPage();
    dlg->TabCtrl()->Bar()->setCurrentIndex(7);
    // The reset question: Cancel is the default; Esc, Enter and Space on the
    // focused button all leave the tracker alone.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        peer.ClearReceived();
        dlg->SetStatusText(QStringLiteral("before"));
        onNextBox([key](QMessageBox *box) {
            EXPECT_EQ(box->windowTitle(), "Factory Setting");
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        });
        button(&info, 1011)->click();
        EXPECT_EQ(peer.Received(), "");
        EXPECT_EQ(dlg->StatusText(), "before");
    }
    onNextBox([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    button(&info, 1011)->click();
    EXPECT_EQ(peer.Received(), "#B91\r\n");
    EXPECT_EQ(dlg->StatusText(), "All Device Parameters Have Been Set to Factory Mode");

    // The integer prompt of a page closes with Enter and with Esc.
    CGPRSPara &gprs = dlg->GprsPage();
    gprs.MarkAllRead();  // no question about values never read first
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        gprs.Ctl<QLineEdit>(1011)->setText(QStringLiteral("abc"));
        onNextBox([key](QMessageBox *box) {
            EXPECT_EQ(box->text(), "Please enter an integer.");
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        });
        button(&gprs, 1021)->click();
    }
}

TEST(StatusLine, ShowsOneLine)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {"Command-1: #B14,8\r\n", "Command-1: #B14,8"},
        {"Command-2: #B26,2,Help\nme\r\n", "Command-2: #B26,2,Help me"},
        {"a\r\n\r\nb", "a b"},
        {"\r\nx\r", "x"},
        {"Port Open", "Port Open"},
        {"", ""},
    };
    CvornDlg dlg;
    for (const auto &c : cases) {
        dlg.SetStatusText(QString::fromLatin1(c.text));
        EXPECT_EQ(dlg.StatusText(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(StatusText(), QString::fromLatin1(c.shown)) << c.text;
    }
    // Texts from a tracker or a file are never taken as markup.
    EXPECT_EQ(qobject_cast<QLabel *>(dlg.Control(1035))->textFormat(), Qt::PlainText);
}

// Every text on the window and its pages can be read whole: the width a
// label, check box or radio button asks for and the line of text fit in its
// place, a button's text fits between its margins, a group's title fits on
// its frame; grown controls stay clear of their neighbours and inside their
// groups.
void expectNoClippedText()
{
    CvornDlg dlg;
    dlg.show();
    std::vector<QWidget *> hosts = {dlg.Control(1000)->parentWidget()};
    for (int tab = 0; tab < 8; ++tab)
        hosts.push_back(dlg.PageAt(tab));
    for (QWidget *host : hosts) {
        for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const bool textControl = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w);
            auto *group = qobject_cast<QGroupBox *>(w);
            if (!textControl && !group)
                continue;
            const std::string what = std::string(host->metaObject()->className()) + " " + w->metaObject()->className()
                                     + " \"" + (group ? group->title() : w->property("text").toString()).toStdString()
                                     + "\"";
            if (group) {
                const QFontMetrics fm(group->font());
                EXPECT_LE(fm.horizontalAdvance(group->title()) + fm.averageCharWidth() * 2, group->width()) << what;
                // The frame's top line runs through the title.
                QStyleOptionGroupBox opt;
                opt.initFrom(group);
                opt.text = group->title();
                opt.lineWidth = 1;
                opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                const QRect frame =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, group);
                const QRect label =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
                EXPECT_GT(frame.top(), label.top()) << what;
                EXPECT_LT(frame.top(), label.bottom()) << what;
                continue;
            }
            if (qobject_cast<QLabel *>(w) && qobject_cast<QLabel *>(w)->text().isEmpty())
                continue;  // the status line: its text comes later
            if (auto *b = qobject_cast<QPushButton *>(w)) {
                // A push button's size hint holds the style's preferred
                // width; the text needs itself and a character each side.
                const QFontMetrics fm(b->font());
                EXPECT_LE(fm.horizontalAdvance(b->text()) + 2 * fm.averageCharWidth(), b->width()) << what;
            } else {
                EXPECT_LE(w->sizeHint().width(), w->width()) << what;
            }
            EXPECT_LE(w->fontMetrics().height(), w->height()) << what;
        }
        // Nothing is pushed off the part of a page the tab control shows.
        if (host != hosts.front()) {
            for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                EXPECT_LE(w->geometry().right(), dlg.TabCtrl()->PageRect().width())
                    << host->metaObject()->className() << " " << w->property("text").toString().toStdString();
            }
        }
        // Group boxes still frame what they framed.
        for (QGroupBox *g : host->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (w != g && g->geometry().intersects(w->geometry()) && !qobject_cast<QGroupBox *>(w)) {
                    EXPECT_TRUE(g->geometry().contains(w->geometry()))
                        << host->metaObject()->className() << " " << g->title().toStdString() << " / "
                        << w->property("text").toString().toStdString();
                }
            }
        }
        // A control grown to its text does not run under its neighbour (the
        // templates let some rows touch by a dialog unit).
        const QList<QWidget *> all = host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        auto framing = [](const QWidget *w) {
            return qobject_cast<const QGroupBox *>(w) || qobject_cast<const CTabCtrl *>(w)
                   || qobject_cast<const CPage *>(w) || w->isHidden();
        };
        for (QWidget *a : all) {
            for (QWidget *b : all) {
                if (a >= b || framing(a) || framing(b))
                    continue;
                EXPECT_LE(a->geometry().intersected(b->geometry()).height(), 2)
                    << host->metaObject()->className() << " " << a->property("text").toString().toStdString() << " / "
                    << b->property("text").toString().toStdString();
            }
        }
    }
}

TEST(Layout, NoTextIsClipped)
{
    // Fonts loaded from their files (Debian's fonts-dejavu-core,
    // fonts-noto-mono, fonts-urw-base35, installed by scripts/setup.sh), so
    // the result does not depend on the fonts a machine happens to have:
    // proportional ones and wide monospace ones standing in for any other.
    const char *const files[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
        "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
        "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf",
    };
    const QFont system = QApplication::font();
    for (const char *file : files) {
        SCOPED_TRACE(file);
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        ASSERT_NE(id, -1) << "font file missing: run scripts/setup.sh";
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        ASSERT_FALSE(families.isEmpty());
        QFont f(families.first());
        f.setPointSize(9);
        QApplication::setFont(f);
        // fontconfig may add the foundry: "Nimbus Sans [UKWN]".
        ASSERT_TRUE(QFontInfo(QApplication::font()).family().startsWith(families.first()))
            << QFontInfo(QApplication::font()).family().toStdString();
        expectNoClippedText();
        QFontDatabase::removeApplicationFont(id);
    }
    QApplication::setFont(system);
}

// A static text on the row of an edit or a combo box sits centred on the
// box it names (the nearest one to its right).
TEST(Layout, LabelsAreCentredOnTheirBoxes)
{
    CvornDlg dlg;
    dlg.show();
    int checked = 0;
    for (int tab = 0; tab < 8; ++tab) {
        CPage *page = dlg.PageAt(tab);
        const QList<QWidget *> all = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : all) {
            auto *label = qobject_cast<QLabel *>(w);
            if (!label || label->text().isEmpty())
                continue;
            QWidget *box = nullptr;
            for (QWidget *b : all) {
                if (!qobject_cast<QLineEdit *>(b) && !qobject_cast<QComboBox *>(b))
                    continue;
                // On the box's row: the text's middle lies on the box.
                const QRect l = label->geometry(), g = b->geometry();
                if (g.left() <= l.right() || l.center().y() < g.top() || l.center().y() > g.bottom())
                    continue;
                if (!box || g.left() < box->x())
                    box = b;
            }
            if (!box)
                continue;
            ++checked;
            EXPECT_LE(std::abs(label->geometry().center().y() - box->geometry().center().y()), 1)
                << page->metaObject()->className() << " " << label->text().toStdString();
        }
    }
    EXPECT_GT(checked, 20);
}

// The window fits the screen it is shown on, however large its template:
// what does not fit is reached by scrolling.
TEST(Layout, WindowFitsTheScreen)
{
    CvornDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect avail = dlg.screen()->availableGeometry();
    EXPECT_LE(dlg.frameGeometry().width(), avail.width());
    EXPECT_LE(dlg.frameGeometry().height(), avail.height());
    EXPECT_GE(dlg.minimumWidth(), 200);
    EXPECT_GE(dlg.minimumHeight(), 150);
    EXPECT_LE(dlg.minimumWidth(), avail.width());
    EXPECT_LE(dlg.minimumHeight(), avail.height());
    auto *scroll = dlg.findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    // Every control is inside the scrolled area, which keeps the template's size.
    EXPECT_TRUE(scroll->widget()->isAncestorOf(dlg.Control(1035)));
    EXPECT_TRUE(scroll->widget()->rect().contains(dlg.Control(1035)->geometry()));
    // Shrunk to its minimum, every control can still be scrolled into view.
    dlg.resize(dlg.minimumSize());
    for (int id : {1011, 1015, 1035}) {
        scroll->ensureWidgetVisible(dlg.Control(id), 0, 0);
        const QRect onViewport(dlg.Control(id)->mapTo(scroll->viewport(), QPoint(0, 0)), dlg.Control(id)->size());
        EXPECT_TRUE(scroll->viewport()->rect().intersects(onViewport)) << id;
    }
}

// Page Read and Save show how many of their requests are done, with the
// wait cursor, and hide the bar afterwards.
TEST(Progress, PageReadAndSaveShowRequestsDone)
{
    CBoxRecorder boxes(true);
    SimOptions o;
    o.firmware = exportpreset::kServerModel;
    TrackerSim sim(o);
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    CvornDlg dlg({QString::fromStdString(port)});
    dlg.show();
    button(&dlg, 1011)->click();
    ASSERT_EQ(theProtocol.IsPortOpen(), 1);
    theProtocol.SetReadTimeout(300);
    QProgressBar *bar = dlg.Progress();

    for (int tab = 0; tab < 8; ++tab) {
        CPage *page = dlg.PageAt(tab);
        dlg.TabCtrl()->Bar()->setCurrentIndex(tab);
        for (int id : page->ActionButtons()) {
            SCOPED_TRACE(std::string(page->metaObject()->className()) + " " + std::to_string(id));
            const int expected = page->ExpectedRequests(id);
            EXPECT_GT(expected, 0);
            QList<int> values;
            bool shownWithCursor = true;
            const auto conn = QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
                values << v;
                shownWithCursor = shownWithCursor && bar->isVisible() && QApplication::overrideCursor()
                                  && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            });
            const CProtocol::Stats before = theProtocol.GetStats();
            button(page, id)->click();
            QObject::disconnect(conn);
            EXPECT_EQ(theProtocol.GetStats().exchanges - before.exchanges, expected) << "the count the bar runs to";
            ASSERT_FALSE(values.isEmpty());
            EXPECT_EQ(values.last(), expected);
            EXPECT_EQ(bar->maximum(), expected);
            EXPECT_TRUE(shownWithCursor);
            EXPECT_TRUE(bar->isHidden());
        }
    }
    theProtocol.ClosePort();
    theProtocol.SetReadTimeout(CSerialPort::kDefaultReadTimeoutMs);
}

}  // namespace
