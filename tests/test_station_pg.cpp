// The record store on a PostgreSQL server shared by several stations: a
// throwaway server started for the test (its own folder and socket, no TCP),
// stations writing at the same time, nothing lost.
#include "pgaddress.h"
#include "pgserver.h"
#include "platform.h"
#include "processrun.h"
#include "recordjournal.h"
#include "stationfixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <pwd.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

bool serverInstalled()
{
    return !serverBinary(QStringLiteral("initdb")).isEmpty() && !serverBinary(QStringLiteral("pg_ctl")).isEmpty();
}

ProcessRun vornctl(const QStringList &args, const QMap<QString, QString> &env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char *var :
         {"PGPASSWORD", "PGPASSFILE", "PGSERVICE", "PGSERVICEFILE", "PGHOST", "PGPORT", "PGUSER", "PGDATABASE"})
        e.remove(QString::fromLatin1(var));
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(VORNCTL_PATH), args);
    return FinishProcess(p, 30000);
}

}  // namespace

TEST_F(StationFixture, StationsShareAPostgreSQLStoreAndLoseNothing)
{
    if (serverBinary(QStringLiteral("initdb")).isEmpty() || serverBinary(QStringLiteral("pg_ctl")).isEmpty())
        GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) << "Qt's PostgreSQL driver is missing";
    ThrowawayServer server;
    QString why;
    ASSERT_TRUE(server.Start(&why)) << why.toStdString();

    // Two stations' stores, opened at the same moment (both create the
    // schema) and writing side by side.
    constexpr int kEach = 40;
    std::atomic<int> ready{0};
    std::atomic<int> written{0};
    auto station = [&](const QString &host) {
        CRecordStore store;
        QString error;
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        if (!store.Open(server.Url(), &error))
            return;
        for (int i = 0; i < kEach; ++i) {
            StationRecord r;
            r.started = r.ended = QDateTime::currentDateTimeUtc();
            r.host = host;
            r.imei = QStringLiteral("%1-%2").arg(host).arg(i);
            r.result = QStringLiteral("pass");
            if (store.Add(r, &error))
                ++written;
        }
    };
    std::thread one(station, QStringLiteral("one"));
    std::thread two(station, QStringLiteral("two"));
    one.join();
    two.join();
    EXPECT_EQ(written.load(), 2 * kEach);

    // A real station cycle records there too.
    write(QStringLiteral("plan.txt"), "#B14,6\r\n");
    plug(QStringLiteral("a"), "861000000000021");
    StationOptions o = options();
    o.db = server.Url();
    o.backup = false;
    o.once = true;
    {
        CStation real;
        QSignalSpy finished(&real, &CStation::finished);
        ASSERT_TRUE(real.Start(o, &why)) << why.toStdString();
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_EQ(real.ExitStatus(), 0);
    }

    CRecordStore store;
    ASSERT_TRUE(store.Open(server.Url(), &why)) << why.toStdString();
    EXPECT_EQ(store.SchemaVersion(), CRecordStore::kSchemaVersion);
    const QList<StationRecord> all = store.Query({}, &why);
    ASSERT_EQ(all.size(), 2 * kEach + 1) << why.toStdString();
    std::set<QString> imeis;
    std::set<qint64> ids;
    for (const StationRecord &r : all) {
        imeis.insert(r.imei);
        ids.insert(r.id);
    }
    EXPECT_EQ(imeis.size(), std::size_t(2 * kEach + 1));
    EXPECT_EQ(ids.size(), std::size_t(2 * kEach + 1));
    EXPECT_EQ(all[0].imei, QStringLiteral("861000000000021"));
    EXPECT_EQ(all[0].result, QStringLiteral("pass"));

    // vornctl lists them from the server.
    QProcess records;
    records.start(QStringLiteral(VORNCTL_PATH), {QStringLiteral("records"), QStringLiteral("--db"), server.Url(),
                                                 QStringLiteral("--imei"), QStringLiteral("861000000000021")});
    ASSERT_TRUE(records.waitForFinished(10000));
    EXPECT_EQ(records.exitCode(), 0) << records.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(records.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header row, then the record.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("id\tstarted\t"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("\tpass"))) << lines[1].toStdString();
}

