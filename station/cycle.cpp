/*
 * Takes one tracker on a serial port through a whole cycle: open, identify, optionally back up,
 * render the plan, reserve a journal row, write, read back and compare. RunCycle builds a CCycle
 * whose run() calls the steps in that order and stops at the first that fails. The steps share
 * m_record, which collects the outcome, and m_rendered, which is both sent to the tracker and
 * compared with what it reads back. Nothing is written before the identity is known and a
 * requested backup is on disk. Events go out through the sink as the cycle advances.
 */
#include "cycle.h"

#include "platform.h"

#include "batch.h"
#include "compare.h"
#include "headlessfeedback.h"
#include "outcome.h"
#include "plan.h"
#include "protocol.h"
#include "readback.h"
#include "recordjournal.h"
#include "sysinfologic.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The tracker's own words, made safe to show and store: printable ASCII,
// cut to a sane length.
QString cleanField(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (out.size() >= 64)
            break;
        out += c.unicode() >= 0x20 && c.unicode() < 0x7f ? c : QLatin1Char('?');
    }
    return out;
}

// Good for one Run(), since the record is not reset. It keeps references to the plan, options,
// interrupt flag and sink, so all four must outlive it.
class CCycle
{
public:
    CCycle(const StationPlan &plan, const CycleOptions &options, const std::atomic<bool> &interrupt,
           const CycleEventSink &sink)
        : m_plan(plan), m_options(options), m_interrupt(interrupt), m_sink(sink)
    {
        m_record.port = options.port;
        m_record.planName = plan.name;
        m_record.planSha256 = plan.sha256;
        // Percent ranges of the steps that talk to the tracker.
        m_span[int(CycleStep::Identity)] = {0, 5};
        if (options.backup) {
            m_span[int(CycleStep::Backup)] = {5, 40};
            m_span[int(CycleStep::Write)] = {40, 70};
            m_span[int(CycleStep::Verify)] = {70, 100};
        } else {
            m_span[int(CycleStep::Write)] = {5, 50};
            m_span[int(CycleStep::Verify)] = {50, 100};
        }
    }

    // The closing steps run however run() ended: the port is closed and the "result" event goes
    // out last, with 100 percent even for a failure. Its text is "pass", or the result and the
    // reason joined, as in "fail: backup incomplete: ...".
    StationRecord Run()
    {
        m_record.started = QDateTime::currentDateTimeUtc();
        run();
        m_record.ended = QDateTime::currentDateTimeUtc();
        m_record.unanswered = m_proto.GetStats().unanswered;
        m_proto.ClosePort();
        CycleEvent e = event(QStringLiteral("result"), m_record.result == QLatin1String("pass")
                                                           ? QStringLiteral("pass")
                                                           : m_record.result + QStringLiteral(": ") + m_record.reason);
        e.percent = 100;
        if (m_sink)
            m_sink(e);
        return m_record;
    }

private:
    struct Span {
        int from = 0, to = 0;
    };

    // Each early return has already put a result and reason into m_record, through fail() or
    // stopped(). A pass is set only at the end of verify().
    void run()
    {
        if (!open())
            return;
        if (!identity())
            return;
        if (m_options.backup && !backup())
            return;
        if (!render())
            return;
        // A tracker is never changed without a place for its record.
        if (m_options.canRecord && !m_options.canRecord->load()) {
            fail(QStringLiteral("nothing written: the record could not be kept (record store unreachable, "
                                "journal not writable)"));
            return;
        }
        if (!reserve())
            return;
        write();
        // A write that was cut off is not read back; the record then says during which step it
        // ended.
        if (stopped())
            return;
        verify();
    }

    // Carries the identity as far as it is known, so the events before identity() has filled the
    // record have empty fields.
    CycleEvent event(const QString &step, const QString &text) const
    {
        CycleEvent e;
        e.port = m_options.port;
        e.imei = m_record.imei;
        e.sn = m_record.sn;
        e.firmware = m_record.firmware;
        e.step = step;
        e.text = text;
        e.percent = m_percent;
        return e;
    }

