// The main window on real ports (offscreen widgets, real pseudo-terminals):
// a typed device or a link to it opens, a port held by another program is
// named and a failed open says why on a second line, and what happens while
// a real line waits for an unanswered request (input held back and dropped,
// the replay's status shown). The in-memory line answers at once and has no
// device for other programs, so these need a real line.
#include "clirun.h"
#include "dlgbuilder.h"
#include "mainwindowfixture.h"
#include "msgbox.h"
#include "portinfo.h"
#include "protocol.h"
#include "tabctrl.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef VORN_QPA_INPUT
#include <qpa/qwindowsysteminterface.h>
#endif

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

// ---- choosing the port ---------------------------------------------------

class PortChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.Start());
    }
    void TearDown() override { theProtocol.ClosePort(); }
    QString device() const { return QString::fromStdString(sim.DevicePath()); }
    void typeAndOpen(CvornDlg &dlg, const QString &port)
    {
        QLineEdit *edit = dlg.PortList()->lineEdit();
        ASSERT_NE(edit, nullptr) << "the port box takes typed names";
        edit->selectAll();
        QTest::keyClicks(edit, port);
        qobject_cast<QPushButton *>(dlg.Control(1011))->click();
    }

    QTemporaryDir dir;
    TrackerSim sim;
    CBoxRecorder boxes;
};

TEST_F(PortChoice, ATypedDeviceOrLinkOpens)
{
    const QString link = dir.filePath(QStringLiteral("tracker"));
    ASSERT_TRUE(sim.Link(link.toStdString()));
    for (const QString &port : {device(), link}) {
        CvornDlg dlg;  // the pseudo-terminal is not in the system's list
        dlg.show();
        typeAndOpen(dlg, port);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(' ').toStdString();
        EXPECT_EQ(theProtocol.IsPortOpen(), 1) << port.toStdString();
        EXPECT_EQ(dlg.StatusText(), "Port Open");
        theProtocol.ClosePort();
    }
    // Both names are one device.
    EXPECT_EQ(ResolvePort(link), ResolvePort(device()));
}

TEST_F(PortChoice, AFailedOpenSaysWhy)
{
    CvornDlg dlg;
    dlg.show();
    typeAndOpen(dlg, QStringLiteral("/dev/vorn-no-such-port"));

    // Held by another program: vornctl waiting for a silent tracker.
    sim.SetSilent(true);
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, device()));
    sim.WaitLines(1, 10000);
    typeAndOpen(dlg, device());
    const qint64 pid = holder.processId();
    holder.kill();
    holder.waitForFinished();

    // Asked first (who holds it), then the open fails on vornctl's lock.
    ASSERT_EQ(boxes.Texts().size(), 3);
    const QStringList missing = boxes.Texts()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing[0], "Failed to open COM port");
    EXPECT_TRUE(missing[1].startsWith("not found: ")) << missing[1].toStdString();
    EXPECT_TRUE(boxes.boxes[1].question);
    EXPECT_TRUE(boxes.Texts()[1].contains(QStringLiteral("vornctl (PID %1)").arg(pid)))
        << boxes.Texts()[1].toStdString();
    const QStringList busy = boxes.Texts()[2].split(QLatin1Char('\n'));
    ASSERT_EQ(busy.size(), 2);
    EXPECT_EQ(busy[0], "Failed to open COM port");
    EXPECT_TRUE(busy[1].startsWith(QStringLiteral("busy: held by another program: vornctl (PID %1)").arg(pid)))
        << busy[1].toStdString();
    EXPECT_EQ(theProtocol.IsPortOpen(), 0);
}

TEST_F(PortChoice, APortHeldWithoutALockAsksWhoHoldsIt)
{
    // A program that keeps the device open and takes no lock.
    QProcess holder;
    holder.setStandardInputFile(device());
    // Only the device: the simulator's side of the line, inherited, would
    // make it look like the terminal on the far side.
    holder.setChildProcessModifier([] {
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
    });
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PortHolders(device()).isEmpty(); }, 5000));
    const QString expected = QStringLiteral("%1 is in use by another program: sleep (PID %2).\nOpen it anyway?")
                                 .arg(device())
                                 .arg(holder.processId());
    for (bool answer : {false, true}) {
        CvornDlg dlg;
        dlg.show();
        boxes.boxes.clear();
        boxes.answer = answer;
        typeAndOpen(dlg, device());
        ASSERT_EQ(boxes.boxes.size(), 1) << answer;
        EXPECT_TRUE(boxes.boxes[0].question);
        EXPECT_EQ(boxes.boxes[0].text, expected);
        EXPECT_EQ(theProtocol.IsPortOpen(), answer ? 1 : 0) << answer;
        theProtocol.ClosePort();
    }
    holder.kill();
    holder.waitForFinished();
}

