#include "commands.h"

#include "cmd_files.h"

#include "cliout.h"
#include "portrun.h"
#include "batch.h"
#include "headlessfeedback.h"
#include "protocol.h"
#include "sysinfologic.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QSerialPortInfo>

#include <algorithm>

QString Printable(const QByteArray &bytes)
{
    QString out;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

int CmdPorts()
{
    auto infos = QSerialPortInfo::availablePorts();
    std::sort(infos.begin(), infos.end(),
              [](const QSerialPortInfo &a, const QSerialPortInfo &b) { return a.portName() < b.portName(); });
    CCliOut &out = CCliOut::Instance();
    if (infos.isEmpty()) {
        out.Error(QStringLiteral("no serial ports found"), false);
        return kExitDone;
    }
    auto field = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    for (const QSerialPortInfo &i : infos)
        out.Data(QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(i.portName(), field(i.description()), field(i.manufacturer()), field(i.serialNumber())));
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
    return RunOnPorts(ctx.ports, ctx.baud, [&line](CProtocol &proto, const QString &) {
        char rx[CProtocol::kBufSize];
        const int count = proto.Request(rx, 5, "%s\r\n", line.constData());
        if (count <= 0) {
            CCliOut::Instance().Error(QStringLiteral("no answer from the tracker"));
            return int(kExitUnanswered);
        }
        QByteArray answer(rx, count);
        while (answer.endsWith('\r') || answer.endsWith('\n'))
            answer.chop(1);
        qCDebug(lcProtocol).noquote() << QStringLiteral("Send[%1]:%2").arg(count).arg(
            Printable(CProtocol::MaskSecrets(answer.constData(), int(answer.size()))));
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
        onTip = [](const QString &text) { CCliOut::Instance().Text(text); };
        onMessage = [](const QString &text) { CCliOut::Instance().Error(CCliOut::OneLine(text)); };
    }
};

BatchProgress cliProgress()
{
    return [](int done, int total) { CCliOut::Instance().Progress(done, total); };
}

// A status for what the tracker answered since snap.
int answeredStatus(const CProtocol &proto, const CProtocol::Stats &snap)
{
    return proto.GetStats().unanswered > snap.unanswered ? kExitUnanswered : kExitDone;
}

// Checks that a file can be read before a tracker is touched.
bool readFile(const QString &path, QByteArray *bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        CCliOut::Instance().Error(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()), false);
        return false;
    }
    if (bytes) {
        *bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            CCliOut::Instance().Error(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()), false);
            return false;
        }
    }
    return true;
}

int exportStatus(ExportOutcome outcome, const ExportResult &result, bool allowPartial)
{
    switch (outcome) {
    case ExportOutcome::Written:
        return result.unanswered > 0 ? kExitUnanswered : kExitDone;
    case ExportOutcome::Cancelled:
        if (!allowPartial)
            CCliOut::Instance().Error(QStringLiteral("the tracker left %1 of %2 requests unanswered (%3); no file "
                                                     "written — --allow-partial writes it anyway")
                                          .arg(result.unanswered)
                                          .arg(result.requests)
                                          .arg(result.unansweredPages.join(QStringLiteral(", "))));
        return kExitUnanswered;
    case ExportOutcome::TrackerSilent:
        CCliOut::Instance().Error(QStringLiteral("the tracker does not answer — is it switched on, and is the rate "
                                                 "right (--baud)?"));
        return kExitUnanswered;
    case ExportOutcome::Overflow:
    case ExportOutcome::WriteFailed:
        return kExitError;
    }
    return kExitError;
}

} // namespace

int CmdInfo(const CliContext &ctx)
{
    return RunOnPorts(ctx.ports, ctx.baud, [](CProtocol &proto, const QString &) {
        CliFeedback fb;
        CSysInfoLogic info(proto, fb);
        const CProtocol::Stats snap = proto.GetStats();
        info.Read();
        CCliOut &out = CCliOut::Instance();
        out.Data(QStringLiteral("Firmware: ") + Printable(info.fw.toLatin1()));
        out.Data(QStringLiteral("Hardware: ") + Printable(info.hw.toLatin1()));
        out.Data(QStringLiteral("IMEI: ") + Printable(info.imei.toLatin1()));
        out.Data(QStringLiteral("SN: ") + Printable(info.sn.toLatin1()));
        out.Data(QStringLiteral("Battery: ") + Printable(info.battery.toLatin1()));
        return answeredStatus(proto, snap);
    });
}

