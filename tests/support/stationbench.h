// A station bench: a temporary folder that the station watches, simulated
// trackers on the in-memory line plugged in under it (every system), a plan,
// a values file, an SQLite record store and a backup folder. A plugged
// tracker is a file rig/<name> whose path this process opens as a named
// in-memory line: the port watcher finds the file, the station's cycle opens
// the line. Trackers on real pseudo-terminals: stationfixture.h.
#pragma once

#include "memoryline.h"
#include "namedlines.h"
#include "recordstore.h"
#include "station.h"
#include "trackersim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
