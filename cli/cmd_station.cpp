/*
 * Runs the station from the command line and lists the records it stores. The check functions turn
 * option text into the number and the date in CliContext that the run functions read, so they have
 * to come first. A station run ties the signals of CStation to printed lines, starts it and stays
 * in the event loop until it reports that it has finished. A records run opens the store for
 * reading and streams rows from a cursor through RecordSink. WipeDatabasePasswords() works
 * directly on the program's arguments.
 */
#include "cmd_station.h"

#include "baudrates.h"
#include "cliout.h"
#include "platform.h"
#include "portrun.h"
#include "recordjournal.h"
#include "recordstore.h"
#include "station.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// A password in the address is seen by every user of the machine (ps,
// /proc) until it is wiped, and stays in the shell's history.
void warnAboutPassword(const QString &cmd, const QString &db)
{
    // Only a warning: the command goes on with the address as given.
    if (CRecordStore::HoldsPassword(db))
        CCliOut::Instance().Error(
            QStringLiteral("vornctl %1: warning: the password in --db is visible to other users of this machine "
                           "(process list, shell history) - use PGPASSWORD, ~/.pgpass or a service file (PGSERVICE)")
                .arg(cmd),
            false);
}

// Tracker words may hold anything; the terminal gets them printable.
QString safe(const QString &s) { return CCliOut::EscapeControls(s); }

// The order is fixed: options, signal connections, stop handler, Start(), event loop. The
// connections come before Start() so that whatever it reports while starting is already printed.
int runStation(const CliContext &ctx)
{
    const QString cmd = QStringLiteral("station");
    StationOptions o;
    o.planPath = ctx.argument;
    o.valuesPath = ctx.values;
    o.watchGlobs = ctx.watch;
    o.db = ctx.db;
    o.journalPath = ctx.journal;
    o.backupDir = ctx.backupDir;
    o.backup = !ctx.noBackup;
    o.operatorName = ctx.operatorName;
    o.once = ctx.once;
    o.newOnly = ctx.newOnly;
    o.max = ctx.max;
    o.baud = ctx.baud;
    // Tests and the bench shorten the wait for a silent tracker.
    o.readTimeoutMs = ReadTimeoutOverride();
    warnAboutPassword(cmd, o.db);

    CStation station;
    CCliOut &out = CCliOut::Instance();
    const bool json = ctx.json;
    // The one place that prints an event, as a compact JSON object or as a text line. In text an
    // empty imei becomes "-", so that the later columns keep their place; in JSON it stays an
    // empty string.
    auto line = [&](const QString &port, const QString &imei, const QString &step, const QString &text) {
        const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        if (json) {
            const QJsonObject obj{{QStringLiteral("time"), time},
                                  {QStringLiteral("port"), port},
                                  {QStringLiteral("imei"), imei},
                                  {QStringLiteral("step"), step},
                                  {QStringLiteral("text"), text}};
            out.Data(QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact)));
        } else {
            // All five values go in through a single arg() call. Chained calls would take a "%5"
            // inside a tracker's text for a place marker.
            out.Data(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(time, safe(port), imei.isEmpty() ? QStringLiteral("-") : safe(imei), step, safe(text)));
        }
    };
    QObject::connect(&station, &CStation::cycleEvent, [&](const CycleEvent &e) {
        if (!e.text.isEmpty())  // progress alone is for the window
            line(e.port, e.imei, e.step, e.text);
    });
    QObject::connect(&station, &CStation::portAppeared, [&](const QString &port) {
        line(port, {}, QStringLiteral("plugged"), QStringLiteral("port appeared"));
    });
    QObject::connect(&station, &CStation::portGone, [&](const QString &port) {
        line(port, {}, QStringLiteral("unplugged"), QStringLiteral("port gone"));
    });
    QObject::connect(&station, &CStation::error,
                     [&](const QString &text) { out.Error(QStringLiteral("vornctl station: ") + safe(text), false); });
    QObject::connect(&station, &CStation::notice,
                     [&](const QString &text) { line(QStringLiteral("-"), {}, QStringLiteral("store"), text); });
    // Queued because quit() has no effect before exec() runs: a finish signalled early waits for
    // the loop instead of being lost. It also lets the station's emitting function return before
    // the loop ends.
    QObject::connect(&station, &CStation::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // Ctrl-C lets the running cycles finish the line on the wire.
    const bool stopHandler = Platform::InstallStopHandler(
        [&]() {
            // A stop is only a request. The event loop runs on until the station emits finished,
            // and when nothing is running the handler does nothing.
            if (station.IsRunning()) {
                line(QStringLiteral("-"), {}, QStringLiteral("stop"), QStringLiteral("finishing the running cycles"));
                station.RequestStop();
            }
        },
        &station);
    // From here on the handler holds references to this function's local variables, so each later
    // return has to remove it first.
    if (!stopHandler) {
        out.Error(QStringLiteral("vornctl station: cannot set up the signal handling"), false);
        return kExitError;
    }

    QString why;
    if (!station.Start(o, &why)) {
        Platform::RemoveStopHandler();
        out.Error(QStringLiteral("vornctl station: ") + why + QStringLiteral(" - no tracker touched"), false);
        return kExitError;
    }
    line(QStringLiteral("-"), {}, QStringLiteral("start"),
         QStringLiteral("plan %1, records in %2").arg(QFileInfo(o.planPath).fileName(), station.DatabaseDescription()));
    // With --once, Start() can succeed and leave nothing running; exec() would then wait for an
    // end that has already passed, so it is skipped. If no cycle passed or failed either, the
    // final status is raised to at least kExitUnanswered, while a higher one from the station is
    // kept.
    bool noTracker = false;
    if (station.IsRunning()) {
        QCoreApplication::exec();
    } else if (o.once && station.Passed() + station.Failed() == 0) {
        out.Error(QStringLiteral("vornctl station: --once, and no port was present at start"), false);
        noTracker = true;
    }
    Platform::RemoveStopHandler();
    line(QStringLiteral("-"), {}, QStringLiteral("end"),
         QStringLiteral("%1 passed, %2 failed").arg(station.Passed()).arg(station.Failed()));
    // Read after the run has ended, so it counts what is still undelivered now. The message does
    // not change the exit status.
    if (const int waiting = station.Waiting(); waiting > 0)
        out.Error(QStringLiteral("vornctl station: %1 records waiting in %2 - the next start delivers them")
                      .arg(waiting)
                      .arg(station.JournalPath()),
                  false);
    // Nothing done is no success for a script that expected trackers.
    return noTracker ? std::max(station.ExitStatus(), int(kExitUnanswered)) : station.ExitStatus();
}

