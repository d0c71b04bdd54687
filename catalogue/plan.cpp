/*
 * Turns a CSV table of values into filled-in setting plans, one table row at a time. Load reads
 * the file and hands its bytes to Parse, which splits them into records, checks header and rows,
 * and stores the table only when all of it passed. Find picks a row by its key; RenderPlan takes
 * such a row as a plain map, puts its values in place of the plan's ${NAME} marks and runs each
 * filled line through DecodeFileLine. Its bytes come back even when problems were found, so
 * callers have to look at the problems first.
 */
#include "plan.h"

#include "textfiles.h"

#include "catalogue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// RFC 4180 records: fields separated by commas, records by CR LF or LF;
// a quoted field may hold commas, line breaks and doubled quotes.
bool parseCsv(const QByteArray &csv, QList<QStringList> *records, QString *error)
{
    QStringList record;
    QByteArray field;
    // fieldStarted tells an empty field from one that has begun, quoted or not; afterQuote allows
    // nothing but a separator once the quote is closed. endField resets both.
    bool quoted = false, fieldStarted = false, afterQuote = false;
    int line = 1, quoteLine = 1;
    auto endField = [&] {
        record << QString::fromUtf8(field);
        field.clear();
        fieldStarted = afterQuote = false;
    };
    auto endRecord = [&] {
        endField();
        // A blank line is no record.
        if (!(record.size() == 1 && record.first().isEmpty()))
            records->append(record);
        record.clear();
    };
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote is one literal quote and the field goes on: "a""b" gives a"b.
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            endField();
        } else if (c == '\n' || c == '\r') {
            // CR LF is taken as one line end, so line counts it once; a CR alone ends the record
            // too.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n')
                ++i;
            endRecord();
            ++line;
        } else if (c == '"' && !fieldStarted) {
            // A quote opens a quoted field only as its first character; in ab"c it is plain text.
            // The opening line is kept because a missing closing quote shows only at the end of
            // the input.
            quoted = fieldStarted = true;
            quoteLine = line;
        } else if (afterQuote) {
            *error = QStringLiteral("line %1: text after a closing quote").arg(line);
            return false;
        } else {
            fieldStarted = true;
            field += c;
        }
    }
    if (quoted) {
        *error = QStringLiteral("line %1: a quote is not closed").arg(quoteLine);
        return false;
    }
    // The last record may lack a line end. After "a," no field has begun, but record already holds
    // one, so the empty second field still counts.
    if (fieldStarted || !record.isEmpty() || !field.isEmpty())
        endRecord();
    return true;
}

// A placeholder, or "$${" (a literal "${", kept as it stands: the replay
// turns it into "${" on the wire).
const QRegularExpression &placeholder()
{
    // "$${" has to come first: in "$${APN}" it consumes the brace, so the rest is no placeholder.
    // Group 1 is captured only for a real placeholder.
    static const QRegularExpression re(QStringLiteral("\\$\\$\\{|\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    return re;
}

}  // namespace

// A failed read returns before Parse and leaves the table as it was; a failed Parse leaves it
// empty.
bool CValuesTable::Load(const QString &path, QString *error)
{
    QByteArray bytes;
    QString why;
    if (!ReadRegularFile(path, &bytes, &why)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, why);
        return false;
    }
    return Parse(bytes, error);
}