    // Must come first in a step: progress() takes its percent range from m_step, and stopped()
    // names that step in its reason.
    void begin(CycleStep step, const QString &text)
    {
        m_step = step;
        m_percent = m_span[int(step)].from;
        if (m_sink)
            m_sink(event(CycleStepName(step), text));
    }

    // The port is treated as a file path: once that path no longer exists, the tracker counts as
    // unplugged.
    bool deviceGone() const { return !QFileInfo::exists(m_options.port); }

    // Called after every exchange of the batch calls: an unplugged tracker
    // or a stop request cancels the protocol, so the rest of the step ends
    // at once instead of waiting for answers that cannot come.
    BatchProgress progress(QIODevice *replaySource = nullptr)
    {
        return [this, replaySource](int done, int total) {
            // m_unplugged is never cleared, so a device that reappears a moment later cannot
            // revive a cycle already given up.
            if (!m_unplugged && deviceGone())
                m_unplugged = true;
            if (m_unplugged || m_interrupt.load()) {
                m_proto.Cancel();
                if (replaySource)
                    replaySource->seek(replaySource->size());  // the replay reads no further line
            }
            const Span s = m_span[int(m_step)];
            // Integer arithmetic within the step's range. Writing with a backup spans 40 to 70, so
            // 10 of 40 exchanges give 40 + 30 * 10 / 40 = 47. A done above total is capped, and a
            // total of 0 stays at the start.
            const int percent = total > 0 ? s.from + (s.to - s.from) * std::min(done, total) / total : s.from;
            // An event goes out only when the whole percent changes, so a long replay does not
            // flood the sink with one event per exchange.
            if (percent != m_percent && m_sink) {
                m_percent = percent;
                m_sink(event(CycleStepName(m_step), QString()));
            }
        };
    }

    // Returns false so that a step can record its failure and end in one statement, as in return
    // fail(...).
    bool fail(const QString &reason)
    {
        m_record.result = QStringLiteral("fail");
        m_record.reason = reason;
        return false;
    }

    // The number is the enum's own value, so reordering CycleStep changes the reasons that records
    // show.
    QString stepLabel() const { return QStringLiteral("step %1 (%2)").arg(int(m_step)).arg(CycleStepName(m_step)); }

    // After a step: unplugged or interrupted ends the cycle.
    bool stopped()
    {
        if (!m_unplugged && deviceGone())
            m_unplugged = true;
        // Steps call this before judging their own answers, so that silence caused by a pulled
        // cable is not blamed on the tracker. Unplugging is tested before the interrupt: when both
        // happened, the result is "fail", not "interrupted".
        if (m_unplugged) {
            fail(QStringLiteral("unplugged during ") + stepLabel());
            return true;
        }
        if (m_interrupt.load()) {
            m_record.result = QStringLiteral("interrupted");
            m_record.reason = QStringLiteral("interrupted during ") + stepLabel();
            return true;
        }
        return false;
    }

    bool open()
    {
        begin(CycleStep::Open, QStringLiteral("opening at %1 baud").arg(m_options.baud));
        // Zero or less leaves the protocol's own read timeout in place.
        if (m_options.readTimeoutMs > 0)
            m_proto.SetReadTimeout(m_options.readTimeoutMs);
        const QByteArray name = m_options.port.toLocal8Bit();
        if (m_proto.OpenPort(name.constData(), m_options.baud))
            return !stopped();
        // A device that vanished while being opened is reported as unplugged, not as a busy port.
        if (stopped())
            return false;
        QString why = m_proto.LastOpenError();
        if (m_proto.LastOpenDenied())
            why = QStringLiteral("permission denied or in use by another program");
        return fail(QStringLiteral("port busy or not permitted: ")
                    + (why.isEmpty() ? QStringLiteral("cannot open") : why));
    }

