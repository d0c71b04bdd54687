// The provisioning station's cycle with simulated trackers on the in-memory
// line (every system): rows per tracker, backups, verification, records,
// failures and their reasons, the identity and backup checks, the journal,
// new-only, the record store's filters and vornctl's refusals. What needs
// real pseudo-terminals (the watcher's device scan, a line that dies,
// vornctl's station with simulator processes) is in test_station.cpp.
#include "clirun.h"
#include "stationbench.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace {

// The journal at path, made as a station makes it.
bool makeJournal(const QString &path)
{
    // The journal closes when this local goes at return, so a caller may then open the file by
    // plain SQL. ASSERT_ macros cannot be used in a function that returns a value, so a failure is
    // reported here and the caller asserts on the result.
    CRecordJournal journal;
    QString why;
    const bool made = journal.Open(path, &why);
    EXPECT_TRUE(made) << why.toStdString();
    return made;
}

// The journal at path opened under name as another program opens it: its
// tables without the station's code.
QSqlDatabase journalConnection(const QString &path, const QString &name)
{
    // Qt keeps the connection in a global list under this name. Each caller therefore uses it
    // inside a block of its own and calls removeDatabase only after the block, once the handle and
    // its queries are destroyed.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

// Runs a station that takes each tracker plugged in once.
void runOnce(StationOptions o)
{
    // The options come by value, so this setting stays out of the caller's copy.
    o.once = true;
    CStation station;
    runToEnd(station, o);
}

}  // namespace

