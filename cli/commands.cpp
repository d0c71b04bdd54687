#include "commands.h"

#include "platform.h"

#include "cmd_files.h"

#include "cliout.h"
#include "portinfo.h"
#include "portrun.h"
#include "batch.h"
#include "compare.h"
#include "readback.h"
#include "headlessfeedback.h"
#include "protocol.h"
#include "settingline.h"
#include "sysinfologic.h"
#include "textfiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

QString Printable(const QByteArray &bytes) { return CCliOut::Escape(QString::fromLatin1(bytes)); }

int CmdPorts(const CliContext &ctx)
{
    const QList<PortEntry> ports = ListPorts();
    CCliOut &out = CCliOut::Instance();
    if (ctx.json) {
        QJsonArray list;
        for (const PortEntry &p : ports) {
            QJsonArray holders;
            for (const PortHolder &h : p.holders)
                holders.append(QJsonObject{{QStringLiteral("pid"), h.pid}, {QStringLiteral("name"), h.name}});
            list.append(
                QJsonObject{{QStringLiteral("device"), p.device},
                            {QStringLiteral("stable_name"), p.stableName},
                            {QStringLiteral("vid_pid"), p.vidPid},
                            {QStringLiteral("serial_number"), p.serialNumber},
                            {QStringLiteral("manufacturer"), p.manufacturer},
                            {QStringLiteral("description"), p.description},
                            // null: the system does not say who holds a port
                            {QStringLiteral("busy"), p.holdersKnown ? QJsonValue(!p.holders.isEmpty()) : QJsonValue()},
                            {QStringLiteral("holders"), holders}});
        }
        out.Json({{QStringLiteral("ports"), list}});
        return kExitDone;
    }
    if (ports.isEmpty()) {
        out.Error(QStringLiteral("no serial ports found"), false);
        return kExitDone;
    }
    auto field = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : CCliOut::Escape(s); };
    for (const PortEntry &p : ports)
        out.Data(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                     .arg(p.device, field(p.stableName), field(p.vidPid), field(p.serialNumber), field(p.manufacturer),
                          field(p.description),
                          !p.holdersKnown       ? QStringLiteral("unknown")
                          : p.holders.isEmpty() ? QStringLiteral("free")
                                                : QStringLiteral("busy: ") + HoldersText(p.holders)));
    return kExitDone;
}

int CmdSend(const CliContext &ctx)
{
    // The line goes out with CR LF through the same 100-byte command buffer
    // as every other line, so it has to fit it with its line end.
    constexpr int kMaxSend = CProtocol::kMaxLine - 2;
    const QByteArray line = ctx.argument.toLocal8Bit();
    CCliOut &out = CCliOut::Instance();
    if (line.isEmpty() || line.contains('\r') || line.contains('\n')) {
        out.Error(QStringLiteral("vornctl: send needs one non-empty command line"), false);
        return kExitError;
    }
    if (line.size() > kMaxSend) {
        out.Error(QStringLiteral("vornctl: the line has %1 characters; a command line holds at most %2")
                      .arg(line.size())
                      .arg(kMaxSend),
                  false);
        return kExitError;
    }
    // The protocol refuses such a line without sending it: that is no
    // silence of the tracker.
    if (!IsLineSafeText(line)) {
        out.Error(QStringLiteral("vornctl: not sent: the line holds a control byte (%1)").arg(Printable(line)), false);
        return kExitError;
    }
    return RunOnPorts(ctx, [&line](CProtocol &proto, const QString &) {
        char rx[CProtocol::kBufSize];
        const int count = proto.Request(rx, 5, "%s\r\n", line.constData());
        if (count < 0) {
            CCliOut::Instance().Error(QStringLiteral("not sent: the line cannot be sent as one command line"));
            return int(kExitError);
        }
        if (count == 0) {
            CCliOut::Instance().Error(QStringLiteral("no answer from the tracker"));
            return int(kExitUnanswered);
        }
        QByteArray answer(rx, count);
        while (answer.endsWith('\r') || answer.endsWith('\n'))
            answer.chop(1);
        qCDebug(lcProtocol).noquote() << QStringLiteral("Send[%1]:%2")
                                             .arg(count)
                                             .arg(Printable(
                                                 CProtocol::MaskSecrets(answer.constData(), int(answer.size()))));
        CCliOut::Instance().Data(Printable(answer));
        return int(kExitDone);
    });
}

