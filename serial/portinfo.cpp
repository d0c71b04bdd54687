/*
 * Turns the system's serial ports into sorted entries, and what a person types into a device node.
 * The canonical path ties the parts together: stable links and holders are looked up by it, so a
 * by-id link and ttyUSB0 meet at one key. Explaining a failed open builds on this: it resolves the
 * name, then asks for holders, then for access rights, then reads the system's error text, and
 * stops at the first that gives an answer. Between calls only one thing is remembered here,
 * whether the platform numbers its ports as COM<n>.
 */
#include "portinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

#include "platform.h"

#include <algorithm>

namespace {

const char *const kStableFolders[] = {"/dev/serial/by-id", "/dev/serial/by-path"};

// device node -> the first stable name pointing at it, by-id before by-path.
QHash<QString, QString> stableNames()
{
    QHash<QString, QString> names;
    for (const char *folder : kStableFolders) {
        const QDir dir(QString::fromLatin1(folder));
        // The links point at device nodes, not regular files; without QDir::System the listing
        // would leave them out.
        const QFileInfoList links = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &link : links) {
            const QString node = link.canonicalFilePath();
            // A dangling link has no canonical path and is skipped. The first name found for a
            // node stays, so the folder order above decides.
            if (!node.isEmpty() && !names.contains(node))
                names.insert(node, link.absoluteFilePath());
        }
    }
    return names;
}

// Pads with zeros to four digits: 0x403 becomes "0403".
QString hex4(quint16 v) { return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')); }

}  // namespace

QString PortEntry::Label() const
{
    if (!stableName.isEmpty())
        return stableName + QStringLiteral(" -> ") + device;
    if (!description.isEmpty())
        return device + QStringLiteral(" \u2014 ") + description;
    return device;
}

QString ComPortName(const QString &typed)
{
    QStringView name(typed);
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
    // "COM" and one to three digits, so COM1 to COM999 can pass.
    if (name.size() < 4 || name.size() > 6 || !name.left(3).startsWith(QLatin1String("com"), Qt::CaseInsensitive))
        return {};
    // toInt alone would let a sign through, and isDigit accepts digits of other scripts, hence the
    // separate check of each character.
    bool ok = false;
    const int number = name.mid(3).toInt(&ok);
    // Digits only (no sign, no spaces); COM0 does not exist.
    for (const QChar c : name.mid(3))
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    if (!ok || number < 1)
        return {};
    // Built from the number, not the typed text, so leading zeros go: com03 becomes COM3.
    return QStringLiteral("COM%1").arg(number);
}

QString CanonicalPortName(const QString &typed)
{
    // Asked once per process. Where ports are not numbered this way, "com3" may be an ordinary
    // name and must keep its spelling.
    static const bool comPorts = Platform::NumberedPortName(1) == QLatin1String("COM1");
    if (!comPorts)
        return typed;
    const QString com = ComPortName(typed);
    return com.isEmpty() ? typed : com;
}

// Walks both strings together, comparing runs of digits as numbers and other characters one by
// one. COM2 and COM10 agree up to index 3; there the runs "2" and "10" differ in length, so COM2
// comes first. No run is converted to an integer, so a long one cannot overflow.
bool NaturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Leading zeros do not count; then the longer number is larger.
            QStringView na = QStringView(a).mid(i, ei - i), nb = QStringView(b).mid(j, ej - j);
            while (na.size() > 1 && na[0] == QLatin1Char('0'))
                na = na.mid(1);
            while (nb.size() > 1 && nb[0] == QLatin1Char('0'))
                nb = nb.mid(1);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (const int c = na.compare(nb); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // One string has run out: the one with nothing left comes first.
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Both ran out together, so they differ at most in leading zeros. Plain comparison then puts
    // ttyS01 before ttyS1 and gives false for equal strings, as std::sort needs.
    return a < b;
}

QList<PortEntry> ListPorts(bool withHolders)
{
    const QHash<QString, QString> stable = stableNames();
    QList<PortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortEntry e;
        e.name = info.portName();
        e.device = info.systemLocation();
        // Must come before the stable name lookup, whose keys are canonical paths. A location
        // without one keeps the system's spelling.
        const QString node = QFileInfo(e.device).canonicalFilePath();
        if (!node.isEmpty())
            e.device = node;
        // \\.\COM3 is how a program opens it; people know it as COM3.
        if (const QString com = ComPortName(e.device); !com.isEmpty())
            e.device = com;
        e.stableName = stable.value(e.device);
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            e.vidPid = hex4(info.vendorIdentifier()) + QLatin1Char(':') + hex4(info.productIdentifier());
        e.serialNumber = info.serialNumber();
        e.manufacturer = info.manufacturer();
        e.description = info.description();
        ports << e;
    }
    // When skipped, holders stays empty and holdersKnown stays true, so an empty list then says
    // nothing about who has the port.
    if (withHolders) {
        QStringList nodes;
        for (const PortEntry &e : ports)
            nodes << e.device;
        // One query for all nodes together, rather than one for each port.
        const QHash<QString, QList<PortHolder>> held = Platform::PortHolders(nodes);
        const bool known = Platform::CanSeePortHolders();
        for (PortEntry &e : ports) {
            e.holders = held.value(e.device);
            e.holdersKnown = known;
        }
    }
    std::sort(ports.begin(), ports.end(),
              [](const PortEntry &a, const PortEntry &b) { return NaturalLess(a.device, b.device); });
    return ports;
}

