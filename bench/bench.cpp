// vorn-bench: how close vornctl gets to what the line allows. Every figure is
// a ratio of two times measured in the same run, so the machine's speed
// cancels out:
//
//  1. export time / its floor, at 9600 and 115200 baud. The floor is the
//     mandated 200 ms pauses before some reads plus the time the answer bytes
//     need on the wire (10 bits a byte). vorn-sim paces its answers at the
//     line rate (--trickle); the export is timed from vornctl's first status
//     text to "Writing Setting File...".
//  2. replay of the same file to eight trackers / to one (vornctl, one
//     vorn-sim process per tracker, all paced at 9600).
//  3. CPU time / wall time while a silent tracker is waited for (the real
//     4 s read wait, in-process, against vorn-sim --silent).
//  4. vornctl station: one tracker's cycle (identity, backup, write of the
//     exported file, verify) / its floor (identity answers + an export floor
//     + the replay's 100 ms pauses and echo bytes + the floor of reading the
//     file's entries back), at 9600 and 115200; eight and 32 trackers
//     plugged at once / one.
//  5. vornctl station with small plans (one line, five lines): the cycle /
//     its floor (identity answers + an export floor for the backup + the
//     plan's pauses and echoes + the floor of reading back only the plan's
//     entries), and the one-line cycle / one full read (an export).
//
//  5. records at a million rows (SQLite): vornctl records' first line from
//     its start; the whole CSV / the sqlite3 shell's CSV of the same query;
//     the Station window opened on the store until its Records pane shows
//     the newest page, the first page of a refresh, the process's resident
//     memory after walking every page to the oldest record, and the pane's
//     CSV export / the sqlite3 shell's CSV.
//  6. many ports: 64 and 128 trackers plugged at once / one; vornctl station
//     watching 128 present ports (--new-only): CPU time / wall time.
//
// Timed runs are repeated (--runs, 3 by default) and the fastest counts: the
// other programs on a shared machine only ever add time.
//
// Usage: vorn-bench [--runs N] [--vornctl PATH] [--vorn-sim PATH] [--records-only]
#include "batch.h"
#include "compare.h"
#include "headlessfeedback.h"
#include "protocol.h"
#include "readback.h"
#include "pgserver.h"
#include "proccpu.h"
#include "recordfill.h"
#include "recordstore.h"
#include "stationwindow.h"
#include "trackersim.h"

#include <QApplication>
#include <QTableView>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QString g_vornctl = QStringLiteral(VORNCTL_PATH);
QString g_sim = QStringLiteral(VORN_SIM_PATH);
int g_runs = 3;

// The fastest of g_runs results of f (ms); -1 when any run failed.
template <typename F> double fastest(F f)
{
    double best = -1;
    for (int i = 0; i < g_runs; ++i) {
        const double ms = f();
        if (ms < 0)
            return -1;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

// The reads that the protocol layer precedes with a 200 ms pause.
const std::set<std::string> kPausedReads = {"#C04,B10", "#C04,B29", "#C04,S02", "#C04,B74",
                                            "#C04,B75", "#C04,B32", "#C04,B76"};
bool pausedRead(const std::string &line) { return kPausedReads.count(line) || line.rfind("#C04,B19,", 0) == 0; }

// A vorn-sim process; its first output line is the device path.
struct SimProcess {
    QProcess proc;
    QString device;
    bool start(const QStringList &args)
    {
        proc.start(g_sim, args);
        if (!proc.waitForStarted(5000))
            return false;
        while (!proc.canReadLine())
            if (!proc.waitForReadyRead(5000))
                return false;
        device = QString::fromLocal8Bit(proc.readLine()).trimmed();
        return !device.isEmpty();
    }
    ~SimProcess()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            if (!proc.waitForFinished(3000))
                proc.kill();
            proc.waitForFinished(1000);
        }
    }
};

// The requests an export makes and the answer bytes it gets, taken from a
// run against an unpaced in-process simulator with vorn-sim's defaults.
struct ExportShape {
    int requests = 0;
    int pauses = 0;
    long long answerBytes = 0;
};