// Two trackers go through one run, each with its own row in the values file. The test first looks
// at what each simulator received, then at the stored records and the backup files they name.
TEST_F(StationBench, EachTrackerGetsItsOwnRowIsBackedUpVerifiedAndRecorded)
{
    write(QStringLiteral("plan.txt"), kPlan);
    write(QStringLiteral("values.csv"), kValues);
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    TrackerSim *b = plug(QStringLiteral("b"), "861000000000002");
    StationOptions o = options();
    o.valuesPath = path(QStringLiteral("values.csv"));
    // With once the station ends by itself after the trackers at hand, which is what lets runToEnd
    // return.
    o.once = true;
    CStation station;
    runToEnd(station, o);

    EXPECT_TRUE(received(*a, "#B14,-5"));
    EXPECT_TRUE(received(*a, "#B11,5551001,,"));
    EXPECT_TRUE(received(*b, "#B14,3"));
    EXPECT_TRUE(received(*b, "#B01,apn.two,user,secret99"));
    // The cross check: without it, sending both rows to both trackers would still pass the four
    // lines above.
    EXPECT_FALSE(received(*a, "#B14,3"));

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    // The hash is of the plan file as it stands, before the values are filled in, so both records
    // carry the same one although the trackers received different lines.
    const QString planSha = QString::fromLatin1(QCryptographicHash::hash(kPlan, QCryptographicHash::Sha256).toHex());
    for (const StationRecord &r : list) {
        SCOPED_TRACE(r.imei.toStdString());
        EXPECT_EQ(r.result, QStringLiteral("pass")) << r.reason.toStdString();
        EXPECT_EQ(r.planSha256, planSha);
        EXPECT_EQ(r.planName, QStringLiteral("plan.txt"));
        EXPECT_EQ(r.operatorName, QStringLiteral("tester"));
        EXPECT_EQ(r.sn, QStringLiteral("ZN2301000042"));
        EXPECT_FALSE(r.battery.isEmpty());
        // A SHA-256 in hex has 64 digits (32 bytes, two digits each). Only the length is checked
        // here; the comparison after the loop shows that the hash depends on the row.
        EXPECT_EQ(r.valuesSha256.size(), 64);
        EXPECT_LE(r.started, r.ended);
        // The backup is the tracker's export from before the write, owner-only.
        const QFileInfo backup(r.backupPath);
        EXPECT_TRUE(backup.fileName().startsWith(r.imei + QLatin1Char('-'))) << r.backupPath.toStdString();
#if !defined(_WIN32)
        // Windows files carry no group and other bits.
        EXPECT_EQ(backup.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif
        QFile f(r.backupPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray old = f.readAll();
        // Zone 0 is what both simulators start with. An export taken after the write would show -5
        // or 3 instead, so this line proves the backup came first.
        EXPECT_TRUE(old.contains("#B14,0\r\n"));
        EXPECT_FALSE(old.contains("5551001"));
    }
    // Both cycles used the same values.csv, so different hashes mean that the hash covers the
    // tracker's own row and not the whole file.
    EXPECT_NE(list[0].valuesSha256, list[1].valuesSha256);
    EXPECT_EQ(station.Passed(), 2);
    EXPECT_EQ(station.ExitStatus(), 0);
}

// Four trackers with one cause of failure each share a single run. The table gives the reason
// expected in the record and whether the plan may have reached the tracker by then.
TEST_F(StationBench, FailuresNameTheirReasonAndWriteNothingBeforeTheyMust)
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
    // Only B14 stays unanswered, so the cycle gets past the identity and into the write, where one
    // of the plan's three lines fails. The simulator above that answers nothing stops the cycle
    // earlier.
    SimOptions noZone;
    noZone.silentCodes = {"B14"};
    SimOptions noApn;
    noApn.silentCodes = {"B01"};
    const std::vector<Case> cases = {
        {"norow", "861000000000009", {}, "no values row for IMEI 861000000000009", false},
        {"silent", "861000000000001", silent, "the tracker does not answer", false},
        {"nozone", "861000000000002", noZone, "1 of 3 lines unanswered", true},
        {"noapn", "861000000000003", noApn, "1 of 3 lines unanswered", true},
    };
    // Filled in table order, so sims[i] belongs to cases[i] in the checks below.
    std::vector<TrackerSim *> sims;
    for (const Case &c : cases)
        sims.push_back(plug(QString::fromLatin1(c.name), c.imei, c.options));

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
        // A record is matched by the link name that ends its port, not by its place in the list,
        // which need not follow the table. The slash keeps a name from matching the tail of a
        // longer one.
        const auto it = std::find_if(list.begin(), list.end(), [&](const StationRecord &r) {
            return r.port.endsWith(QLatin1Char('/') + QLatin1String(c.name));
        });
        ASSERT_NE(it, list.end());
        EXPECT_EQ(it->result, QStringLiteral("fail"));
        EXPECT_TRUE(it->reason.contains(QLatin1String(c.reason))) << it->reason.toStdString();
        // B11 is in the plan and is not among the codes that nozone and noapn leave unanswered, so
        // its arrival is the sign that the plan was sent: false for norow and silent, true for the
        // other two.
        EXPECT_EQ(receivedSetOf(*sims[i], "B11"), c.written);
        // Passwords never reach the store in the clear.
        const QString all = it->reason + it->differences.join(QLatin1Char(' '));
        EXPECT_FALSE(all.contains(QLatin1String("secret99"))) << all.toStdString();
    }
    // The tracker that kept the old time zone shows it among the differences.
    const StationRecord *noZoneRecord = byImei(list, QStringLiteral("861000000000002"));
    // Stops here if no record is found, since the next check reads through the pointer.
    ASSERT_TRUE(noZoneRecord);
    EXPECT_TRUE(noZoneRecord->differences.join(QLatin1Char('\n')).contains(QLatin1String("Timezone")))
        << noZoneRecord->differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(station.Failed(), int(cases.size()));
    EXPECT_EQ(station.ExitStatus(), 1);
}

// A backup that cannot be complete, or a tracker that does not say who it
// is, stops the cycle before the plan is sent.
TEST_F(StationBench, NothingIsWrittenWithoutIdentityOrACompleteBackup)
{
    write(QStringLiteral("plan.txt"), "#B14,2\r\n#B11,5551000,,\r\n");
    // The unanswered B14 is met while the backup is being read, before the write, so this tracker
    // ends with a different reason than the same simulator setting gives when backups are off.
    SimOptions noZone;
    noZone.silentCodes = {"B14"};
    // The empty IMEI makes a tracker that answers but has no identity to give.
    TrackerSim *anonymous = plug(QStringLiteral("anonymous"), "");
    TrackerSim *partial = plug(QStringLiteral("partial"), "861000000000005", noZone);
    // Backups stay as the fixture sets them; with backup = false the partial tracker would go on
    // to the write and get its B11.
    runOnce(options());

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    for (const StationRecord &r : list) {
        EXPECT_EQ(r.result, QStringLiteral("fail"));
        EXPECT_TRUE(r.backupPath.isEmpty());
    }
    // A cycle without an identity is recorded all the same, under an empty IMEI, so it is looked
    // up with an empty string.
    EXPECT_TRUE(byImei(list, QString())
                && byImei(list, QString())->reason.startsWith(QLatin1String("identity missing")));
    const StationRecord *p = byImei(list, QStringLiteral("861000000000005"));
    ASSERT_TRUE(p);
    // The total after "1 of" is left open, so the test holds if the number of requests in a backup
    // changes.
    EXPECT_TRUE(p->reason.startsWith(QLatin1String("backup incomplete: 1 of "))) << p->reason.toStdString();
    EXPECT_FALSE(receivedSetOf(*anonymous, "B11"));
    EXPECT_FALSE(receivedSetOf(*partial, "B11"));
    // No half-finished export may stay behind. The list is also empty if the folder was never
    // made, so the check holds either way.
    EXPECT_TRUE(QDir(path(QStringLiteral("backups"))).entryList(QDir::Files).isEmpty());
}