    bool identity()
    {
        begin(CycleStep::Identity, QStringLiteral("reading identity and battery"));
        CSysInfoLogic info(m_proto, m_fb);
        // The counters run on for the whole cycle, so the outcome of this one read is taken from
        // the snapshots before and after it.
        const CProtocol::Stats before = m_proto.GetStats();
        info.Read();
        if (stopped())
            return false;
        const CProtocol::Stats after = m_proto.GetStats();
        // Stored before the checks below, so a failed record still names whatever the tracker did
        // report.
        m_record.imei = cleanField(info.imei);
        m_record.sn = cleanField(info.sn);
        m_record.firmware = cleanField(info.fw);
        m_record.hardware = cleanField(info.hw);
        m_record.battery = cleanField(info.battery);
        if (const RunOutcome o = OutcomeOf(before, after); o.what == Happened::Silent)
            return fail(OutcomeText(o));
        // The IMEI names the backup file and helps to pick the values row, so the cycle cannot go
        // on without it. An empty SN is accepted.
        if (m_record.imei.isEmpty())
            return fail(QStringLiteral("identity missing: the tracker reports no IMEI"));
        if (m_sink)
            m_sink(event(CycleStepName(CycleStep::Identity),
                         QStringLiteral("IMEI %1, SN %2, firmware %3, battery %4")
                             .arg(m_record.imei, m_record.sn, m_record.firmware, m_record.battery)));
        return true;
    }

    bool backup()
    {
        begin(CycleStep::Backup, QStringLiteral("backing up the current settings"));
        const ReadBackResult r = ReadTracker(m_proto, m_fb, progress());
        // Comes before the outcome is looked at, because a cancelled read also leaves requests
        // without an answer.
        if (stopped())
            return false;
        const RunOutcome read = OutcomeOf(r);
        switch (read.what) {
        case Happened::Silent: return fail(OutcomeText(read) + QStringLiteral(" during ") + stepLabel());
        case Happened::Refused:
            return fail(QStringLiteral("backup does not fit a setting file - nothing written to the tracker"));
        case Happened::Unanswered:
            // Without a complete backup the old settings could not be restored.
            return fail(QStringLiteral("backup incomplete: ") + OutcomeText(read)
                        + QStringLiteral(" - nothing written to the tracker"));
        case Happened::Answered:
        case Happened::Failed: break;
        }
        if (!QDir().mkpath(m_options.backupDir))
            return fail(QStringLiteral("backup not written: cannot create the folder ") + m_options.backupDir);
        QString error;
        const QString path =
            WriteBackupFile(m_options.backupDir, m_record.imei, QDateTime::currentDateTimeUtc(), r.bytes, &error);
        if (path.isEmpty())
            return fail(QStringLiteral("backup not written (%1): %2").arg(m_options.backupDir, error));
        // Set only once the file is complete on disk, so the record never points to a backup that
        // failed.
        m_record.backupPath = path;
        if (m_sink)
            m_sink(event(CycleStepName(CycleStep::Backup), QStringLiteral("backup ") + path));
        return true;
    }

    bool render()
    {
        begin(CycleStep::Render, QStringLiteral("rendering the plan"));
        // A plan without a values table is rendered against this empty row.
        static const QMap<QString, QString> kNoRow;
        const QMap<QString, QString> *row = &kNoRow;
        if (m_plan.values) {
            row = m_plan.values->Find(m_record.imei, m_record.sn);
            if (!row)
                return fail(QStringLiteral("no values row for IMEI %1 / SN %2 - nothing written")
                                .arg(m_record.imei, m_record.sn.isEmpty() ? QStringLiteral("-") : m_record.sn));
            // Covers this tracker's row alone, so changes to other rows of the table leave the
            // hash as it was.
            m_record.valuesSha256 = sha256(CValuesTable::RowText(*row));
        }
        const RenderResult rendered = RenderPlan(m_plan.bytes, *row);
        // A single problem rejects the whole plan; it is not sent in part.
        if (!rendered.problems.isEmpty())
            return fail(QStringLiteral("plan not sent: ") + rendered.problems.join(QStringLiteral("; ")));
        // Kept with the row's values filled in, so verify() compares against what was really sent,
        // not against the plan's template.
        m_rendered = rendered.bytes;
        return true;
    }