// The server stopped and started again while trackers keep coming: every
// record waits in the journal, the station reaches the store again by
// itself, and a record still waiting at the end goes with the next start.
TEST_F(StationFixture, RecordsWaitInTheJournalWhileTheStoreIsDownAndNoneIsLost)
{
    if (!serverInstalled())
        GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) << "Qt's PostgreSQL driver is missing";
    ThrowawayServer server;
    QString why;
    ASSERT_TRUE(server.Start(&why)) << why.toStdString();
    write(QStringLiteral("plan.txt"), "#B14,6\r\n");
    StationOptions o = options();
    o.db = server.Url();
    o.backup = false;
    o.reconnectMs = 100;
    o.maxReconnectMs = 400;
    const QString journal = o.journalPath;

    {
        CStation station;
        QSignalSpy recorded(&station, &CStation::cycleRecorded);
        QSignalSpy errors(&station, &CStation::error);
        QSignalSpy notices(&station, &CStation::notice);
        QSignalSpy finished(&station, &CStation::finished);
        ASSERT_TRUE(station.Start(o, &why)) << why.toStdString();
        TrackerSim *a = plug(QStringLiteral("a"), "861000000000031");
        ASSERT_TRUE(recorded.wait(20000));
        EXPECT_EQ(station.Waiting(), 0);

        ASSERT_TRUE(server.Stop(&why)) << why.toStdString();
        TrackerSim *b = plug(QStringLiteral("b"), "861000000000032");
        ASSERT_TRUE(QTest::qWaitFor([&]() { return recorded.size() == 2; }, 20000));
        // The tracker was written all the same: its record is safe.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return !errors.isEmpty(); }, 5000));
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_EQ(errors.first().at(0).toString(),
                  QStringLiteral("record store unreachable - 1 records waiting in %1").arg(journal));
        EXPECT_EQ(station.Waiting(), 1);
        const auto lines = b->Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "#B14,6"), lines.end());

        // vornctl records says so, even while the store is away.
        const ProcessRun waiting = vornctl(
            {QStringLiteral("records"), QStringLiteral("--db"), server.Url(), QStringLiteral("--journal"), journal});
        EXPECT_TRUE(waiting.err.contains(QStringLiteral("1 records waiting in %1").arg(journal)))
            << waiting.err.toStdString();

        ASSERT_TRUE(server.StartAgain(&why)) << why.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !notices.isEmpty(); }, 20000));
        EXPECT_TRUE(notices.last().at(0).toString().startsWith(QLatin1String("record store reachable again - 1 ")))
            << notices.last().at(0).toString().toStdString();
        EXPECT_EQ(station.Waiting(), 0);

        // Down again, and the station ends before the store is back.
        ASSERT_TRUE(server.Stop(&why)) << why.toStdString();
        a->Stop();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !QFile::exists(watched(QStringLiteral("a"))); }, 5000));
        plug(QStringLiteral("c"), "861000000000033");
        ASSERT_TRUE(QTest::qWaitFor([&]() { return recorded.size() == 3; }, 20000));
        EXPECT_EQ(station.Waiting(), 1);
        station.RequestStop();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !finished.isEmpty(); }, 20000));
    }

    // The next start delivers it.
    ASSERT_TRUE(server.StartAgain(&why)) << why.toStdString();
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("empty")));
    o.watchGlobs = {path(QStringLiteral("empty/*"))};
    o.once = true;
    {
        CStation next;
        QSignalSpy notices(&next, &CStation::notice);
        ASSERT_TRUE(next.Start(o, &why)) << why.toStdString();
        EXPECT_EQ(next.Waiting(), 0);
        ASSERT_FALSE(notices.isEmpty());
        EXPECT_TRUE(
            notices.first().at(0).toString().startsWith(QLatin1String("1 waiting record(s) from an earlier run")));
    }
    CRecordStore store;
    ASSERT_TRUE(store.Open(server.Url(), &why)) << why.toStdString();
    QStringList imeis;
    for (const StationRecord &r : store.Query({}, &why))
        imeis << r.imei + QLatin1Char('/') + r.result;
    imeis.sort();
    EXPECT_EQ(imeis, QStringList({QStringLiteral("861000000000031/pass"), QStringLiteral("861000000000032/pass"),
                                  QStringLiteral("861000000000033/pass")}));
}

