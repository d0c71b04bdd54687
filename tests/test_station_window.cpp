// The Station window offscreen with simulated trackers on real
// pseudo-terminals: rows per port, colours, counters, the records view, and
// the question before closing while trackers are written.
#include "recordfill.h"
#include "stationfixture.h"
#include "stationwindow.h"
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
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kWaitMs = 20000;

// Answers the next question box with the given button.
void answerNextQuestion(QMessageBox::StandardButton button, bool *asked)
{
    QTimer::singleShot(50, [button, asked]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *asked = true;
        box->button(button)->click();
    });
}

} // namespace

TEST_F(StationFixture, WindowShowsRowsCountersAndRecordsOfTwoTrackers)
{
    write(QStringLiteral("plan.txt"), "#B14,${TZ}\r\n");
    write(QStringLiteral("values.csv"), "imei,TZ\r\n861000000000031,2\r\n861000000000032,-3\r\n");
    plug(QStringLiteral("a"), "861000000000031");
    plug(QStringLiteral("b"), "861000000000032");
    StationOptions o = options(QString());
    o.backup = false;
    CStationWindow window(o);
    window.SetPlanPath(path(QStringLiteral("plan.txt")));
    window.SetValuesPath(path(QStringLiteral("values.csv")));
    window.show();
    ASSERT_TRUE(window.StartStation());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Station().Passed() == 2; }, kWaitMs));

    QTableWidget *ports = window.PortTable();
    ASSERT_EQ(ports->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(ports->item(row, CStationWindow::ColResult)->text(), QStringLiteral("pass"));
        EXPECT_TRUE(ports->item(row, CStationWindow::ColImei)->text().startsWith(QLatin1String("86100000000003")));
        EXPECT_EQ(ports->item(row, CStationWindow::ColSn)->text(), QStringLiteral("ZN2301000042"));
        EXPECT_EQ(qobject_cast<QProgressBar *>(ports->cellWidget(row, CStationWindow::ColProgress))->value(), 100);
    }
    const QColor passColour = ports->item(0, CStationWindow::ColResult)->background().color();
    EXPECT_EQ(window.CountersText(), QStringLiteral("Passed: 2   Failed: 0"));
    EXPECT_EQ(window.RecordsTable()->model()->rowCount(), 2);

    // A silent tracker plugged in: a red row and the failed counter.
    SimOptions silent;
    silent.silent = true;
    plug(QStringLiteral("c"), "861000000000033", silent);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Station().Failed() == 1; }, kWaitMs));
    ASSERT_EQ(ports->rowCount(), 3);
    EXPECT_EQ(ports->item(2, CStationWindow::ColResult)->text(), QStringLiteral("fail: no tracker answers"));
    EXPECT_NE(ports->item(2, CStationWindow::ColResult)->background().color(), passColour);
    EXPECT_EQ(window.CountersText(), QStringLiteral("Passed: 2   Failed: 1"));

    // Records: newest first, filtered by IMEI and by result, exported.
    QAbstractItemModel *records = window.RecordsTable()->model();
    auto text = [records](int row, int column) { return records->index(row, column).data().toString(); };
    ASSERT_EQ(records->rowCount(), 3);
    EXPECT_EQ(text(0, CRecordsModel::ColResult), QStringLiteral("fail"));
    window.ImeiFilter()->setText(QStringLiteral("861000000000032"));
    window.RefreshRecords();
    ASSERT_EQ(records->rowCount(), 1);
    EXPECT_EQ(text(0, CRecordsModel::ColImei), QStringLiteral("861000000000032"));
    window.ImeiFilter()->clear();
    window.ResultFilter()->setCurrentIndex(window.ResultFilter()->findData(QStringLiteral("pass")));
    EXPECT_EQ(records->rowCount(), 2);
    ASSERT_TRUE(window.ExportRecords(path(QStringLiteral("out.csv"))));
    QFile csv(path(QStringLiteral("out.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count("\r\n"), 3);
}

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

        bool asked = false;
        answerNextQuestion(QMessageBox::No, &asked);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(window.isVisible());

        asked = false;
        answerNextQuestion(QMessageBox::Yes, &asked);
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(asked);
    }
    // The cycle that was cut short is on record.
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].result, QStringLiteral("interrupted"));
}

TEST(StationWindowButton, OpensTheStationWindowFromTheMainWindowWithoutMovingAControl)
{
    CvornDlg dlg;
    dlg.show();
    auto *button = dlg.findChild<QPushButton *>(QStringLiteral("stationButton"));
    ASSERT_TRUE(button);
    for (int id : {1004, 1011, 1012, 1013, 1014, 1015})
        EXPECT_FALSE(button->geometry().intersects(dlg.Control(id)->geometry())) << id;
    button->click();
    ASSERT_TRUE(dlg.StationWindow());
    EXPECT_TRUE(dlg.StationWindow()->isVisible());
    dlg.StationWindow()->close();
}