TEST_F(StationBench, UnreachableDatabaseStopsTheStationBeforeAnyTrackerIsTouched)
{
    write(QStringLiteral("plan.txt"), "#B14,1\r\n");
    // Plugged in before Start, so a station that began watching in spite of the error would find a
    // tracker to talk to.
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    // SQLite creates a missing database file but not the folders above it, so this path cannot be
    // opened.
    o.db = path(QStringLiteral("no/such/folder/records.sqlite"));
    CStation station;
    QString error;
    EXPECT_FALSE(station.Start(o, &error));
    EXPECT_TRUE(error.contains(QLatin1String("record database"))) << error.toStdString();
    EXPECT_FALSE(station.IsRunning());
    // Runs the event loop for a while, so that any timer or queued call left over from the failed
    // Start would get its chance to reach the tracker.
    QTest::qWait(300);
    // Stricter than looking for set commands: not even an identity request may have arrived.
    EXPECT_TRUE(a->Lines().empty());
}

// One port is there before the start and must stay untouched; a second is plugged, left in,
// unplugged and used again by another tracker. The two records at the end stand for the two plugs.
TEST_F(StationBench, NewOnlyLeavesPresentPortsAloneAndATrackerIsTakenOncePerPlug)
{
    write(QStringLiteral("plan.txt"), "#B14,7\r\n");
    TrackerSim *present = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.backup = false;
    o.newOnly = true;
    // The station ends by itself after two cycles, which gives the finished signal awaited below.
    // Without a limit it would go on watching for more plugs.
    o.max = 2;
    CStation station;
    // Both spies are attached before Start, so no signal can be missed between the start and the
    // first wait.
    QSignalSpy recorded(&station, &CStation::cycleRecorded);
    QSignalSpy finished(&station, &CStation::finished);
    QString error;
    ASSERT_TRUE(station.Start(o, &error)) << error.toStdString();

    TrackerSim *first = plug(QStringLiteral("b"), "861000000000002");
    ASSERT_TRUE(recorded.wait(15000));
    EXPECT_TRUE(received(*first, "#B14,7"));
    // Still plugged: not taken a second time.
    QTest::qWait(400);
    // Taking b again would have used up the limit of two cycles and left none for the tracker
    // plugged in next.
    EXPECT_EQ(recorded.size(), 1);
    const std::size_t firstLines = first->Lines().size();
    EXPECT_EQ(first->Lines().size(), firstLines);

    // Unplugged and another tracker plugged into the same place.
    unplug(QStringLiteral("b"));
    // Time for the station to see the port gone. It takes a tracker once per plug, so a swap too
    // quick to be noticed could pass for one tracker that never left.
    QTest::qWait(300);
    TrackerSim *second = plug(QStringLiteral("b"), "861000000000003");
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_TRUE(received(*second, "#B14,7"));
    // The port that was there at the start received nothing in the whole run, not even a question.
    EXPECT_TRUE(present->Lines().empty());
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].imei, QStringLiteral("861000000000003"));  // newest first
    EXPECT_EQ(list[1].imei, QStringLiteral("861000000000002"));
}