ExportShape measureShape()
{
    ExportShape shape;
    TrackerSim sim;
    if (!sim.Start())
        return shape;
    CProtocol proto;
    if (!proto.OpenPort(sim.DevicePath().c_str(), 9600))
        return shape;
    CHeadlessFeedback fb;
    CBatchPages pages(proto, fb);
    ExportSettings(proto, fb, pages.Pages());
    const std::vector<std::string> requests = sim.Lines();
    // Ask every request again: the export only reads, so the answers are
    // the ones it got; the protocol's count is the answer's bytes.
    for (const std::string &line : requests) {
        ++shape.requests;
        if (pausedRead(line))
            ++shape.pauses;
        char rx[CProtocol::kBufSize];
        const int n = proto.Request(rx, 1, "%s\r\n", line.c_str());
        shape.answerBytes += n > 0 ? n : 0;
    }
    return shape;
}

// Runs vornctl; returns its wall time in ms, or -1. When from/to are given,
// returns instead the time between the two status lines appearing.
double runVornctl(const QStringList &args, const QString &from = {}, const QString &to = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer wall;
    wall.start();
    // The status texts go to standard error when standard output is a pipe.
    p.setReadChannel(QProcess::StandardError);
    p.start(g_vornctl, args);
    if (!p.waitForStarted(5000))
        return -1;
    qint64 fromAt = -1, toAt = -1;
    QByteArray pending;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        if (!p.canReadLine() && p.state() != QProcess::NotRunning)
            p.waitForReadyRead(100);
        while (p.canReadLine()) {
            const QString line = QString::fromLocal8Bit(p.readLine()).trimmed();
            if (!from.isEmpty() && fromAt < 0 && line == from)
                fromAt = wall.elapsed();
            if (!to.isEmpty() && toAt < 0 && line == to)
                toAt = wall.elapsed();
        }
        if (p.state() == QProcess::NotRunning && !p.canReadLine()) {
            p.readAll();
            break;
        }
    }
    p.waitForFinished(-1);
    const double total = double(wall.elapsed());
    if (p.exitCode() != 0) {
        std::fprintf(stderr, "vornctl %s: exit %d\n%s", qPrintable(args.join(' ')), p.exitCode(),
                     p.readAllStandardError().constData());
        return -1;
    }
    if (!from.isEmpty())
        return fromAt >= 0 && toAt >= 0 ? double(toAt - fromAt) : -1;
    return total;
}

double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// vornctl station --once over the trackers linked into rig/: the time from
// the first cycle's start to the last result (ms), or -1 when a cycle did
// not pass.
double runStation(const QString &plan, const QString &dir, int baud, int trackers)
{
    QProcess p;
    p.start(g_vornctl, {QStringLiteral("station"), plan, QStringLiteral("--watch"), dir + QStringLiteral("/rig/*"),
                        QStringLiteral("--once"), QStringLiteral("--db"), dir + QStringLiteral("/records.sqlite"),
                        QStringLiteral("--backup-dir"), dir + QStringLiteral("/backups"), QStringLiteral("-b"),
                        QString::number(baud), QStringLiteral("--format"), QStringLiteral("json")});
    if (!p.waitForStarted(5000))
        return -1;
    QElapsedTimer wall;
    wall.start();
    qint64 firstOpen = -1, lastResult = -1;
    int passed = 0;
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine())
            p.waitForReadyRead(100);
        while (p.canReadLine()) {
            const QByteArray line = p.readLine();
            if (firstOpen < 0 && line.contains("\"step\":\"open\""))
                firstOpen = wall.elapsed();
            if (line.contains("\"step\":\"result\"")) {
                lastResult = wall.elapsed();
                passed += line.contains("\"text\":\"pass\"") ? 1 : 0;
            }
        }
    }
    p.waitForFinished(-1);
    if (passed != trackers || firstOpen < 0) {
        std::fprintf(stderr, "station: %d of %d cycles passed\n%s", passed, trackers,
                     p.readAllStandardError().constData());
        return -1;
    }
    return double(lastResult - firstOpen);
}

