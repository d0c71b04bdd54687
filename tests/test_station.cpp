// The provisioning station over real pseudo-terminals: simulated trackers
// plugged into and unplugged from a watched folder while the station runs;
// what each tracker received, the backups, the records and the reasons.
#include "portwatcher.h"
#include "proccpu.h"
#include "recordjournal.h"
#include "stationfixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <csignal>
#include <set>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kPlan = "#B14,${TZ}\r\n#B11,${SOS},,\r\n#B01,${APN},user,secret99\r\n";
const QByteArray kValues = "imei,TZ,SOS,APN\r\n"
                           "861000000000001,-5,5551001,apn.one\r\n"
                           "861000000000002,3,5551002,apn.two\r\n"
                           "861000000000003,1,5551003,apn.three\r\n"
                           "861000000000004,2,5551004,apn.four\r\n";

bool received(const TrackerSim &sim, const std::string &line)
{
    const auto lines = sim.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool receivedSetOf(const TrackerSim &sim, const std::string &code)
{
    const auto lines = sim.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &l) { return l.rfind("#" + code + ",", 0) == 0; });
}

// Runs the station until it finishes by itself (--once, --max).
void runToEnd(CStation &station, const StationOptions &o)
{
    QSignalSpy finished(&station, &CStation::finished);
    QString error;
    ASSERT_TRUE(station.Start(o, &error)) << error.toStdString();
    if (station.IsRunning()) {
        ASSERT_TRUE(finished.wait(30000));
    }
}

}  // namespace

