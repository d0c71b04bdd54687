// The Station window offscreen with simulated trackers on the in-memory
// line: rows per port, colours, counters, the records view, and the
// questions before closing, local times in a zone set by TZ. A tracker being
// written slowly (a slow line) is in test_station_window_pty.cpp.
#include "msgbox.h"
#include "recordfill.h"
#include "recordsatsize.h"
#include "stationbench.h"
#include "stationwindow.h"
#include "windowplace.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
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

QString snOf(int i) { return QStringLiteral("ZN%1").arg(i, 10, 10, QLatin1Char('0')); }

// Local time is a fixed zone three hours east of UTC, named XST, whatever
// the machine says, for as long as the guard lives.
class FixedZone
{
public:
    FixedZone() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "XST-3");
        resetZone();
    }
    ~FixedZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        resetZone();
    }

    // The zone's name as the C runtime has it: XST (wine's runtime keeps
    // only its first two letters).
    static QString Name()
    {
#ifdef _WIN32
        const QString name = QString::fromLocal8Bit(_tzname[0]);
#else
        const QString name = QString::fromLocal8Bit(tzname[0]);
#endif
        EXPECT_TRUE(name.startsWith(QLatin1String("XS"))) << name.toStdString();
        return name;
    }

private:
    // The C runtime reads TZ again (POSIX's form "XST-3" is also Windows').
    static void resetZone()
    {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
    }

    QByteArray m_old;
    bool m_had;
};

}  // namespace

TEST_F(StationBench, WindowShowsRowsCountersAndRecordsOfTwoTrackers)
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
    EXPECT_EQ(ports->item(2, CStationWindow::ColResult)->text(), QStringLiteral("fail: the tracker does not answer"));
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
TEST_F(StationBench, TheRecordStoreComingBackIsShown)
{
    StationOptions o;
    o.db = path(QStringLiteral("records.sqlite"));
    CStationWindow window(o);
    EXPECT_TRUE(window.StoreStateText().isEmpty());
    const QString back = QStringLiteral("record store reachable again - 3 waiting record(s) delivered");
    emit window.Station().notice(back);
    EXPECT_EQ(window.StoreStateText(), back);
}

TEST_F(StationBench, SettingsAreShownEditableRememberedAndSaidAfterStart)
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
        window.WatchPatterns()->setText(watched(QStringLiteral("*")) + QStringLiteral(" ;  ") + second
                                        + QStringLiteral(";"));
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
        EXPECT_TRUE(watching.startsWith(QStringLiteral("Watching ") + watched(QStringLiteral("*"))
                                        + QStringLiteral(", ") + second))
            << watching.toStdString();
        EXPECT_TRUE(watching.contains(QStringLiteral("backups in ") + path(QStringLiteral("backups"))))
            << watching.toStdString();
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

TEST_F(StationBench, RowsShowImeiAndPortWholeAndAFailureOnTheBar)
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