QString ResolvePort(const QString &typed)
{
    if (typed.isEmpty())
        return {};
    // The port list further down is compared case-sensitively, so com3 has to become COM3 first.
    const QString name = CanonicalPortName(typed);
    QStringList candidates;
    // A name with a slash is taken as a path as it stands; a bare one is tried in three folders,
    // and the first that exists wins.
    if (name.contains(QLatin1Char('/')))
        candidates << name;
    else
        candidates << QStringLiteral("/dev/") + name << QStringLiteral("/dev/serial/by-id/") + name
                   << QStringLiteral("/dev/serial/by-path/") + name;
    for (const QString &c : candidates) {
        const QString node = QFileInfo(c).canonicalFilePath();
        if (!node.isEmpty())
            return node;
    }
    // Names only the platform's port list knows (COM3 elsewhere).
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (info.portName() == name)
            return ComPortName(info.portName()).isEmpty() ? info.systemLocation() : name;
    return {};
}

QString PortKey(const QString &name)
{
    // While the device is absent the key is only the spelling, so two names for it differ until it
    // is plugged in.
    const QString node = ResolvePort(name);
    return node.isEmpty() ? CanonicalPortName(name) : node;
}

QList<PortHolder> PortHolders(const QString &device)
{
    // A name without a canonical path gives an empty list without asking the platform.
    const QString node = QFileInfo(device).canonicalFilePath();
    return node.isEmpty() ? QList<PortHolder>() : Platform::PortHolders({node}).value(node);
}

QString HoldersText(const QList<PortHolder> &holders)
{
    QStringList parts;
    for (const PortHolder &h : holders)
        parts << QStringLiteral("%1 (PID %2)").arg(h.name.isEmpty() ? QStringLiteral("?") : h.name).arg(h.pid);
    return parts.join(QStringLiteral(", "));
}

OpenTrouble DiagnoseOpen(const QString &port, const QString &systemError)
{
    OpenTrouble t;
    const QString node = ResolvePort(port);
    if (node.isEmpty()) {
        t.kind = OpenTrouble::NotFound;
        t.text = QStringLiteral("not found: there is no device %1 - is the tracker plugged in?").arg(port);
        return t;
    }
    // Holders come before access rights: a program that has the port open is named even if the
    // rights would refuse us too.
    t.holders = PortHolders(node);
    if (!t.holders.isEmpty()) {
        t.kind = OpenTrouble::Busy;
        t.text = QStringLiteral("busy: held by another program: %1").arg(HoldersText(t.holders));
        return t;
    }
    const Platform::DeviceAccess access = Platform::CheckDeviceAccess(node);
    // Access counts as the reason only where the platform could determine it.
    if (access.known && !access.allowed) {
        t.kind = OpenTrouble::Permission;
        t.group = access.group;
        // A member is refused by the mode itself, so joining the group would not help and the mode
        // is shown instead.
        if (access.member)
            t.text = QStringLiteral("permission denied: the group %1 may not read and write %2 (mode %3)")
                         .arg(t.group, node, access.mode);
        else
            t.text = QStringLiteral("permission denied: you are not in the group %1 of %2 (sudo usermod -aG %1 %3, "
                                    "then log in again)")
                         .arg(t.group, node, Platform::LoginName());
        return t;
    }
    // No holder was visible, but the system's words may still tell of one.
    const QString lower = systemError.toLower();
    if (lower.contains(QLatin1String("lock")) || lower.contains(QLatin1String("busy"))) {
        t.kind = OpenTrouble::Busy;
        // Text that already starts with "busy: ", as CSerialPort::Open writes it, passes unchanged
        // instead of getting a second prefix.
        t.text = systemError.startsWith(QLatin1String("busy: "))
                     ? systemError
                     : QStringLiteral("busy: held by another program (not visible to you)");
        return t;
    }
    t.kind = OpenTrouble::Other;
    t.text = systemError.isEmpty() ? QStringLiteral("unknown error") : systemError;
    return t;
}
