// The extra windows show their working parts on the screens technicians
// have: ctest runs this binary on 1280x900 and 1920x1080 at scale factor 2
// and on 1024x768 at 1 (tests/CMakeLists.txt). Nothing needs sideways
// scrolling; the Station window's tables keep several rows each.
#include "filewindow.h"
#include "protocol.h"
#include "recordfill.h"
#include "recordstore.h"
#include "stationwindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// VORN_SCREENSHOTS=DIR keeps a picture of each window for a look.
void keepPicture(QWidget &w, const QString &what)
{
    const QString shots = qEnvironmentVariable("VORN_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    const QSize screen = w.screen()->geometry().size() * w.devicePixelRatio();
    w.grab().save(QStringLiteral("%1/%2-%3x%4-scale%5.png")
                      .arg(shots, what)
                      .arg(screen.width())
                      .arg(screen.height())
                      .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))));
}

QScrollArea *scrolledPage(QWidget &w)
{
    auto *scroll = w.findChild<QScrollArea *>();
    EXPECT_TRUE(scroll);
    return scroll;
}

// The window's page is no wider than what the window shows of it.
void expectNoSidewaysScrolling(QWidget &w)
{
    QScrollArea *scroll = scrolledPage(w);
    ASSERT_TRUE(scroll && scroll->widget());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
    for (QPushButton *b : scroll->widget()->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(scroll->widget()))
            continue;
        // Side to side only: the page may scroll down.
        const int left = b->mapTo(scroll->viewport(), QPoint(0, 0)).x();
        EXPECT_GE(left, 0) << b->text().toStdString();
        EXPECT_LE(left + b->width(), scroll->viewport()->width()) << b->text().toStdString();
    }
}

// Only on the screens named in tests/CMakeLists.txt, not on the platform's
// default one.
#define SKIP_WITHOUT_SCREEN()                                                                                          \
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile")))                                \
    GTEST_SKIP() << "runs on the screens tests/CMakeLists.txt names"

TEST(WorkingParts, StationWindowShowsPortsAndRecords)
{
    SKIP_WITHOUT_SCREEN();
    QTemporaryDir dir;
    StationOptions o;
    o.db = dir.filePath(QStringLiteral("records.sqlite"));
    {
        CRecordStore store;
        QString error;
        ASSERT_TRUE(store.Open(o.db, &error)) << error.toStdString();
        store.Close();
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        raw.setDatabaseName(o.db);
        ASSERT_TRUE(raw.open());
        ASSERT_TRUE(FillRecords(raw, 40, false, &error)) << error.toStdString();
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    CStationWindow w(o);
    for (int i = 0; i < 5; ++i)
        emit w.Station().portAppeared(
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if0%1-port0").arg(i));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    keepPicture(w, QStringLiteral("station"));
    expectNoSidewaysScrolling(w);
    // The tables keep rows of their own (the page scrolls down to them on
    // the shortest screens).
    EXPECT_GE(w.PortTable()->viewport()->height(), 3 * w.PortTable()->verticalHeader()->defaultSectionSize());
    EXPECT_GE(w.RecordsTable()->viewport()->height(), 4 * w.RecordsTable()->verticalHeader()->defaultSectionSize());
    // The reason keeps room for a sentence on a screen 1024 wide, for a few
    // words on one that scaling leaves narrower.
    QTableView *records = w.RecordsTable();
    const int chars = w.screen()->geometry().width() >= 1024 ? 24 : 12;
    EXPECT_GE(records->columnWidth(CRecordsModel::ColReason), chars * records->fontMetrics().averageCharWidth());
}

TEST(WorkingParts, SettingFileWindowNeedsNoSidewaysScrolling)
{
    SKIP_WITHOUT_SCREEN();
    CProtocol proto;
    CSettingFileWindow w(proto);
    const QString golden = QStringLiteral(VORN_TEST_DATA "/export_golden.txt");
    ASSERT_TRUE(w.OpenFile(golden));
    w.CompareWithFile(golden);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    keepPicture(w, QStringLiteral("settingfile"));
    expectNoSidewaysScrolling(w);
}

}  // namespace