int CmdExport(const CliContext &ctx)
{
    const bool toStdout = ctx.argument == QLatin1String("-");
    QString path = ctx.argument;
    // Standard output receives the file only, so it is written through a
    // private temporary file by the very same export and copied out once
    // complete: a partial or refused export writes nothing there.
    QTemporaryDir tmp;
    if (toStdout) {
        if (!tmp.isValid()) {
            CCliOut::Instance().Error(QStringLiteral("cannot create a temporary folder: ") + tmp.errorString(), false);
            return kExitError;
        }
        path = tmp.filePath(QStringLiteral("export.txt"));
        CCliOut::Instance().SetTextsToStderr(true);
    } else {
        // A folder that is not there fails before the tracker is read for
        // nothing; the atomic write still guards everything else.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (!folder.isDir() || !folder.isWritable()) {
            CCliOut::Instance().Error(QStringLiteral("cannot write %1: the folder %2 %3")
                                          .arg(path, folder.filePath(),
                                               folder.isDir() ? QStringLiteral("is not writable")
                                                              : QStringLiteral("does not exist")),
                                      false);
            return kExitError;
        }
    }
    const bool allowPartial = ctx.allowPartial;
    const int status = RunOnPorts(ctx.ports, ctx.baud, [&path, allowPartial](CProtocol &proto, const QString &) {
        CliFeedback fb(allowPartial);
        CBatchPages pages(proto, fb);
        ExportResult result;
        const ExportOutcome outcome = RunExport(proto, fb, pages.Pages(), path, cliProgress(), &result);
        return exportStatus(outcome, result, allowPartial);
    });
    if (toStdout && QFileInfo::exists(path)) {
        QByteArray bytes;
        if (!readFile(path, &bytes))
            return kExitError;
        CCliOut::Instance().Raw(bytes);
    }
    return status;
}

int CmdReplay(const CliContext &ctx)
{
    ReplayPlan plan;
    if (const int refused = PrepareReplay(ctx, &plan); refused >= 0)
        return refused;
    const QString path = ctx.argument;
    return RunOnPorts(ctx.ports, ctx.baud, [&path, &plan](CProtocol &proto, const QString &) {
        CliFeedback fb;
        QByteArray lines;
        if (!RenderForTracker(proto, plan, &lines))
            return int(kExitError);
        QBuffer rendered(&lines);
        rendered.open(QIODevice::ReadOnly);
        const ReplayResult r = plan.perTracker ? RunReplay(proto, fb, rendered, cliProgress())
                                               : RunReplay(proto, fb, path, cliProgress());
        if (!r.opened || r.readError) {
            CCliOut::Instance().Error(QStringLiteral("cannot read %1 to its end").arg(path));
            return int(kExitError);
        }
        return r.answered < r.sent ? int(kExitUnanswered) : int(kExitDone);
    });
}

int CmdVerify(const CliContext &ctx)
{
    QByteArray expected;
    if (!readFile(ctx.argument, &expected))
        return kExitError;
    return RunOnPorts(ctx.ports, ctx.baud, [&expected, &ctx](CProtocol &proto, const QString &) {
        CliFeedback fb;
        CBatchPages pages(proto, fb);
        const ExportResult r = ExportSettings(proto, fb, pages.Pages(), cliProgress());
        CCliOut &out = CCliOut::Instance();
        if (r.trackerSilent) {
            fb.ShowTip(QString::fromLatin1(kTextTrackerSilent));
            out.Error(QStringLiteral("the tracker does not answer — nothing compared"));
            return int(kExitUnanswered);
        }
        if (r.overflow) {
            out.Error(QString::fromLatin1(kTextOverflow));
            return int(kExitError);
        }
        const int differing = PrintTrackerComparison(expected, r.bytes, QFileInfo(ctx.argument).fileName());
        if (r.unanswered > 0)
            return int(kExitUnanswered);
        return differing ? int(kExitUnanswered) : int(kExitDone);
    });
}