// Trackers fresh from the factory share an IMEI: cycles of one IMEI in one
// second, on threads at once, each get a backup of their own; an existing
// file is never replaced, and every record names the file it wrote.
TEST_F(StationBench, BackupsOfOneImeiInOneSecondNeverShareOrReplaceAFile)
{
    const QString dir = path(QStringLiteral("same"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // One fixed time for all threads, so that all of them want the same file name and the clash
    // does not depend on the clock.
    const QDateTime t(QDate(2026, 12, 15), QTime(10, 0, 0), Qt::UTC);
    // The name all threads would pick first: IMEI, dash, UTC time. It is taken beforehand by a
    // file with content of its own, so replacing it would show.
    const QString first = QDir(dir).filePath(QStringLiteral("861000000000001-20261215T100000Z.txt"));
    {
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#OLD\r\n");
    }
    constexpr int kThreads = 8;
    // Sized before the threads start. Each thread then assigns only its own element, so no lock is
    // needed, and the joins below come before the first read.
    std::vector<QString> written(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i]() {
            QString why;
            // Each thread writes a different line, for example "#B14,3" from thread 3, so a shared
            // or overwritten file is found out by its content.
            written[std::size_t(i)] = WriteBackupFile(dir, QStringLiteral("861000000000001"), t,
                                                      "#B14," + QByteArray::number(i) + "\r\n", &why);
        });
    for (std::thread &th : threads)
        th.join();
    // A set drops equal names, so eight entries mean eight different paths.
    std::set<QString> names(written.begin(), written.end());
    EXPECT_EQ(names.size(), std::size_t(kThreads));
    // An empty path would count as one of the eight distinct names, so a single failed write has
    // to be ruled out separately.
    EXPECT_FALSE(names.count(QString()));
    EXPECT_FALSE(names.count(first));
    for (int i = 0; i < kThreads; ++i) {
        QFile f(written[std::size_t(i)]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "#B14," + QByteArray::number(i) + "\r\n");
#if !defined(_WIN32)
        // Windows files carry no group and other bits.
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
#endif
    }
    QFile old(first);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "#OLD\r\n");
    // With the plain name taken, the numbered names start at -2.
    EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("861000000000001-20261215T100000Z-2.txt"))));

    // Two trackers of one IMEI through the station at once.
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    // The same IMEI on two ports makes both cycles want the same backup name if they fall into the
    // same second, this time through the whole station.
    plug(QStringLiteral("a"), "861000000000007");
    plug(QStringLiteral("b"), "861000000000007");
    runOnce(options());
    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 2);
    EXPECT_NE(list[0].backupPath, list[1].backupPath);
    for (const StationRecord &r : list) {
        QFile f(r.backupPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.backupPath.toStdString();
        // Both files must hold the zone from before the write (0, not 4), so neither cycle has
        // recorded an export taken after its own change.
        EXPECT_TRUE(f.readAll().contains("#B14,0\r\n"));
    }
}

