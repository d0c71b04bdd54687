#include "cmd_station.h"

#include "baudrates.h"
#include "cliout.h"
#include "platform.h"
#include "portrun.h"
#include "recordjournal.h"
#include "recordstore.h"
#include "station.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

int usage(const QString &command, const QString &text)
{
    CCliOut::Instance().Error(QStringLiteral("vornctl %1: %2").arg(command, text), false);
    CCliOut::Instance().Error(QStringLiteral("Try 'vornctl %1 --help' for more information.").arg(command), false);
    return kExitError;
}

bool parseFormat(const QString &text, const QStringList &allowed, QString &format)
{
    if (!allowed.contains(text))
        return false;
    format = text;
    return true;
}

// Parses args; a status to exit with on a usage error or after --help, -1
// to go on.
int parseOrHelp(QCommandLineParser &p, const QStringList &args, const QString &cmd)
{
    if (!p.parse(args))
        return usage(cmd, p.errorText());
    if (p.isSet(QStringLiteral("help"))) {
        const QByteArray text = p.helpText().toLocal8Bit();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return kExitDone;
    }
    return -1;
}

QCommandLineOption dbOption()
{
    return QCommandLineOption(QStringLiteral("db"),
                              QStringLiteral("The record store: an SQLite FILE (default %1) or "
                                             "postgresql://user@host[:port]/name (the password from PGPASSWORD, "
                                             "~/.pgpass or PGSERVICE, not the address).")
                                  .arg(CRecordStore::DefaultDatabasePath()),
                              QStringLiteral("FILE|URL"));
}

QCommandLineOption journalOption()
{
    return QCommandLineOption(QStringLiteral("journal"),
                              QStringLiteral("The local journal every record goes to first (default %1).")
                                  .arg(CRecordJournal::DefaultPath()),
                              QStringLiteral("FILE"));
}

QCommandLineOption traceOption()
{
    return QCommandLineOption(QStringLiteral("trace"), QStringLiteral("Write the diagnostic trace to standard error."));
}

// A password in the address is seen by every user of the machine (ps,
// /proc) until it is wiped, and stays in the shell's history.
void warnAboutPassword(const QString &cmd, const QString &db)
{
    if (CRecordStore::HoldsPassword(db))
        CCliOut::Instance().Error(
            QStringLiteral("vornctl %1: warning: the password in --db is visible to other users of this machine "
                           "(process list, shell history) - use PGPASSWORD, ~/.pgpass or a service file (PGSERVICE)")
                .arg(cmd),
            false);
}

// Tracker words may hold anything; the terminal gets them printable.
QString safe(const QString &s)
{
    return CCliOut::EscapeControls(s);
}

