// Watches for serial ports appearing and disappearing by polling: the
// system's serial-port list and device-path globs. A device reached under
// several names (a by-id link and its ttyUSB node) counts once, keyed by
// its canonical path; a dangling link counts as gone.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class CPortWatcher : public QObject
{
    Q_OBJECT
public:
    // globs: "/dev/ttyUSB*", "/tmp/rig/*" - wildcards in the last path
    // component only. systemPorts: also the USB serial adapters of
    // QSerialPortInfo's list.
    CPortWatcher(const QStringList &globs, bool systemPorts, QObject *parent = nullptr);

    // The Linux defaults, used when no glob is given.
    static QStringList DefaultGlobs();

    // canonical path -> the name shown (the first name found, in the order
    // of the globs, the system's list last).
    QMap<QString, QString> Scan() const;

    // Takes the present ports as known (no signal for them) and starts
    // polling. Returns the present ports, canonical -> name.
    QMap<QString, QString> Start(int intervalMs = 500);
    void Stop();
    QMap<QString, QString> Present() const { return m_present; }

signals:
    void appeared(const QString &canonical, const QString &name);
    void disappeared(const QString &canonical, const QString &name);

private:
    void poll();
    QStringList systemPorts() const;

    QStringList m_globs;
    bool m_systemPorts;
    QTimer m_timer;
    QMap<QString, QString> m_present;
    mutable QStringList m_systemList;
    mutable QDateTime m_devChanged;
    mutable QElapsedTimer m_systemListAge;
};
