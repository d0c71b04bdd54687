// doctor's checks for Linux: programs that take USB serial adapters away
// (brltty) or probe them (ModemManager).
#include "doctor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Every process has a numeric folder under /proc whose comm file holds its name, so the digit test
// skips entries such as /proc/sys. The name must match whole and in case. Linux cuts a program's
// comm to 15 characters, so a longer name passed in here would not be found.
bool processRunning(const QString &comm)
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!entry.front().isDigit())
            continue;
        // A process can end between the listing and this open; the open then fails and the search
        // goes on with the next entry.
        QFile f(QStringLiteral("/proc/%1/comm").arg(entry));
        if (f.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(f.readLine(64)).trimmed() == comm)
            return true;
    }
    return false;
}

// The first existing file of a list, or empty.
QString firstExisting(const QStringList &paths)
{
    for (const QString &p : paths)
        if (QFileInfo::exists(p))
            return p;
    return {};
}

DoctorCheck checkBrltty()
{
    DoctorCheck c{QStringLiteral("brltty")};
    const QString rules = firstExisting(
        {QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules"), QStringLiteral("/lib/udev/rules.d/85-brltty.rules")});
    // exists() follows links, so a link to /dev/null counts as present, while a link to a missing
    // file does not.
    const QFileInfo local(QStringLiteral("/etc/udev/rules.d/85-brltty.rules"));
    // A local rule file of the same name replaces the packaged one; a link
    // to /dev/null switches it off.
    const bool disabled = local.exists() && (local.symLinkTarget() == QLatin1String("/dev/null") || local.size() == 0);
    // Both cases leave ok at true and fix empty; only the text tells them apart.
    if (rules.isEmpty() || disabled) {
        c.text = rules.isEmpty() ? QStringLiteral("brltty's udev rules are not installed")
                                 : QStringLiteral("brltty's udev rules are switched off");
        return c;
    }
    c.ok = false;
    c.text = QStringLiteral("brltty is installed and its udev rules (%1) claim USB serial adapters such as CH340 "
                            "and CP210x; the port vanishes when it is plugged in")
                 .arg(rules);
    // The link made by the second command is what the symLinkTarget test above looks for, so the
    // next run reports the rules as switched off.
    c.fix = QStringLiteral("without a braille display: sudo apt remove brltty; else: sudo ln -s /dev/null "
                           "/etc/udev/rules.d/85-brltty.rules && sudo systemctl mask brltty-udev.service, then "
                           "plug the adapter in again");
    return c;
}

// The udev properties of a device, or empty when udevadm is not there.
QString udevProperties(const QString &node)
{
    const QString udevadm = QStandardPaths::findExecutable(QStringLiteral("udevadm"));
    if (udevadm.isEmpty())
        return {};
    QProcess p;
    p.start(udevadm,
            {QStringLiteral("info"), QStringLiteral("-q"), QStringLiteral("property"), QStringLiteral("-n"), node});
    // A failed start or a run of more than five seconds ends like a missing udevadm, with an empty
    // text.
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The cases go from harmless to failed: not running, no node to ask about, port marked as ignored.
// Only a running ModemManager and a node without the mark set ok to false.
DoctorCheck checkModemManager(const QString &node)
{
    DoctorCheck c{QStringLiteral("modemmanager")};
    if (!processRunning(QStringLiteral("ModemManager"))) {
        c.text = QStringLiteral("ModemManager is not running");
        return c;
    }
    if (node.isEmpty()) {
        c.text = QStringLiteral("ModemManager is running; give --port to check that it leaves the port alone");
        return c;
    }
    // An empty answer from udevProperties does not contain the mark either, so a node whose
    // properties cannot be read is reported as one that may be probed.
    if (udevProperties(node).contains(QLatin1String("ID_MM_DEVICE_IGNORE=1"))) {
        c.text = QStringLiteral("ModemManager is running and told to ignore %1").arg(node);
        return c;
    }
    c.ok = false;
    c.text =
        QStringLiteral("ModemManager is running and may probe %1 with AT commands and hold it for seconds").arg(node);
    c.fix = QStringLiteral("install the udev rule of the vorn package (60-vorn.rules sets ID_MM_DEVICE_IGNORE=1 for "
                           "CH340, CP210x, FTDI and PL2303 bridges; add a line for a ttyACM tracker) and run sudo "
                           "udevadm control --reload && sudo udevadm "
                           "trigger, or stop ModemManager: sudo systemctl disable --now ModemManager");
    return c;
}

}  // namespace

// Gives two entries, brltty first, whether or not they are ok; only the second depends on node.
std::vector<DoctorCheck> SystemChecks(const QString &node) { return {checkBrltty(), checkModemManager(node)}; }
