// The record store at size: every filter of the records list walks an
// index in the list's order (the SQLite query plan says so), an older
// database gains those indexes when opened, and `vornctl records` streams
// the same bytes the whole list would make, in every format. That it stops
// at once when its reader goes is in test_station_records_pipe.cpp.
#include "clirun.h"
#include "recordfill.h"
#include "recordsatsize.h"
#include "recordstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlError>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The plan's lines for the list's select of a filter.
QStringList queryPlan(QSqlDatabase db, const RecordFilter &f)
{
    QVariantList binds;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + RecordQuerySql(f, &binds));
    for (const QVariant &b : binds)
        q.addBindValue(b);
    QStringList lines;
    if (!q.exec())
        return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}

} // namespace

TEST_F(RecordsAtSize, EveryFilterWalksAnIndexInTheListsOrder)
{
    fill(2000);
    RawDb raw(db);
    QSqlQuery(raw.db()).exec(QStringLiteral("ANALYZE"));
    const QDateTime since = ParseRecordTime(QStringLiteral("2026-01-01T12:00"));
    const struct {
        const char *name;
        RecordFilter filter;
    } cases[] = {
        {"none", {}},
        {"imei", RecordFilter{.imei = QStringLiteral("861000000000007")}},
        {"since", RecordFilter{.since = since}},
        {"result", RecordFilter{.result = QStringLiteral("fail")}},
        {"imei+since", RecordFilter{.imei = QStringLiteral("861000000000007"), .since = since}},
        {"result+since", RecordFilter{.since = since, .result = QStringLiteral("pass")}},
        {"imei+result", RecordFilter{.imei = QStringLiteral("861000000000007"), .result = QStringLiteral("pass")}},
    };
    for (const auto &c : cases) {
        const QString plan = queryPlan(raw.db(), c.filter).join(QStringLiteral(" | "));
        EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX")) || plan.contains(QLatin1String("USING COVERING INDEX")))
            << c.name << ": " << plan.toStdString();
        // Walked in order: no sort of every match before the first row.
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << c.name << ": " << plan.toStdString();
        if (c.filter.imei.size() || c.filter.result.size()) {
            EXPECT_FALSE(plan.contains(QLatin1String("records_started "))) << c.name << ": " << plan.toStdString();
        }
    }
}

TEST_F(RecordsAtSize, AnOlderDatabaseGainsTheIndexesAndKeepsItsRecords)
{
    {
        // The first schema as an earlier vorn left it, with one record.
        RawDb raw(db);
        QSqlQuery q(raw.db());
        for (const char *sql :
             {"CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT NOT NULL, ended TEXT NOT NULL,"
              " host TEXT NOT NULL, operator TEXT NOT NULL, port TEXT NOT NULL, imei TEXT NOT NULL, sn TEXT NOT NULL,"
              " firmware TEXT NOT NULL, hardware TEXT NOT NULL, battery TEXT NOT NULL, plan_name TEXT NOT NULL,"
              " plan_sha256 TEXT NOT NULL, values_sha256 TEXT NOT NULL, result TEXT NOT NULL, reason TEXT NOT NULL,"
              " unanswered INTEGER NOT NULL, differences TEXT NOT NULL, backup_path TEXT NOT NULL)",
              "CREATE INDEX records_imei ON records (imei)", "CREATE INDEX records_started ON records (started)",
              "CREATE TABLE schema_version (version INTEGER NOT NULL)", "INSERT INTO schema_version VALUES (1)",
              "INSERT INTO records VALUES (NULL, '2026-03-01T10:00:00.000Z', '2026-03-01T10:00:09.000Z', 'h', 'o',"
              " 'p', '861000000000001', 'sn', 'fw', 'hw', 'b', 'plan', 'x', '', 'pass', '', 0, '', '')"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
    }
    CRecordStore store;
    QString error;
    ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
    EXPECT_EQ(store.SchemaVersion(), CRecordStore::kSchemaVersion);
    const QList<StationRecord> list = store.Query({}, &error);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].imei, QStringLiteral("861000000000001"));
    store.Close();
    RawDb raw(db);
    QSqlQuery q(raw.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'records' "
                                      "ORDER BY name")));
    QStringList indexes;
    while (q.next())
        indexes << q.value(0).toString();
    EXPECT_EQ(indexes, QStringList({QStringLiteral("records_imei_started"), QStringLiteral("records_result_started"),
                                    QStringLiteral("records_started")}));
}

