#include "portrun.h"

#include "cliout.h"
#include "portinfo.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

// VORNCTL_READ_TIMEOUT_MS shortens the wait for a silent tracker's first
// byte (tests, the bench); without it the port keeps its 4 s.
int ReadTimeoutOverride()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VORNCTL_READ_TIMEOUT_MS", &ok);
    return ok && ms > 0 && ms <= 60000 ? ms : 0;
}

QString OpenFailureText(const QString &port, const CProtocol &proto)
{
    const QString head = QStringLiteral("cannot open %1: ").arg(port);
    const OpenTrouble t = DiagnoseOpen(port, proto.LastOpenError());
    if (t.kind == OpenTrouble::NotFound)
        return head + QStringLiteral("no such port - is the tracker plugged in? `vornctl ports` lists the ports");
    return head + t.text;
}

QString DeviceToOpen(const QString &port)
{
    // A bare stable name (usb-FTDI_..._A1-if00-port0) is not under /dev
    // itself; paths and names the serial layer knows are opened as given.
    if (port.contains(QLatin1Char('/')) || QFileInfo::exists(QStringLiteral("/dev/") + port))
        return port;
    const QString node = ResolvePort(port);
    return node.isEmpty() ? port : node;
}

namespace {

// Another program with the port open (a terminal, a logger, a second
// vornctl that took no lock) would read the tracker's answers too, or mix
// its own lines in. Said, or with --exclusive refused; true to go on.
bool acceptHolders(const QString &port, bool exclusive)
{
    const QList<PortHolder> held = PortHolders(DeviceToOpen(port));
    if (held.isEmpty())
        return true;
    CCliOut &out = CCliOut::Instance();
    if (exclusive) {
        out.Error(QStringLiteral("cannot use %1: it is held by %2 (--exclusive)").arg(port, HoldersText(held)), false);
        return false;
    }
    out.Error(QStringLiteral("warning: %1 is also held by %2; its reads and writes may mix with vornctl's "
                             "(--exclusive refuses such a port)")
                  .arg(port, HoldersText(held)),
              false);
    return true;
}

// -v: what the trace would show in sum, on one line.
void traceSummary(const QString &port, int baud, const CProtocol::Stats &stats, qint64 ms)
{
    CCliOut::Instance().Error(QStringLiteral("%1: %2 baud, %3 request(s), %4 answered, %5 unanswered, %6 s")
                                  .arg(port)
                                  .arg(baud)
                                  .arg(stats.exchanges)
                                  .arg(stats.exchanges - stats.unanswered)
                                  .arg(stats.unanswered)
                                  .arg(double(ms) / 1000.0, 0, 'f', 2),
                              false);
}

}  // namespace

int ExitStatusOf(const RunOutcome &o)
{
    switch (o.what) {
    case Happened::Answered: return kExitDone;
    case Happened::Unanswered:
    case Happened::Silent: return kExitUnanswered;
    case Happened::Refused:
    case Happened::Failed: return kExitError;
    }
    return kExitError;
}

int RunOnPorts(const CliContext &ctx, const PortJob &job)
{
    const QStringList &ports = ctx.ports;
    const int baud = ctx.baud;
    const bool exclusive = ctx.exclusive;
    CCliOut &out = CCliOut::Instance();
    out.SetPrefixed(ports.size() > 1);
    out.SetProgressSlots(ports);

    const int timeoutMs = ReadTimeoutOverride();
    // Written by each port's thread, read here after the joins; atomic so the
    // hand-over does not rest on how QThread::wait synchronises.
    const std::size_t n = std::size_t(ports.size());
    std::unique_ptr<std::atomic<int>[]> status(new std::atomic<int>[n]);
    for (std::size_t i = 0; i < n; ++i)
        status[i] = kExitError;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < ports.size(); ++i) {
        const QString port = ports[i];
        std::atomic<int> *result = &status[std::size_t(i)];
        threads.emplace_back(QThread::create([port, baud, exclusive, i, result, timeoutMs, &job]() {
            CCliOut::SetThreadPort(port, i);
            if (!acceptHolders(port, exclusive)) {
                *result = kExitError;
                return;
            }
            QElapsedTimer clock;
            clock.start();
            CProtocol proto;
            if (timeoutMs > 0)
                proto.SetReadTimeout(timeoutMs);
            const QByteArray name = DeviceToOpen(port).toLocal8Bit();
            if (!proto.OpenPort(name.constData(), baud)) {
                CCliOut::Instance().Error(OpenFailureText(port, proto), false);
                *result = kExitError;
                return;
            }
            *result = job(proto, port);
            if (CCliOut::Instance().IsVerbose())
                traceSummary(port, baud, proto.GetStats(), clock.elapsed());
            proto.ClosePort();
        }));
        threads.back()->setObjectName(port);
    }
    for (auto &t : threads)
        t->start();
    for (auto &t : threads)
        t->wait();
    out.EndProgress();
    int worst = kExitDone;
    for (std::size_t i = 0; i < n; ++i)
        worst = std::max(worst, status[i].load());
    return worst;
}
