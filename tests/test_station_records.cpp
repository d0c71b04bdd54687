// The record store at size: every filter of the records list walks an
// index in the list's order (the SQLite query plan says so), an older
// database gains those indexes when opened, and `vornctl records` streams
// the same bytes the whole list would make, in every format. That it stops
// at once when its reader goes is in test_station_records_pipe.cpp.
#include "clirun.h"
#include "recordfill.h"
#include "recordjournal.h"
#include "recordsatsize.h"
#include "recordstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlError>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The plan's lines for the list's select of a filter.
QStringList queryPlan(QSqlDatabase db, const RecordFilter &f)
{
    // RecordQuerySql fills binds while it builds the text, so the values can only be added after
    // prepare. They go in by position, in the order the list gives them, one for each placeholder.
    QVariantList binds;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + RecordQuerySql(f, &binds));
    for (const QVariant &b : binds)
        q.addBindValue(b);
    // A statement that fails to run gives one line starting with "error: ". That line names no
    // index, so the caller's check for one fails and prints the database's own message instead of
    // an empty plan.
    QStringList lines;
    if (!q.exec())
        return {QStringLiteral("error: ") + q.lastError().text()};
    // EXPLAIN QUERY PLAN returns id, parent, an unused number and the readable detail. Only the
    // detail, column 3, names the index and any sort.
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}

// The records table of an SQLite file as the engine sees it: each column
// (name, type, not null, key) and each index with its columns.
QStringList recordsSchema(const QString &file)
{
    // The query is declared after the connection it runs on, so it is destroyed first.
    RawDb raw(file);
    QSqlQuery q(raw.db());
    QStringList schema;
    // notnull is quoted because SQLite also reads it as an operator. The rows come in the table's
    // column order, so comparing two of these lists compares the order of the columns as well.
    q.exec(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('records')"));
    while (q.next())
        schema << QStringLiteral("column %1 %2 %3 %4")
                      .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
    q.exec(QStringLiteral("SELECT il.name, group_concat(ii.name, ',') FROM pragma_index_list('records') AS il, "
                          "pragma_index_info(il.name) AS ii GROUP BY il.name ORDER BY il.name"));
    while (q.next())
        schema << QStringLiteral("index %1 (%2)").arg(q.value(0).toString(), q.value(1).toString());
    return schema;
}

}  // namespace

// Takes the SQL the list itself uses, asks SQLite how it would run it on a filled table, and
// searches the answer for an index and for a sort. No index is required by name, so where two
// would serve, as for imei with result, the planner may pick either.
TEST_F(RecordsAtSize, EveryFilterWalksAnIndexInTheListsOrder)
{
    fill(2000);
    RawDb raw(db);
    // ANALYZE stores statistics that the planner weighs when it picks an index. It has to run
    // after the fill and before the first plan is asked for, or the plans would not reflect the
    // data.
    QSqlQuery(raw.db()).exec(QStringLiteral("ANALYZE"));
    const QDateTime since = ParseRecordTime(QStringLiteral("2026-01-01T12:00"));
    // An empty filter restricts nothing. Designated initialisers must follow the order in which
    // RecordFilter declares its members, here imei, since, result, so a new case has to keep that
    // order to compile.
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
        // The steps are joined into one text, so a single search covers the whole plan and a
        // failure prints all of it.
        const QString plan = queryPlan(raw.db(), c.filter).join(QStringLiteral(" | "));
        // SQLite words it "USING COVERING INDEX" when the index alone holds every column needed.
        // That text does not contain "USING INDEX", so both spellings are looked for.
        EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX")) || plan.contains(QLatin1String("USING COVERING INDEX")))
            << c.name << ": " << plan.toStdString();
        // Walked in order: no sort of every match before the first row.
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << c.name << ": " << plan.toStdString();
        // An index on the start time alone knows nothing of imei or result. Walking it for these
        // filters would mean reading records one by one and dropping those that do not match,
        // which grows with the store and not with the matches.
        if (c.filter.imei.size() || c.filter.result.size()) {
            EXPECT_FALSE(plan.contains(QLatin1String("records_started "))) << c.name << ": " << plan.toStdString();
        }
    }
}