TEST_F(StationFixture, EachTrackerGetsItsOwnRowIsBackedUpVerifiedAndRecorded)
{
    write(QStringLiteral("plan.txt"), kPlan);
    write(QStringLiteral("values.csv"), kValues);
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    TrackerSim *b = plug(QStringLiteral("b"), "861000000000002");
    StationOptions o = options();
    o.valuesPath = path(QStringLiteral("values.csv"));
    o.once = true;
    CStation station;
    runToEnd(station, o);

    EXPECT_TRUE(received(*a, "#B14,-5"));
    EXPECT_TRUE(received(*a, "#B11,5551001,,"));
    EXPECT_TRUE(received(*b, "#B14,3"));
    EXPECT_TRUE(received(*b, "#B01,apn.two,user,secret99"));
    EXPECT_FALSE(received(*a, "#B14,3"));

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    const QString planSha = QString::fromLatin1(QCryptographicHash::hash(kPlan, QCryptographicHash::Sha256).toHex());
    for (const StationRecord &r : list) {
        SCOPED_TRACE(r.imei.toStdString());
        EXPECT_EQ(r.result, QStringLiteral("pass")) << r.reason.toStdString();
        EXPECT_EQ(r.planSha256, planSha);
        EXPECT_EQ(r.planName, QStringLiteral("plan.txt"));
        EXPECT_EQ(r.operatorName, QStringLiteral("tester"));
        EXPECT_EQ(r.sn, QStringLiteral("ZN2301000042"));
        EXPECT_FALSE(r.battery.isEmpty());
        EXPECT_EQ(r.valuesSha256.size(), 64);
        EXPECT_LE(r.started, r.ended);
        // The backup is the tracker's export from before the write, owner-only.
        const QFileInfo backup(r.backupPath);
        EXPECT_TRUE(backup.fileName().startsWith(r.imei + QLatin1Char('-'))) << r.backupPath.toStdString();
        EXPECT_EQ(backup.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QFile f(r.backupPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray old = f.readAll();
        EXPECT_TRUE(old.contains("#B14,0\r\n"));
        EXPECT_FALSE(old.contains("5551001"));
    }
    EXPECT_NE(list[0].valuesSha256, list[1].valuesSha256);
    EXPECT_EQ(station.Passed(), 2);
    EXPECT_EQ(station.ExitStatus(), 0);
}

TEST_F(StationFixture, FailuresNameTheirReasonAndWriteNothingBeforeTheyMust)
{
    write(QStringLiteral("plan.txt"), kPlan);
    write(QStringLiteral("values.csv"), kValues);
    struct Case {
        const char *name;
        std::string imei;
        SimOptions options;
        const char *reason;
        bool written;  // did the plan's lines reach the tracker
    };
    SimOptions silent;
    silent.silent = true;
    SimOptions noZone;
    noZone.silentCodes = {"B14"};
    SimOptions noApn;
    noApn.silentCodes = {"B01"};
    const std::vector<Case> cases = {
        {"norow", "861000000000009", {}, "no values row for IMEI 861000000000009", false},
        {"silent", "861000000000001", silent, "the tracker does not answer", false},
        {"nozone", "861000000000002", noZone, "1 of 3 lines unanswered", true},
        {"noapn", "861000000000003", noApn, "1 of 3 lines unanswered", true},
        {"busy", "861000000000004", {}, "port busy or not permitted", false},
    };
    std::vector<TrackerSim *> sims;
    for (const Case &c : cases)
        sims.push_back(plug(QString::fromLatin1(c.name), c.imei, c.options));
    // Another program holds the last port.
    QSerialPort holder(watched(QStringLiteral("busy")));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();

    StationOptions o = options();
    o.valuesPath = path(QStringLiteral("values.csv"));
    o.once = true;
    o.backup = false;  // a backup with an unanswered request would stop the cycle before the write
    CStation station;
    runToEnd(station, o);

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const auto it = std::find_if(list.begin(), list.end(), [&](const StationRecord &r) {
            return r.port.endsWith(QLatin1Char('/') + QLatin1String(c.name));
        });
        ASSERT_NE(it, list.end());
        EXPECT_EQ(it->result, QStringLiteral("fail"));
        EXPECT_TRUE(it->reason.contains(QLatin1String(c.reason))) << it->reason.toStdString();
        EXPECT_EQ(receivedSetOf(*sims[i], "B11"), c.written);
        // Passwords never reach the store in the clear.
        const QString all = it->reason + it->differences.join(QLatin1Char(' '));
        EXPECT_FALSE(all.contains(QLatin1String("secret99"))) << all.toStdString();
    }
    // The tracker that kept the old time zone shows it among the differences.
    const StationRecord *noZoneRecord = byImei(list, QStringLiteral("861000000000002"));
    ASSERT_TRUE(noZoneRecord);
    EXPECT_TRUE(noZoneRecord->differences.join(QLatin1Char('\n')).contains(QLatin1String("Timezone")))
        << noZoneRecord->differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(station.Failed(), int(cases.size()));
    EXPECT_EQ(station.ExitStatus(), 1);
}

// A backup that cannot be complete, or a tracker that does not say who it
// is, stops the cycle before the plan is sent.
TEST_F(StationFixture, NothingIsWrittenWithoutIdentityOrACompleteBackup)
{
    write(QStringLiteral("plan.txt"), "#B14,2\r\n#B11,5551000,,\r\n");
    SimOptions noZone;
    noZone.silentCodes = {"B14"};
    TrackerSim *anonymous = plug(QStringLiteral("anonymous"), "");
    TrackerSim *partial = plug(QStringLiteral("partial"), "861000000000005", noZone);
    StationOptions o = options();
    o.once = true;
    CStation station;
    runToEnd(station, o);

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    for (const StationRecord &r : list) {
        EXPECT_EQ(r.result, QStringLiteral("fail"));
        EXPECT_TRUE(r.backupPath.isEmpty());
    }
    EXPECT_TRUE(byImei(list, QString())
                && byImei(list, QString())->reason.startsWith(QLatin1String("identity missing")));
    const StationRecord *p = byImei(list, QStringLiteral("861000000000005"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->reason.startsWith(QLatin1String("backup incomplete: 1 of "))) << p->reason.toStdString();
    EXPECT_FALSE(receivedSetOf(*anonymous, "B11"));
    EXPECT_FALSE(receivedSetOf(*partial, "B11"));
    EXPECT_TRUE(QDir(path(QStringLiteral("backups"))).entryList(QDir::Files).isEmpty());
}

TEST_F(StationFixture, TrackerUnpluggedMidWriteFailsNamingTheStep)
{
    QByteArray plan;
    for (int zone = -12; zone <= 12; ++zone)
        plan += "#B14," + QByteArray::number(zone) + "\r\n";
    write(QStringLiteral("plan.txt"), plan);
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.backup = false;
    o.once = true;
    CStation station;
    QObject::connect(&station, &CStation::cycleEvent, [&](const CycleEvent &e) {
        if (e.step == QLatin1String("write") && e.percent > 10)
            a->Stop();
    });
    runToEnd(station, o);

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].result, QStringLiteral("fail"));
    EXPECT_EQ(list[0].reason, QStringLiteral("unplugged during step 5 (write)"));
    EXPECT_LT(a->Lines().size(), std::size_t(25 + 2));
}