// The password the standard ways (environment, password file, service
// file) and never shown: not in an error, not in the process list.
TEST_F(StationFixture, DatabasePasswordComesTheStandardWaysAndIsNeverShown)
{
    if (!serverInstalled())
        GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    const QString password = QStringLiteral("pw@Secret7");
    ThrowawayServer server;
    QString why;
    ASSERT_TRUE(server.Start(&why, password)) << why.toStdString();
    write(QStringLiteral("pgpass"), "*:*:*:*:" + password.toUtf8() + "\n");
    ASSERT_TRUE(
        QFile::setPermissions(path(QStringLiteral("pgpass")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    write(QStringLiteral("services"),
          QStringLiteral("[vornrecords]\nhost=%1\nport=%2\ndbname=postgres\nuser=postgres\n")
              .arg(server.SocketDir())
              .arg(ThrowawayServer::kPort)
              .toUtf8());
    const QString journal = path(QStringLiteral("journal.sqlite"));
    const QString plain = server.Url();
    const QString badAddress = QStringLiteral("postgresql://postgres:%1@nowhere:port/x").arg(password);
    struct Case {
        const char *name;
        QString db;
        QMap<QString, QString> env;
        int status;
        const char *err;  // in standard error
    };
    // clang-format off
    const QList<Case> cases = {
        {"no password", plain, {}, 2, "cannot reach the record database"},
        {"PGPASSWORD", plain, {{QStringLiteral("PGPASSWORD"), password}}, 0, ""},
        {"password file", plain, {{QStringLiteral("PGPASSFILE"), path(QStringLiteral("pgpass"))}}, 0, ""},
        {"service file", QStringLiteral("postgresql://"),
         {{QStringLiteral("PGSERVICEFILE"), path(QStringLiteral("services"))}, {QStringLiteral("PGSERVICE"), QStringLiteral("vornrecords")},
          {QStringLiteral("PGPASSWORD"), password}},
         0, ""},
        {"in the address", server.Url(password), {}, 0, "visible to other users"},
        {"wrong one in the address", server.Url(QStringLiteral("Wrong@Secret8")), {}, 2, "cannot reach the record database"},
        {"unreadable address", badAddress, {}, 2, "postgresql://postgres:***@nowhere:port/x"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRun r = vornctl(
            {QStringLiteral("records"), QStringLiteral("--db"), c.db, QStringLiteral("--journal"), journal}, c.env);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("Secret"))) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("Secret"))) << r.out.toStdString();
    }

    // A running station no longer shows the password in its arguments.
    write(QStringLiteral("plan.txt"), "#B14,6\r\n");
    QProcess station;
    station.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("station"), path(QStringLiteral("plan.txt")), QStringLiteral("--watch"),
                   watched(QStringLiteral("*")), QStringLiteral("--db"), server.Url(password),
                   QStringLiteral("--journal"), journal, QStringLiteral("--no-backup")});
    ASSERT_TRUE(station.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            station.waitForReadyRead(50);
            out += station.readAllStandardOutput();
            return out.contains(" start ");
        },
        20000))
        << station.readAllStandardError().toStdString();
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(station.processId()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray args = cmdline.readAll();
    EXPECT_TRUE(args.contains("postgresql://postgres:")) << args.toStdString();
    EXPECT_FALSE(args.contains("Secret")) << args.toStdString();
    ::kill(pid_t(station.processId()), SIGINT);
    ASSERT_TRUE(station.waitForFinished(20000));
    EXPECT_EQ(station.exitCode(), 0) << station.readAllStandardError().toStdString();
}

