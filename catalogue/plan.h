// Plans with per-tracker values: a setting file whose lines may hold ${NAME}
// placeholders, and a values table (CSV) with one row per tracker.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// CSV with a header row; the first column is "imei" or "sn" and keys the
// rows, the others name the placeholders. RFC 4180 quoting ("a, b", "say
// ""hi""", line breaks inside quotes).
class CValuesTable
{
public:
    bool Load(const QString &path, QString *error);
    bool Parse(const QByteArray &csv, QString *error);
    QString KeyColumn() const { return m_keyColumn; }  // "imei" or "sn"
    QStringList Columns() const { return m_columns; }
    int RowCount() const { return int(m_rows.size()); }
    // The row of the tracker by the key column; nullptr: no row.
    const QMap<QString, QString> *Find(const QString &imei, const QString &sn) const;
    // Canonical text of a row (same row, same text), for hashing.
    static QByteArray RowText(const QMap<QString, QString> &row);

private:
    QString m_keyColumn;
    QStringList m_columns;
    QMap<QString, QMap<QString, QString>> m_rows;  // key value -> row
};

struct RenderResult {
    QByteArray bytes;
    QStringList problems;  // not empty: send nothing
};

// ${NAME} placeholders replaced from the row. A missing value, or a rendered
// line that breaks the line rules (too long, line break, non-text byte) or
// has a problem as a setting file would (unknown code, a value the Set
// refuses), gives a problem naming the line and the reason. With force only
// missing values and the line rules count: the rest is sent as it stands,
// as a forced replay sends a file.
RenderResult RenderPlan(const QByteArray &plan, const QMap<QString, QString> &row, bool force = false);
