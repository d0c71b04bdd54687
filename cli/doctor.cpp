// vornctl doctor: the usual reasons a tracker on a USB serial adapter does
// not answer under Linux, each checked on this machine and with its fix.
#include "cliout.h"
#include "commands.h"
#include "portinfo.h"
#include "portrun.h"
#include "protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct Check {
    explicit Check(const QString &check) : name(check) {}
    QString name;  // "device", "access", "brltty", "modemmanager", "holders", "answer"
    bool ok = true;
    QString text;
    QString fix;   // empty when ok
};

const int kRates[] = {9600, 14400, 19200, 38400, 57600, 115200};

bool processRunning(const QString &comm)
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!entry.front().isDigit())
            continue;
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

Check checkBrltty()
{
    Check c{QStringLiteral("brltty")};
    const QString rules = firstExisting({QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules"),
                                         QStringLiteral("/lib/udev/rules.d/85-brltty.rules")});
    const QFileInfo local(QStringLiteral("/etc/udev/rules.d/85-brltty.rules"));
    // A local rule file of the same name replaces the packaged one; a link
    // to /dev/null switches it off.
    const bool disabled = local.exists() && (local.symLinkTarget() == QLatin1String("/dev/null") || local.size() == 0);
    if (rules.isEmpty() || disabled) {
        c.text = rules.isEmpty() ? QStringLiteral("brltty's udev rules are not installed")
                                 : QStringLiteral("brltty's udev rules are switched off");
        return c;
    }
    c.ok = false;
    c.text = QStringLiteral("brltty is installed and its udev rules (%1) claim USB serial adapters such as CH340 "
                            "and CP210x; the port vanishes when it is plugged in")
                 .arg(rules);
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
    p.start(udevadm, {QStringLiteral("info"), QStringLiteral("-q"), QStringLiteral("property"), QStringLiteral("-n"), node});
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

Check checkModemManager(const QString &node)
{
    Check c{QStringLiteral("modemmanager")};
    if (!processRunning(QStringLiteral("ModemManager"))) {
        c.text = QStringLiteral("ModemManager is not running");
        return c;
    }
    if (node.isEmpty()) {
        c.text = QStringLiteral("ModemManager is running; give --port to check that it leaves the port alone");
        return c;
    }
    if (udevProperties(node).contains(QLatin1String("ID_MM_DEVICE_IGNORE=1"))) {
        c.text = QStringLiteral("ModemManager is running and told to ignore %1").arg(node);
        return c;
    }
    c.ok = false;
    c.text = QStringLiteral("ModemManager is running and may probe %1 with AT commands and hold it for seconds")
                 .arg(node);
    c.fix = QStringLiteral("install the udev rule of the vorn package (60-vorn.rules sets ID_MM_DEVICE_IGNORE=1 for "
                           "CH340, CP210x, FTDI and PL2303 bridges; add a line for a ttyACM tracker) and run sudo udevadm control --reload && sudo udevadm "
                           "trigger, or stop ModemManager: sudo systemctl disable --now ModemManager");
    return c;
}

QString userName()
{
#ifdef Q_OS_UNIX
    if (const passwd *pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return qEnvironmentVariable("USER");
}

Check checkAccess(const QString &node)
{
    Check c{QStringLiteral("access")};
#ifdef Q_OS_UNIX
    struct stat st {};
    const QByteArray path = QFile::encodeName(node);
    if (::stat(path.constData(), &st) != 0)
        return c;
    QString group = QString::number(st.st_gid);
    if (const struct group *g = ::getgrgid(st.st_gid))
        group = QString::fromLocal8Bit(g->gr_name);
    const QString mode = QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    if (::access(path.constData(), R_OK | W_OK) == 0) {
        c.text = QStringLiteral("%1: group %2, mode %3; you can open it").arg(node, group, mode);
        return c;
    }
    c.ok = false;
    const OpenTrouble t = DiagnoseOpen(node);
    c.text = QStringLiteral("%1: group %2, mode %3; you cannot open it (%4)").arg(node, group, mode, t.text);
    c.fix = QStringLiteral("sudo usermod -aG %1 %2, then log out and in again").arg(group, userName());
#else
    Q_UNUSED(node);
#endif
    return c;
}

// Whether the tracker answers #C02 at rate: an answer line "#C02,...".
bool answersAt(const QString &port, int rate, QString *why)
{
    CProtocol proto;
    // Six rates may be tried: a shorter wait than a read's 4 s.
    const int wait = ReadTimeoutOverride();
    proto.SetReadTimeout(wait > 0 ? std::min(wait, 1000) : 1000);
    if (!proto.OpenPort(QFile::encodeName(DeviceToOpen(port)).constData(), rate)) {
        *why = OpenFailureText(port, proto);
        return false;
    }
    char rx[CProtocol::kBufSize];
    const int count = proto.Request(rx, 5, "#C02\r\n");
    proto.ClosePort();
    return count > 5 && QByteArray(rx, count).startsWith("#C02,");
}

Check checkAnswer(const QString &port, int rate)
{
    Check c{QStringLiteral("answer")};
    QString why;
    if (answersAt(port, rate, &why)) {
        c.text = QStringLiteral("the tracker answers #C02 at %1 baud").arg(rate);
        return c;
    }
    c.ok = false;
    if (!why.isEmpty()) {
        c.text = why;
        c.fix = QStringLiteral("see the checks above");
        return c;
    }
    for (int other : kRates) {
        if (other == rate || !answersAt(port, other, &why))
            continue;
        c.text = QStringLiteral("no answer at %1 baud; the tracker answers at %2 baud").arg(rate).arg(other);
        c.fix = QStringLiteral("use --baud %1").arg(other);
        return c;
    }
    c.text = QStringLiteral("no answer to #C02 at any rate");
    c.fix = QStringLiteral("check that the tracker is switched on, charged and on this port (vornctl ports)");
    return c;
}

} // namespace

int CmdDoctor(const CliContext &ctx)
{
    std::vector<Check> checks;
    const QString port = ctx.ports.value(0);
    QString node;
    if (!port.isEmpty()) {
        node = ResolvePort(port);
        Check device{QStringLiteral("device")};
        if (node.isEmpty()) {
            device.ok = false;
            device.text = QStringLiteral("there is no device %1").arg(port);
            device.fix = QStringLiteral("plug the tracker in; `vornctl ports` lists the ports and their stable names");
        } else {
            device.text = node == port ? QStringLiteral("%1 exists").arg(node)
                                       : QStringLiteral("%1 is %2").arg(port, node);
        }
        checks.push_back(device);
    }
    checks.push_back(checkBrltty());
    checks.push_back(checkModemManager(node));
    if (!node.isEmpty()) {
        const Check access = checkAccess(node);
        checks.push_back(access);
        Check holders{QStringLiteral("holders")};
        const QList<PortHolder> held = PortHolders(node);
        if (held.isEmpty()) {
            holders.text = QStringLiteral("no other program holds %1").arg(node);
        } else {
            holders.ok = false;
            holders.text = QStringLiteral("%1 is held by %2").arg(node, HoldersText(held));
            holders.fix = QStringLiteral("close that program (or: kill %1)").arg(held.first().pid);
        }
        checks.push_back(holders);
        if (access.ok && holders.ok)
            checks.push_back(checkAnswer(port, ctx.baud));
    }

    int problems = 0;
    CCliOut &out = CCliOut::Instance();
    QJsonArray list;
    for (const Check &c : checks) {
        problems += c.ok ? 0 : 1;
        list.append(QJsonObject{{QStringLiteral("check"), c.name},
                                {QStringLiteral("ok"), c.ok},
                                {QStringLiteral("text"), c.text},
                                {QStringLiteral("fix"), c.fix}});
        if (out.IsJson())
            continue;
        out.Data((c.ok ? QStringLiteral("ok       ") : QStringLiteral("PROBLEM  ")) + c.text);
        if (!c.ok)
            out.Data(QStringLiteral("  fix:   ") + c.fix);
    }
    if (out.IsJson())
        out.Json({{QStringLiteral("checks"), list}, {QStringLiteral("problems"), problems}});
    else
        out.Data(problems == 0 ? QStringLiteral("No problem found")
                               : QStringLiteral("%1 problem(s) found").arg(problems));
    return problems == 0 ? kExitDone : kExitUnanswered;
}