// The address as libpq reads it: its forms all taken, the password never
// shown, whatever form it takes.
TEST(RecordStoreAddress, LibpqReadsEveryFormAndNoMessageShowsThePassword)
{
    const struct {
        const char *address;
        const char *redacted;
        const char *host, *port, *user, *password, *extra;  // extra: "keyword=value" or ""
    } cases[] = {
        {"postgresql://vorn:p@ssw0rd@db.example/records", "postgresql://vorn:***@db.example/records", "db.example", "",
         "vorn", "p@ssw0rd", ""},
        {"postgresql://vorn@db.example/records?password=Qu3ry-Secret",
         "postgresql://vorn@db.example/records?password=***", "db.example", "", "vorn", "Qu3ry-Secret", ""},
        {"postgresql://vorn@db.example/records?sslmode=require", "postgresql://vorn@db.example/records?sslmode=require",
         "db.example", "", "vorn", "", "sslmode=require"},
        {"postgresql://vorn:pw%40x@[::1]:5433/records", "postgresql://vorn:***@[::1]:5433/records", "::1", "5433",
         "vorn", "pw@x", ""},
        {"postgres://%2Fvar%2Frun%2Fpostgresql/records?service=vorn",
         "postgres://%2Fvar%2Frun%2Fpostgresql/records?service=vorn", "/var/run/postgresql", "", "", "",
         "service=vorn"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        PgAddress pg;
        QString why;
        ASSERT_TRUE(ParsePgAddress(address, &pg, &why)) << why.toStdString();
        EXPECT_EQ(CRecordStore::Redacted(address), QString::fromUtf8(c.redacted));
        EXPECT_EQ(CRecordStore::HoldsPassword(address), *c.password != 0);
        EXPECT_EQ(pg.Value("host"), QString::fromUtf8(c.host));
        EXPECT_EQ(pg.Value("port"), QString::fromUtf8(c.port));
        EXPECT_EQ(pg.Value("user"), QString::fromUtf8(c.user));
        EXPECT_EQ(pg.Value("password"), QString::fromUtf8(c.password));
        if (*c.extra) {
            const QStringList kv = QString::fromUtf8(c.extra).split(QLatin1Char('='));
            EXPECT_EQ(pg.Value(kv[0].toUtf8().constData()), kv[1]);
        }
    }

    // Unreachable or unreadable: the message names the store, never the
    // password or a piece of it.
    const QStringList bad = {
        QStringLiteral("postgresql://vorn:p@ssw0rd-Secret@%2Fnonexistent-vorn/records"),
        QStringLiteral("postgresql://vorn@%2Fnonexistent-vorn/records?password=Qu3ry-Secret"),
        QStringLiteral("postgresql://vorn:p@ssw0rd-Secret@nowhere:port/records"),
        QStringLiteral("postgresql://vorn@%2Fnonexistent-vorn/records?password=Qu3ry-Secret&nosuch=1"),
    };
    for (const QString &address : bad) {
        SCOPED_TRACE(address.toStdString());
        CRecordStore store;
        QString why;
        ASSERT_FALSE(store.Open(address, &why));
        EXPECT_FALSE(why.isEmpty());
        for (const char *piece : {"Secret", "ssw0rd", "Qu3ry"})
            EXPECT_FALSE(why.contains(QLatin1String(piece))) << why.toStdString();
    }
}

// The journal files a record under the server and database it will reach,
// as libpq resolves them: two services are two stores, two spellings of one
// store are one.
TEST(RecordStoreAddress, TheJournalKeyIsTheResolvedTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile services(dir.filePath(QStringLiteral("services")));
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    services.write("[one]\nhost=/tmp/vorn-one\nport=5433\ndbname=records\nuser=station\n"
                   "[two]\nhost=/tmp/vorn-two\nport=5433\ndbname=records\nuser=station\n");
    services.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(services.fileName()));
    qunsetenv("PGHOST");
    qunsetenv("PGPORT");
    qunsetenv("PGUSER");
    qunsetenv("PGDATABASE");
    const auto keyWith = [](const char *service, const QString &address) {
        if (service)
            qputenv("PGSERVICE", service);
        else
            qunsetenv("PGSERVICE");
        return CRecordStore::TargetKey(address);
    };
    const QString one = keyWith("one", QStringLiteral("postgresql://"));
    const QString two = keyWith("two", QStringLiteral("postgresql://"));
    EXPECT_EQ(one, QStringLiteral("postgresql://station@/tmp/vorn-one:5433/records"));
    EXPECT_EQ(two, QStringLiteral("postgresql://station@/tmp/vorn-two:5433/records"));
    EXPECT_EQ(keyWith(nullptr, QStringLiteral("postgresql://?service=one")), one);
    EXPECT_EQ(keyWith(nullptr, QStringLiteral("postgresql://station@%2Ftmp%2Fvorn-one:5433/records")), one);
    EXPECT_EQ(keyWith(nullptr, QStringLiteral("POSTGRES://station:pw@%2Ftmp%2Fvorn-one:5433/records")), one);
    qunsetenv("PGSERVICE");
    qunsetenv("PGSERVICEFILE");
}