int runStation(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Provisioning station: every tracker plugged in is backed up, written with PLAN (placeholders filled "
        "from its row of the values file), read back, compared and recorded."));
    const QCommandLineOption valuesOpt(QStringLiteral("values"),
                                       QStringLiteral("CSV with a header; first column imei or sn, the others "
                                                      "the placeholder names."),
                                       QStringLiteral("CSV"));
    const QCommandLineOption watchOpt(QStringLiteral("watch"),
                                      QStringLiteral("Device-path glob to watch (repeatable); replaces the defaults "
                                                     "/dev/serial/by-id/*, /dev/ttyUSB*, /dev/ttyACM* and the "
                                                     "USB serial adapters of the system's port list."),
                                      QStringLiteral("GLOB"));
    const QCommandLineOption backupOpt(QStringLiteral("backup-dir"),
                                       QStringLiteral("Folder for the backups (default %1).").arg(CStation::DefaultBackupDir()),
                                       QStringLiteral("DIR"));
    const QCommandLineOption noBackupOpt(QStringLiteral("no-backup"), QStringLiteral("Do not back up first."));
    const QCommandLineOption operatorOpt(QStringLiteral("operator"),
                                         QStringLiteral("Name recorded as operator (default the login name)."),
                                         QStringLiteral("NAME"));
    const QCommandLineOption onceOpt(QStringLiteral("once"),
                                     QStringLiteral("Exit when the trackers present at start are done."));
    const QCommandLineOption maxOpt(QStringLiteral("max"), QStringLiteral("Exit after N cycles."), QStringLiteral("N"));
    const QCommandLineOption newOnlyOpt(QStringLiteral("new-only"),
                                        QStringLiteral("Leave the ports present at start alone."));
    const QCommandLineOption baudOpt({QStringLiteral("b"), QStringLiteral("baud")},
                                     BaudRates::ListText(true) + QLatin1Char('.'),
                                     QStringLiteral("RATE"), QString::number(BaudRates::kDefault));
    const QCommandLineOption formatOpt(QStringLiteral("format"), QStringLiteral("Events as text (default) or json lines."),
                                       QStringLiteral("text|json"), QStringLiteral("text"));
    p.addOptions({valuesOpt, watchOpt, dbOption(), journalOption(), backupOpt, noBackupOpt, operatorOpt, onceOpt,
                  maxOpt, newOnlyOpt, baudOpt, formatOpt, traceOption()});
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("station"), QString());
    p.addPositionalArgument(QStringLiteral("PLAN"), QStringLiteral("The setting file to write."));
    const QString cmd = QStringLiteral("station");
    if (const int status = parseOrHelp(p, args, cmd); status >= 0)
        return status;
    const QStringList pos = p.positionalArguments();
    if (pos.size() != 2)
        return usage(cmd, pos.size() < 2 ? QStringLiteral("needs a PLAN") : QStringLiteral("too many arguments"));

    StationOptions o;
    o.planPath = pos[1];
    o.valuesPath = p.value(valuesOpt);
    o.watchGlobs = p.values(watchOpt);
    o.db = p.value(QStringLiteral("db"));
    o.journalPath = p.value(QStringLiteral("journal"));
    o.backupDir = p.value(backupOpt);
    o.backup = !p.isSet(noBackupOpt);
    o.operatorName = p.value(operatorOpt);
    o.once = p.isSet(onceOpt);
    o.newOnly = p.isSet(newOnlyOpt);
    if (o.once && o.newOnly)
        return usage(cmd, QStringLiteral("--once and --new-only exclude each other"));
    if (p.isSet(maxOpt)) {
        bool ok = false;
        o.max = p.value(maxOpt).toInt(&ok);
        if (!ok || o.max < 1 || o.max > 1000000)
            return usage(cmd, QStringLiteral("--max wants a whole number from 1, not '%1'").arg(p.value(maxOpt)));
    }
    o.baud = BaudRates::Parse(p.value(baudOpt));
    if (o.baud == 0)
        return usage(cmd, BaudRates::UnknownRateMessage(p.value(baudOpt)));
    QString format;
    if (!parseFormat(p.value(formatOpt), {QStringLiteral("text"), QStringLiteral("json")}, format))
        return usage(cmd, QStringLiteral("--format is text or json"));
    // Tests and the bench shorten the wait for a silent tracker.
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VORNCTL_READ_TIMEOUT_MS", &ok);
    if (ok && ms > 0 && ms <= 60000)
        o.readTimeoutMs = ms;
    if (p.isSet(QStringLiteral("trace")))
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=true"));
    warnAboutPassword(cmd, o.db);

    CStation station;
    CCliOut &out = CCliOut::Instance();
    const bool json = format == QLatin1String("json");
    auto line = [&](const QString &port, const QString &imei, const QString &step, const QString &text) {
        const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        if (json) {
            const QJsonObject obj{{QStringLiteral("time"), time},       {QStringLiteral("port"), port},
                                  {QStringLiteral("imei"), imei},       {QStringLiteral("step"), step},
                                  {QStringLiteral("text"), text}};
            out.Data(QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact)));
        } else {
            out.Data(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(time, safe(port), imei.isEmpty() ? QStringLiteral("-") : safe(imei), step, safe(text)));
        }
    };
    QObject::connect(&station, &CStation::cycleEvent, [&](const CycleEvent &e) {
        if (!e.text.isEmpty())  // progress alone is for the window
            line(e.port, e.imei, e.step, e.text);
    });
    QObject::connect(&station, &CStation::portAppeared,
                     [&](const QString &port) { line(port, {}, QStringLiteral("plugged"), QStringLiteral("port appeared")); });
    QObject::connect(&station, &CStation::portGone,
                     [&](const QString &port) { line(port, {}, QStringLiteral("unplugged"), QStringLiteral("port gone")); });
    QObject::connect(&station, &CStation::error, [&](const QString &text) { out.Error(QStringLiteral("vornctl station: ") + safe(text), false); });
    QObject::connect(&station, &CStation::notice,
                     [&](const QString &text) { line(QStringLiteral("-"), {}, QStringLiteral("store"), text); });
    QObject::connect(&station, &CStation::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // Ctrl-C lets the running cycles finish the line on the wire.
    const bool stopHandler = Platform::InstallStopHandler([&]() {
        if (station.IsRunning()) {
            line(QStringLiteral("-"), {}, QStringLiteral("stop"), QStringLiteral("finishing the running cycles"));
            station.RequestStop();
        }
    }, &station);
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
    RecordSink() { m_sinceFlush.start(); }
    QByteArray &Buffer() { return m_buffer; }
    void Add(const QByteArray &bytes) { m_buffer += bytes; }
    // After each row: false once standard output has failed.
    bool RowDone()
    {
        if (m_first || m_buffer.size() >= kChunk || m_sinceFlush.elapsed() >= kLatencyMs) {
            m_first = false;
            return Flush();
        }
        return true;
    }
    bool Flush()
    {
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

int runRecords(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Lists the station's records, newest first."));
    const QCommandLineOption imeiOpt(QStringLiteral("imei"), QStringLiteral("Only this IMEI."), QStringLiteral("IMEI"));
    const QCommandLineOption sinceOpt(QStringLiteral("since"),
                                      QStringLiteral("Only cycles started at or after DATE (2026-12-15 or "
                                                     "2026-12-15T10:00, UTC)."),
                                      QStringLiteral("DATE"));
    const QCommandLineOption resultOpt(QStringLiteral("result"), QStringLiteral("pass, fail or interrupted."),
                                       QStringLiteral("RESULT"));
    const QCommandLineOption formatOpt(QStringLiteral("format"), QStringLiteral("table (default), csv or json."),
                                       QStringLiteral("FORMAT"), QStringLiteral("table"));
    p.addOptions({dbOption(), journalOption(), imeiOpt, sinceOpt, resultOpt, formatOpt, traceOption()});
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("records"), QString());
    const QString cmd = QStringLiteral("records");
    if (const int status = parseOrHelp(p, args, cmd); status >= 0)
        return status;
    if (p.positionalArguments().size() != 1)
        return usage(cmd, QStringLiteral("too many arguments"));
    RecordFilter f;
    f.imei = p.value(imeiOpt);
    if (p.isSet(sinceOpt)) {
        f.since = ParseRecordTime(p.value(sinceOpt));
        if (!f.since.isValid())
            return usage(cmd, QStringLiteral("cannot read the date '%1'").arg(p.value(sinceOpt)));
    }
    f.result = p.value(resultOpt);
    if (!f.result.isEmpty() && f.result != QLatin1String("pass") && f.result != QLatin1String("fail") &&
        f.result != QLatin1String("interrupted"))
        return usage(cmd, QStringLiteral("--result is pass, fail or interrupted"));
    QString format;
    if (!parseFormat(p.value(formatOpt), {QStringLiteral("table"), QStringLiteral("csv"), QStringLiteral("json")}, format))
        return usage(cmd, QStringLiteral("--format is table, csv or json"));

    if (p.isSet(QStringLiteral("trace")))
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=true"));
    const QString db = p.value(QStringLiteral("db"));
    warnAboutPassword(cmd, db);
    CCliOut &out = CCliOut::Instance();
    // Records the station could not deliver yet are not in the store: say so.
    {
        CRecordJournal journal;
        const QString journalPath = p.isSet(QStringLiteral("journal")) ? p.value(QStringLiteral("journal"))
                                                                       : CRecordJournal::DefaultPath();
        QString e;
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
    store.SetNoticeSink([&out](const QString &text) { out.Error(QStringLiteral("vornctl records: the record database says: ") + safe(text), false); });
    if (!store.OpenForReading(db, &why, &missing)) {
        out.Error(QStringLiteral("vornctl records: ") + safe(why), false);
        return kExitError;
    }
    std::unique_ptr<CRecordCursor> cursor = store.Cursor(f, &why);
    if (!cursor) {
        out.Error(QStringLiteral("vornctl records: ") + why, false);
        return kExitError;
    }
    RecordSink sink;
    bool written = true;
    if (format == QLatin1String("csv")) {
        sink.Add(RecordsCsvHeader());
        while (written && cursor->NextCsvLine(sink.Buffer()))
            written = sink.RowDone();
    } else if (format == QLatin1String("json")) {
        // The array of the whole result, written element by element.
        StationRecord r;
        sink.Add("[");
        bool first = true;
        while (written && cursor->Next(r)) {
            const QByteArray object = QJsonDocument(RecordJson(r)).toJson(QJsonDocument::Indented).trimmed();
            sink.Add(first ? "\n    " : ",\n    ");
            sink.Add(QByteArray(object).replace("\n", "\n    "));
            first = false;
            written = sink.RowDone();
        }
        if (written)
            sink.Add("\n]\n");
    } else {
        StationRecord r;
        while (written && cursor->Next(r)) {
            sink.Add(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                         .arg(r.id)
                         .arg(RecordTimeText(r.started), safe(r.port), safe(r.imei), safe(r.sn), safe(r.firmware),
                              r.result, safe(r.reason))
                         .toLocal8Bit());
            written = sink.RowDone();
        }
    }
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
    if (!cursor->Error().isEmpty()) {
        out.Error(QStringLiteral("vornctl records: ") + cursor->Error(), false);
        return kExitError;
    }
    return kExitDone;
}

} // namespace

QString StationCommandOf(const QStringList &args)
{
    // Options may stand before the command: skip them and their values.
    static const QStringList kWithValue = {
        QStringLiteral("-p"),        QStringLiteral("--port"),    QStringLiteral("-b"),       QStringLiteral("--baud"),
        QStringLiteral("--format"),  QStringLiteral("--backup"),  QStringLiteral("--values"), QStringLiteral("--db"),
        QStringLiteral("--journal"), QStringLiteral("--watch"),   QStringLiteral("--backup-dir"),
        QStringLiteral("--operator"), QStringLiteral("--max"),    QStringLiteral("--imei"),   QStringLiteral("--since"),
        QStringLiteral("--result")};
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--"))
            return args.value(i + 1) == QLatin1String("station") || args.value(i + 1) == QLatin1String("records")
                       ? args[i + 1]
                       : QString();
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            if (kWithValue.contains(a))
                ++i;
            continue;
        }
        return a == QLatin1String("station") || a == QLatin1String("records") ? a : QString();
    }
    return QString();
}

int StationMain(const QStringList &args)
{
    // The command stays the first positional argument of its own parser.
    return StationCommandOf(args) == QLatin1String("station") ? runStation(args) : runRecords(args);
}

void WipeDatabasePasswords(int argc, char **argv)
{
    // The password is overwritten in the process's own argument strings,
    // which is what ps and /proc/PID/cmdline show.
    for (int i = 1; i < argc; ++i) {
        char *arg = argv[i];
        if (std::strncmp(arg, "--db=", 5) == 0)
            arg += 5;
        const QString text = QString::fromLocal8Bit(arg);
        if (!CRecordStore::HoldsPassword(text))
            continue;
        const std::size_t len = std::strlen(arg);
        char *scheme = std::strstr(arg, "://");
        char *at = std::strrchr(arg, '@');
        char *colon = scheme ? std::strchr(scheme + 3, ':') : nullptr;
        if (colon && at && colon < at && std::size_t(at - arg) < len)
            std::memset(colon + 1, '*', std::size_t(at - colon - 1));
    }
}