// n vorn-sim processes paced at baud, linked into dir/rig/.
bool plugSims(std::vector<std::unique_ptr<SimProcess>> &sims, const QString &dir, int baud, int n)
{
    QDir().mkpath(dir + QStringLiteral("/rig"));
    for (int i = 0; i < n; ++i) {
        sims.push_back(std::make_unique<SimProcess>());
        if (!sims.back()->start({QStringLiteral("--trickle"), QString::number(baud), QStringLiteral("--imei"),
                                 QStringLiteral("86100000000%1").arg(i, 4, 10, QLatin1Char('0')),
                                 QStringLiteral("--link"), dir + QStringLiteral("/rig/t%1").arg(i)}))
            return false;
    }
    return true;
}

// The wire floor of one station cycle writing plan at baud, from a run
// against an unpaced in-process simulator: the identity answers, a whole
// export for the backup, per plan line its 100 ms pause and echo, and the
// read-back of the plan's entries (their pauses and answer bytes).
struct CycleFloor {
    double identityMs = 0, backupMs = 0, writeMs = 0, readBackMs = 0;
    int readBackRequests = -1;
    double total() const { return identityMs + backupMs + writeMs + readBackMs; }
};

CycleFloor cycleFloor(const QByteArray &plan, int baud, const ExportShape &exportShape)
{
    CycleFloor f;
    TrackerSim sim;
    CProtocol proto;
    if (!sim.Start() || !proto.OpenPort(sim.DevicePath().c_str(), 9600))
        return f;
    const double msPerByte = 10.0 * 1000.0 / baud;
    char rx[CProtocol::kBufSize];
    for (const char *request : {"#C02\r\n", "#C03\r\n"})
        f.identityMs += std::max(0, proto.Request(rx, 1, "%s", request)) * msPerByte;
    f.backupMs = exportShape.pauses * 200.0 + double(exportShape.answerBytes) * msPerByte;
    for (const QByteArray &line : plan.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        f.writeMs += kReplayPauseMs + std::max(0, proto.Request(rx, 1, "%s\r\n", text.constData())) * msPerByte;
    }
    const std::size_t before = sim.Lines().size();
    CHeadlessFeedback fb;
    ReadBack(proto, fb, ReadBackKeys(plan));
    const std::vector<std::string> all = sim.Lines();
    f.readBackRequests = int(all.size() - before);
    // Asked again, each request gives the answer the read-back got.
    for (std::size_t i = before; i < all.size(); ++i) {
        if (pausedRead(all[i]))
            f.readBackMs += 200.0;
        f.readBackMs += std::max(0, proto.Request(rx, 1, "%s\r\n", all[i].c_str())) * msPerByte;
    }
    return f;
}

// 5. Station cycles with small plans: only the plan's entries are read
// back after the write. Returns whether every target was met.
bool benchSmallPlanCycles(const ExportShape &shape, const QString &dir)
{
    bool ok = true;
    constexpr int kBaud = 9600;
    // One full read of the tracker: the export, timed as in 1.
    double fullRead = -1;
    {
        SimProcess sim;
        if (!sim.start({QStringLiteral("--trickle"), QString::number(kBaud)}))
            return false;
        fullRead = fastest([&] {
            return runVornctl({QStringLiteral("export"), dir + QStringLiteral("/full.txt"), QStringLiteral("-p"),
                               sim.device, QStringLiteral("-b"), QString::number(kBaud)},
                              QStringLiteral("Reading GPRS and Timing Setting..."),
                              QStringLiteral("Writing Setting File..."));
        });
    }
    struct Plan {
        const char *name;
        QByteArray bytes;
    };
    const Plan plans[] = {
        {"1-line plan", "#B14,-5\r\n"},
        {"5-line plan", "#B00,1,gps.example.net,7700\r\n#B01,internet,user,secret\r\n#B03,30,300\r\n"
                        "#B11,5551001,5551002,\r\n#B14,-5\r\n"},
    };
    for (const Plan &plan : plans) {
        const QString path = dir + QStringLiteral("/%1.txt").arg(QLatin1String(plan.name).left(1));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(plan.bytes) != plan.bytes.size())
            return false;
        file.close();
        const CycleFloor floor = cycleFloor(plan.bytes, kBaud, shape);
        QTemporaryDir d;
        std::vector<std::unique_ptr<SimProcess>> sims;
        if (!d.isValid() || !plugSims(sims, d.path(), kBaud, 1))
            return false;
        const double ms = fastest([&] { return runStation(path, d.path(), kBaud, 1); });
        const double ratio = ms / floor.total();
        ok = ok && ms > 0 && floor.readBackRequests > 0 && ratio <= 1.1;
        std::printf("station cycle, %s at %d baud: %7.0f ms, floor %7.0f ms (identity %.0f + backup %.0f + write "
                    "%.0f + read-back of %d requests %.0f), ratio %.3f (target <= 1.1)\n",
                    plan.name, kBaud, ms, floor.total(), floor.identityMs, floor.backupMs, floor.writeMs,
                    floor.readBackRequests, floor.readBackMs, ratio);
        if (plan.bytes.count('\n') == 1) {
            const double toFull = ms / fullRead;
            ok = ok && fullRead > 0 && toFull <= 1.25;
            std::printf("station cycle, %s / one full read: %7.0f ms / %7.0f ms, ratio %.3f (target <= 1.25)\n",
                        plan.name, ms, fullRead, toFull);
        }
    }
    return ok;
}