// A store of many records: the pane counts the matches, shows the newest
// page at once, reads any row by key ranges (from the rows it knows or from
// either end) while holding only a few pages, and filters as `vornctl
// records` does. Times tie on purpose: the key is (started, id).
TEST_F(StationBench, RecordsPaneReadsAnyRowByKeyRangesWithinBoundedMemory)
{
    constexpr int kRecords = 3000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ties"));
        raw.setDatabaseName(path(QStringLiteral("records.sqlite")));
        ASSERT_TRUE(raw.open());
        // Runs of seven records started in the same millisecond.
        ASSERT_TRUE(QSqlQuery(raw).exec(QStringLiteral("UPDATE records SET started = strftime('%Y-%m-%dT%H:%M:%fZ', "
                                                       "'2026-01-01', '+' || ((id / 7) * 210) || ' seconds')")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ties"));

    CStationWindow window(options());
    window.show();
    CRecordsPane *pane = window.RecordsPane();
    CRecordsModel *model = pane->Model();
    ASSERT_EQ(model->rowCount(), kRecords);
    EXPECT_EQ(pane->MatchesText(), QStringLiteral("%1 records match (exact count)").arg(QLocale().toString(kRecords)));
    EXPECT_EQ(model->HeldRows(), CRecordsModel::kPageRows) << "one page when opened";

    struct {
        QString result;
        bool oldestFirst;
    } const cases[] = {{{}, false}, {{}, true}, {QStringLiteral("fail"), false}, {QStringLiteral("fail"), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result.toStdString() + (c.oldestFirst ? " oldest first" : " newest first"));
        pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(c.result));
        pane->OrderChoice()->setCurrentIndex(c.oldestFirst ? 1 : 0);
        window.RefreshRecords();
        RecordFilter f;
        ASSERT_TRUE(pane->Filter(f));
        ASSERT_EQ(f.oldestFirst, c.oldestFirst);
        const QList<StationRecord> expected = records(f);
        ASSERT_EQ(model->rowCount(), expected.size());
        // The far end first, a jump into the middle, then a walk back and forth.
        QList<int> order = {int(expected.size()) - 1, int(expected.size()) / 2 + 17, 0};
        for (int r = int(expected.size()) - 1; r >= 0; r -= 3)
            order << r;
        for (int r = 1; r < expected.size(); r += 5)
            order << r;
        for (int r : order) {
            ASSERT_EQ(model->Record(r).id, expected[r].id) << "row " << r;
            ASSERT_LE(model->HeldRows(), CRecordsModel::kKeptPages * CRecordsModel::kPageRows);
        }
    }
}

// Oldest first is one choice away; Ctrl+End goes to the oldest (newest
// first) and shows it whole below the list.
TEST_F(StationBench, RecordsPaneOrderAndCtrlEnd)
{
    constexpr int kRecords = 2000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    CStationWindow window(options());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CRecordsPane *pane = window.RecordsPane();
    QTableView *table = window.RecordsTable();
    EXPECT_EQ(pane->Model()->Record(0).sn, snOf(kRecords));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(table->currentIndex().row(), kRecords - 1);
    EXPECT_TRUE(pane->Detail()->toPlainText().contains(QStringLiteral("SN: ") + snOf(1)));
    EXPECT_LE(pane->Model()->HeldRows(), CRecordsModel::kKeptPages * CRecordsModel::kPageRows);

    pane->OrderChoice()->setCurrentIndex(pane->OrderChoice()->findText(QStringLiteral("Oldest first")));
    EXPECT_EQ(pane->Model()->Record(0).sn, snOf(1));
    EXPECT_EQ(pane->Model()->Record(kRecords - 1).sn, snOf(kRecords));
}

// Filters: IMEI (exact, and the field says so), result and since - the rows
// of the same query as `vornctl records`; a reason whole on hover and the
// selected record below; ports elided in the middle.
TEST_F(StationBench, RecordsPaneFiltersAndShowsRecordsWhole)
{
    constexpr int kRecords = 1000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    CStationWindow window(options());
    window.show();
    CRecordsPane *pane = window.RecordsPane();
    CRecordsModel *model = pane->Model();
    QTableView *table = window.RecordsTable();
    EXPECT_TRUE(pane->ImeiFilter()->placeholderText().contains(QStringLiteral("exact")));
    EXPECT_EQ(table->textElideMode(), Qt::ElideMiddle);

    struct {
        QString imei, result;
        int expected;
    } const cases[] = {
        {QStringLiteral("861000000000007"), {}, 2},
        {QStringLiteral("86100000000000"), {}, 0},
        {{}, QStringLiteral("fail"), kRecords / 10},
        {QStringLiteral("nobody"), {}, 0},
    };
    for (const auto &c : cases) {
        pane->ImeiFilter()->setText(c.imei);
        pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(c.result));
        window.RefreshRecords();
        RecordFilter f;
        ASSERT_TRUE(pane->Filter(f));
        EXPECT_EQ(model->rowCount(), c.expected) << c.imei.toStdString() << c.result.toStdString();
        EXPECT_EQ(model->rowCount(), records(f).size());
        EXPECT_TRUE(pane->MatchesText().startsWith(QLocale().toString(c.expected) + QStringLiteral(" record")))
            << pane->MatchesText().toStdString();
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
    EXPECT_TRUE(pane->StatusText().contains(QStringLiteral("Cannot read the date 'yesterday'")));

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
}

// The list and "Since" are both local time, the zone named; `vornctl
// records --since` keeps reading UTC.
// Export writes every record of the filter, also those never shown, with
// ".csv" added to a bare name and the count said at the end; Cancel in the
// progress dialog leaves no file.
TEST_F(StationBench, RecordsExportAddsTheSuffixSaysTheCountAndCancels)
{
    constexpr int kRecords = 5000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    CStationWindow window(options());
    window.show();
    CRecordsPane *pane = window.RecordsPane();
    pane->ResultFilter()->setCurrentIndex(pane->ResultFilter()->findData(QStringLiteral("fail")));

    ASSERT_TRUE(window.ExportRecords(path(QStringLiteral("fails"))));
    QFile csv(path(QStringLiteral("fails.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    RecordFilter fails;
    fails.result = QStringLiteral("fail");
    EXPECT_EQ(csv.readAll(), RecordsCsv(records(fails)));
    // The path as the system writes it (backslashes on Windows).
    EXPECT_EQ(
        pane->StatusText(),
        QStringLiteral("500 records written to %1").arg(QDir::toNativeSeparators(path(QStringLiteral("fails.csv")))));
    // A suffix of the user's own stays.
    ASSERT_TRUE(window.ExportRecords(path(QStringLiteral("fails.txt"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("fails.txt"))));

    pane->ResultFilter()->setCurrentIndex(0);
    qint64 seen = 0, total = 0;
    QObject::connect(pane, &CRecordsPane::exportProgress, pane, [&](qint64 written, qint64 all) {
        seen = written;
        total = all;
        if (auto *progress = pane->findChild<QProgressDialog *>())
            progress->cancel();
    });
    EXPECT_FALSE(window.ExportRecords(path(QStringLiteral("all.csv"))));
    EXPECT_EQ(seen, CRecordsPane::kExportStep);
    EXPECT_EQ(total, kRecords);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("all.csv"))));
    EXPECT_TRUE(pane->StatusText().startsWith(QStringLiteral("Export canceled"))) << pane->StatusText().toStdString();
}

// No row looks current when it is not: ports left alone by "only new" say
// "ignored", a port the limit kept out says so, and rows the current run
// has not touched are marked as an earlier run's.
TEST_F(StationBench, PortRowsSayIgnoredNotTakenAndEarlierRun)
{
    write(QStringLiteral("plan.txt"), "#B14,5\r\n");
    plug(QStringLiteral("a"), "861230000000021");
    plug(QStringLiteral("b"), "861230000000022");
    StationOptions o = options();
    o.backup = false;
    o.newOnly = true;
    CStationWindow window(o);
    window.show();
    auto states = [&window]() {
        QStringList out;
        for (const char *name : {"a", "b"}) {
            int row = -1;
            for (int r = 0; r < window.PortTable()->rowCount(); ++r)
                if (window.PortTable()
                        ->item(r, CStationWindow::ColPort)
                        ->text()
                        .endsWith(QLatin1Char('/') + QLatin1String(name)))
                    row = r;
            out << (row < 0 ? QStringLiteral("no row") : window.PortState(row));
        }
        out.sort();
        return out;
    };
    ASSERT_TRUE(window.StartStation());
    EXPECT_EQ(states(), QStringList({QStringLiteral("ignored"), QStringLiteral("ignored")}));
    window.StopStation();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.Station().IsRunning(); }, kWaitMs));

    // Both present, one allowed: the other waits and says why.
    window.NewOnlyBox()->setChecked(false);
    window.MaxCount()->setValue(1);
    ASSERT_TRUE(window.StartStation());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.Station().IsRunning(); }, kWaitMs));
    EXPECT_EQ(states(),
              QStringList({QStringLiteral("done - unplug"), QStringLiteral("not taken: stop after 1 reached")}));

    // A run that watches elsewhere: both rows are history.
    window.WatchPatterns()->setText(path(QStringLiteral("elsewhere/*")));
    window.MaxCount()->setValue(0);
    ASSERT_TRUE(window.StartStation());
    EXPECT_EQ(states(), QStringList({QStringLiteral("earlier run"), QStringLiteral("earlier run")}));
    window.StopStation();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.Station().IsRunning(); }, kWaitMs));
    QSettings().remove(QLatin1String(CStationWindow::kWatchKey));
}