TEST_F(StationFixture, UnreachableDatabaseStopsTheStationBeforeAnyTrackerIsTouched)
{
    write(QStringLiteral("plan.txt"), "#B14,1\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.db = path(QStringLiteral("no/such/folder/records.sqlite"));
    CStation station;
    QString error;
    EXPECT_FALSE(station.Start(o, &error));
    EXPECT_TRUE(error.contains(QLatin1String("record database"))) << error.toStdString();
    EXPECT_FALSE(station.IsRunning());
    QTest::qWait(300);
    EXPECT_TRUE(a->Lines().empty());
}

TEST_F(StationFixture, NewOnlyLeavesPresentPortsAloneAndATrackerIsTakenOncePerPlug)
{
    write(QStringLiteral("plan.txt"), "#B14,7\r\n");
    TrackerSim *present = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.backup = false;
    o.newOnly = true;
    o.max = 2;
    CStation station;
    QSignalSpy recorded(&station, &CStation::cycleRecorded);
    QSignalSpy finished(&station, &CStation::finished);
    QString error;
    ASSERT_TRUE(station.Start(o, &error)) << error.toStdString();

    TrackerSim *first = plug(QStringLiteral("b"), "861000000000002");
    ASSERT_TRUE(recorded.wait(15000));
    EXPECT_TRUE(received(*first, "#B14,7"));
    // Still plugged: not taken a second time.
    QTest::qWait(400);
    EXPECT_EQ(recorded.size(), 1);
    const std::size_t firstLines = first->Lines().size();
    EXPECT_EQ(first->Lines().size(), firstLines);

    // Unplugged and another tracker plugged into the same place.
    first->Stop();
    QTest::qWait(300);
    TrackerSim *second = plug(QStringLiteral("b"), "861000000000003");
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_TRUE(received(*second, "#B14,7"));
    EXPECT_TRUE(present->Lines().empty());
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].imei, QStringLiteral("861000000000003"));  // newest first
    EXPECT_EQ(list[1].imei, QStringLiteral("861000000000002"));
}