// 128 trackers are 128 simulator processes and as many ports in vornctl:
// more descriptors than the usual soft limit of 1024 allows.
void raiseFileLimit()
{
    rlimit rl{};
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
}

// The time from starting program until its first line of output (ms); the
// program is stopped there.
double firstLineMs(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer wall;
    wall.start();
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return -1;
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000))
            return -1;
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

// The wall time of program writing its whole output to /dev/null (ms).
double wholeOutputMs(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer wall;
    wall.start();
    p.start(program, args);
    if (!p.waitForStarted(5000) || !p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return -1;
    }
    return double(wall.nsecsElapsed()) / 1e6;
}

// The filters whose first line is timed.
const struct {
    const char *name;
    QStringList args;
} kFilters[] = {
    {"all", {}},
    {"--imei", {QStringLiteral("--imei"), QStringLiteral("861000000000123")}},
    {"--result fail", {QStringLiteral("--result"), QStringLiteral("fail")}},
    {"--since --result pass",
     {QStringLiteral("--since"), QStringLiteral("2026-06-01"), QStringLiteral("--result"), QStringLiteral("pass")}},
};

// The first line of `records` under the first `filters` filters, each against
// the 100 ms goal.
bool firstLines(const char *store, long long rows, const QStringList &records, std::size_t filters)
{
    bool ok = true;
    for (std::size_t i = 0; i < filters && i < std::size(kFilters); ++i) {
        const double ms = fastest([&] { return firstLineMs(g_vornctl, records + kFilters[i].args); });
        ok = ok && ms > 0 && ms < 100;
        std::printf("records at %lld rows (%s), %-22s first line: %6.1f ms (target < 100 ms)\n", rows, store,
                    kFilters[i].name, ms);
    }
    return ok;
}

