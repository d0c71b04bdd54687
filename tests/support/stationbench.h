// A station bench: a temporary folder that the station watches, simulated
// trackers on the in-memory line plugged in under it (every system), a plan,
// a values file, an SQLite record store and a backup folder. A plugged
// tracker is a file rig/<name> whose path this process opens as a named
// in-memory line: the port watcher finds the file, the station's cycle opens
// the line. Trackers on real pseudo-terminals: stationfixture.h. Also the
// plan, the values and the checks that the station tests share.
#pragma once

#include "memoryline.h"
#include "namedlines.h"
#include "recordstore.h"
#include "station.h"
#include "trackersim.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A plan with a value per tracker and a password, and the values of four
// trackers.
inline const QByteArray kPlan = "#B14,${TZ}\r\n#B11,${SOS},,\r\n#B01,${APN},user,secret99\r\n";
inline const QByteArray kValues = "imei,TZ,SOS,APN\r\n"
                                  "861000000000001,-5,5551001,apn.one\r\n"
                                  "861000000000002,3,5551002,apn.two\r\n"
                                  "861000000000003,1,5551003,apn.three\r\n"
                                  "861000000000004,2,5551004,apn.four\r\n";

inline bool received(const TrackerSim &sim, const std::string &line)
{
    const auto lines = sim.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool receivedSetOf(const TrackerSim &sim, const std::string &code)
{
    const auto lines = sim.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &l) { return l.rfind("#" + code + ",", 0) == 0; });
}

// Runs the station until it finishes by itself (--once, --max).
inline void runToEnd(CStation &station, const StationOptions &o)
{
    QSignalSpy finished(&station, &CStation::finished);
    QString error;
    ASSERT_TRUE(station.Start(o, &error)) << error.toStdString();
    if (station.IsRunning()) {
        ASSERT_TRUE(finished.wait(30000));
    }
}

// A port name of this process for one in-memory line onto a simulator;
// unregistered when it goes.
class NamedSimLine
{
public:
    NamedSimLine(const QString &name, TrackerSim *sim) : m_name(name)
    {
        RegisterNamedLine(m_name, [sim]() {
            return std::make_unique<CMemoryLine>([sim](const QByteArray &written) {
                const std::string answer = sim->Exchange(written.toStdString());
                return QByteArray(answer.data(), qsizetype(answer.size()));
            });
        });
    }
    ~NamedSimLine() { UnregisterNamedLine(m_name); }
    const QString &name() const { return m_name; }
    NamedSimLine(const NamedSimLine &) = delete;
    NamedSimLine &operator=(const NamedSimLine &) = delete;

private:
    QString m_name;
};

class StationBench : public ::testing::Test
{
protected:
    QTemporaryDir tmp;

    QString path(const QString &name) const { return tmp.filePath(name); }
    QString watched(const QString &name) const { return tmp.filePath(QStringLiteral("rig/") + name); }

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("rig")));
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A simulated tracker plugged in under rig/<name>, on the in-memory line.
    TrackerSim *plug(const QString &name, const std::string &imei, SimOptions options = {})
    {
        options.imei = imei;
        sims.push_back(std::make_unique<TrackerSim>(options));
        TrackerSim *sim = sims.back().get();
        sim->StartInMemory();
        memoryLines.push_back(std::make_unique<NamedSimLine>(watched(name), sim));
        QFile port(watched(name));
        EXPECT_TRUE(port.open(QIODevice::WriteOnly));
        return sim;
    }

    // Unplugged: the file goes and the name opens no line any more (a cycle
    // that has the line open keeps it).
    void unplug(const QString &name)
    {
        EXPECT_TRUE(QFile::remove(watched(name)));
        std::erase_if(memoryLines, [&](const std::unique_ptr<NamedSimLine> &l) { return l->name() == watched(name); });
    }

    // The options every test station starts from: watch rig/ only, a short
    // wait for silent trackers, records and backups in the folder.
    StationOptions options(const QString &plan = QStringLiteral("plan.txt")) const
    {
        StationOptions o;
        o.planPath = path(plan);
        o.watchGlobs = {watched(QStringLiteral("*"))};
        o.db = path(QStringLiteral("records.sqlite"));
        o.backupDir = path(QStringLiteral("backups"));
        o.journalPath = path(QStringLiteral("journal.sqlite"));
        o.operatorName = QStringLiteral("tester");
        o.readTimeoutMs = 300;
        o.pollMs = 100;
        return o;
    }

    QList<StationRecord> records(const RecordFilter &filter = {}) const
    {
        CRecordStore store;
        QString error;
        EXPECT_TRUE(store.Open(path(QStringLiteral("records.sqlite")), &error)) << error.toStdString();
        return store.Query(filter, &error);
    }

    static const StationRecord *byImei(const QList<StationRecord> &list, const QString &imei)
    {
        for (const StationRecord &r : list)
            if (r.imei == imei)
                return &r;
        return nullptr;
    }

    std::vector<std::unique_ptr<TrackerSim>> sims;
    // After sims: a line goes before its simulator.
    std::vector<std::unique_ptr<NamedSimLine>> memoryLines;
};