TEST_F(StationFixture, RecordStoreFiltersNewestFirstAndRefusesANewerSchema)
{
    const QString db = path(QStringLiteral("r.sqlite"));
    {
        CRecordStore store;
        QString error;
        ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
        EXPECT_EQ(store.SchemaVersion(), CRecordStore::kSchemaVersion);
        const QDateTime t0 = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        const struct {
            const char *imei, *result;
            int day;
        } rows[] = {{"861A", "pass", 0}, {"861B", "fail", 1}, {"861A", "fail", 2}};
        for (const auto &row : rows) {
            StationRecord r;
            r.started = r.ended = t0.addDays(row.day);
            r.imei = QString::fromLatin1(row.imei);
            r.result = QString::fromLatin1(row.result);
            r.differences = {QStringLiteral("a, \"b\""), QStringLiteral("c")};
            ASSERT_TRUE(store.Add(r, &error)) << error.toStdString();
            EXPECT_GT(r.id, 0);
        }
        struct {
            RecordFilter filter;
            QStringList expected;  // imei/result, newest first
        } const cases[] = {
            {{}, {"861A/fail", "861B/fail", "861A/pass"}},
            {RecordFilter{.imei = QStringLiteral("861A")}, {"861A/fail", "861A/pass"}},
            {RecordFilter{.since = ParseRecordTime(QStringLiteral("2026-03-02"))}, {"861A/fail", "861B/fail"}},
            {RecordFilter{.result = QStringLiteral("pass")}, {"861A/pass"}},
        };
        for (const auto &c : cases) {
            QStringList got;
            for (const StationRecord &r : store.Query(c.filter, &error))
                got << r.imei + QLatin1Char('/') + r.result;
            EXPECT_EQ(got, c.expected);
        }
        const QList<StationRecord> all = store.Query({}, &error);
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(all[0].differences, QStringList({QStringLiteral("a, \"b\""), QStringLiteral("c")}));
        const QByteArray csv = RecordsCsv(all);
        EXPECT_EQ(csv.count("\r\n"), 1 + 3);  // the line breaks inside a field are bare LF, quoted
        EXPECT_TRUE(csv.contains("\"a, \"\"b\"\"\nc\""));
    }
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(db);
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    CRecordStore store;
    QString error;
    EXPECT_FALSE(store.Open(db, &error));
    EXPECT_TRUE(error.contains(QLatin1String("newer vorn"))) << error.toStdString();
}

// vornctl station as the technician runs it: vorn-sim processes plugged in
// while it runs, one killed (unplugged), Ctrl-C in the middle of a write.
TEST_F(StationFixture, VornctlStationFollowsPlugsAndStopsCleanlyOnCtrlC)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n#B73,30\r\n#B74,1\r\n#B71,2\r\n#B03,30,300\r\n#B72,1,1\r\n");
    QProcess station;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("300"));
    station.setProcessEnvironment(env);
    station.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("station"), path(QStringLiteral("plan.txt")), QStringLiteral("--watch"),
                   watched(QStringLiteral("*")), QStringLiteral("--db"), path(QStringLiteral("records.sqlite")),
                   QStringLiteral("--no-backup"), QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_TRUE(station.waitForStarted());
    QString out;
    auto waitFor = [&](const QString &needle) {
        return QTest::qWaitFor(
            [&]() {
                station.waitForReadyRead(50);
                out += QString::fromUtf8(station.readAllStandardOutput());
                return out.contains(needle);
            },
            20000);
    };
    ASSERT_TRUE(waitFor(QStringLiteral("\"step\":\"start\"")));
    auto sim = [&](QProcess &p, const QString &imei, const QStringList &extra) {
        p.start(QStringLiteral(VORN_SIM_PATH),
                QStringList{QStringLiteral("--imei"), imei, QStringLiteral("--link"), watched(QStringLiteral("t"))}
                    + extra);
        return p.waitForStarted() && p.waitForReadyRead(5000);
    };
    QProcess first;
    ASSERT_TRUE(sim(first, QStringLiteral("861000000000011"), {}));
    ASSERT_TRUE(
        waitFor(QStringLiteral("\"imei\":\"861000000000011\",\"port\":\"%1\",\"step\":\"result\",\"text\":\"pass\"")
                    .arg(watched(QStringLiteral("t")))))
        << out.toStdString();
    first.kill();  // no chance to remove its link: the station must see it gone all the same
    first.waitForFinished();
    ASSERT_TRUE(waitFor(QStringLiteral("\"step\":\"unplugged\""))) << out.toStdString();

    // Answers slowly, so Ctrl-C meets it in the write; fast enough that its
    // identity answer is complete within the one-second answer time-out.
    QProcess second;
    ASSERT_TRUE(sim(second, QStringLiteral("861000000000012"), {QStringLiteral("--trickle"), QStringLiteral("700")}));
    ASSERT_TRUE(waitFor(QStringLiteral("\"imei\":\"861000000000012\",\"port\":\"%1\",\"step\":\"write\"")
                            .arg(watched(QStringLiteral("t")))))
        << out.toStdString();
    ::kill(pid_t(station.processId()), SIGINT);
    ASSERT_TRUE(station.waitForFinished(20000));
    out += QString::fromUtf8(station.readAllStandardOutput());
    EXPECT_EQ(station.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("interrupted during step 5 (write)"))) << out.toStdString();
    second.terminate();
    second.waitForFinished();

    QProcess records;
    records.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("records"), QStringLiteral("--db"), path(QStringLiteral("records.sqlite")),
                   QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_TRUE(records.waitForFinished(10000));
    EXPECT_EQ(records.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(records.readAllStandardOutput()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains(QLatin1String(",861000000000012,"))
                && lines[1].contains(QLatin1String(",interrupted,")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QLatin1String(",861000000000011,")) && lines[2].contains(QLatin1String(",pass,")))
        << lines[2].toStdString();
}