// 5. Records at a million rows.
bool benchRecords(const QString &dir)
{
    constexpr long long kRows = 1000000;
    const QString db = dir + QStringLiteral("/records-1m.sqlite");
    {
        CRecordStore store;
        QString error;
        bool filled = store.Open(db, &error);
        store.Close();
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
            raw.setDatabaseName(db);
            filled = filled && raw.open() && FillRecords(raw, kRows, false, &error);
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
        if (!filled) {
            std::fprintf(stderr, "cannot fill the record store: %s\n", qPrintable(error));
            return false;
        }
    }
    const QStringList records = {QStringLiteral("records"), QStringLiteral("--db"), db};
    bool ok = firstLines("SQLite", kRows, records, std::size(kFilters));
    const double csv = fastest([&] {
        return wholeOutputMs(g_vornctl, records + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    });
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        std::printf("records whole CSV: %7.0f ms; the sqlite3 shell is not installed, no ratio\n", csv);
    } else {
        const double shellMs = fastest([&] {
            return wholeOutputMs(shell,
                                 {QStringLiteral("-csv"), QStringLiteral("-header"), db, RecordQuerySql({}, nullptr)});
        });
        const double ratio = csv / shellMs;
        ok = ok && csv > 0 && shellMs > 0 && ratio <= 1.5;
        std::printf("records whole CSV: %7.0f ms, sqlite3 shell: %7.0f ms, ratio %.3f (target <= 1.5)\n", csv, shellMs,
                    ratio);
    }
    // The Station window on the store: open until the newest page shows.
    double pageMs = -1;
    const double openMs = fastest([&] {
        QElapsedTimer wall;
        wall.start();
        StationOptions o;
        o.db = db;
        CStationWindow window(o);
        window.show();
        QApplication::processEvents();
        if (window.RecordsTable()->model()->rowCount() == 0)
            return -1.0;
        const double ms = double(wall.nsecsElapsed()) / 1e6;
        // The first page of a filter: count the matches and read the rows shown.
        QElapsedTimer page;
        page.start();
        window.RefreshRecords();
        QApplication::processEvents();
        const double onePage = double(page.nsecsElapsed()) / 1e6;
        pageMs = pageMs < 0 ? onePage : std::min(pageMs, onePage);
        return ms;
    });
    ok = ok && openMs > 0 && openMs < 1000 && pageMs >= 0 && pageMs <= 100;
    std::printf("Station window on %lld records: Records pane shown in %6.1f ms (target < 1000 ms), "
                "first page of a refresh %.1f ms (target <= 100 ms)\n",
                kRows, openMs, pageMs);
    // Walking every page to the oldest record, then Ctrl+End: what the
    // process holds afterwards.
    {
        StationOptions o;
        o.db = db;
        CStationWindow window(o);
        window.show();
        QApplication::processEvents();
        CRecordsModel *model = window.RecordsPane()->Model();
        QElapsedTimer walk;
        walk.start();
        for (int r = 0; r < model->rowCount(); r += CRecordsModel::kPageRows)
            model->Record(r);
        QTableView *table = window.RecordsTable();
        table->setFocus();
        table->setCurrentIndex(model->index(model->rowCount() - 1, 0));
        table->scrollToBottom();
        QApplication::processEvents();
        const double walkS = double(walk.nsecsElapsed()) / 1e9;
        const double rssMb = double(ProcessRssBytes()) / (1024.0 * 1024.0);
        ok = ok && rssMb > 0 && rssMb <= 150;
        std::printf("Station window walked to the oldest of %d records in %.1f s: RSS %.0f MB (target <= 150 MB), "
                    "%d rows held\n",
                    model->rowCount(), walkS, rssMb, model->HeldRows());
        // The pane's CSV export of every record against the sqlite3 shell.
        const QString out = dir + QStringLiteral("/pane.csv");
        const double exportMs = fastest([&] {
            QElapsedTimer t;
            t.start();
            return window.ExportRecords(out) ? double(t.nsecsElapsed()) / 1e6 : -1.0;
        });
        if (shell.isEmpty()) {
            std::printf("Station window CSV export: %7.0f ms; the sqlite3 shell is not installed, no ratio\n",
                        exportMs);
        } else {
            const double shellMs = fastest([&] {
                return wholeOutputMs(
                    shell, {QStringLiteral("-csv"), QStringLiteral("-header"), db, RecordQuerySql({}, nullptr)});
            });
            const double ratio = exportMs / shellMs;
            ok = ok && exportMs > 0 && ratio <= 1.5;
            std::printf("Station window CSV export: %7.0f ms, sqlite3 shell: %7.0f ms, ratio %.3f (target <= 1.5)\n",
                        exportMs, shellMs, ratio);
        }
    }
    return ok;
}