    // The record's row in the journal, taken before the tracker changes:
    // once the write has begun, its record can no longer be lost to a
    // journal another station holds at that moment.
    bool reserve()
    {
        // Without a journal path there is nothing to reserve, and the write goes ahead.
        if (m_options.journalPath.isEmpty())
            return true;
        // A copy, so the provisional failure never reaches m_record. If the program dies during
        // the write, this row is what the journal still says about the tracker.
        StationRecord provisional = m_record;
        provisional.host = m_options.host;
        provisional.operatorName = m_options.operatorName;
        provisional.ended = QDateTime::currentDateTimeUtc();
        provisional.result = QStringLiteral("fail");
        provisional.reason = QStringLiteral("the station ended during step %1 (%2) before the cycle was recorded - "
                                            "the tracker may be partly written")
                                 .arg(int(CycleStep::Write))
                                 .arg(CycleStepName(CycleStep::Write));
        QString why;
        qint64 id = 0;
        bool ok = false;
        // Counts the cycles that are at the journal right now, which may wait up to journalWaitMs.
        // It is lowered again whether or not the row was obtained.
        if (m_options.reserving)
            m_options.reserving->fetch_add(1);
        {
            CRecordJournal journal;
            // Reserve runs only if Open succeeded, and whichever of them fails leaves its reason
            // in why. The inner block destroys the journal object before the tracker is written.
            ok = journal.Open(m_options.journalPath, &why, m_options.journalWaitMs)
                 && journal.Reserve(m_options.journalKey, provisional, &id, &why);
        }
        if (m_options.reserving)
            m_options.reserving->fetch_sub(1);
        if (!ok)
            return fail(QStringLiteral("nothing written: the record could not be kept - ") + why);
        if (m_options.reservedId)
            *m_options.reservedId = id;
        return true;
    }

    void write()
    {
        begin(CycleStep::Write, QStringLiteral("writing the plan"));
        // The buffer reads m_rendered in place, so that array must not change during the replay.
        // progress() gets the same buffer, to move it to its end on a cancel.
        QBuffer source(&m_rendered);
        source.open(QIODevice::ReadOnly);
        const ReplayResult r = RunReplay(m_proto, m_fb, source, progress(&source));
        // Only kept here: verify() judges it after the read-back, so set lines left unanswered do
        // not prevent the comparison.
        m_written = r;
    }

    void verify()
    {
        begin(CycleStep::Verify, QStringLiteral("reading back"));
        // Only what the plan set is read again: the backup has just read
        // the rest.
        const ReadBackResult r = ReadBack(m_proto, m_fb, ReadBackKeys(m_rendered), progress());
        if (stopped())
            return;
        // Collected rather than returned one by one, so that a record can name unanswered set
        // lines, an incomplete read-back and differences together.
        QStringList reasons;
        if (const RunOutcome written = OutcomeOf(m_written); written.what == Happened::Unanswered)
            reasons << OutcomeText(written);
        const RunOutcome read = OutcomeOf(r);
        // With no answer at all there is nothing to compare, so this ends here, still naming any
        // unanswered set lines.
        if (read.what == Happened::Silent) {
            reasons << OutcomeText(read) + QStringLiteral(" during ") + stepLabel();
            fail(reasons.join(QStringLiteral("; ")));
            return;
        }
        if (read.what == Happened::Unanswered)
            reasons << QStringLiteral("read-back incomplete: ") + OutcomeText(read);
        const CompareResult c = CompareSettings(m_rendered, r.bytes, CompareScope::Plan, QStringLiteral("plan"),
                                                QStringLiteral("tracker"), r.notExported, r.notRead);
        m_record.differences = c.differences;
        // What the tracker did not answer is no value of its own: named, never
        // shown as a difference.
        for (const QString &line : c.notRead)
            m_record.differences << QStringLiteral("not read: ") + line;
        for (const QString &line : c.notVerifiable)
            m_record.differences << QStringLiteral("not verifiable: ") + line;
        // Counts the real differences, not the longer list in the record: 2 differing lines and 1
        // not read give "2 differing line(s)" here but 3 entries there.
        if (!c.same)
            reasons << QStringLiteral("%1 differing line(s): %2")
                           .arg(c.differences.size())
                           .arg(c.differences.join(QStringLiteral("; ")));
        if (!reasons.isEmpty()) {
            fail(reasons.join(QStringLiteral("; ")));
            return;
        }
        // Reached only when the set lines were answered, the read-back was complete and the
        // comparison found the settings the same. Lines that cannot be verified add no reason of
        // their own; they are listed in the record and in an event.
        m_record.result = QStringLiteral("pass");
        if (!c.notVerifiable.isEmpty() && m_sink)
            m_sink(event(CycleStepName(CycleStep::Verify),
                         QStringLiteral("not verifiable: ") + c.notVerifiable.join(QStringLiteral("; "))));
    }