// Many ports: the table keeps a few rows in sight, and a failure or a cycle
// starting far down the list is scrolled to.
TEST_F(StationBench, FailedAndStartingPortsAreScrolledTo)
{
    CStationWindow window(options());
    window.resize(900, 600);
    window.show();
    QTableWidget *ports = window.PortTable();
    for (int i = 0; i < 30; ++i)
        emit window.Station().portAppeared(QStringLiteral("/dev/ttyUSB%1").arg(i));
    ASSERT_EQ(ports->rowCount(), 30);
    EXPECT_GE(ports->viewport()->height(), 4 * ports->rowHeight(0));
    auto inView = [ports](int row) {
        return ports->viewport()->rect().contains(ports->visualItemRect(ports->item(row, CStationWindow::ColPort)));
    };
    ASSERT_FALSE(inView(29));

    StationRecord failed;
    failed.port = QStringLiteral("/dev/ttyUSB29");
    failed.result = QStringLiteral("fail");
    failed.reason = QStringLiteral("the tracker does not answer");
    failed.started = failed.ended = QDateTime::currentDateTimeUtc();
    emit window.Station().cycleRecorded(failed);
    EXPECT_TRUE(inView(29));
    EXPECT_EQ(ports->item(29, CStationWindow::ColResult)->text(), QStringLiteral("fail: the tracker does not answer"));

    ports->scrollToBottom();
    ASSERT_FALSE(inView(0));
    CycleEvent starting;
    starting.port = QStringLiteral("/dev/ttyUSB0");
    starting.step = QStringLiteral("open");
    emit window.Station().cycleEvent(starting);
    EXPECT_TRUE(inView(0));
}

