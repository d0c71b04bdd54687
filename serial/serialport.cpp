#include "serialport.h"

#include "namedlines.h"
#include "portinfo.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

void SleepWithoutCpu(int ms)
{
    if (ms <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    // A coarse timer may run 5 % long; the pauses are part of the protocol
    // and add up over an export.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The platform's serial device.
class CQtSerialLine : public CSerialBackend
{
public:
    explicit CQtSerialLine(std::unique_ptr<QSerialPort> port) : m_port(std::move(port)) {}
    ~CQtSerialLine() override { m_port->close(); }

    qint64 Write(const char *data, qint64 length, int timeout_ms) override
    {
        const qint64 queued = m_port->write(data, length);
        if (queued <= 0)
            return 0;
        // Waits in a local event loop, as a read does, not in
        // waitForBytesWritten(): on Windows QSerialPort's synchronous waits
        // take its I/O completions one at a time past the event-driven path,
        // and a read completing just as such a wait ends is announced only
        // with the next completion, so its answer would turn up one request
        // late.
        if (!QCoreApplication::instance()) {
            // No event loop to wait in (a tool without an application object).
            QDeadlineTimer deadline(timeout_ms);
            while (m_port->bytesToWrite() > 0 && !deadline.hasExpired()
                   && m_port->waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            }
        } else if (m_port->bytesToWrite() > 0 && timeout_ms > 0) {
            WaitInLoop(timeout_ms, &QSerialPort::bytesWritten, [this] { return m_port->bytesToWrite() == 0; });
        }
        return queued - m_port->bytesToWrite();
    }
    qint64 Read(char *buf, qint64 length) override { return m_port->read(buf, length); }
    qint64 Available() override { return m_port->bytesAvailable(); }
    bool WaitForMore(int ms) override
    {
        if (ms <= 0)
            return false;
        const qint64 before = m_port->bytesAvailable();
        WaitInLoop(ms, &QSerialPort::readyRead, [] { return true; });
        return m_port->bytesAvailable() > before;
    }
    bool Clear() override { return m_port->clear(QSerialPort::AllDirections); }
    bool SetBaudRate(int rate) override { return m_port->setBaudRate(rate); }
    bool Failed() override { return m_port->error() == QSerialPort::ResourceError; }
    void Pause(int ms) override { SleepWithoutCpu(ms); }

private:
    // Sleeps in a local event loop until the port's signal comes with done()
    // true, the line fails or ms pass: no CPU while the tracker is silent,
    // and a window keeps painting. User input is held back until we return.
    template <typename Signal, typename Done> void WaitInLoop(int ms, Signal signal, Done done)
    {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // A coarse timer may end the wait 5 % early (3.8 s for 4 s).
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(m_port.get(), signal, &loop, [&] {
            if (done())
                loop.quit();
        });
        QObject::connect(m_port.get(), &QSerialPort::errorOccurred, &loop, [&loop](QSerialPort::SerialPortError e) {
            if (e != QSerialPort::NoError)
                loop.quit();
        });
        timer.start(ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    std::unique_ptr<QSerialPort> m_port;
};

}  // namespace

CSerialPort::CSerialPort() = default;

// Destroying an open port releases the device with it: nothing may keep a
// tracker's port busy after its owner is gone.
CSerialPort::~CSerialPort() = default;

bool CSerialPort::IsOpenHandle() const { return m_port != nullptr; }

int CSerialPort::Open(const char *port_name, int baud_rate, int byte_size, int /*parity*/, int /*stop_bits*/)
{
    m_lastError.clear();
    m_lastDenied = false;
    if (!port_name || !*port_name) {
        m_lastError = QStringLiteral("no port name");
        return 0;
    }
    if (auto line = OpenNamedLine(QString::fromLocal8Bit(port_name)))
        return Attach(std::move(line));
    auto port = std::make_unique<QSerialPort>();
    const QString name = CanonicalPortName(QString::fromLocal8Bit(port_name));
    port->setPortName(name);
    if (!port->open(QIODevice::ReadWrite)) {
        m_lastDenied = port->error() == QSerialPort::PermissionError;
        m_lastError = port->errorString();
        // Where access is no matter of groups and modes (Windows), a denied
        // open of a COM port means another program has it open: the
        // system's own words ("Access is denied.") would mislead.
        if (m_lastDenied && !Platform::CheckDeviceAccess(name).known && !ComPortName(name).isEmpty())
            m_lastError = QStringLiteral("busy: in use by another program");
        return 0;
    }
    // From here on a refused setting goes unnoticed, as with any driver that
    // accepts the open but not every line parameter.
    port->setReadBufferSize(kQueueSize);
    port->clear(QSerialPort::AllDirections);
    port->setBaudRate(baud_rate);
    port->setDataBits(byte_size >= 5 && byte_size <= 8 ? QSerialPort::DataBits(byte_size) : QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->clear(QSerialPort::AllDirections);
    m_writeMultiplier = baud_rate > 0 ? 19200 / baud_rate : 0;
    m_port = std::make_unique<CQtSerialLine>(std::move(port));
    return 1;
}

int CSerialPort::Attach(std::unique_ptr<CSerialBackend> line)
{
    m_lastError.clear();
    m_lastDenied = false;
    if (!line)
        return 0;
    m_port = std::move(line);
    m_writeMultiplier = 0;
    return 1;
}

int CSerialPort::OpenByNumber(int port_nr, int baud_rate, int byte_size, int parity, int stop_bits)
{
    const QByteArray name = Platform::NumberedPortName(port_nr).toLocal8Bit();
    return Open(name.constData(), baud_rate, byte_size, parity, stop_bits);
}

int CSerialPort::Write(const char *data, int length)
{
    if (!IsOpenHandle() || !data || length <= 0)
        return 0;
    // The write time-out scales with the line: 2 ms a byte at 9600. Above
    // 19200 there is none to speak of; a dead adapter still must not hang us.
    const int ms = m_writeMultiplier > 0 ? std::max(m_writeMultiplier * length, 100) : 4000;
    return int(m_port->Write(data, length, ms));
}

int CSerialPort::Read(char *buf, int length)
{
    if (!IsOpenHandle() || !buf || length <= 0)
        return 0;
    if (m_port->Failed())
        return 0;  // the adapter is gone; waiting would only delay the caller
    // First read: what has arrived, or the first bytes within the time-out.
    if (m_port->Available() <= 0 && !m_port->WaitForMore(m_readTimeoutMs))
        return 0;
    int total = int(std::max<qint64>(m_port->Read(buf, length), 0));
    if (total == 0 || total >= length)
        return total;
    // Second and last read: waits for the rest of what was asked, within
    // the read time-out.
    QDeadlineTimer deadline(m_readTimeoutMs, Qt::PreciseTimer);
    while (m_port->Available() < length - total && !m_port->Failed()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !m_port->WaitForMore(int(left)))
            break;
    }
    total += int(std::max<qint64>(m_port->Read(buf + total, length - total), 0));
    return total;
}

int CSerialPort::ReadArrived(char *buf, int length)
{
    if (!IsOpenHandle() || !buf || length <= 0 || m_port->Available() <= 0)
        return 0;
    return int(std::max<qint64>(m_port->Read(buf, length), 0));
}

int CSerialPort::Purge()
{
    if (!IsOpenHandle())
        return 0;
    return m_port->Clear() ? 1 : 0;
}

void CSerialPort::Pause(int ms)
{
    if (m_port)
        m_port->Pause(ms);
    else
        SleepWithoutCpu(ms);
}

int CSerialPort::SetBaudRate(int baud_rate)
{
    if (!IsOpenHandle())
        return 0;
    return m_port->SetBaudRate(baud_rate) ? 1 : 0;
}

void CSerialPort::Close() { m_port.reset(); }