bool CValuesTable::Parse(const QByteArray &csv, QString *error)
{
    QString scratch;
    QString &why = error ? *error : scratch;
    m_keyColumn.clear();
    m_columns.clear();
    m_rows.clear();
    QList<QStringList> records;
    // With the mark left in, a quoted first header would no longer start with its quote, and the
    // quotes would become part of the name.
    QByteArray text = csv;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);  // spreadsheets like to write a byte-order mark
    if (!parseCsv(text, &records, &why))
        return false;
    if (records.isEmpty()) {
        why = QStringLiteral("the values file is empty");
        return false;
    }
    QStringList header;
    for (const QString &h : records.first())
        header << h.trimmed();
    // The key name is accepted in any case and stored in lower case, so a column "IMEI" fills
    // ${imei}. Other names keep their case and must match the plan exactly.
    const QString key = header.first().toLower();
    if (key != QLatin1String("imei") && key != QLatin1String("sn")) {
        why = QStringLiteral("the first column must be \"imei\" or \"sn\", not \"%1\"").arg(header.first());
        return false;
    }
    header.first() = key;
    for (int i = 0; i < header.size(); ++i) {
        // indexOf finds the first use of a name, so in imei,apn,apn the third column gets 1
        // instead of 2 and is reported.
        if (header[i].isEmpty() || header.indexOf(header[i]) != i) {
            why = QStringLiteral("column %1: empty or repeated name \"%2\"").arg(i + 1).arg(header[i]);
            return false;
        }
    }
    QMap<QString, QMap<QString, QString>> rows;
    // Row numbers in messages count records with the header as row 1; blank lines are not counted.
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList &rec = records[r];
        if (rec.size() != header.size()) {
            why = QStringLiteral("row %1: %2 values for %3 columns").arg(r + 1).arg(rec.size()).arg(header.size());
            return false;
        }
        const QString id = rec.first().trimmed();
        if (id.isEmpty()) {
            why = QStringLiteral("row %1: no %2").arg(r + 1).arg(key);
            return false;
        }
        if (rows.contains(id)) {
            why = QStringLiteral("row %1: %2 %3 appears twice").arg(r + 1).arg(key, id);
            return false;
        }
        // Only the key is trimmed; other values keep their spaces.
        QMap<QString, QString> row;
        for (int c = 0; c < header.size(); ++c)
            row.insert(header[c], c == 0 ? id : rec[c]);
        rows.insert(id, row);
    }
    m_keyColumn = key;
    m_columns = header;
    m_rows = rows;
    return true;
}

// The returned pointer leads into the table and holds only until the next Parse. An empty key
// finds nothing.
const QMap<QString, QString> *CValuesTable::Find(const QString &imei, const QString &sn) const
{
    const QString id = (m_keyColumn == QLatin1String("imei") ? imei : sn).trimmed();
    if (id.isEmpty())
        return nullptr;
    const auto it = m_rows.constFind(id);
    return it == m_rows.constEnd() ? nullptr : &it.value();
}

QByteArray CValuesTable::RowText(const QMap<QString, QString> &row)
{
    // Values stay JSON strings, so leading zeros survive, and keys come out sorted whatever the
    // column order.
    QJsonObject o;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        o.insert(it.key(), it.value());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

RenderResult RenderPlan(const QByteArray &plan, const QMap<QString, QString> &row, bool force)
{
    RenderResult result;
    QList<QByteArray> pieces = plan.split('\n');
    // A plan ending in a line feed splits into a last empty piece, which is dropped; otherwise the
    // last line is written back without one.
    const bool unterminated = !pieces.isEmpty() && !pieces.last().isEmpty();
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    QByteArray out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString text = QString::fromLatin1(pieces[i]);
        QString line;
        qsizetype from = 0;
        bool filled = true;
        auto it = placeholder().globalMatch(text);
        // Matches run over the plan's text, not the growing line, so a "${" inside a value is not
        // expanded.
        while (it.hasNext()) {
            const auto m = it.next();
            line += text.mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            if (!m.hasCaptured(1)) {
                line += m.captured(0);
                continue;
            }
            const auto value = row.constFind(m.captured(1));
            if (value == row.constEnd()) {
                result.problems << QStringLiteral("line %1: no value for ${%2}").arg(i + 1).arg(m.captured(1));
                filled = false;
                continue;
            }
            // Tracker texts travel as Latin-1: a value that cannot is refused.
            if (QString::fromLatin1(value->toLatin1()) != *value) {
                result.problems << QStringLiteral("line %1: the value of ${%2} holds characters a tracker cannot take")
                                       .arg(i + 1)
                                       .arg(m.captured(1));
                filled = false;
            }
            line += *value;
        }
        line += text.mid(from);
        const QByteArray rendered = line.toLatin1();
        // Each rendered line is checked on its own, so a value holding a
        // line break cannot smuggle a second command into the file.
        const bool hasLf = !(i == pieces.size() - 1 && unterminated);
        // A line with a missing or refused value already has its problem; decoding it would only
        // add errors caused by the gap.
        if (filled) {
            const DecodedLine d = DecodeFileLine(rendered, hasLf);
            // force drops a line's problems unless one breaks a line rule; then all problems of
            // that line are listed.
            if (!force || d.lineRules) {
                for (const QString &p : d.problems)
                    result.problems << QStringLiteral("line %1: %2").arg(i + 1).arg(p);
            }
        }
        out += rendered;
        if (hasLf)
            out += '\n';
    }
    result.bytes = out;
    return result;
}
