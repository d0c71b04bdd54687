#include "portrun.h"

#include "cliout.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool portExists(const QString &port)
{
    if (port.contains(QLatin1Char('/')) || port.contains(QLatin1Char('\\')))
        return QFileInfo::exists(port);
    const auto infos = QSerialPortInfo::availablePorts();
    return std::any_of(infos.begin(), infos.end(), [&](const QSerialPortInfo &i) {
        return i.portName() == port || i.systemLocation() == port;
    });
}

// VORNCTL_READ_TIMEOUT_MS shortens the wait for a silent tracker's first
// byte (tests, the bench); without it the port keeps its 4 s.
int readTimeoutOverride()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VORNCTL_READ_TIMEOUT_MS", &ok);
    return ok && ms > 0 && ms <= 60000 ? ms : 0;
}

} // namespace

QString OpenFailureText(const QString &port, const CProtocol &proto)
{
    const QString head = QStringLiteral("cannot open %1: ").arg(port);
    if (proto.LastOpenDenied())
        return head + QStringLiteral("permission denied — is your user in the dialout group?");
    if (!portExists(port))
        return head + QStringLiteral("no such port — is the tracker plugged in? `vornctl ports` lists the ports");
    QString why = proto.LastOpenError();
    if (why.isEmpty())
        why = QStringLiteral("unknown error");
    else
        why[0] = why[0].toLower();
    return head + why + QStringLiteral(" — is another program using the port?");
}

int RunOnPorts(const QStringList &ports, int baud, const PortJob &job)
{
    CCliOut &out = CCliOut::Instance();
    out.SetPrefixed(ports.size() > 1);
    out.SetProgressSlots(ports);

    const int timeoutMs = readTimeoutOverride();
    std::vector<int> status(std::size_t(ports.size()), kExitError);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < ports.size(); ++i) {
        const QString port = ports[i];
        int *result = &status[std::size_t(i)];
        threads.emplace_back(QThread::create([port, baud, i, result, timeoutMs, &job]() {
            CCliOut::SetThreadPort(port, i);
            CProtocol proto;
            if (timeoutMs > 0)
                proto.SetReadTimeout(timeoutMs);
            const QByteArray name = port.toLocal8Bit();
            if (!proto.OpenPort(name.constData(), baud)) {
                CCliOut::Instance().Error(OpenFailureText(port, proto), false);
                *result = kExitError;
                return;
            }
            *result = job(proto, port);
            proto.ClosePort();
        }));
        threads.back()->setObjectName(port);
    }
    for (auto &t : threads)
        t->start();
    for (auto &t : threads)
        t->wait();
    out.EndProgress();
    return *std::max_element(status.begin(), status.end());
}