// Standard output for a stream of rows: bytes gather in a buffer that
// goes out when it is full or when it has waited a moment, so the first
// rows show at once and a million rows cost few writes.
class RecordSink
{
public:
    // The timer must run before the first RowDone(), which reads it.
    RecordSink() { m_sinceFlush.start(); }
    // Lets a cursor append its row in place, without a temporary copy; RowDone() is still due
    // after it.
    QByteArray &Buffer() { return m_buffer; }
    void Add(const QByteArray &bytes) { m_buffer += bytes; }
    // After each row: false once standard output has failed.
    bool RowDone()
    {
        // The first row goes out at once, together with any header before it. After that, rows of
        // 200 bytes leave in groups of 328 (65,600 bytes, the first total above 65,536), or sooner
        // once 50 ms have passed. The age is checked only when a row arrives, so the last rows
        // need the final Flush().
        if (m_first || m_buffer.size() >= kChunk || m_sinceFlush.elapsed() >= kLatencyMs) {
            m_first = false;
            return Flush();
        }
        return true;
    }
    // Empties the buffer whether or not the write worked, so after a failure those rows are gone
    // and the caller has to stop.
    bool Flush()
    {
        // Cleared so that an old error is not taken for the reason of this write. If Raw() fails
        // and leaves errno at 0, EIO stands in, so that a failure never shows as 0.
        errno = 0;
        const bool ok = CCliOut::Instance().Raw(m_buffer);
        m_errno = ok ? 0 : (errno != 0 ? errno : EIO);
        m_buffer.clear();
        m_sinceFlush.restart();
        return ok;
    }
    int Errno() const { return m_errno; }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    static constexpr qint64 kLatencyMs = 50;
    QByteArray m_buffer;
    QElapsedTimer m_sinceFlush;
    bool m_first = true;
    int m_errno = 0;
};