namespace {

// The feedback of one port: status texts on standard output (or standard
// error while an export goes to standard output), message boxes as errors,
// and the export's question answered by --allow-partial.
struct CliFeedback : CHeadlessFeedback {
    explicit CliFeedback(bool answer = false)
    {
        questionAnswer = answer;
        onTip = [this](const QString &text) {
            // Declining the export's question is vornctl's own refusal; it
            // says why itself and does not call it a cancel.
            if (!questionAnswer && text == QLatin1String(kTextExportCancelled))
                return;
            m_lastTip = text;
            CCliOut::Instance().Text(text);
        };
        onMessage = [this](const QString &text) {
            // A message that repeats the status text just shown is said once.
            if (text != m_lastTip)
                CCliOut::Instance().Error(CCliOut::Escape(CCliOut::OneLine(text)));
        };
    }
    CliFeedback(const CliFeedback &) = delete;
    CliFeedback &operator=(const CliFeedback &) = delete;

private:
    QString m_lastTip;
};

BatchProgress cliProgress()
{
    return [](int done, int total) {
        CCliOut &out = CCliOut::Instance();
        if (out.IsJson())
            out.JsonNarration({{QStringLiteral("event"), QStringLiteral("progress")},
                               {QStringLiteral("done"), done},
                               {QStringLiteral("total"), total}});
        else
            out.Progress(done, total);
    };
}

const char *outcomeName(ExportOutcome outcome)
{
    switch (outcome) {
    case ExportOutcome::Written: return "written";
    case ExportOutcome::Cancelled: return "refused";
    case ExportOutcome::TrackerSilent: return "tracker_silent";
    case ExportOutcome::Overflow: return "overflow";
    case ExportOutcome::WriteFailed: return "write_failed";
    }
    return "";
}

// A status for what the tracker answered since snap.
int answeredStatus(const CProtocol &proto, const CProtocol::Stats &snap)
{
    return ExitStatusOf(OutcomeOf(snap, proto.GetStats()));
}

// Reads a whole setting file ("-": standard input) before any tracker is
// touched: a pipe can be read only once, and every port gets the same bytes.
}  // namespace

bool ReadSettingFileArgument(const QString &path, QByteArray *bytes)
{
    if (path != QLatin1String("-")) {
        // A device would never end, and a FIFO without a writer must not
        // hang the open.
        QString why;
        if (!ReadRegularFile(path, bytes, &why)) {
            CCliOut::Instance().Error(QStringLiteral("cannot read %1: %2").arg(path, why), false);
            return false;
        }
        return true;
    }
    // The file's own bytes: the Windows C runtime would turn CR LF into LF.
    Platform::SetBinaryMode(stdin, true);
    QFile f;
    if (!f.open(stdin, QIODevice::ReadOnly)) {
        CCliOut::Instance().Error(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()), false);
        return false;
    }
    *bytes = f.read(kMaxTextFile + 1);
    if (f.error() != QFileDevice::NoError) {
        CCliOut::Instance().Error(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()), false);
        return false;
    }
    if (bytes->size() > kMaxTextFile) {
        CCliOut::Instance().Error(
            QStringLiteral("cannot read %1: over %2 bytes, not a setting file").arg(path).arg(kMaxTextFile), false);
        return false;
    }
    return true;
}