namespace {}  // namespace

// Watching with the defaults (the system's list and the device globs) while
// nothing is plugged in costs next to nothing.
TEST_F(StationFixture, IdleStationCostsUnderOnePercentOfACore)
{
    write(QStringLiteral("plan.txt"), "#B14,1\r\n");
    QProcess station;
    station.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("station"), path(QStringLiteral("plan.txt")), QStringLiteral("--new-only"),
                   QStringLiteral("--db"), path(QStringLiteral("records.sqlite"))});
    ASSERT_TRUE(station.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            station.waitForReadyRead(50);
            out += station.readAllStandardOutput();
            return out.contains(" start ");
        },
        10000));
    QTest::qWait(500);
    const double before = ProcessCpuSeconds(station.processId());
    constexpr double kSeconds = 3.0;
    QTest::qWait(int(kSeconds * 1000));
    const double used = ProcessCpuSeconds(station.processId()) - before;
    ASSERT_GE(before, 0);
#ifdef VORN_SANITIZED
    const double limit = 0.03;  // every instrumented poll costs several times more
#else
    const double limit = 0.01;
#endif
    EXPECT_LT(used / kSeconds, limit) << used << " s CPU in " << kSeconds << " s";
    ::kill(pid_t(station.processId()), SIGINT);
    ASSERT_TRUE(station.waitForFinished(10000));
    EXPECT_EQ(station.exitCode(), 0) << station.readAllStandardError().toStdString();
}

TEST_F(StationFixture, VornctlRefusesBadUsageWithStatusTwoAndTouchesNoTracker)
{
    write(QStringLiteral("plan.txt"), "#B14,1\r\n");
    write(QStringLiteral("unsendable.txt"), "#B14,${TZ}\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    const QString plan = path(QStringLiteral("plan.txt"));
    const QString db = path(QStringLiteral("records.sqlite"));
    const QString watch = watched(QStringLiteral("*"));
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{QStringLiteral("station")}, "needs a PLAN"},
        {{QStringLiteral("station"), path(QStringLiteral("missing.txt")), QStringLiteral("--watch"), watch},
         "cannot read the plan"},
        {{QStringLiteral("station"), path(QStringLiteral("unsendable.txt")), QStringLiteral("--watch"), watch,
          QStringLiteral("--db"), db},
         "no value for ${TZ}"},
        {{QStringLiteral("station"), plan, QStringLiteral("--watch"), watch, QStringLiteral("--values"),
          path(QStringLiteral("missing.csv"))},
         "cannot use the values"},
        {{QStringLiteral("station"), plan, QStringLiteral("--max"), QStringLiteral("0")}, "--max wants"},
        {{QStringLiteral("station"), plan, QStringLiteral("-b"), QStringLiteral("1234")},
         "unknown rate '1234': use 9600, 14400, 19200, 38400, 57600 or 115200"},
        {{QStringLiteral("station"), plan, QStringLiteral("--watch"), watch, QStringLiteral("--db"),
          QStringLiteral("postgresql://nobody@/x?nosuch=1")},
         "cannot read the database address"},
        {{QStringLiteral("records"), QStringLiteral("--db"), db, QStringLiteral("--result"), QStringLiteral("maybe")},
         "--result is pass, fail or interrupted"},
        {{QStringLiteral("records"), QStringLiteral("--db"), db, QStringLiteral("--since"),
          QStringLiteral("yesterday")},
         "cannot read the date"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        p.start(QStringLiteral(VORNCTL_PATH), c.args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QLatin1String(c.message))) << err.toStdString();
    }
    EXPECT_TRUE(a->Lines().empty());
}

