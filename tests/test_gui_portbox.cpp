// The port box with a device path longer than the box: it shows the end of
// the device name (what tells ports apart), the start cut off and marked,
// and its tooltip has the whole text. With VORN_SHOTS set to a folder the
// window's top is saved there as a picture.
#include "msgbox.h"
#include "vorndlg.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void shoot(QWidget &w, const QString &name)
{
    const QString folder = qEnvironmentVariable("VORN_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const qreal scale = w.devicePixelRatioF();
    w.grab(QRect(0, 0, w.width(), w.height() / 4))
        .save(QDir(folder).filePath(QStringLiteral("%1-scale%2.png").arg(name).arg(scale)));
}

TEST(PortBox, ShowsTheEndOfALongDeviceName)
{
    CBoxRecorder boxes;
    const QString device = QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:2.4.1:1.0-port-tracker-bench-12");
    CvornDlg dlg({device, QStringLiteral("/dev/ttyS1")});
    dlg.MarkSimulatedPort(device);
    dlg.show();
    dlg.BaudList()->setFocus();
    QComboBox *box = dlg.PortList();
    const QString whole = device + QStringLiteral(" (simulated tracker)");
    ASSERT_EQ(box->currentText(), whole);

    const QString shown = dlg.PortBoxShownText();
    SCOPED_TRACE(shown.toStdString());
    EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << "the start is cut off, and marked";
    // The end of the device name, then as much of the mark as fits.
    EXPECT_TRUE(shown.contains(QStringLiteral("-bench-12 (sim")));
    EXPECT_LE(QFontMetrics(box->lineEdit()->font()).horizontalAdvance(shown), box->lineEdit()->width());
    EXPECT_EQ(box->toolTip(), whole);
    // The text itself is whole: that is what Open opens.
    EXPECT_EQ(box->lineEdit()->text(), whole);
    EXPECT_EQ(dlg.PortToOpen(), device);
    shoot(dlg, QStringLiteral("portbox-long"));

    // While the user edits, the field shows its own text; a short name is
    // shown as it is.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    box->lineEdit()->setFocus();
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    EXPECT_EQ(dlg.PortBoxShownText(), whole);
    dlg.BaudList()->setFocus();
    box->setCurrentIndex(1);
    EXPECT_EQ(dlg.PortBoxShownText(), "/dev/ttyS1");
    EXPECT_EQ(box->toolTip(), "/dev/ttyS1");

    // A stable name keeps its device in view.
    box->setEditText(QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 -> /dev/ttyUSB3"));
    EXPECT_TRUE(dlg.PortBoxShownText().endsWith(QStringLiteral(" -> /dev/ttyUSB3")))
        << dlg.PortBoxShownText().toStdString();
    shoot(dlg, QStringLiteral("portbox-stable"));
}

}  // namespace