namespace {

// The system's own answer (a read-only file system, an access list), not
// the permission bits alone.
bool folderWritable(const QString &folder) { return Platform::FolderWritable(folder); }

// An export target must be a regular file or a new name in a writable
// folder: a device, FIFO or folder there would be replaced by the file.
bool exportTargetUsable(const QString &path)
{
    CCliOut &out = CCliOut::Instance();
    if (path.isEmpty()) {
        out.Error(QStringLiteral("vornctl: export needs a file name (\"-\": standard output)"), false);
        return false;
    }
    const QFileInfo target(path);
    // The file is written where a link points; a link to nowhere would
    // fail only after the tracker was read.
    if (target.isSymLink() && !target.exists()) {
        out.Error(QStringLiteral("cannot write %1: it is a link to %2, which does not exist")
                      .arg(path, target.symLinkTarget()),
                  false);
        return false;
    }
    if (target.exists() && !target.isFile()) {
        out.Error(
            QStringLiteral("cannot write %1: it is %2, not a setting file - give a file name")
                .arg(path, target.isDir() ? QStringLiteral("a folder") : QStringLiteral("a device, FIFO or socket")),
            false);
        return false;
    }
    // A folder that is not there fails before the tracker is read for
    // nothing; the atomic write still guards everything else.
    const QFileInfo folder(target.exists() ? QFileInfo(target.canonicalFilePath()).absolutePath()
                                           : target.absolutePath());
    if (!folder.isDir() || !folderWritable(folder.absoluteFilePath())) {
        out.Error(QStringLiteral("cannot write %1: the folder %2 %3")
                      .arg(path, folder.filePath(),
                           folder.isDir() ? QStringLiteral("is not writable") : QStringLiteral("does not exist")),
                  false);
        return false;
    }
    return true;
}

// A line of a file or a tracker for a terminal or a log: passwords masked,
// control bytes escaped.
QString reportLine(const QByteArray &line)
{
    return Printable(CProtocol::MaskSecrets(line.constData(), int(line.size())));
}

int exportStatus(ExportOutcome outcome, const ExportResult &result, bool allowPartial)
{
    switch (outcome) {
    case ExportOutcome::Written: return ExitStatusOf(OutcomeOf(result));
    case ExportOutcome::Cancelled:
        if (!allowPartial)
            CCliOut::Instance().Error(QStringLiteral("no file written: ") + OutcomeText(OutcomeOf(result))
                                      + QStringLiteral(" — --allow-partial writes it anyway"));
        return kExitUnanswered;
    case ExportOutcome::TrackerSilent:
        CCliOut::Instance().Error(OutcomeText(OutcomeOf(result))
                                  + QStringLiteral(" — is it switched on, and is the rate right (--baud)?"));
        return kExitUnanswered;
    case ExportOutcome::Overflow:
    case ExportOutcome::WriteFailed: return kExitError;
    }
    return kExitError;
}

}  // namespace

int CmdInfo(const CliContext &ctx)
{
    return RunOnPorts(ctx, [](CProtocol &proto, const QString &) {
        CliFeedback fb;
        CSysInfoLogic info(proto, fb);
        const CProtocol::Stats snap = proto.GetStats();
        info.Read();
        CCliOut &out = CCliOut::Instance();
        const int status = answeredStatus(proto, snap);
        if (out.IsJson()) {
            out.Json({{QStringLiteral("firmware"), info.fw},
                      {QStringLiteral("hardware"), info.hw},
                      {QStringLiteral("imei"), info.imei},
                      {QStringLiteral("sn"), info.sn},
                      {QStringLiteral("battery"), info.battery},
                      {QStringLiteral("answered"), status == kExitDone}});
            return status;
        }
        out.Data(QStringLiteral("Firmware: ") + Printable(info.fw.toLatin1()));
        out.Data(QStringLiteral("Hardware: ") + Printable(info.hw.toLatin1()));
        out.Data(QStringLiteral("IMEI: ") + Printable(info.imei.toLatin1()));
        out.Data(QStringLiteral("SN: ") + Printable(info.sn.toLatin1()));
        out.Data(QStringLiteral("Battery: ") + Printable(info.battery.toLatin1()));
        return status;
    });
}

