#include "serialport.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    // Closing is the owner's business; the QSerialPort itself releases the
    // descriptor when it goes, which is all that can be done at this point.
}

bool CSerialPort::IsOpenHandle() const
{
    return m_port && m_port->isOpen();
}

int CSerialPort::Open(const char *port_name, int baud_rate, int byte_size, int /*parity*/, int /*stop_bits*/)
{
    m_lastError.clear();
    m_lastDenied = false;
    if (!port_name || !*port_name) {
        m_lastError = QStringLiteral("no port name");
        return 0;
    }
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(QString::fromLocal8Bit(port_name));
    if (!port->open(QIODevice::ReadWrite)) {
        m_lastDenied = port->error() == QSerialPort::PermissionError;
        m_lastError = port->errorString();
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
    m_port = std::move(port);
    return 1;
}

int CSerialPort::OpenByNumber(int port_nr, int baud_rate, int byte_size, int parity, int stop_bits)
{
#ifdef Q_OS_WIN
    const QByteArray name = "COM" + QByteArray::number(port_nr);
#else
    const QByteArray name = "ttyS" + QByteArray::number(port_nr - 1);
#endif
    return Open(name.constData(), baud_rate, byte_size, parity, stop_bits);
}

int CSerialPort::Write(const char *data, int length)
{
    if (!IsOpenHandle() || !data || length <= 0)
        return 0;
    const qint64 queued = m_port->write(data, length);
    if (queued <= 0)
        return 0;
    // The write time-out scales with the line: 2 ms a byte at 9600. Above
    // 19200 there is none to speak of; a dead adapter still must not hang us.
    const int ms = m_writeMultiplier > 0 ? std::max(m_writeMultiplier * length, 100) : 4000;
    QDeadlineTimer deadline(ms);
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0))))
            break;
        if (deadline.hasExpired())
            break;
    }
    return int(queued - m_port->bytesToWrite());
}

bool CSerialPort::waitForData(int ms)
{
    if (m_port->bytesAvailable() > 0)
        return true;
    if (ms <= 0)
        return false;
    // A local loop that sleeps in the event dispatcher until bytes arrive, the
    // line fails or the time is up: no CPU while the tracker is silent, and a
    // window keeps painting. User input is held back until we return.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may end the wait 5 % early (3.8 s for 4 s).
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_port.get(), &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(m_port.get(), &QSerialPort::errorOccurred, &loop, [&loop](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            loop.quit();
    });
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return m_port->bytesAvailable() > 0;
}

int CSerialPort::Read(char *buf, int length)
{
    if (!IsOpenHandle() || !buf || length <= 0)
        return 0;
    int total = 0;
    for (int attempt = 0; attempt < 2 && total < length; ++attempt) {
        if (m_port->error() == QSerialPort::ResourceError)
            break;  // the adapter is gone; waiting would only delay the caller
        if (!waitForData(m_readTimeoutMs))
            break;
        const qint64 got = m_port->read(buf + total, length - total);
        if (got <= 0)
            break;
        total += int(got);
    }
    return total;
}

int CSerialPort::Purge()
{
    if (!IsOpenHandle())
        return 0;
    return m_port->clear(QSerialPort::AllDirections) ? 1 : 0;
}

int CSerialPort::SetBaudRate(int baud_rate)
{
    if (!IsOpenHandle())
        return 0;
    return m_port->setBaudRate(baud_rate) ? 1 : 0;
}

void CSerialPort::Close()
{
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
}