// With no place for its record (store away, journal not writable) a cycle
// reads the tracker but never writes it.
TEST_F(StationBench, NoTrackerIsWrittenWhileItsRecordCannotBeKept)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    // The cycle is run directly, without a station, so the plan is put together by hand and the
    // flag a cycle consults about its record can be set by the test.
    StationPlan plan;
    plan.name = QStringLiteral("plan.txt");
    plan.bytes = "#B14,4\r\n";
    CycleOptions co;
    co.port = watched(QStringLiteral("a"));
    co.backup = false;
    co.readTimeoutMs = 300;
    // The cycle gets only a pointer to this flag, so it has to outlive the RunCycle call. It is
    // false from the start, as if neither store nor journal could take a record.
    const std::atomic<bool> cannot{false};
    co.canRecord = &cannot;
    // Stays false, so the refusal cannot be mistaken for an interrupted cycle.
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
TEST_F(StationBench, ATrackerIsWrittenOnlyOnceItsRecordHasARowInTheJournal)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.once = true;
    o.backup = false;
    // The lock below is held for the whole first run, so a short wait makes the station give up
    // soon. The last run sets a long one.
    o.journalWaitMs = 200;
    // The tables exist before the lock is taken, so the station has nothing left to create in the
    // journal while it is held.
    ASSERT_TRUE(makeJournal(o.journalPath));
    const QString other = QStringLiteral("other-station");
    {
        QSqlDatabase db = journalConnection(o.journalPath, other);
        QSqlQuery lock(db);
        // BEGIN IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would take it only with
        // the first write, and the station could reserve its row unhindered.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        CStation station;
        runToEnd(station, o);
        const auto lines = a->Lines();
        // rfind with position 0 looks only at the start of the line, so this counts every line
        // that begins with "#B", whichever code follows, and none may have arrived.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string &l) { return l.rfind("#B", 0) == 0; }),
                  0);
        // The lock is on the journal's file alone. The record store is a separate database, so the
        // failed cycle can still be recorded there.
        const QList<StationRecord> list = records();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].result, QStringLiteral("fail"));
        EXPECT_TRUE(list[0].reason.startsWith(QLatin1String("nothing written: the record could not be kept - "))
                    && list[0].reason.contains(QLatin1String("locked")))
            << list[0].reason.toStdString();
        EXPECT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    }
    // Only after the block above, when the query and the handle that use this connection are gone.
    // The name is free again for the second use below.
    QSqlDatabase::removeDatabase(other);

    // A row reserved by a process that no longer runs, then the same
    // tracker once more with the journal free.
    QString why;
    {
        CRecordJournal journal;
        ASSERT_TRUE(journal.Open(o.journalPath, &why)) << why.toStdString();
        // What is reserved is already a complete record that tells of a failure. If its owner
        // dies, it can be delivered unchanged; nobody has to work out later what happened.
        StationRecord provisional;
        provisional.imei = QStringLiteral("861000000000099");
        provisional.started = provisional.ended = QDateTime::currentDateTimeUtc();
        provisional.result = QStringLiteral("fail");
        provisional.reason = QStringLiteral("the station ended during step 5 (write)");
        qint64 id = 0;
        // Rows are kept per target store, so the reservation needs the same key the station
        // derives from its own database option.
        ASSERT_TRUE(journal.Reserve(CRecordStore::TargetKey(o.db), provisional, &id, &why)) << why.toStdString();
        EXPECT_EQ(journal.Waiting(CRecordStore::TargetKey(o.db)), 0);  // hidden while its owner runs
    }
    {
        QSqlDatabase db = journalConnection(o.journalPath, other);
        QSqlQuery q(db);
        // The owner becomes "999999999 " and this machine's name, so the row looks reserved here
        // by a process that has ended. The doubled quotes keep an apostrophe in the host name from
        // closing the SQL string early.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE waiting SET owner = '999999999 ' || '%1' WHERE owner IS NOT NULL")
                               .arg(QSysInfo::machineHostName().replace(QLatin1Char('\''), QStringLiteral("''")))));
        // Exactly one reserved row: the first run, refused by the lock, left none of its own
        // behind.
        EXPECT_EQ(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(other);
    o.journalWaitMs = 10000;
    CStation station;
    runToEnd(station, o);
    EXPECT_TRUE(received(*a, "#B14,4"));
    const QList<StationRecord> list = records();
    // The failure under the lock, the dead station's row and the cycle of this run.
    ASSERT_EQ(list.size(), 3);
    const StationRecord *dead = byImei(list, QStringLiteral("861000000000099"));
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->reason.startsWith(QLatin1String("the station ended during step 5")))
        << dead->reason.toStdString();
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const StationRecord &r) { return r.result == QLatin1String("pass"); }),
              1);
    CRecordJournal journal;
    // Opened for reading only, to look at the journal without changing it. Nothing may wait any
    // more: the adopted row and the station's own are both delivered and cleared.
    ASSERT_TRUE(journal.OpenReadOnly(o.journalPath, &why)) << why.toStdString();
    EXPECT_EQ(journal.Waiting(CRecordStore::TargetKey(o.db)), 0);
}

// Thousands of records waiting from an earlier run: the station says how
// many, and delivers them in batches while it goes on with its trackers.
TEST_F(StationBench, ThousandsOfWaitingRecordsAreAnnouncedAndGoBesideTheCycles)
{
    write(QStringLiteral("plan.txt"), "#B14,4\r\n");
    plug(QStringLiteral("a"), "861000000000001");
    StationOptions o = options();
    o.once = true;
    o.backup = false;
    // 2000 records in batches of 25 make 80 batches, enough for the tracker's cycle to begin
    // before the delivery is over.
    o.deliveryBatch = 25;
    const int earlier = 2000;
    ASSERT_TRUE(makeJournal(o.journalPath));
    const QString other = QStringLiteral("filler");
    {
        QSqlDatabase db = journalConnection(o.journalPath, other);
        QSqlQuery q(db);
        // One transaction for all inserts; otherwise SQLite would commit each of the 2000 rows on
        // its own, which is far slower.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        StationRecord r;
        r.started = r.ended = QDateTime::currentDateTimeUtc();
        r.imei = QStringLiteral("861000000000077");
        r.result = QStringLiteral("pass");
        // The owner is left unset, so these are ordinary waiting rows and not reservations hidden
        // while a process runs.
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
    // -1 means no event seen yet; 0 would be a real count, namely that everything had been
    // delivered before the cycle began.
    int waitingAtFirstEvent = -1;
    // With the station as context object the function runs in the station's thread, the test's
    // own, so the plain int needs no lock even if a signal comes from another thread.
    QObject::connect(&station, &CStation::cycleEvent, &station, [&](const CycleEvent &) {
        if (waitingAtFirstEvent < 0)
            waitingAtFirstEvent = station.Waiting();
    });
    runToEnd(station, o);
    // The announcement and the closing message are looked at as first and last, so there must be
    // at least two notices.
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
    // The 2000 delivered records also say "pass", but the station counts only the cycles it ran
    // itself.
    EXPECT_EQ(station.Passed(), 1);
    const QList<StationRecord> list = records();
    // 2001 in all: none lost between batches and none delivered twice.
    EXPECT_EQ(list.size(), earlier + 1);
    const StationRecord *cycle = byImei(list, QStringLiteral("861000000000001"));
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->result, QStringLiteral("pass")) << cycle->reason.toStdString();
    EXPECT_EQ(station.Waiting(), 0);
}