// The close box of a running station asks, hidden or shown (the main
// window closes it this way too): the same question either way.
TEST_F(StationBench, ClosingARunningStationAsksEvenWhenIdleOrHidden)
{
    write(QStringLiteral("plan.txt"), "#B14,5\r\n");
    StationOptions o = options();
    o.backup = false;
    CStationWindow window(o);
    window.show();
    ASSERT_TRUE(window.StartStation());
    CBoxRecorder boxes(false);
    EXPECT_FALSE(window.close());
    window.hide();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral("The station is running. Stop it and close?")));
    EXPECT_TRUE(window.Station().IsRunning());
    boxes.answer = true;
    EXPECT_TRUE(window.close());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.Station().IsRunning(); }, kWaitMs));
    // A stopped station closes without a word.
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes.boxes.size(), 3);
}

TEST_F(StationBench, WindowPlaceAndSizeAreRemembered)
{
    const QRect place(30, 40, 640, 480);
    {
        CStationWindow window(options());
        window.show();
        window.setGeometry(place);
        ASSERT_TRUE(window.close());
    }
    CStationWindow again(options());
    EXPECT_EQ(again.geometry(), place);
    QSettings().remove(WindowPlaceKey("station"));
}

TEST_F(StationBench, RecordsPaneTimesAreLocalWithTheZoneShown)
{
    FixedZone zone;
    const QString xst = FixedZone::Name();
    constexpr int kRecords = 1000;
    fillStore(path(QStringLiteral("records.sqlite")), kRecords);
    CStationWindow window(options());
    CRecordsPane *pane = window.RecordsPane();
    CRecordsModel *model = pane->Model();
    // Record 1000 started at 08:20:00 UTC: 11:20:00 here.
    EXPECT_EQ(model->index(0, CRecordsModel::ColStarted).data().toString(), QStringLiteral("2026-01-01 11:20:00"));
    EXPECT_EQ(model->headerData(CRecordsModel::ColStarted, Qt::Horizontal).toString(),
              QStringLiteral("Started (%1)").arg(xst));
    EXPECT_TRUE(model->index(0, CRecordsModel::ColStarted)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("2026-01-01T08:20:00.000Z")));
    EXPECT_TRUE(pane->SinceFilter()->placeholderText().contains(xst + QStringLiteral(", UTC+03:00")))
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
    EXPECT_TRUE(pane->MatchesText().contains(QStringLiteral("started since 2026-01-01 08:00:00 ") + xst))
        << pane->MatchesText().toStdString();
    // The command line's documented form: a moment without a zone is UTC.
    EXPECT_EQ(ParseRecordTime(QStringLiteral("2026-01-01T08:00")), QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
}
