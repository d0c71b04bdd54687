// The record store on a PostgreSQL server shared by several stations: a
// throwaway server started for the test (its own folder and socket, no TCP),
// stations writing at the same time, nothing lost.
#include "stationfixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>
#include <pwd.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

QString serverBinary(const QString &name)
{
    const QString inPath = QStandardPaths::findExecutable(name);
    if (!inPath.isEmpty())
        return inPath;
    QDirIterator it(QStringLiteral("/usr/lib/postgresql"), {name}, QDir::Files | QDir::Executable,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// A PostgreSQL server in a temporary folder, reached by its socket there.
class ThrowawayServer
{
public:
    bool Start(QString *why)
    {
        const QString initdb = serverBinary(QStringLiteral("initdb"));
        m_pgctl = serverBinary(QStringLiteral("pg_ctl"));
        if (initdb.isEmpty() || m_pgctl.isEmpty()) {
            *why = QStringLiteral("no PostgreSQL server binaries");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        // The server refuses to run as root: as root it runs as postgres.
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("postgres");
            m_runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
            if (!pw || m_runuser.isEmpty()) {
                *why = QStringLiteral("running as root without a postgres user or runuser");
                return false;
            }
            if (::chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
                *why = QStringLiteral("cannot hand the folder to postgres");
                return false;
            }
        }
        if (!run(initdb, {QStringLiteral("-D"), data(), QStringLiteral("-A"), QStringLiteral("trust"),
                          QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--no-sync")},
                 why))
            return false;
        m_started = run(m_pgctl,
                        {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-l"),
                         m_dir.filePath(QStringLiteral("log")), QStringLiteral("-o"),
                         QStringLiteral("-k %1 -c listen_addresses= -p 5433 -c fsync=off").arg(m_dir.path()),
                         QStringLiteral("start")},
                        why);
        return m_started;
    }

    ~ThrowawayServer()
    {
        QString why;
        if (m_started)
            run(m_pgctl, {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                          QStringLiteral("-w"), QStringLiteral("stop")},
                &why);
    }

    QString Url() const
    {
        return QStringLiteral("postgresql://postgres@%1:5433/postgres")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_dir.path())));
    }

private:
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }

    bool run(const QString &program, const QStringList &args, QString *why) const
    {
        QProcess p;
        if (m_runuser.isEmpty())
            p.start(program, args);
        else
            p.start(m_runuser, QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            *why = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/vornpg-XXXXXX")};
    QString m_pgctl;
    QString m_runuser;
    bool m_started = false;
};

} // namespace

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
    const QStringList lines = QString::fromUtf8(records.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String("\tpass"))) << lines[0].toStdString();
}
