// Synthetic station records in bulk, made by the database itself (one
// statement), for the records tests and the benchmark: record i started
// 30 s after record i-1 from 2026-01-01, IMEI 8610000000xxxxx cycles over
// 500 trackers, every tenth record failed with a reason and differences.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline bool FillRecords(QSqlDatabase db, long long count, bool postgres, QString *error)
{
    const QString columns = QStringLiteral(
        "started, ended, host, operator, port, imei, sn, firmware, hardware, battery, plan_name, plan_sha256, "
        "values_sha256, result, reason, unanswered, differences, backup_path");
    QString sql;
    if (postgres) {
        sql = QStringLiteral(
                  "INSERT INTO records ({columns}) SELECT "
                  "to_char(TIMESTAMP '2026-01-01' + i * INTERVAL '30 seconds', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
                  "to_char(TIMESTAMP '2026-01-01' + i * INTERVAL '30 seconds' + INTERVAL '9 seconds', "
                  "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
                  "'bench-host', 'tester', '/dev/ttyUSB' || (i % 8), '8610000' || lpad((i % 500)::text, 8, '0'), "
                  "'ZN' || lpad(i::text, 10, '0'), 'V2.1.7', 'HW1.0', '4.05V 95%', 'plan.txt', "
                  "'9f2c4e1a7b3d5f608192a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e7f8', '', "
                  "CASE WHEN i % 10 = 0 THEN 'fail' ELSE 'pass' END, "
                  "CASE WHEN i % 10 = 0 THEN 'read-back values differ: Main Parameter · SMS Timezone, GPRS · "
                  "Server' ELSE '' END, 0, "
                  "CASE WHEN i % 10 = 0 THEN 'Main Parameter · SMS Timezone: 8 → -5' || chr(10) || "
                  "'GPRS · Server: IP: a.example → b.example' ELSE '' END, "
                  "'/var/lib/vorn/backups/8610000' || lpad((i % 500)::text, 8, '0') || '.txt' "
                  "FROM generate_series(1, {count}) AS i");
    } else {
        sql = QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {count}) "
                  "INSERT INTO records ({columns}) SELECT "
                  "strftime('%Y-%m-%dT%H:%M:%fZ', '2026-01-01', '+' || (i * 30) || ' seconds'), "
                  "strftime('%Y-%m-%dT%H:%M:%fZ', '2026-01-01', '+' || (i * 30 + 9) || ' seconds'), "
                  "'bench-host', 'tester', '/dev/ttyUSB' || (i % 8), printf('8610000%08d', i % 500), "
                  "printf('ZN%010d', i), 'V2.1.7', 'HW1.0', '4.05V 95%', 'plan.txt', "
                  "'9f2c4e1a7b3d5f608192a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e7f8', '', "
                  "CASE WHEN i % 10 = 0 THEN 'fail' ELSE 'pass' END, "
                  "CASE WHEN i % 10 = 0 THEN 'read-back values differ: Main Parameter · SMS Timezone, GPRS · "
                  "Server' ELSE '' END, 0, "
                  "CASE WHEN i % 10 = 0 THEN 'Main Parameter · SMS Timezone: 8 → -5' || char(10) || "
                  "'GPRS · Server: IP: a.example → b.example' ELSE '' END, "
                  "printf('/var/lib/vorn/backups/8610000%08d.txt', i % 500) "
                  "FROM n");
    }
    sql.replace(QLatin1String("{columns}"), columns).replace(QLatin1String("{count}"), QString::number(count));
    QSqlQuery q(db);
    if (!db.transaction() || !q.exec(sql) || !db.commit()) {
        if (error)
            *error = q.lastError().text() + db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}