// Builds a version 1 file by hand, lets CRecordStore open it, then looks at the result twice:
// through the store for the record, and through a plain connection for the indexes and columns.
TEST_F(RecordsAtSize, AnOlderDatabaseGainsTheIndexesAndKeepsItsRecords)
{
    {
        // The first schema as an earlier vorn left it, with one record.
        RawDb raw(db);
        // The block ends this connection's scope before the store opens the same file.
        QSqlQuery q(raw.db());
        // Qt's SQLite driver runs one statement per exec, hence a list and not one script. The
        // NULL in the insert lets AUTOINCREMENT choose the id.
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
    // Opening is what upgrades the file: no other call stands between the version 1 tables above
    // and the version check below.
    ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
    EXPECT_EQ(store.SchemaVersion(), CRecordStore::kSchemaVersion);
    const QList<StationRecord> list = store.Query({}, &error);
    // An assertion that ends the test, because the next line reads element 0.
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
    // The old records_imei is expected to be gone: records_imei_started begins with the same
    // column, so it also serves a lookup by imei alone. An INTEGER PRIMARY KEY adds no index of
    // its own to this list.
    EXPECT_EQ(indexes, QStringList({QStringLiteral("records_imei_started"), QStringLiteral("records_result_started"),
                                    QStringLiteral("records_started")}));
    // The steps end where a new store begins: the record table's columns
    // and the same indexes.
    const QString fresh = tmp.filePath(QStringLiteral("fresh.sqlite"));
    {
        CRecordStore made;
        ASSERT_TRUE(made.Open(fresh, &error)) << error.toStdString();
    }
    const QStringList migrated = recordsSchema(db);
    EXPECT_EQ(migrated, recordsSchema(fresh));
    // Two empty lists would compare equal as well, so the count of columns is held against
    // RecordTable to show that the schema was really read.
    EXPECT_EQ(migrated.filter(QRegularExpression(QStringLiteral("^column "))).size(), RecordTable().size());
}

// Each case states one filter twice, as command line arguments and as a RecordFilter, and the two
// must mean the same. The list read in this process gives the expected bytes, and vornctl runs on
// the same database.
TEST_F(RecordsAtSize, TheStreamIsTheWholeListInEveryFormatAndFilter)
{
    fill(1500);
    // Written without a zone, which ParseRecordTime takes as UTC. The same text goes to the
    // command line and into the filter.
    const QString sinceText = QStringLiteral("2026-01-01T06:00");
    // The last case matches nothing, which covers the ends of the stream: CSV and table are then a
    // header alone, and JSON must still be a valid empty array.
    const struct {
        QStringList args;
        RecordFilter filter;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("--imei"), QStringLiteral("861000000000010")},
         RecordFilter{.imei = QStringLiteral("861000000000010")}},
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
        // Compared as raw bytes, so the CRLF row ends count too.
        EXPECT_EQ(csv.rawOut, RecordsCsv(expected)) << name.toStdString();

        const Result json = vornctl(base + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        EXPECT_EQ(json.status, 0) << name.toStdString();
        QJsonArray expectedJson;
        for (const StationRecord &r : expected)
            expectedJson.append(RecordJson(r));
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(json.rawOut, &parse);
        // Checked apart from the content, since a failed parse yields an empty array, which would
        // equal the expected one in the case without matches.
        EXPECT_EQ(parse.error, QJsonParseError::NoError) << name.toStdString() << json.rawOut.left(200).constData();
        EXPECT_EQ(doc.array(), expectedJson) << name.toStdString();
        // Byte for byte what the whole document would be.
        EXPECT_EQ(json.rawOut, QJsonDocument(expectedJson).toJson(QJsonDocument::Indented)) << name.toStdString();

        // The table: a header row, then a row per record.
        const Result table = vornctl(base);
        EXPECT_EQ(table.status, 0);
        // The sum holds because a record takes exactly one line in the table: no match gives 1
        // line, ten matches give 11.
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
    // Names are compared before and after, so a journal or other side file that SQLite left beside
    // the database would show up.
    const QStringList before = QDir(tmp.path()).entryList(QDir::Files);
    const Result r = vornctl({QStringLiteral("records"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), before);

    // The first path lacks only the file, the second its folder too. By default SQLite creates a
    // missing file but cannot create a folder, so an unchecked open would treat the two
    // differently.
    for (const QString &missing :
         {tmp.filePath(QStringLiteral("none.sqlite")), tmp.filePath(QStringLiteral("no/none.sqlite"))}) {
        SCOPED_TRACE(missing.toStdString());
        const Result m = vornctl({QStringLiteral("records"), QStringLiteral("--db"), missing});
        EXPECT_EQ(m.status, 2);
        EXPECT_TRUE(m.err.contains(QStringLiteral("no record database at ") + missing)) << m.err.toStdString();
    }
}

// A record's forms as earlier versions wrote them: a new store's schema, the
// row, the CSV and JSON of the list, the table, and the journal's line. Old
// stores and journals are read back, so none of these may move.
TEST_F(RecordsAtSize, EveryFormOfARecordStaysAsEarlierVersionsWroteIt)
{
    StationRecord r;
    r.started = ParseRecordTime(QStringLiteral("2026-03-01T10:00:00.125Z"));
    // One digit of fraction goes in and three come out: every form below has 09.500Z.
    r.ended = ParseRecordTime(QStringLiteral("2026-03-01T10:00:09.5Z"));
    r.host = QStringLiteral("bench-2");
    r.operatorName = QStringLiteral("ann");
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.imei = QStringLiteral("861000000000001");
    r.sn = QStringLiteral("ZN0000000001");
    r.firmware = QStringLiteral("V2.1.7");
    r.hardware = QStringLiteral("HW1.0");
    r.battery = QStringLiteral("4.05V 95%");
    // The comma and the quotes force the escaping: CSV wraps the field and doubles each quote,
    // JSON puts a backslash before them.
    r.planName = QStringLiteral("plan, \"a\".txt");
    r.planSha256 = QStringLiteral("9f2c");
    r.result = QStringLiteral("fail");
    r.reason = QString::fromUtf8("read-back values differ: GPRS · Server");
    r.unanswered = 2;
    // Two entries, to show how the list is kept: joined by a line feed in the database and in one
    // quoted CSV field, but an array in JSON. The values hash is left unset and must appear as an
    // empty field, not be left out.
    r.differences = {QString::fromUtf8("GPRS · Server: a → b"), QString::fromUtf8("SMS Timezone: 8 → -5")};
    r.backupPath = QStringLiteral("/var/lib/vorn/backups/861000000000001.txt");
    const QByteArray csv =
        "id,started,ended,host,operator,port,imei,sn,firmware,hardware,battery,plan_name,plan_sha256,values_sha256,"
        "result,reason,unanswered,differences,backup_path\r\n"
        "1,2026-03-01T10:00:00.125Z,2026-03-01T10:00:09.500Z,bench-2,ann,/dev/ttyUSB0,861000000000001,ZN0000000001,"
        "V2.1.7,HW1.0,4.05V 95%,\"plan, \"\"a\"\".txt\",9f2c,,fail,read-back values differ: GPRS · Server,2,"
        "\"GPRS · Server: a → b\nSMS Timezone: 8 → -5\",/var/lib/vorn/backups/861000000000001.txt\r\n";
    // The journal's line; the list's JSON is the same object with the id.
    const QByteArray journalLine =
        R"({"backup_path":"/var/lib/vorn/backups/861000000000001.txt","battery":"4.05V 95%",)"
        R"("differences":["GPRS · Server: a → b","SMS Timezone: 8 → -5"],"ended":"2026-03-01T10:00:09.500Z",)"
        R"("firmware":"V2.1.7","hardware":"HW1.0","host":"bench-2",)"
        R"("imei":"861000000000001","operator":"ann","plan_name":"plan, \"a\".txt","plan_sha256":"9f2c",)"
        R"("port":"/dev/ttyUSB0","reason":"read-back values differ: GPRS · Server","result":"fail",)"
        R"("sn":"ZN0000000001","started":"2026-03-01T10:00:00.125Z","unanswered":2,"values_sha256":""})";
    // QJsonObject writes its keys in sorted order, so id falls between host and imei.
    QByteArray listJson = journalLine;
    listJson.replace(R"("host":"bench-2",)", R"("host":"bench-2","id":1,)");

    QString error;
    {
        CRecordStore store;
        ASSERT_TRUE(store.Open(db, &error)) << error.toStdString();
        ASSERT_TRUE(store.Add(r, &error)) << error.toStdString();
        // Add writes the new row's id back into the record it was given.
        EXPECT_EQ(r.id, 1);
    }
    {
        RawDb raw(db);
        QSqlQuery q(raw.db());
        // SQLite keeps the text of each CREATE statement, so even a change of spacing in the
        // store's SQL shows here. The filter on tbl_name leaves out the sqlite_sequence table that
        // AUTOINCREMENT brings.
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE tbl_name = 'records' ORDER BY name")));
        QStringList schema;
        while (q.next())
            schema << q.value(0).toString() + QLatin1String(": ") + q.value(1).toString();
        EXPECT_EQ(
            schema,
            QStringList(
                {QStringLiteral("records: CREATE TABLE records ( id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT "
                                "NOT NULL, ended TEXT NOT NULL, host TEXT NOT NULL, operator TEXT NOT NULL, port TEXT "
                                "NOT NULL, imei TEXT NOT NULL, sn TEXT NOT NULL, firmware TEXT NOT NULL, hardware TEXT "
                                "NOT NULL, battery TEXT NOT NULL, plan_name TEXT NOT NULL, plan_sha256 TEXT NOT NULL, "
                                "values_sha256 TEXT NOT NULL, result TEXT NOT NULL, reason TEXT NOT NULL, unanswered "
                                "INTEGER NOT NULL, differences TEXT NOT NULL, backup_path TEXT NOT NULL)"),
                 QStringLiteral("records_imei_started: CREATE INDEX records_imei_started ON records (imei, started)"),
                 QStringLiteral(
                     "records_result_started: CREATE INDEX records_result_started ON records (result, started)"),
                 QStringLiteral("records_started: CREATE INDEX records_started ON records (started)")}));
        // The row as stored: a number is a number, the differences one text.
        ASSERT_TRUE(q.exec(
            QStringLiteral("SELECT typeof(id), typeof(unanswered), typeof(differences), differences FROM records")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("integer"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("integer"));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("text"));
        EXPECT_EQ(q.value(3).toString(), r.differences.join(QLatin1Char('\n')));
    }
    const QList<StationRecord> list = all();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(RecordsCsv(list), csv);
    EXPECT_EQ(QJsonDocument(RecordJson(list[0])).toJson(QJsonDocument::Compact), listJson);
    const Result table = vornctl({QStringLiteral("records"), QStringLiteral("--db"), db});
    EXPECT_EQ(table.rawOut, QByteArray("id\tstarted\tport\timei\tsn\tfirmware\tresult\treason\n"
                                       "1\t2026-03-01T10:00:00.125Z\t/dev/ttyUSB0\t861000000000001\tZN0000000001\t"
                                       "V2.1.7\tfail\tread-back values differ: GPRS · Server\n"));
    EXPECT_EQ(vornctl({QStringLiteral("records"), QStringLiteral("--db"), db, QStringLiteral("--format"),
                       QStringLiteral("csv")})
                  .rawOut,
              csv);

    // The journal writes the same line, and a line an earlier version wrote
    // goes to the store as the record it was.
    const QString journalPath = tmp.filePath(QStringLiteral("journal.sqlite"));
    CRecordJournal journal;
    ASSERT_TRUE(journal.Open(journalPath, &error)) << error.toStdString();
    // The record already carries id 1 from the store, yet the journal's line must not contain it:
    // an id belongs to the store that gave it.
    ASSERT_TRUE(journal.Append(QStringLiteral("mine"), r, nullptr, &error)) << error.toStdString();
    {
        RawDb raw(journalPath);
        QSqlQuery q(raw.db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT record FROM waiting")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString().toUtf8(), journalLine);
        // Only one row was read and the select has not run to its end. Finishing it releases its
        // read lock before the same query object is used for the insert.
        q.finish();
        // A target of its own keeps this line apart from the one appended as "mine", so delivering
        // to "earlier" must report 1 although two records wait.
        q.prepare(QStringLiteral("INSERT INTO waiting (target, record) VALUES ('earlier', ?)"));
        q.addBindValue(QString::fromUtf8(journalLine));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // A new, empty store gives the delivered record id 1 again. The CSV begins with the id, so the
    // comparison with the same expected bytes depends on that.
    const QString other = tmp.filePath(QStringLiteral("other.sqlite"));
    CRecordStore store;
    ASSERT_TRUE(store.Open(other, &error)) << error.toStdString();
    EXPECT_EQ(journal.Deliver(QStringLiteral("earlier"), store, &error), 1) << error.toStdString();
    EXPECT_EQ(RecordsCsv(store.Query({}, &error)), csv);
}