// Streams the matching records without gathering them in memory. Warnings and errors go through
// Error(), apart from the rows. The status is kExitDone only if the walk reached its end and the
// output was written.
int runRecords(const CliContext &ctx)
{
    const QString cmd = QStringLiteral("records");
    RecordFilter f;
    f.imei = ctx.imei;
    f.since = ctx.since;
    f.result = ctx.result;
    const QString format = ctx.format;
    const QString db = ctx.db;
    warnAboutPassword(cmd, db);
    CCliOut &out = CCliOut::Instance();
    // Records the station could not deliver yet are not in the store: say so.
    {
        CRecordJournal journal;
        const QString journalPath = ctx.journal.isEmpty() ? CRecordJournal::DefaultPath() : ctx.journal;
        QString e;
        // A journal that does not open is passed over without a word, since the listing can do
        // without it. The count covers only records meant for this database, chosen by its target
        // key.
        if (journal.OpenReadOnly(journalPath, &e)) {
            if (const int waiting = journal.Waiting(CRecordStore::TargetKey(db)); waiting > 0)
                out.Error(QStringLiteral("vornctl records: %1 records waiting in %2 - not in the store yet; a "
                                         "station run delivers them")
                              .arg(waiting)
                              .arg(journal.Path()),
                          false);
        }
    }
    CRecordStore store;
    QString why;
    bool missing = false;
    // Reading only: a database file or folder without write permission lists.
    store.SetNoticeSink([&out](const QString &text) {
        out.Error(QStringLiteral("vornctl records: the record database says: ") + safe(text), false);
    });
    if (!store.OpenForReading(db, &why, &missing)) {
        out.Error(QStringLiteral("vornctl records: ") + safe(why), false);
        return kExitError;
    }
    // Declared after the store and therefore destroyed before it. Null means that the query could
    // not be started.
    std::unique_ptr<CRecordCursor> cursor = store.Cursor(f, &why);
    if (!cursor) {
        out.Error(QStringLiteral("vornctl records: ") + why, false);
        return kExitError;
    }
    RecordSink sink;
    bool written = true;
    if (format == QLatin1String("csv")) {
        sink.Add(RecordsCsvHeader());
        // written is tested first, so after a failed write no further row is fetched.
        while (written && cursor->NextCsvLine(sink.Buffer()))
            written = sink.RowDone();
    } else if (format == QLatin1String("json")) {
        // The array of the whole result, written element by element.
        StationRecord r;
        // With no records the output is "[", a line break and "]", which is still a valid empty
        // array.
        sink.Add("[");
        bool first = true;
        while (written && cursor->Next(r)) {
            // The indented form ends in a line break, which trimmed() drops so that the comma can
            // follow directly. The replace below then shifts the inner lines by four spaces; it
            // cannot touch the values, as a line break inside a JSON string is written as an
            // escape.
            const QByteArray object = QJsonDocument(RecordJson(r)).toJson(QJsonDocument::Indented).trimmed();
            sink.Add(first ? "\n    " : ",\n    ");
            sink.Add(QByteArray(object).replace("\n", "\n    "));
            first = false;
            written = sink.RowDone();
        }
        if (written)
            sink.Add("\n]\n");
    } else {
        // The record table's listed columns, named as the CSV names them.
        QList<RecordColumn> listed;
        // The columns are picked once, before the walk, so that the header and each row have the
        // same columns in the same order.
        QStringList header;
        for (const RecordColumn &c : RecordTable()) {
            if (c.listed) {
                listed << c;
                header << c.Name();
            }
        }
        sink.Add(header.join(QLatin1Char('\t')).toUtf8() + '\n');
        StationRecord r;
        QStringList cells;
        while (written && cursor->Next(r)) {
            cells.clear();
            for (const RecordColumn &c : listed)
                cells << safe(c.Text(r));
            sink.Add(cells.join(QLatin1Char('\t')).toUtf8() + '\n');
            written = sink.RowDone();
        }
    }
    // Sends what is left below the size limit. After an earlier failure Flush() is not called
    // again, because a second call would overwrite the error number that is read below.
    written = written && sink.Flush();
    if (!written) {
        // A reader that stopped reading (records | head) ends the walk at
        // once; anything else is worth a word.
        if (sink.Errno() != EPIPE)
            out.Error(QStringLiteral("vornctl records: cannot write to standard output: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(sink.Errno()))),
                      false);
        return kExitError;
    }
    // The loops end in the same way at the last record and when reading fails; only Error() tells
    // the two apart. The rows before the failure have already been printed by then.
    if (!cursor->Error().isEmpty()) {
        out.Error(QStringLiteral("vornctl records: ") + cursor->Error(), false);
        return kExitError;
    }
    return kExitDone;
}

}  // namespace