// ---- while a real line waits ----------------------------------------------

QPushButton *button(const QWidget *host, int id) { return qobject_cast<QPushButton *>(FindControl(host, id)); }

class Window : public WindowOnPeer<TestLine::Pty>
{};

#ifdef VORN_QPA_INPUT
// Input the way the platform delivers it: queued, to be dispatched by the
// event loop, as a real click or key press during a wait is.
void queueClick(QWidget *target, QPoint at)
{
    QWidget *top = target->window();
    // The platform speaks in device pixels.
    const qreal dpr = top->windowHandle()->devicePixelRatio();
    const QPointF local = QPointF(target->mapTo(top, at)) * dpr;
    const QPointF global = QPointF(target->mapToGlobal(at)) * dpr;
    using W = QWindowSystemInterface;
    W::handleMouseEvent<W::AsynchronousDelivery>(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                                                 QEvent::MouseButtonPress);
    W::handleMouseEvent<W::AsynchronousDelivery>(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                                                 QEvent::MouseButtonRelease);
}

void queueKey(QWidget *top, Qt::Key key, const QString &text)
{
    using W = QWindowSystemInterface;
    W::handleKeyEvent<W::AsynchronousDelivery>(top->windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, text);
    W::handleKeyEvent<W::AsynchronousDelivery>(top->windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, text);
}
#endif

TEST_F(Window, InputDuringAWaitIsDropped)
{
#ifndef VORN_QPA_INPUT
    GTEST_SKIP() << "needs Qt's platform input headers (qt6-base-private-dev)";
#else
    silent = true;
    QTabBar *bar = dlg->TabCtrl()->Bar();
    QPushButton *read = button(&dlg->GprsPage(), 1019);
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    read->setFocus();

    // What one Read sends to a silent tracker.
    read->click();
    const std::string one = peer.Received();
    ASSERT_FALSE(one.empty());

    // Clicks on Read and on a tab and a Space on the focused Read, all
    // while the Read waits for its first answer.
    peer.ClearReceived();
    bool queued = false;
    QTimer::singleShot(50, [&] {
        queueClick(read, read->rect().center());
        queueClick(bar, bar->tabRect(3).center());
        queueKey(dlg.get(), Qt::Key_Space, QStringLiteral(" "));
        queued = true;
    });
    read->click();
    QTest::qWait(200);  // every chance for input held back to run late
    EXPECT_TRUE(queued);
    EXPECT_EQ(peer.Received(), one) << "one Read, nothing after it";
    EXPECT_EQ(bar->currentIndex(), 0);

    // Once the handler is done the window takes input again.
    queueClick(bar, bar->tabRect(3).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->currentIndex() == 3; }, 1000));
    EXPECT_TRUE(dlg->PageAt(3)->isVisible());
#endif
}

class GuiBatch : public GuiBatchOn<TestLine::Pty>
{};

TEST_F(GuiBatch, ReplayStatusShowsTheLineWithoutItsLineEnd)
{
    // The second line is not answered: while the replay waits for it, the
    // status line shows the first one.
    sim.SetSilentCodes({"B71"});
    CFileDialogScript dialogs({file("plan.txt", "#B14,8\r\n#B71,2\r\n")});
    click(1014);
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (shown.isEmpty() || shown.last() != dlg->StatusText())
            shown << dlg->StatusText();
    });
    watch.start(10);
    click(1015);
    watch.stop();
    EXPECT_TRUE(shown.contains("Command-1: #B14,8")) << shown.join('|').toStdString();
    for (const QString &t : shown)
        EXPECT_FALSE(t.contains('\r') || t.contains('\n')) << t.toStdString();
    EXPECT_EQ(dlg->StatusText(), "1 out of 2 Command Strings Set");
}

}  // namespace