    const StationPlan &m_plan;
    const CycleOptions &m_options;
    const std::atomic<bool> &m_interrupt;
    const CycleEventSink &m_sink;
    CProtocol m_proto;
    CHeadlessFeedback m_fb;
    StationRecord m_record;
    CycleStep m_step = CycleStep::Open;
    // Indexed by the step's enum value, so Verify has to keep the highest one.
    Span m_span[int(CycleStep::Verify) + 1];
    int m_percent = 0;
    bool m_unplugged = false;
    QByteArray m_rendered;
    // Filled by write() and read by verify(), which therefore must run after it.
    ReplayResult m_written;
};

}  // namespace

QString CycleStepName(CycleStep step)
{
    switch (step) {
    case CycleStep::Open: return QStringLiteral("open");
    case CycleStep::Identity: return QStringLiteral("identity");
    case CycleStep::Backup: return QStringLiteral("backup");
    case CycleStep::Render: return QStringLiteral("render");
    case CycleStep::Write: return QStringLiteral("write");
    case CycleStep::Verify: return QStringLiteral("verify");
    }
    // For a value outside the enum. The switch has no default, so a compiler can warn when a new
    // step lacks a name.
    return QString();
}

// Returns the path of a new file that only its owner can read and write, or an empty string with
// the cause in *error. A null error is allowed.
QString WriteBackupFile(const QString &dir, const QString &imei, const QDateTime &utc, const QByteArray &bytes,
                        QString *error)
{
    QString safe;
    // Keeps ASCII letters, digits and '-' from the first 40 characters and turns the rest into
    // '_', so "86/12" becomes "86_12" and no path separator can lead out of dir.
    for (QChar c : imei.left(40))
        safe += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('-') ? c : QLatin1Char('_');
    if (safe.isEmpty())
        safe = QStringLiteral("unknown");
    // The time is exact to the second, so two backups of one tracker within a second want the same
    // name.
    const QString stem = safe + QLatin1Char('-') + utc.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QDir d(dir);
    QString why = QStringLiteral("no free name");
    // Tries stem.txt, then stem-2.txt up to stem-999.txt. If all are taken, the "no free name"
    // text stands.
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            d.filePath(n == 1 ? stem + QStringLiteral(".txt") : QStringLiteral("%1-%2.txt").arg(stem).arg(n));
        QFile f(path);
        // O_CREAT | O_EXCL: the name belongs to this cycle alone, or the
        // open fails and the next suffix is tried. Never an existing file.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // exists() follows links, so a link to nowhere looks absent although it blocks the
            // name; hence the second test. When the name is not taken, another suffix would not
            // help and the loop ends.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            why = f.errorString();
            break;
        }
        // The backup is what restores the tracker: on the disk before the
        // tracker is written.
        bool ok = f.write(bytes) == bytes.size() && Platform::SyncToDisk(f);
        if (ok) {
            f.close();
            // Closing can still report an error, so the file counts as good only after this check.
            ok = f.error() == QFileDevice::NoError;
        }
        if (ok)
            return path;
        // errno serves when the file object has no error of its own, as a failed sync may leave
        // it. It is read before close(), which could change it.
        why = f.error() != QFileDevice::NoError ? f.errorString() : QString::fromLocal8Bit(std::strerror(errno));
        f.close();
        QFile::remove(path);  // ours: created above
        break;
    }
    if (error)
        *error = why;
    return QString();
}

// Blocks until the cycle has ended. To stop it early, set interrupt from another thread or from
// within the sink.
StationRecord RunCycle(const StationPlan &plan, const CycleOptions &options, const std::atomic<bool> &interrupt,
                       const CycleEventSink &sink)
{
    CCycle cycle(plan, options, interrupt, sink);
    return cycle.Run();
}