// One device under several names counts once; a link left behind by a
// tracker that vanished counts as gone.
TEST_F(StationFixture, WatcherCountsADeviceOnceAndADanglingLinkAsGone)
{
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    ASSERT_TRUE(QFile::link(QString::fromStdString(a->DevicePath()), watched(QStringLiteral("by-id-a"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), watched(QStringLiteral("dangling"))));
    const CPortWatcher withNode({watched(QStringLiteral("*")), QString::fromStdString(a->DevicePath())}, false);
    const QMap<QString, QString> found = withNode.Scan();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.firstKey(), QString::fromStdString(a->DevicePath()));
    EXPECT_EQ(found.first(), watched(QStringLiteral("a")));  // the first name in glob order

    // Unplugged: its names go (the simulator removes its link, we the other).
    CPortWatcher watcher({watched(QStringLiteral("*"))}, false);
    QSignalSpy gone(&watcher, &CPortWatcher::disappeared);
    EXPECT_EQ(watcher.Start(50).size(), 1);
    a->Stop();
    QFile::remove(watched(QStringLiteral("by-id-a")));
    ASSERT_TRUE(gone.wait(2000));
    EXPECT_EQ(gone.size(), 1);
    EXPECT_TRUE(watcher.Present().isEmpty());
}

// Trackers fresh from the factory share an IMEI: cycles of one IMEI in one
// second, on threads at once, each get a backup of their own; an existing
// file is never replaced, and every record names the file it wrote.
TEST_F(StationFixture, BackupsOfOneImeiInOneSecondNeverShareOrReplaceAFile)
{
    const QString dir = path(QStringLiteral("same"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QDateTime t(QDate(2026, 12, 15), QTime(10, 0, 0), Qt::UTC);
    const QString first = QDir(dir).filePath(QStringLiteral("861000000000001-20261215T100000Z.txt"));
    {
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#OLD\r\n");
    }
    constexpr int kThreads = 8;
    std::vector<QString> written(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i]() {
            QString why;
            written[std::size_t(i)] = WriteBackupFile(dir, QStringLiteral("861000000000001"), t,
                                                      "#B14," + QByteArray::number(i) + "\r\n", &why);
        });
    for (std::thread &th : threads)
        th.join();
    std::set<QString> names(written.begin(), written.end());
    EXPECT_EQ(names.size(), std::size_t(kThreads));
    EXPECT_FALSE(names.count(QString()));
    EXPECT_FALSE(names.count(first));
    for (int i = 0; i < kThreads; ++i) {
        QFile f(written[std::size_t(i)]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "#B14," + QByteArray::number(i) + "\r\n");
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    QFile old(first);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "#OLD\r\n");
    EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("861000000000001-20261215T100000Z-2.txt"))));

    // Two trackers of one IMEI through the station at once.
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    plug(QStringLiteral("a"), "861000000000007");
    plug(QStringLiteral("b"), "861000000000007");
    StationOptions o = options();
    o.once = true;
    CStation station;
    runToEnd(station, o);
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    EXPECT_NE(list[0].backupPath, list[1].backupPath);
    for (const StationRecord &r : list) {
        QFile f(r.backupPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.backupPath.toStdString();
        EXPECT_TRUE(f.readAll().contains("#B14,0\r\n"));
    }
}