namespace {

// Standard output as the export's file: the bytes go there straight from
// memory, so nothing lands on disk and a refused export prints nothing.
SettingFileWriter stdoutWriter()
{
    SettingFileWriter w;
    w.write = [](const QByteArray &bytes, QString *error) {
        if (CCliOut::Instance().Raw(bytes))
            return true;
        *error = CCliOut::Instance().StdoutFailure();
        return false;
    };
    w.failureText = QStringLiteral("cannot write the setting file to standard output: ");
    return w;
}

void reportExport(ExportOutcome outcome, const ExportResult &r, const QString &path, int status)
{
    CCliOut &out = CCliOut::Instance();
    if (!out.IsJson())
        return;
    out.Json({{QStringLiteral("event"), QStringLiteral("result")},
              {QStringLiteral("outcome"), QLatin1String(outcomeName(outcome))},
              {QStringLiteral("file"), path},
              {QStringLiteral("requests"), r.requests},
              {QStringLiteral("unanswered"), r.unanswered},
              {QStringLiteral("unanswered_pages"), QJsonArray::fromStringList(r.unansweredPages)},
              {QStringLiteral("not_read"), QJsonArray::fromStringList(r.notRead)},
              {QStringLiteral("status"), status}});
}

// The lines a replay of bytes would send, by the replay's own line reader,
// passwords masked; nothing goes to a tracker.
int dryRun(const QByteArray &bytes)
{
    CCliOut &out = CCliOut::Instance();
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    CReplayReader reader(file);
    int number = 0;
    for (ReplayStep step; (step = reader.Next()) >= ReplayStep::Skip;) {
        if (step == ReplayStep::Skip)
            continue;
        ++number;
        const bool tooLong = step == ReplayStep::TooLong;
        QByteArray line(reader.Text(), reader.Length());
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const QString text =
            tooLong ? QStringLiteral("Command line %1 too long - not sent").arg(number) : reportLine(line);
        if (out.IsJson())
            out.Json({{QStringLiteral("event"), QStringLiteral("would_send")},
                      {QStringLiteral("number"), number},
                      {QStringLiteral("sent"), !tooLong},
                      {QStringLiteral("text"), text}});
        else
            out.Data(tooLong ? text : QStringLiteral("%1: %2").arg(number).arg(text));
    }
    return kExitDone;
}

}  // namespace

int CmdExport(const CliContext &ctx)
{
    const QString path = ctx.argument;
    const bool toStdout = path == QLatin1String("-");
    if (toStdout)
        CCliOut::Instance().SetTextsToStderr(true);
    else if (!exportTargetUsable(path))
        return kExitError;
    const bool allowPartial = ctx.allowPartial;
    return RunOnPorts(ctx, [&path, toStdout, allowPartial](CProtocol &proto, const QString &) {
        CliFeedback fb(allowPartial);
        CBatchPages pages(proto, fb);
        ExportResult result;
        const ExportOutcome outcome =
            RunExport(proto, fb, pages.Pages(), toStdout ? stdoutWriter() : SettingFileWriter::File(path),
                      cliProgress(), &result);
        const int status = exportStatus(outcome, result, allowPartial);
        reportExport(outcome, result, path, status);
        return status;
    });
}

