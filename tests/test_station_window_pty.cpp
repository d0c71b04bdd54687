// The Station window offscreen where a real line or POSIX's TZ is the
// subject: the question before closing while a tracker on a slow
// pseudo-terminal is written, and the records' local times in the zone TZ
// names.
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

// Local time is a fixed zone three hours east of UTC, named XST, whatever
// the machine says, for as long as the guard lives.
class FixedZone
{
public:
    FixedZone() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "XST-3");
        tzset();
    }
    ~FixedZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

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

TEST_F(StationBench, RecordsPaneTimesAreLocalWithTheZoneShown)
{
    FixedZone zone;
    constexpr int kRecords = 1000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    CStationWindow window(options());
    CRecordsPane *pane = window.RecordsPane();
    CRecordsModel *model = pane->Model();
    // Record 1000 started at 08:20:00 UTC: 11:20:00 here.
    EXPECT_EQ(model->index(0, CRecordsModel::ColStarted).data().toString(), QStringLiteral("2026-01-01 11:20:00"));
    EXPECT_EQ(model->headerData(CRecordsModel::ColStarted, Qt::Horizontal).toString(), QStringLiteral("Started (XST)"));
    EXPECT_TRUE(model->index(0, CRecordsModel::ColStarted)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("2026-01-01T08:20:00.000Z")));
    EXPECT_TRUE(pane->SinceFilter()->placeholderText().contains(QStringLiteral("XST, UTC+03:00")))
        << pane->SinceFilter()->placeholderText().toStdString();

    struct {
        QString since;
        int expected;  // passed records started at or after it
    } const cases[] = {
        {QStringLiteral("2026-01-01T08:00"), 360},  // 05:00 UTC: records 600..1000
        {QStringLiteral("2026-01-01 08:00"), 360},
        {QStringLiteral("2026-01-01T08:00:00Z"), 36},  // a zone written with it wins
        {QStringLiteral("2026-01-01"), 900},           // local midnight: every record
    };
    pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(QStringLiteral("pass")));
    for (const auto &c : cases) {
        pane->SinceFilter()->setText(c.since);
        window.RefreshRecords();
        EXPECT_EQ(model->rowCount(), c.expected) << c.since.toStdString();
    }
    pane->SinceFilter()->setText(QStringLiteral("2026-01-01T08:00"));
    window.RefreshRecords();
    EXPECT_TRUE(pane->MatchesText().contains(QStringLiteral("started since 2026-01-01 08:00:00 XST")))
        << pane->MatchesText().toStdString();
    // The command line's documented form: a moment without a zone is UTC.
    EXPECT_EQ(ParseRecordTime(QStringLiteral("2026-01-01T08:00")), QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
}
