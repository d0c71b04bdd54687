// A station bench: a temporary folder that the station watches, simulated
// trackers on real pseudo-terminals linked into it (plugged) and stopped
// (unplugged), a plan, a values file, an SQLite record store and a backup
// folder.
#pragma once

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

class StationFixture : public ::testing::Test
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

    // A simulated tracker plugged in under rig/<name>.
    TrackerSim *plug(const QString &name, const std::string &imei, SimOptions options = {})
    {
        options.imei = imei;
        sims.push_back(std::make_unique<TrackerSim>(options));
        TrackerSim *sim = sims.back().get();
        EXPECT_TRUE(sim->Start());
        EXPECT_TRUE(sim->Link(watched(name).toStdString()));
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
};
