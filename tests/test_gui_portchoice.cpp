// Choosing the port in the main window (offscreen widgets, real
// pseudo-terminals): a typed device or a link to it opens, a failed open
// says why on a second line, and vorn's command line preselects port and
// rate.
#include "clirun.h"
#include "msgbox.h"
#include "portinfo.h"
#include "protocol.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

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
    EXPECT_TRUE(boxes.Texts()[1].contains(QStringLiteral("vornctl (PID %1)").arg(pid))) << boxes.Texts()[1].toStdString();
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

TEST_F(PortChoice, PreselectionAndTheDroppedList)
{
    CvornDlg dlg({QStringLiteral("/dev/vorn-first")});
    dlg.SelectPort(device());
    EXPECT_EQ(dlg.PortToOpen(), device());
    EXPECT_TRUE(dlg.SelectBaud(115200));
    EXPECT_EQ(dlg.BaudList()->currentText(), "115200");
    EXPECT_FALSE(dlg.SelectBaud(1234));
    EXPECT_EQ(dlg.BaudList()->currentText(), "115200");
    // Listing afresh keeps what was typed and the extra port.
    dlg.RefreshPorts();
    EXPECT_EQ(dlg.PortToOpen(), device());
    EXPECT_EQ(dlg.PortList()->itemText(0), "/dev/vorn-first");
    dlg.SelectPort(QStringLiteral("/dev/vorn-first"));
    EXPECT_EQ(dlg.PortList()->currentIndex(), 0);
}

TEST(VornCommandLine, HelpVersionAndBadRate)
{
    struct Case {
        QStringList args;
        int status;
        const char *text;  // in standard output or error
    };
    const Case cases[] = {
        {{"--help"}, 0, "--port <PORT>"},
        {{"--version"}, 0, "vorn "},
        {{"--baud", "1234"}, 2, "unknown rate '1234'"},
        {{"--frob"}, 2, "Unknown option 'frob'"},
    };
    for (const Case &c : cases) {
        QProcess p;
        p.start(QStringLiteral(VORN_PATH), c.args);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), c.status) << c.args.join(' ').toStdString();
        const QString all = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_TRUE(all.contains(QString::fromLatin1(c.text))) << all.toStdString();
    }
}

} // namespace