TEST_F(RecordsAtSize, TheStreamIsTheWholeListInEveryFormatAndFilter)
{
    fill(1500);
    const QString sinceText = QStringLiteral("2026-01-01T06:00");
    const struct {
        QStringList args;
        RecordFilter filter;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("--imei"), QStringLiteral("861000000000010")}, RecordFilter{.imei = QStringLiteral("861000000000010")}},
        {{QStringLiteral("--result"), QStringLiteral("fail")}, RecordFilter{.result = QStringLiteral("fail")}},
        {{QStringLiteral("--since"), sinceText, QStringLiteral("--result"), QStringLiteral("pass")},
         RecordFilter{.since = ParseRecordTime(sinceText), .result = QStringLiteral("pass")}},
        {{QStringLiteral("--imei"), QStringLiteral("no such")}, RecordFilter{.imei = QStringLiteral("no such")}},
    };
    for (const auto &c : cases) {
        const QList<StationRecord> expected = all(c.filter);
        const QString name = c.args.join(QLatin1Char(' '));
        const QStringList base = QStringList{QStringLiteral("records"), QStringLiteral("--db"), db} + c.args;

        const Result csv = vornctl(base + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
        EXPECT_EQ(csv.status, 0) << name.toStdString() << csv.err.toStdString();
        EXPECT_EQ(csv.rawOut, RecordsCsv(expected)) << name.toStdString();

        const Result json = vornctl(base + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        EXPECT_EQ(json.status, 0) << name.toStdString();
        QJsonArray expectedJson;
        for (const StationRecord &r : expected)
            expectedJson.append(RecordJson(r));
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(json.rawOut, &parse);
        EXPECT_EQ(parse.error, QJsonParseError::NoError) << name.toStdString() << json.rawOut.left(200).constData();
        EXPECT_EQ(doc.array(), expectedJson) << name.toStdString();
        // Byte for byte what the whole document would be.
        EXPECT_EQ(json.rawOut, QJsonDocument(expectedJson).toJson(QJsonDocument::Indented)) << name.toStdString();

        // The table: a header row, then a row per record.
        const Result table = vornctl(base);
        EXPECT_EQ(table.status, 0);
        EXPECT_EQ(table.rawOut.count('\n'), expected.size() + 1) << name.toStdString();
        EXPECT_TRUE(table.rawOut.startsWith("id\tstarted\tport\timei\tsn\tfirmware\tresult\treason\n"))
            << name.toStdString();
        if (!expected.isEmpty()) {
            EXPECT_TRUE(table.rawOut.split('\n').value(1).startsWith(QByteArray::number(expected[0].id) + '\t'))
                << name.toStdString();
        }
    }
}

// Reading leaves nothing behind, and nothing to read is one outcome.
TEST_F(RecordsAtSize, ReadingLeavesNoFileAndAMissingStoreIsOneOutcome)
{
    fill(3);
    const QStringList before = QDir(tmp.path()).entryList(QDir::Files);
    const Result r = vornctl({QStringLiteral("records"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), before);

    for (const QString &missing : {tmp.filePath(QStringLiteral("none.sqlite")), tmp.filePath(QStringLiteral("no/none.sqlite"))}) {
        SCOPED_TRACE(missing.toStdString());
        const Result m = vornctl({QStringLiteral("records"), QStringLiteral("--db"), missing});
        EXPECT_EQ(m.status, 2);
        EXPECT_TRUE(m.err.contains(QStringLiteral("no record database at ") + missing)) << m.err.toStdString();
    }
}
