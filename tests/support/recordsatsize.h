// A record store at size for the records tests: a temporary SQLite file
// filled with synthetic records, and a raw connection beside the store's own.
#pragma once

#include "recordfill.h"
#include "recordstore.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A raw connection to an SQLite file beside the store's own, closed and
// removed on scope exit.
class RawDb
{
public:
    explicit RawDb(const QString &file) : m_name(QStringLiteral("raw-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
    }
    ~RawDb()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

class RecordsAtSize : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString db;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        db = tmp.filePath(QStringLiteral("records.sqlite"));
    }
    void fill(long long count)
    {
        CRecordStore store;
        QString error;
        ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
        store.Close();
        RawDb raw(db);
        ASSERT_TRUE(FillRecords(raw.db(), count, false, &error)) << error.toStdString();
    }
    QList<StationRecord> all(const RecordFilter &f = {}) const
    {
        CRecordStore store;
        QString error;
        EXPECT_TRUE(store.Open(db, &error));
        return store.Query(f, &error);
    }
};

// A store of `count` synthetic records (record i started 30 s after
// 2026-01-01T00:00Z, every tenth failed).
inline void fillStore(const QString &file, int count)
{
    CRecordStore store;
    QString error;
    ASSERT_TRUE(store.Open(file, &error)) << error.toStdString();
    store.Close();
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        ASSERT_TRUE(FillRecords(raw, count, false, &error)) << error.toStdString();
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}