// 5b. The first line of records at a million rows on PostgreSQL; skipped
// when no server can be started here.
bool benchRecordsPostgres()
{
    constexpr long long kRows = 1000000;
    ThrowawayServer server;
    QString why;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        why = QStringLiteral("no QPSQL driver");
    if (!why.isEmpty() || !server.Start(&why)) {
        std::printf("records on PostgreSQL: skipped (%s)\n", qPrintable(why.left(200)));
        return true;
    }
    {
        CRecordStore store;
        QString error;
        bool filled = store.Open(server.Url(), &error);
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-pg"));
            raw.setHostName(server.SocketDir());
            raw.setPort(ThrowawayServer::kPort);
            raw.setUserName(QStringLiteral("postgres"));
            raw.setDatabaseName(QStringLiteral("postgres"));
            filled = filled && raw.open() && FillRecords(raw, kRows, true, &error);
            if (filled)
                QSqlQuery(raw).exec(QStringLiteral("ANALYZE records"));
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-pg"));
        if (!filled) {
            std::fprintf(stderr, "cannot fill the PostgreSQL store: %s\n", qPrintable(error));
            return false;
        }
    }
    const QStringList records = {QStringLiteral("records"), QStringLiteral("--db"), server.Url()};
    // The first three filters: the combined one adds nothing new there.
    const bool ok = firstLines("PostgreSQL", kRows, records, 3);
    const double csv = fastest([&] {
        return wholeOutputMs(g_vornctl, records + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    });
    std::printf("records whole CSV (PostgreSQL): %7.0f ms\n", csv);
    return ok;
}

// 6. Many ports: 64 and 128 trackers at once against one; then the
// station watching the 128 ports it leaves alone (--new-only).
bool benchManyPorts(const QString &file, double one)
{
    bool ok = true;
    for (int many : {64, 128}) {
        QTemporaryDir d;
        std::vector<std::unique_ptr<SimProcess>> sims;
        if (!d.isValid() || !plugSims(sims, d.path(), 9600, many)) {
            std::fprintf(stderr, "cannot start %d simulators\n", many);
            return false;
        }
        const double ms = fastest([&] { return runStation(file, d.path(), 9600, many); });
        const double ratio = ms / one;
        ok = ok && ms > 0 && one > 0 && ratio <= 1.5;
        std::printf("station, %3d trackers plugged at once: %7.0f ms, one: %7.0f ms, ratio %.3f (target <= 1.50)\n",
                    many, ms, one, ratio);
        if (many != 128)
            continue;
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(g_vornctl, {QStringLiteral("station"), file, QStringLiteral("--watch"),
                            d.path() + QStringLiteral("/rig/*"), QStringLiteral("--new-only"), QStringLiteral("--db"),
                            d.path() + QStringLiteral("/idle.sqlite"), QStringLiteral("--no-backup")});
        if (!p.waitForStarted(5000))
            return false;
        // Past the start-up, then a stretch of watching only.
        QThread::msleep(2000);
        const double cpu0 = ProcessCpuSeconds(p.processId());
        QElapsedTimer wall;
        wall.start();
        QThread::msleep(10000);
        const double cpu = ProcessCpuSeconds(p.processId()) - cpu0;
        const double wallS = double(wall.nsecsElapsed()) / 1e9;
        p.terminate();
        if (!p.waitForFinished(10000))
            p.kill();
        const double share = cpu / wallS;
        ok = ok && cpu0 >= 0 && share < 0.01;
        std::printf("station watching %d present ports: %5.2f s wall, %.3f s CPU, %.2f %% (target < 1 %%)\n", many,
                    wallS, cpu, share * 100);
    }
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    raiseFileLimit();
    // The Station window is measured offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // --records-only: the records figures alone (section 5).
    const bool recordsOnly = args.contains(QStringLiteral("--records-only"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--vornctl"))
            g_vornctl = args[++i];
        else if (args[i] == QLatin1String("--vorn-sim"))
            g_sim = args[++i];
        else if (args[i] == QLatin1String("--runs"))
            g_runs = std::max(1, std::min(args[++i].toInt(), 20));
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    const QString file = dir.filePath(QStringLiteral("bench.txt"));
    bool ok = true;
    if (recordsOnly) {
        const bool sqlite = benchRecords(dir.path());
        return benchRecordsPostgres() && sqlite ? 0 : 1;
    }

    // 1. Export against its floor.
    const ExportShape shape = measureShape();
    std::printf("export: %d requests, %d paused reads, %lld answer bytes\n", shape.requests, shape.pauses,
                shape.answerBytes);
    for (int baud : {9600, 115200}) {
        SimProcess sim;
        if (!sim.start({QStringLiteral("--trickle"), QString::number(baud)})) {
            std::fprintf(stderr, "vorn-sim did not start\n");
            return 2;
        }
        const double ms = fastest([&] {
            return runVornctl({QStringLiteral("export"), file, QStringLiteral("-p"), sim.device, QStringLiteral("-b"),
                               QString::number(baud)},
                              QStringLiteral("Reading GPRS and Timing Setting..."),
                              QStringLiteral("Writing Setting File..."));
        });
        const double floorMs = shape.pauses * 200.0 + double(shape.answerBytes) * 10.0 * 1000.0 / baud;
        const double ratio = ms / floorMs;
        ok = ok && ms > 0 && ratio <= 1.05;
        std::printf("export at %6d baud: %7.0f ms, floor %7.0f ms, ratio %.3f (target <= 1.05)\n", baud, ms, floorMs,
                    ratio);
    }

    // 2. Replay to eight trackers against one.
    {
        constexpr int kMany = 8;
        std::vector<std::unique_ptr<SimProcess>> sims;
        for (int i = 0; i < kMany; ++i) {
            sims.push_back(std::make_unique<SimProcess>());
            if (!sims.back()->start({QStringLiteral("--trickle"), QStringLiteral("9600")})) {
                std::fprintf(stderr, "vorn-sim did not start\n");
                return 2;
            }
        }
        const double one = fastest([&] {
            return runVornctl({QStringLiteral("replay"), file, QStringLiteral("-p"), sims[0]->device});
        });
        QStringList many = {QStringLiteral("replay"), file};
        for (const auto &s : sims)
            many << QStringLiteral("-p") << s->device;
        const double eight = fastest([&] { return runVornctl(many); });
        const double ratio = eight / one;
        ok = ok && one > 0 && eight > 0 && ratio <= 1.25;
        std::printf("replay to 1 tracker: %7.0f ms, to %d trackers: %7.0f ms, ratio %.3f (target <= 1.25)\n", one,
                    kMany, eight, ratio);
    }

    // 3. CPU during a silent tracker's wait.
    {
        SimProcess sim;
        if (!sim.start({QStringLiteral("--silent")}))
            return 2;
        CProtocol proto;
        if (!proto.OpenPort(sim.device.toLocal8Bit().constData(), 9600))
            return 2;
        char rx[CProtocol::kBufSize];
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        wall.start();
        const int n = proto.Request(rx, 5, "#C04,B14\r\n");
        const double wallS = double(wall.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        const double ratio = cpu / wallS;
        ok = ok && n == 0 && wallS >= 3.9 && ratio < 0.01;
        std::printf("silent wait: %5.2f s wall, %.4f s CPU, ratio %.4f = %.2f %% (target < 1 %%)\n", wallS, cpu, ratio,
                    ratio * 100);
    }
    // 4. Station cycles.
    {
        QFile planFile(file);
        const QByteArray planBytes = planFile.open(QIODevice::ReadOnly) ? planFile.readAll() : QByteArray();
        double oneAt9600 = -1;
        for (int baud : {9600, 115200}) {
            QTemporaryDir d;
            std::vector<std::unique_ptr<SimProcess>> sims;
            if (!d.isValid() || !plugSims(sims, d.path(), baud, 1))
                return 2;
            const double ms = fastest([&] { return runStation(file, d.path(), baud, 1); });
            const double floorMs = cycleFloor(planBytes, baud, shape).total();
            const double ratio = ms / floorMs;
            ok = ok && ms > 0 && ratio <= 1.1;
            if (baud == 9600)
                oneAt9600 = ms;
            std::printf("station cycle at %6d baud: %7.0f ms, floor %7.0f ms, ratio %.3f (target <= 1.1)\n", baud, ms,
                        floorMs, ratio);
        }
        for (const auto &[many, target] : {std::pair{8, 1.25}, std::pair{32, 1.5}}) {
            QTemporaryDir d;
            std::vector<std::unique_ptr<SimProcess>> sims;
            if (!d.isValid() || !plugSims(sims, d.path(), 9600, many))
                return 2;
            const double ms = fastest([&] { return runStation(file, d.path(), 9600, many); });
            const double ratio = ms / oneAt9600;
            ok = ok && ms > 0 && oneAt9600 > 0 && ratio <= target;
            std::printf("station, %2d trackers plugged at once: %7.0f ms, one: %7.0f ms, ratio %.3f (target <= %.2f)\n",
                        many, ms, oneAt9600, ratio, target);
        }
        ok = benchManyPorts(file, oneAt9600) && ok;
    }
    // 5. Station cycles with small plans.
    ok = benchSmallPlanCycles(shape, dir.path()) && ok;
    // 6. Records at size.
    ok = benchRecords(dir.path()) && ok;
    ok = benchRecordsPostgres() && ok;
    std::printf("%s\n", ok ? "all targets met" : "TARGET MISSED");
    return ok ? 0 : 1;
}
