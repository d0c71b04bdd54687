// The provisioning station where it needs real pseudo-terminals or other
// POSIX parts: the port watcher's scan of device links, a tracker unplugged
// in the middle of a write, a port held by another program, vornctl's
// station with vorn-sim processes plugged in and Ctrl-C, its idle cost, and
// a read-only record database as another user. The station's cycle on the
// in-memory line (every system) is in test_station_cycle.cpp.
#include "portwatcher.h"
#include "proccpu.h"
#include "stationfixture.h"

#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardPaths>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// Another program holds the port: the cycle fails as busy and writes
// nothing.
TEST_F(StationFixture, APortHeldByAnotherProgramFailsAsBusyAndIsNotWritten)
{
    write(QStringLiteral("plan.txt"), kPlan);
    write(QStringLiteral("values.csv"), kValues);
    TrackerSim *busy = plug(QStringLiteral("busy"), "861000000000004");
    QSerialPort holder(watched(QStringLiteral("busy")));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();

    StationOptions o = options();
    o.valuesPath = path(QStringLiteral("values.csv"));
    o.once = true;
    o.backup = false;
    CStation station;
    runToEnd(station, o);

    const QList<StationRecord> list = records();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].result, QStringLiteral("fail"));
    EXPECT_TRUE(list[0].reason.contains(QLatin1String("port busy or not permitted"))) << list[0].reason.toStdString();
    EXPECT_FALSE(receivedSetOf(*busy, "B11"));
    // Passwords never reach the store in the clear.
    const QString all = list[0].reason + list[0].differences.join(QLatin1Char(' '));
    EXPECT_FALSE(all.contains(QLatin1String("secret99"))) << all.toStdString();
    EXPECT_EQ(station.Failed(), 1);
    EXPECT_EQ(station.ExitStatus(), 1);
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
