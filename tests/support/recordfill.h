// Synthetic station records in bulk, made by the database itself (one
// statement), for the records tests and the benchmark: record i started
// 30 s after record i-1 from 2026-01-01, IMEI 8610000000xxxxx cycles over
// 500 trackers, every tenth record failed with a reason and differences.
#pragma once

#include "recordstore.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Builds one INSERT ... SELECT whose rows come from a number series inside the engine, so no row
// passes through this process. The column list is read from RecordTable(), and each column is
// paired with an SQL expression in i, taken from the engine's own map or from the shared one. The
// statement runs in a transaction on the connection passed in, which must already be open and hold
// the records table. For i = 20 the row starts at 00:10:00, ends at 00:10:09, has port
// /dev/ttyUSB4 and an IMEI ending in 00000020, and fails because 20 % 10 is 0.
inline bool FillRecords(QSqlDatabase db, long long count, bool postgres, QString *error)
{
    // Each column's value for row i, as an SQL expression of the engine;
    // the columns come from the record table, so one without a value here
    // is found at once.
    const QMap<QString, QString> values = postgres
        ? QMap<QString, QString>{
              {QStringLiteral("started"),
               QStringLiteral("to_char(TIMESTAMP '2026-01-01' + i * INTERVAL '30 seconds', "
                              "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')")},
              {QStringLiteral("ended"),
               QStringLiteral("to_char(TIMESTAMP '2026-01-01' + i * INTERVAL '30 seconds' + INTERVAL '9 seconds', "
                              "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')")},
              {QStringLiteral("port"), QStringLiteral("'/dev/ttyUSB' || (i % 8)")},
              {QStringLiteral("imei"), QStringLiteral("'8610000' || lpad((i % 500)::text, 8, '0')")},
              {QStringLiteral("sn"), QStringLiteral("'ZN' || lpad(i::text, 10, '0')")},
              {QStringLiteral("differences"),
               QStringLiteral("CASE WHEN i % 10 = 0 THEN 'Main Parameter · SMS Timezone: 8 → -5' || chr(10) || "
                              "'GPRS · Server: IP: a.example → b.example' ELSE '' END")},
              {QStringLiteral("backup_path"),
               QStringLiteral("'/var/lib/vorn/backups/8610000' || lpad((i % 500)::text, 8, '0') || '.txt'")},
          }
        : QMap<QString, QString>{
              {QStringLiteral("started"),
               QStringLiteral("strftime('%Y-%m-%dT%H:%M:%fZ', '2026-01-01', '+' || (i * 30) || ' seconds')")},
              {QStringLiteral("ended"),
               QStringLiteral("strftime('%Y-%m-%dT%H:%M:%fZ', '2026-01-01', '+' || (i * 30 + 9) || ' seconds')")},
              {QStringLiteral("port"), QStringLiteral("'/dev/ttyUSB' || (i % 8)")},
              {QStringLiteral("imei"), QStringLiteral("printf('8610000%08d', i % 500)")},
              {QStringLiteral("sn"), QStringLiteral("printf('ZN%010d', i)")},
              {QStringLiteral("differences"),
               QStringLiteral("CASE WHEN i % 10 = 0 THEN 'Main Parameter · SMS Timezone: 8 → -5' || char(10) || "
                              "'GPRS · Server: IP: a.example → b.example' ELSE '' END")},
              {QStringLiteral("backup_path"), QStringLiteral("printf('/var/lib/vorn/backups/8610000%08d.txt', i % 500)")},
          };
    // The same on either engine.
    const QMap<QString, QString> common = {
        {QStringLiteral("host"), QStringLiteral("'bench-host'")},
        {QStringLiteral("operator"), QStringLiteral("'tester'")},
        {QStringLiteral("firmware"), QStringLiteral("'V2.1.7'")},
        {QStringLiteral("hardware"), QStringLiteral("'HW1.0'")},
        {QStringLiteral("battery"), QStringLiteral("'4.05V 95%'")},
        {QStringLiteral("plan_name"), QStringLiteral("'plan.txt'")},
        {QStringLiteral("plan_sha256"),
         QStringLiteral("'9f2c4e1a7b3d5f608192a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e7f8'")},
        {QStringLiteral("values_sha256"), QStringLiteral("''")},
        {QStringLiteral("result"), QStringLiteral("CASE WHEN i % 10 = 0 THEN 'fail' ELSE 'pass' END")},
        {QStringLiteral("reason"),
         QStringLiteral("CASE WHEN i % 10 = 0 THEN 'read-back values differ: Main Parameter · SMS Timezone, GPRS · "
                        "Server' ELSE '' END")},
        {QStringLiteral("unanswered"), QStringLiteral("0")},
    };
    QStringList columns, expressions;
    for (const RecordColumn &c : RecordTable()) {
        // The key is left out of the INSERT, so the statement gives it no value.
        if (c.IsKey())
            continue;
        // The engine's map wins over the shared one. The entries are SQL text, so a numeric zero
        // is the non-empty "0", and an empty result means that neither map has the column.
        const QString value = values.value(c.Name(), common.value(c.Name()));
        if (value.isEmpty()) {
            if (error)
                *error = QStringLiteral("no filler value for the column ") + c.Name();
            // Nothing has been sent to the database yet, so there is nothing to roll back.
            return false;
        }
        // Both lists must grow together: SQL matches names to expressions by position.
        columns << c.Name();
        expressions << value;
    }
    // Both texts go in with one arg() call, which does not scan inserted text again. Chained calls
    // could take the %010d in an expression for a place marker.
    const QString select = QStringLiteral("INSERT INTO records (%1) SELECT %2 ")
                               .arg(columns.join(QStringLiteral(", ")), expressions.join(QStringLiteral(", ")));
    // The count is put into its own literal before joining, for the same reason. Both sources
    // number the rows from 1: a count of 3 gives 1, 2, 3.
    const QString sql =
        postgres
            ? select + QStringLiteral("FROM generate_series(1, %1) AS i").arg(count)
            : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count)
                  + select + QStringLiteral("FROM n");
    QSqlQuery q(db);
    // The chain stops at the first step that fails, so a failed insert is never committed.
    if (!db.transaction() || !q.exec(sql) || !db.commit()) {
        // The messages are read before the rollback, which may set the connection's error anew.
        // The query holds a failed insert's error, the connection that of a failed begin or
        // commit.
        if (error)
            *error = q.lastError().text() + db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}