// The login name comes from the user database, not from what the
// environment happens to say.
TEST(RecordStoreAddress, TheOperatorIsTheLoginNameOfTheUserDatabase)
{
    const passwd *pw = ::getpwuid(::geteuid());
    ASSERT_NE(pw, nullptr);
    const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    const QString name = Platform::LoginName();
    qputenv("USER", "someone-else");
    const QString withOtherEnv = Platform::LoginName();
    qputenv("USER", user);
    qputenv("LOGNAME", logname);
    EXPECT_EQ(name, QString::fromLocal8Bit(pw->pw_name));
    EXPECT_EQ(withOtherEnv, QString::fromLocal8Bit(pw->pw_name));
}

// A server that stops answering (every process stopped, connections held
// open) is an outage: the record waits in the journal, the station says so,
// and Ctrl-C ends it at once; the record reaches the store afterwards.
TEST_F(StationFixture, AStoppedServerIsAnOutageAndCtrlCStillEndsTheStation)
{
    if (!serverInstalled())
        GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    ThrowawayServer server;
    QString why;
    ASSERT_TRUE(server.Start(&why)) << why.toStdString();
    write(QStringLiteral("plan.txt"), "#B14,6\r\n");
    const QString journal = path(QStringLiteral("journal.sqlite"));
    QProcess station;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("300"));
    station.setProcessEnvironment(env);
    station.start(QStringLiteral(VORNCTL_PATH),
                  {QStringLiteral("station"), path(QStringLiteral("plan.txt")), QStringLiteral("--watch"),
                   watched(QStringLiteral("*")), QStringLiteral("--db"), server.Url(), QStringLiteral("--journal"),
                   journal, QStringLiteral("--no-backup")});
    ASSERT_TRUE(station.waitForStarted());
    QByteArray out, err;
    const auto until = [&](const char *what, QByteArray &stream, int ms) {
        return QTest::qWaitFor(
            [&]() {
                station.waitForReadyRead(50);
                out += station.readAllStandardOutput();
                err += station.readAllStandardError();
                return stream.contains(what);
            },
            ms);
    };
    ASSERT_TRUE(until(" start ", out, 20000)) << err.toStdString();
    plug(QStringLiteral("a"), "861000000000041");
    ASSERT_TRUE(until(" result pass", out, 20000)) << out.toStdString() << err.toStdString();

    ASSERT_TRUE(server.Signal(SIGSTOP));
    plug(QStringLiteral("b"), "861000000000042");
    const bool outage = until("record store unreachable - 1 records waiting", err, 30000);
    ::kill(pid_t(station.processId()), SIGINT);
    // A hang guard, not a measure: the station ends without the server.
    const bool ended = station.waitForFinished(15000);
    server.Signal(SIGCONT);
    if (!ended) {
        station.kill();
        station.waitForFinished();
    }
    ASSERT_TRUE(outage) << out.toStdString() << err.toStdString();
    ASSERT_TRUE(ended) << "the station did not end on Ctrl-C while the store was stopped";
    out += station.readAllStandardOutput();
    EXPECT_TRUE(out.contains(" end 2 passed, 0 failed")) << out.toStdString();

    // The server back: the waiting record goes with the next start.
    CRecordJournal j;
    ASSERT_TRUE(j.OpenReadOnly(journal, &why)) << why.toStdString();
    EXPECT_EQ(j.Waiting(CRecordStore::TargetKey(server.Url())), 1);
}

// The server's own warnings come through the tool's messages.
TEST_F(StationFixture, TheServersWarningsComeThroughTheToolsMessages)
{
    if (!serverInstalled())
        GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    ThrowawayServer server;
    QString why;
    ASSERT_TRUE(server.Start(&why)) << why.toStdString();
    CRecordStore store;
    QStringList notices;
    store.SetNoticeSink([&](const QString &text) { notices << text; });
    ASSERT_TRUE(store.Open(server.Url(), &why)) << why.toStdString();
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
        raw.setHostName(server.SocketDir());
        raw.setPort(ThrowawayServer::kPort);
        raw.setUserName(QStringLiteral("postgres"));
        raw.setDatabaseName(QStringLiteral("postgres"));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE FUNCTION warn() RETURNS trigger AS $$ BEGIN "
                                          "RAISE WARNING 'disk nearly full'; RETURN NEW; END $$ LANGUAGE plpgsql")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TRIGGER warn BEFORE INSERT ON records FOR EACH ROW EXECUTE FUNCTION warn()")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    StationRecord r;
    r.imei = QStringLiteral("861000000000051");
    r.result = QStringLiteral("pass");
    ASSERT_TRUE(store.Add(r, &why)) << why.toStdString();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QStringLiteral("WARNING: disk nearly full"));
}