// The station's word that its record store is back replaces the outage in the
// window; before anything happened to the store the line is not there.
TEST_F(StationFixture, TheRecordStoreComingBackIsShown)
{
    StationOptions o;
    o.db = path(QStringLiteral("records.sqlite"));
    CStationWindow window(o);
    EXPECT_TRUE(window.StoreStateText().isEmpty());
    const QString back = QStringLiteral("record store reachable again - 3 waiting record(s) delivered");
    emit window.Station().notice(back);
    EXPECT_EQ(window.StoreStateText(), back);
}

TEST_F(StationFixture, SettingsAreShownEditableRememberedAndSaidAfterStart)
{
    write(QStringLiteral("plan.txt"), "#B14,5\r\n");
    StationOptions o = options();
    o.backup = false;
    o.max = 3;
    o.newOnly = true;
    {
        CStationWindow window(o);
        EXPECT_EQ(window.WatchPatterns()->text(), watched(QStringLiteral("*")));
        EXPECT_EQ(window.RecordStoreText(), path(QStringLiteral("records.sqlite")));
        EXPECT_FALSE(window.BackupBox()->isChecked());
        EXPECT_EQ(window.BackupFolder()->text(), path(QStringLiteral("backups")));
        EXPECT_FALSE(window.BackupFolder()->isEnabled());
        EXPECT_TRUE(window.NewOnlyBox()->isChecked());
        EXPECT_EQ(window.MaxCount()->value(), 3);
        EXPECT_TRUE(window.findChild<QPushButton *>(QStringLiteral("openBackupFolder")));

        // Edited fields are what Start uses.
        const QString second = path(QStringLiteral("other/*"));
        window.WatchPatterns()->setText(watched(QStringLiteral("*")) + QStringLiteral(" ;  ") + second + QStringLiteral(";"));
        window.BackupBox()->setChecked(true);
        window.MaxCount()->setValue(0);
        window.NewOnlyBox()->setChecked(false);
        const StationOptions used = window.OptionsFromFields();
        EXPECT_EQ(used.watchGlobs, QStringList({watched(QStringLiteral("*")), second}));
        EXPECT_TRUE(used.backup);
        EXPECT_EQ(used.max, 0);
        EXPECT_FALSE(used.newOnly);
        EXPECT_EQ(used.backupDir, path(QStringLiteral("backups")));

        EXPECT_TRUE(window.WatchingText().isEmpty());
        ASSERT_TRUE(window.StartStation());
        const QString watching = window.WatchingText();
        EXPECT_TRUE(watching.startsWith(QStringLiteral("Watching ") + watched(QStringLiteral("*")) + QStringLiteral(", ") + second))
            << watching.toStdString();
        EXPECT_TRUE(watching.contains(QStringLiteral("backups in ") + path(QStringLiteral("backups")))) << watching.toStdString();
        EXPECT_TRUE(watching.contains(QStringLiteral("records.sqlite"))) << watching.toStdString();
        EXPECT_FALSE(window.WatchPatterns()->isEnabled()) << "settings stay as started";
        window.StopStation();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.Station().IsRunning(); }, kWaitMs));
        EXPECT_TRUE(window.WatchPatterns()->isEnabled());
    }
    // A window without patterns of its own shows the ones last started with.
    StationOptions none = options();
    none.watchGlobs.clear();
    CStationWindow again(none);
    EXPECT_EQ(again.WatchPatterns()->text(),
              watched(QStringLiteral("*")) + QStringLiteral("; ") + path(QStringLiteral("other/*")));
    QSettings().remove(QLatin1String(CStationWindow::kWatchKey));
}

TEST_F(StationFixture, RowsShowImeiAndPortWholeAndAFailureOnTheBar)
{
    write(QStringLiteral("plan.txt"), "#B14,5\r\n");
    plug(QStringLiteral("a-rather-long-port-name-0"), "861230000000011");
    SimOptions silent;
    silent.silent = true;
    plug(QStringLiteral("b-rather-long-port-name-1"), "861230000000012", silent);
    StationOptions o = options();
    o.backup = false;
    CStationWindow window(o);
    window.show();
    ASSERT_TRUE(window.StartStation());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Station().Passed() + window.Station().Failed() == 2; }, kWaitMs));
    QTableWidget *ports = window.PortTable();
    ASSERT_EQ(ports->rowCount(), 2);
    EXPECT_FALSE(ports->wordWrap());
    for (int row = 0; row < 2; ++row) {
        for (int col : {int(CStationWindow::ColPort), int(CStationWindow::ColImei)}) {
            QTableWidgetItem *it = ports->item(row, col);
            const int need = ports->fontMetrics().horizontalAdvance(it->text());
            EXPECT_GE(ports->columnWidth(col), need) << it->text().toStdString();
        }
        auto *bar = qobject_cast<QProgressBar *>(ports->cellWidget(row, CStationWindow::ColProgress));
        ASSERT_TRUE(bar);
        const bool passed = ports->item(row, CStationWindow::ColResult)->text() == QStringLiteral("pass");
        EXPECT_EQ(bar->format() == QStringLiteral("failed"), !passed) << row;
        EXPECT_EQ(bar->isTextVisible() && bar->text() == QStringLiteral("failed"), !passed) << row;
    }
    window.StopStation();
}