int CmdReplay(const CliContext &ctx)
{
    ReplayPlan plan;
    if (const int refused = PrepareReplay(ctx, &plan); refused >= 0)
        return refused;
    const QByteArray &bytes = plan.bytes;
    if (ctx.dryRun)
        return dryRun(bytes);
    const QString backup = ctx.backup;
    if (!backup.isEmpty()) {
        if (ctx.ports.size() > 1) {
            CCliOut::Instance().Error(QStringLiteral("vornctl: --backup takes one --port"), false);
            return kExitError;
        }
        if (!exportTargetUsable(backup))
            return kExitError;
    }
    const bool allowPartial = ctx.allowPartial;
    return RunOnPorts(ctx, [&plan, &backup, allowPartial](CProtocol &proto, const QString &) {
        CliFeedback fb(allowPartial);
        if (!backup.isEmpty()) {
            // The tracker's settings as they were, before anything changes.
            CBatchPages pages(proto, fb);
            ExportResult result;
            const ExportOutcome outcome = RunExport(proto, fb, pages.Pages(), backup, cliProgress(), &result);
            const int status = exportStatus(outcome, result, allowPartial);
            reportExport(outcome, result, backup, status);
            if (outcome != ExportOutcome::Written) {
                CCliOut::Instance().Error(QStringLiteral("no backup in %1 - nothing replayed").arg(backup));
                return std::max(status, int(kExitUnanswered));
            }
        }
        // A plan with placeholders becomes this tracker's own lines.
        QByteArray bytes;
        int refused = kExitError;
        if (!RenderForTracker(proto, plan, &bytes, &refused))
            return refused;
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        const ReplayResult r = RunReplay(proto, fb, file, cliProgress());
        int status = ExitStatusOf(OutcomeOf(r));
        CCliOut &out = CCliOut::Instance();
        // The reader's rules leave these lines unsent; a green result would
        // hide that the tracker did not get the whole file.
        if (r.stoppedAtLine > 0) {
            out.Error(QStringLiteral("line %1 is a lone line feed: the replay stopped there, the lines after it "
                                     "were not sent")
                          .arg(r.stoppedAtLine));
            status = std::max(status, int(kExitUnanswered));
        }
        if (r.unterminatedLine > 0) {
            const bool crOnly = bytes.contains('\r') && !bytes.contains('\n');
            out.Error(QStringLiteral("line %1 has no line feed at its end and was not sent%2")
                          .arg(r.unterminatedLine)
                          .arg(crOnly ? QStringLiteral(" (the file's lines end in CR only)") : QString()));
            status = std::max(status, int(kExitUnanswered));
        }
        // Set, but the tracker holds its own form of the value.
        QJsonArray echoes;
        for (const ReplayEcho &e : r.echoDiffers) {
            echoes.append(QJsonObject{{QStringLiteral("line"), e.line}, {QStringLiteral("text"), e.text}});
            if (!out.IsJson())
                out.Error(QStringLiteral("warning: line %1: %2").arg(e.line).arg(e.text));
        }
        if (out.IsJson())
            out.Json({{QStringLiteral("event"), QStringLiteral("result")},
                      {QStringLiteral("answered"), r.answered},
                      {QStringLiteral("echo_differs"), echoes},
                      {QStringLiteral("sent"), r.sent},
                      {QStringLiteral("too_long"), r.tooLong},
                      {QStringLiteral("stopped_at_line"), r.stoppedAtLine},
                      {QStringLiteral("unterminated_line"), r.unterminatedLine},
                      {QStringLiteral("status"), status}});
        return status;
    });
}

int CmdVerify(const CliContext &ctx)
{
    QByteArray expected;
    if (!ReadSettingFileArgument(ctx.argument, &expected))
        return kExitError;
    return RunOnPorts(ctx, [&expected, &ctx](CProtocol &proto, const QString &) {
        CliFeedback fb;
        // The whole tracker, so its lines the file does not set show too;
        // else what the file sets, read as the export reads it.
        const ReadBackResult r = ctx.all ? ReadTracker(proto, fb, cliProgress())
                                         : ReadBack(proto, fb, ReadBackKeys(expected), cliProgress());
        CCliOut &out = CCliOut::Instance();
        const RunOutcome read = OutcomeOf(r);
        if (read.what == Happened::Silent || read.what == Happened::Refused) {
            // Said once, in verify's words: verify writes no setting file.
            out.Error(read.what == Happened::Silent ? OutcomeText(read) + QStringLiteral(" — nothing compared")
                                                    : OutcomeText(read));
            return ExitStatusOf(read);
        }
        QJsonObject json;
        const int differing = PrintTrackerComparison(expected, r.bytes, QFileInfo(ctx.argument).fileName(),
                                                     out.IsJson() ? &json : nullptr, ctx.all, r.notExported, r.notRead);
        const int status = r.unanswered > 0 || differing ? int(kExitUnanswered) : int(kExitDone);
        if (out.IsJson()) {
            json.insert(QStringLiteral("file"), ctx.argument);
            json.insert(QStringLiteral("unanswered"), r.unanswered);
            json.insert(QStringLiteral("status"), status);
            out.Json(json);
        }
        return status;
    });
}
