// The windows fit the screen they open on, at any scale factor: ctest runs
// this binary as well on a 1280x900 screen at QT_SCALE_FACTOR 1 and 2
// (tests/CMakeLists.txt). A window never leaves the available area; what
// does not fit is scrolled to, nothing is squeezed below its layout.
#include "filewindow.h"
#include "stationwindow.h"
#include "vorndlg.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void expectFitsTheScreen(QWidget &w, const char *what)
{
    SCOPED_TRACE(what);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect avail = w.screen()->availableGeometry();
    EXPECT_LE(w.frameGeometry().width(), avail.width());
    EXPECT_LE(w.frameGeometry().height(), avail.height());
    EXPECT_LE(w.minimumWidth(), avail.width());
    EXPECT_LE(w.minimumHeight(), avail.height());
    // A sensible minimum: a good part of the window stays usable.
    EXPECT_GE(w.minimumWidth(), std::min(300, avail.width() / 2));
    EXPECT_GE(w.minimumHeight(), std::min(200, avail.height() / 2));
    // The controls sit on a scrolled page that keeps at least its layout's
    // minimum, so every button can be scrolled to and none is cut.
    auto *scroll = w.findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    QWidget *page = scroll->widget();
    ASSERT_TRUE(page);
    // VORN_SCREENSHOTS=DIR keeps a picture of each window for a look.
    if (const QString shots = qEnvironmentVariable("VORN_SCREENSHOTS"); !shots.isEmpty())
        w.grab().save(QStringLiteral("%1/%2-scale%3.png")
                          .arg(shots, QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('-')))
                          .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))));
    for (const QSize &size : {w.size(), w.minimumSize()}) {
        w.resize(size);
        QApplication::processEvents();
        if (page->layout()) {
            EXPECT_GE(page->width(), page->layout()->minimumSize().width());
            EXPECT_GE(page->height(), page->layout()->minimumSize().height());
        }
        for (QPushButton *b : page->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(page))
                continue;
            const QRect onPage(b->mapTo(page, QPoint(0, 0)), b->size());
            EXPECT_TRUE(page->rect().contains(onPage)) << b->text().toStdString();
        }
    }
}

TEST(WindowsFit, StationWindow)
{
    CStationWindow w;
    expectFitsTheScreen(w, "Station");
}

TEST(WindowsFit, SettingFileWindow)
{
    CProtocol proto;
    CSettingFileWindow w(proto);
    const QString golden = QStringLiteral(VORN_TEST_DATA "/export_golden.txt");
    ASSERT_TRUE(w.OpenFile(golden));
    w.CompareWithFile(golden);
    expectFitsTheScreen(w, "Setting File");
}

TEST(WindowsFit, MainWindow)
{
    CvornDlg dlg;
    expectFitsTheScreen(dlg, "main");
}

// The port box takes the free strip of the port row: the rate list and Open
// move right, nothing runs into the batch group; the full name is its
// tooltip and the simulated tracker says what it is.
TEST(PortBox, WiderWithTooltipAndTheSimulatorMarked)
{
    CvornDlg dlg({QStringLiteral("/dev/pts/67")});
    dlg.show();
    QComboBox *port = dlg.PortList();
    QWidget *baud = dlg.BaudList(), *open = dlg.Control(1011), *exportButton = dlg.Control(1013);
    EXPECT_LT(port->geometry().right(), baud->x());
    EXPECT_LT(baud->geometry().right(), open->x());
    EXPECT_LT(open->geometry().right(), exportButton->x() - 4);
    const QFontMetrics fm(port->lineEdit()->font());
    EXPECT_GE(port->lineEdit()->width(), fm.horizontalAdvance(QStringLiteral("/dev/pts/67")));
    EXPECT_EQ(port->toolTip(), "/dev/pts/67");
    port->setEditText(QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0"));
    EXPECT_EQ(port->toolTip(), "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0");

    dlg.MarkSimulatedPort(QStringLiteral("/dev/pts/67"));
    EXPECT_EQ(port->itemText(0), "/dev/pts/67 (simulated tracker)");
    port->setCurrentIndex(0);
    EXPECT_EQ(dlg.PortToOpen(), "/dev/pts/67");
}

TEST(Application, HasItsOwnSettingsHome)
{
    SetApplicationIdentity();
    EXPECT_EQ(QCoreApplication::organizationName(), "vorn");
    EXPECT_EQ(QCoreApplication::organizationDomain(), "vorn.local");
}

}  // namespace