// A store of many records: the pane shows the newest page at once, fetches
// more as the view scrolls to the end (no cap), filters as `vornctl records`
// does, shows a reason whole on hover and the selected record below.
TEST_F(StationFixture, RecordsPaneFetchesPagesAsItScrollsAndFilters)
{
    constexpr int kRecords = 1000;
    {
        CRecordStore store;
        QString error;
        ASSERT_TRUE(store.Open(path(QStringLiteral("records.sqlite")), &error)) << error.toStdString();
        store.Close();
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        raw.setDatabaseName(path(QStringLiteral("records.sqlite")));
        ASSERT_TRUE(raw.open());
        ASSERT_TRUE(FillRecords(raw, kRecords, false, &error)) << error.toStdString();
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));

    CStationWindow window(options());
    window.resize(1000, 700);
    window.show();
    CRecordsPane *pane = window.RecordsPane();
    CRecordsModel *model = pane->Model();
    QTableView *table = window.RecordsTable();
    // Opened with the window, newest first, one page.
    ASSERT_EQ(model->rowCount(), CRecordsModel::kPageRows);
    EXPECT_EQ(model->Record(0).sn, QStringLiteral("ZN%1").arg(kRecords, 10, 10, QLatin1Char('0')));
    EXPECT_TRUE(model->canFetchMore({}));
    // The pane has room: the splitter gives it a share of the window.
    auto *split = window.findChild<QSplitter *>(QStringLiteral("stationSplitter"));
    ASSERT_NE(split, nullptr);
    EXPECT_GT(table->viewport()->height(), 5 * table->rowHeight(0));

    // Scrolling to the end fetches the next pages until every record is there.
    for (int i = 0; i < 20 && model->canFetchMore({}); ++i) {
        table->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(model->rowCount(), kRecords);
    EXPECT_FALSE(model->canFetchMore({}));
    EXPECT_EQ(model->Record(kRecords - 1).sn, QStringLiteral("ZN0000000001"));

    // Filters: IMEI, result, since - the rows of the same query as records.
    struct {
        QString imei, result, since;
        int expected;
    } const cases[] = {
        {QStringLiteral("861000000000007"), {}, {}, 2},
        {{}, QStringLiteral("fail"), {}, kRecords / 10},
        {{}, QStringLiteral("pass"), QStringLiteral("2026-01-01T08:00"), 36},
        {QStringLiteral("nobody"), {}, {}, 0},
    };
    for (const auto &c : cases) {
        pane->ImeiFilter()->setText(c.imei);
        pane->SinceFilter()->setText(c.since);
        pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(c.result));
        window.RefreshRecords();
        while (model->canFetchMore({}))
            model->fetchMore({});
        RecordFilter f;
        ASSERT_TRUE(pane->Filter(f));
        EXPECT_EQ(model->rowCount(), c.expected) << c.imei.toStdString() << c.result.toStdString();
        EXPECT_EQ(model->rowCount(), records(f).size());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!c.imei.isEmpty()) {
                EXPECT_EQ(model->Record(row).imei, c.imei);
            }
            if (!c.result.isEmpty()) {
                EXPECT_EQ(model->Record(row).result, c.result);
            }
        }
    }
    // An unreadable date says so and leaves the rows alone.
    pane->SinceFilter()->setText(QStringLiteral("yesterday"));
    RecordFilter unread;
    EXPECT_FALSE(pane->Filter(unread));

    // A failed record: the full reason and its differences on hover, the
    // whole record in the detail view when selected.
    pane->SinceFilter()->clear();
    pane->ImeiFilter()->clear();
    pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(QStringLiteral("fail")));
    window.RefreshRecords();
    ASSERT_GT(model->rowCount(), 0);
    const QString tip = model->index(0, CRecordsModel::ColReason).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("read-back values differ: Main Parameter · SMS Timezone, GPRS · Server")))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("GPRS · Server: IP: a.example → b.example"))) << tip.toStdString();
    table->selectRow(0);
    const QString detail = pane->Detail()->toPlainText();
    EXPECT_TRUE(detail.contains(model->Record(0).reason)) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("  Main Parameter · SMS Timezone: 8 → -5"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(model->Record(0).backupPath));

    // Export writes every record of the filter, also those not yet fetched.
    ASSERT_TRUE(window.ExportRecords(path(QStringLiteral("fails.csv"))));
    QFile csv(path(QStringLiteral("fails.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), RecordsCsv(records({{}, {}, QStringLiteral("fail"), 0})));
}