// With no place for its record (store away, journal not writable) a cycle
// reads the tracker but never writes it.
TEST_F(StationFixture, NoTrackerIsWrittenWhileItsRecordCannotBeKept)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationPlan plan;
    plan.name = QStringLiteral("plan.txt");
    plan.bytes = "#B14,4\r\n";
    CycleOptions co;
    co.port = watched(QStringLiteral("a"));
    co.backup = false;
    co.readTimeoutMs = 300;
    const std::atomic<bool> cannot{false};
    co.canRecord = &cannot;
    const std::atomic<bool> interrupt{false};
    const StationRecord r = RunCycle(plan, co, interrupt);
    EXPECT_EQ(r.result, QStringLiteral("fail"));
    EXPECT_TRUE(r.reason.startsWith(QLatin1String("nothing written: the record could not be kept")))
        << r.reason.toStdString();
    EXPECT_FALSE(receivedSetOf(*a, "B14"));
}

// The record's row is taken before the tracker changes: while another
// station holds the journal's write lock the tracker is not written, and the
// record of the cycle says why. A row reserved by a station that died is
// delivered as it stands by the next station on that journal.
TEST_F(StationFixture, ATrackerIsWrittenOnlyOnceItsRecordHasARowInTheJournal)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.once = true;
    o.backup = false;
    o.journalWaitMs = 200;
    QString why;
    {
        CRecordJournal journal;
        ASSERT_TRUE(journal.Open(o.journalPath, &why)) << why.toStdString();
    }
    const QString other = QStringLiteral("other-station");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(o.journalPath);
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        CStation station;
        runToEnd(station, o);
        const auto lines = a->Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string &l) { return l.rfind("#B", 0) == 0; }),
                  0);
        const QList<StationRecord> list = records();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].result, QStringLiteral("fail"));
        EXPECT_TRUE(list[0].reason.startsWith(QLatin1String("nothing written: the record could not be kept - "))
                    && list[0].reason.contains(QLatin1String("locked")))
            << list[0].reason.toStdString();
        EXPECT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(other);

    // A row reserved by a process that no longer runs, then the same
    // tracker once more with the journal free.
    {
        CRecordJournal journal;
        ASSERT_TRUE(journal.Open(o.journalPath, &why)) << why.toStdString();
        StationRecord provisional;
        provisional.imei = QStringLiteral("861000000000099");
        provisional.started = provisional.ended = QDateTime::currentDateTimeUtc();
        provisional.result = QStringLiteral("fail");
        provisional.reason = QStringLiteral("the station ended during step 5 (write)");
        qint64 id = 0;
        ASSERT_TRUE(journal.Reserve(CRecordStore::TargetKey(o.db), provisional, &id, &why)) << why.toStdString();
        EXPECT_EQ(journal.Waiting(CRecordStore::TargetKey(o.db)), 0);  // hidden while its owner runs
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(o.journalPath);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE waiting SET owner = '999999999 ' || '%1' WHERE owner IS NOT NULL")
                               .arg(QSysInfo::machineHostName().replace(QLatin1Char('\''), QStringLiteral("''")))));
        EXPECT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(other);
    o.journalWaitMs = 10000;
    CStation station;
    runToEnd(station, o);
    EXPECT_TRUE(received(*a, "#B14,4"));
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 3);
    const StationRecord *dead = byImei(list, QStringLiteral("861000000000099"));
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->reason.startsWith(QLatin1String("the station ended during step 5")))
        << dead->reason.toStdString();
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const StationRecord &r) { return r.result == QLatin1String("pass"); }),
              1);
    CRecordJournal journal;
    ASSERT_TRUE(journal.OpenReadOnly(o.journalPath, &why)) << why.toStdString();
    EXPECT_EQ(journal.Waiting(CRecordStore::TargetKey(o.db)), 0);
}

