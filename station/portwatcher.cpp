#include "portwatcher.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

CPortWatcher::CPortWatcher(const QStringList &globs, bool systemPorts, QObject *parent)
    : QObject(parent), m_globs(globs), m_systemPorts(systemPorts)
{
    // A coarse timer lets the system bundle wake-ups; polling twice a second
    // needs no precision.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CPortWatcher::poll);
}

QStringList CPortWatcher::DefaultGlobs()
{
    return {QStringLiteral("/dev/serial/by-id/*"), QStringLiteral("/dev/ttyUSB*"), QStringLiteral("/dev/ttyACM*")};
}

QMap<QString, QString> CPortWatcher::Scan() const
{
    QMap<QString, QString> found;
    auto add = [&found](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty() && !found.contains(canonical))
            found.insert(canonical, path);
    };
    for (const QString &glob : m_globs) {
        const QFileInfo info(glob);
        const QDir dir = info.dir();
        QStringList names =
            dir.entryList({info.fileName()}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &n : names)
            add(dir.filePath(n));
    }
    if (m_systemPorts)
        for (const QString &p : systemPorts())
            add(p);
    return found;
}

QStringList CPortWatcher::systemPorts() const
{
    // The system's list costs some 20 ms of CPU a call (it walks the device
    // tree), too much twice a second. Device nodes come and go in /dev, so
    // the list is taken again when /dev changed, and every 10 s regardless.
    const QDateTime devChanged = QFileInfo(QStringLiteral("/dev")).lastModified();
    const bool stale = !m_systemListAge.isValid() || m_systemListAge.hasExpired(10000) || !devChanged.isValid()
                       || devChanged != m_devChanged;
    if (stale) {
        m_systemList.clear();
        // Only USB serial adapters: a built-in UART is never plugged in, and
        // a cycle's requests could disturb whatever hangs on it (name it with
        // a glob to use it).
        for (const QSerialPortInfo &i : QSerialPortInfo::availablePorts())
            if (i.hasVendorIdentifier())
                m_systemList << i.systemLocation();
        m_devChanged = devChanged;
        m_systemListAge.start();
    }
    return m_systemList;
}

QMap<QString, QString> CPortWatcher::Start(int intervalMs)
{
    m_present = Scan();
    m_timer.start(intervalMs);
    return m_present;
}

void CPortWatcher::Stop() { m_timer.stop(); }

void CPortWatcher::poll()
{
    const QMap<QString, QString> now = Scan();
    const QMap<QString, QString> before = m_present;
    m_present = now;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!now.contains(it.key()))
            emit disappeared(it.key(), it.value());
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before.contains(it.key()))
            emit appeared(it.key(), it.value());
}