int CmdStation(const CliContext &ctx) { return runStation(ctx); }

int CmdRecords(const CliContext &ctx) { return runRecords(ctx); }

// Returns the usage error, or an empty string when the options are good. ctx.max is set here, so
// runStation() depends on this having run when --max was given.
QString CheckStationOptions(CliContext &ctx)
{
    if (ctx.once && ctx.newOnly)
        return QStringLiteral("--once and --new-only exclude each other");
    // Null means the option was not given, and ctx.max keeps its value. Text that is there has to
    // be a whole number from 1 to 1000000: "0", "1.5" and "1000001" are refused.
    if (!ctx.maxText.isNull()) {
        bool ok = false;
        ctx.max = ctx.maxText.toInt(&ok);
        if (!ok || ctx.max < 1 || ctx.max > 1000000)
            return QStringLiteral("--max wants a whole number from 1, not '%1'").arg(ctx.maxText);
    }
    return {};
}

// An empty result means no filter. The date is converted here into ctx.since, which runRecords()
// copies into its filter as it is.
QString CheckRecordsOptions(CliContext &ctx)
{
    if (!ctx.result.isEmpty() && ctx.result != QLatin1String("pass") && ctx.result != QLatin1String("fail")
        && ctx.result != QLatin1String("interrupted"))
        return QStringLiteral("--result is pass, fail or interrupted");
    if (!ctx.sinceText.isNull()) {
        ctx.since = ParseRecordTime(ctx.sinceText);
        if (!ctx.since.isValid())
            return QStringLiteral("cannot read the date '%1'").arg(ctx.sinceText);
    }
    return {};
}

// Works in place and keeps the length of the argument. The stars replace the password for this
// program too, so the address has to be copied from argv before this call if it is still needed.
void WipeDatabasePasswords(int argc, char **argv)
{
    // The password is overwritten in the process's own argument strings,
    // which is what ps and /proc/PID/cmdline show.
    for (int i = 1; i < argc; ++i) {
        char *arg = argv[i];
        // Covers both spellings: "--db=ADDRESS" is looked at after its prefix, and an address that
        // is an argument of its own is looked at whole.
        if (std::strncmp(arg, "--db=", 5) == 0)
            arg += 5;
        const QString text = QString::fromLocal8Bit(arg);
        if (!CRecordStore::HoldsPassword(text))
            continue;
        const std::size_t len = std::strlen(arg);
        // The search for the colon starts after "://", so the scheme's own colon is not found. For
        // "user:abc@host" the colon is at 4 and the "@" at 8, so 8 - 4 - 1 = 3 bytes become stars.
        // The last "@" is taken, which covers a password that contains one. A colon behind the
        // "@", as before a port number, fails the comparison and nothing is written.
        char *scheme = std::strstr(arg, "://");
        char *at = std::strrchr(arg, '@');
        char *colon = scheme ? std::strchr(scheme + 3, ':') : nullptr;
        if (colon && at && colon < at && std::size_t(at - arg) < len)
            std::memset(colon + 1, '*', std::size_t(at - colon - 1));
    }
}