// Thousands of records waiting from an earlier run: the station says how
// many, and delivers them in batches while it goes on with its trackers.
TEST_F(StationFixture, ThousandsOfWaitingRecordsAreAnnouncedAndGoBesideTheCycles)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.once = true;
    o.backup = false;
    o.deliveryBatch = 25;
    const int earlier = 2000;
    QString why;
    {
        CRecordJournal journal;
        ASSERT_TRUE(journal.Open(o.journalPath, &why)) << why.toStdString();
    }
    const QString other = QStringLiteral("filler");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(o.journalPath);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        StationRecord r;
        r.started = r.ended = QDateTime::currentDateTimeUtc();
        r.imei = QStringLiteral("861000000000077");
        r.result = QStringLiteral("pass");
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO waiting (target, record) VALUES (?, ?)")));
        for (int i = 0; i < earlier; ++i) {
            q.addBindValue(CRecordStore::TargetKey(o.db));
            q.addBindValue(QString::fromUtf8(QJsonDocument(RecordJson(r)).toJson(QJsonDocument::Compact)));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(other);

    CStation station;
    QSignalSpy notices(&station, &CStation::notice);
    int waitingAtFirstEvent = -1;
    QObject::connect(&station, &CStation::cycleEvent, &station, [&](const CycleEvent &) {
        if (waitingAtFirstEvent < 0)
            waitingAtFirstEvent = station.Waiting();
    });
    runToEnd(station, o);
    ASSERT_GE(notices.size(), 2);
    EXPECT_EQ(notices.first().at(0).toString(), QStringLiteral("delivering 2000 waiting records to the record store"));
    // The tracker's own record may go in the same run.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^200[01] waiting record\\(s\\) from an earlier run delivered to the record store$"))
                    .match(notices.last().at(0).toString())
                    .hasMatch())
        << notices.last().at(0).toString().toStdString();
    // The tracker's cycle ran while most records still waited.
    EXPECT_GT(waitingAtFirstEvent, 0);
    EXPECT_EQ(station.Passed(), 1);
    const QList<StationRecord> list = records();
    EXPECT_EQ(list.size(), earlier + 1);
    const StationRecord *cycle = byImei(list, QStringLiteral("861000000000001"));
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->result, QStringLiteral("pass")) << cycle->reason.toStdString();
    EXPECT_EQ(station.Waiting(), 0);
}

// vornctl records reads a database it may not write: a read-only file, in
// a read-only folder, as an ordinary user. The journal's waiting records
// are named; the command's options stand before or after it.
TEST_F(StationFixture, RecordsListsAReadOnlyDatabaseAndOptionsMayStandBeforeTheCommand)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    plug(QStringLiteral("a"), "861000000000001");
    const QString folder = path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString db = folder + QStringLiteral("/records.sqlite");
    // The station with its options (and --trace) before the command.
    QProcess station;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("300"));
    station.setProcessEnvironment(env);
    station.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("--trace"), QStringLiteral("--db"), db, QStringLiteral("--journal"),
                   path(QStringLiteral("journal.sqlite")), QStringLiteral("station"), path(QStringLiteral("plan.txt")),
                   QStringLiteral("--watch"), watched(QStringLiteral("*")), QStringLiteral("--once"),
                   QStringLiteral("--no-backup")});
    ASSERT_TRUE(station.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(station.readAllStandardError());
    EXPECT_EQ(station.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("vorn."))) << "no trace: " << err.toStdString();

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const bool asNobody = ::geteuid() == 0 && !setpriv.isEmpty();
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(db).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    for (const QStringList &args : {QStringList{QStringLiteral("records"), QStringLiteral("--db"), db},
                                    QStringList{QStringLiteral("--db"), db, QStringLiteral("records")}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        QProcess records;
        if (asNobody)
            records.start(setpriv, QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                               QStringLiteral("--clear-groups"), QStringLiteral(VORNCTL_PATH)}
                                       + args);
        else
            records.start(QStringLiteral(VORNCTL_PATH), args);
        ASSERT_TRUE(records.waitForFinished(10000));
        EXPECT_EQ(records.exitCode(), 0) << records.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(records.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String("861000000000001")) && out.contains(QLatin1String("\tpass")))
            << out.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("records.sqlite")}));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}
