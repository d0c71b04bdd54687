// The Station window offscreen where a real line is the subject: the
// question before closing while a tracker on a slow pseudo-terminal is
// written.
#include "msgbox.h"
#include "recordfill.h"
#include "recordsatsize.h"
#include "stationbench.h"
#include "stationfixture.h"
#include "stationwindow.h"
#include "windowplace.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QSettings>
#include <QSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int kWaitMs = 20000;

}  // namespace

TEST_F(StationFixture, ClosingTheWindowWhileATrackerIsWrittenAsksFirst)
{
    write(QStringLiteral("plan.txt"), "#B14,5\r\n#B73,30\r\n");
    SimOptions slow;
    slow.trickleBaud = 300;
    plug(QStringLiteral("a"), "861000000000041", slow);
    StationOptions o = options();
    o.backup = false;
    {
        CStationWindow window(o);
        window.show();
        ASSERT_TRUE(window.StartStation());
        ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Station().ActiveCycles() == 1; }, kWaitMs));

        CBoxRecorder boxes(false);
        // Stop asks too, and a no leaves the tracker being written.
        auto *startStop = window.findChild<QPushButton *>(QStringLiteral("startStop"));
        ASSERT_TRUE(startStop);
        ASSERT_EQ(startStop->text(), QStringLiteral("Stop"));
        startStop->click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text,
                  QStringLiteral("1 tracker(s) are being written. Stop them? Their records will say \"interrupted\"."));
        EXPECT_EQ(window.Station().ActiveCycles(), 1);

        EXPECT_FALSE(window.close());
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("1 tracker(s) are being written. Stop them and close? Their "
                                                      "records will say \"interrupted\"."));
        EXPECT_TRUE(window.isVisible());

        boxes.answer = true;
        EXPECT_TRUE(window.close());
        EXPECT_EQ(boxes.boxes.size(), 3);
    }
    // The cycle that was cut short is on record.
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].result, QStringLiteral("interrupted"));
}
