// Choosing the port in the main window (offscreen widgets, the simulated
// tracker on the in-memory line): vorn's command line preselects port and
// rate. Typed devices, links and ports held by other programs are in
// test_gui_ports.
#include "msgbox.h"
#include "protocol.h"
#include "simline.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QComboBox>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace {

class PortChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port = line.Start(sim, TestLine::Memory);
        ASSERT_FALSE(port.empty());
    }
    void TearDown() override { theProtocol.ClosePort(); }
    QString device() const { return QString::fromStdString(port); }

    TrackerSim sim;
    SimLine line;
    std::string port;
    CBoxRecorder boxes;
};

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

}  // namespace