TEST_F(StationBench, RecordStoreFiltersNewestFirstAndRefusesANewerSchema)
{
    const QString db = path(QStringLiteral("r.sqlite"));
    {
        // The block closes the store before the file is changed through a second connection below.
        CRecordStore store;
        QString error;
        ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
        EXPECT_EQ(store.SchemaVersion(), CRecordStore::kSchemaVersion);
        const QDateTime t0 = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        // Three days in a row from 1 March, added oldest first, so the expected order is the
        // reverse of the order of insertion and cannot come about by chance.
        const struct {
            const char *imei, *result;
            int day;
        } rows[] = {{"861A", "pass", 0}, {"861B", "fail", 1}, {"861A", "fail", 2}};
        for (const auto &row : rows) {
            StationRecord r;
            r.started = r.ended = t0.addDays(row.day);
            r.imei = QString::fromLatin1(row.imei);
            r.result = QString::fromLatin1(row.result);
            // A comma, quotes and a second entry: together they make the CSV writer quote the
            // field, double the quotes and put a line break inside it.
            r.differences = {QStringLiteral("a, \"b\""), QStringLiteral("c")};
            ASSERT_TRUE(store.Add(r, &error)) << error.toStdString();
            // Add fills in the id the row got in the database.
            EXPECT_GT(r.id, 0);
        }
        // Fields not named in a filter keep their defaults and limit nothing. Since 2 March, for
        // example, drops the row of day 0 and keeps those of days 1 and 2.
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
        // One header line and three records.
        EXPECT_EQ(csv.count("\r\n"), 1 + 3);  // the line breaks inside a field are bare LF, quoted
        EXPECT_TRUE(csv.contains("\"a, \"\"b\"\"\nc\""));
    }
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(db);
        ASSERT_TRUE(raw.open());
        // Raises the stored version far above the program's own, as a later program would leave
        // it. The query is a temporary and is gone before the connection is closed and removed.
        QSqlQuery(raw).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    CRecordStore store;
    QString error;
    // Opening has to fail outright, since this program cannot know what a later schema means.
    EXPECT_FALSE(store.Open(db, &error));
    EXPECT_TRUE(error.contains(QLatin1String("newer vorn"))) << error.toStdString();
}

TEST_F(StationBench, VornctlRefusesBadUsageWithStatusTwoAndTouchesNoTracker)
{
    write(QStringLiteral("plan.txt"), "#B14,1\r\n");
    // ${TZ} needs a value, and the case that uses this file gives no values file, so the plan has
    // to be refused before a port is opened.
    write(QStringLiteral("unsendable.txt"), "#B14,${TZ}\r\n");
    TrackerSim *a = plug(QStringLiteral("a"), "861000000000001");
    const QString plan = path(QStringLiteral("plan.txt"));
    const QString db = path(QStringLiteral("records.sqlite"));
    const QString watch = watched(QStringLiteral("*"));
    // Each message is only a part of the expected error text, enough to show that the intended
    // check refused the arguments and not an earlier one.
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
        // vornctl with the plugged tracker's port opening its in-memory line.
        const Result r = VornctlOnLines({{watched(QStringLiteral("a")), a}}, c.args);
        // Status 2 is for bad usage; a run whose cycles failed ends with 1, so a script can tell
        // the two apart.
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    // Checked once after all cases: the simulator keeps every line it receives, so a single
    // refusal that came too late would show here.
    EXPECT_TRUE(a->Lines().empty());
}
