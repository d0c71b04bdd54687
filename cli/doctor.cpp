// vornctl doctor: the usual reasons a tracker on a USB serial adapter does
// not answer, each checked on this machine and with its fix. The checks of
// one system alone (Linux's brltty and ModemManager) are in doctor_<system>.cpp.
#include "baudrates.h"
#include "cliout.h"
#include "commands.h"
#include "doctor.h"
#include "platform.h"
#include "portinfo.h"
#include "portrun.h"
#include "protocol.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace {

// Who may open the device, where the system decides it by group and mode.
// Empty where it does not.
std::vector<DoctorCheck> checkAccess(const QString &node)
{
    const Platform::DeviceAccess a = Platform::CheckDeviceAccess(node);
    // Where the system does not decide access by group and mode, the result is an empty list
    // rather than a failed check, and CmdDoctor reads that as leave to go on.
    if (!a.known)
        return {};
    DoctorCheck c{QStringLiteral("access")};
    if (a.allowed) {
        c.text = QStringLiteral("%1: group %2, mode %3; you can open it").arg(node, a.group, a.mode);
        return {c};
    }
    c.ok = false;
    const OpenTrouble t = DiagnoseOpen(node);
    c.text = QStringLiteral("%1: group %2, mode %3; you cannot open it (%4)").arg(node, a.group, a.mode, t.text);
    // Joining the group helps only where the group may read and write the
    // device and is not root's own (a node root keeps to itself, 0600).
    const bool groupMay = a.mode.size() == 4 && (a.mode.at(2).digitValue() & 6) == 6;
    // Mode "0660" has 6 as its third character, and 6 & 6 is 6, so joining the group helps. "0640"
    // gives 4 and "0600" gives 0: both get the other fix, as does a mode text that is not four
    // characters long.
    if (groupMay && a.group != QLatin1String("root"))
        c.fix = QStringLiteral("sudo usermod -aG %1 %2, then log out and in again").arg(a.group, Platform::LoginName());
    else
        c.fix = QStringLiteral("install the udev rule of the vorn package (60-vorn.rules gives the logged-in user "
                               "USB serial adapters) and plug the adapter in again, or change the mode: "
                               "sudo chmod 0666 %1 (until it is plugged in again)")
                    .arg(node);
    return {c};
}

// Whether the tracker answers #C02 at rate: an answer line "#C02,...".
bool answersAt(const QString &port, int rate, QString *why)
{
    CProtocol proto;
    // Six rates may be tried: a shorter wait than a read's 4 s.
    const int wait = ReadTimeoutOverride();
    // An override can only shorten the wait: 300 stays 300, 4000 is cut to 1000, and zero or less
    // counts as none and gives 1000.
    proto.SetReadTimeout(wait > 0 ? std::min(wait, 1000) : 1000);
    // Only a failed open fills why. A tracker that stays silent leaves it untouched, and
    // checkAnswer tells the two cases apart by that.
    if (!proto.OpenPort(QFile::encodeName(DeviceToOpen(port)).constData(), rate)) {
        *why = OpenFailureText(port, proto);
        return false;
    }
    char rx[CProtocol::kBufSize];
    const int count = proto.Request(rx, 5, "#C02\r\n");
    // Closed before the answer is judged, so that the next rate can open the same port again.
    proto.ClosePort();
    // The count is tested first because Request can return a negative number, which must not reach
    // QByteArray as a length. "#C02," itself has 5 characters, so more than 5 means that something
    // follows the comma.
    return count > 5 && QByteArray(rx, count).startsWith("#C02,");
}

// Tries the given rate first and the other known rates only after silence, so a wrong --baud is
// told apart from a tracker that answers nowhere.
DoctorCheck checkAnswer(const QString &port, int rate)
{
    DoctorCheck c{QStringLiteral("answer")};
    QString why;
    if (answersAt(port, rate, &why)) {
        c.text = QStringLiteral("the tracker answers #C02 at %1 baud").arg(rate);
        return c;
    }
    c.ok = false;
    // The port did not open, so trying other rates would tell nothing about the tracker.
    if (!why.isEmpty()) {
        c.text = why;
        c.fix = QStringLiteral("see the checks above");
        return c;
    }
    for (int other : BaudRates::kRates) {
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

}  // namespace

// Gathers the checks in order of dependence (device, system, access, holders, answer) and prints
// them only at the end, since JSON output is one object with the list and the count. Without a
// port, or with one that does not resolve, node stays empty and only the checks that need no
// device run.
int CmdDoctor(const CliContext &ctx)
{
    std::vector<DoctorCheck> checks;
    // value(0) gives an empty string when no port was named, where at(0) would be out of range.
    const QString port = ctx.ports.value(0);
    QString node;
    if (!port.isEmpty()) {
        node = ResolvePort(port);
        DoctorCheck device{QStringLiteral("device")};
        if (node.isEmpty()) {
            device.ok = false;
            device.text = QStringLiteral("there is no device %1").arg(port);
            device.fix = QStringLiteral("plug the tracker in; `vornctl ports` lists the ports and their stable names");
        } else {
            device.text =
                node == port ? QStringLiteral("%1 exists").arg(node) : QStringLiteral("%1 is %2").arg(port, node);
        }
        checks.push_back(device);
    }
    for (const DoctorCheck &c : SystemChecks(node))
        checks.push_back(c);
    if (!node.isEmpty()) {
        const std::vector<DoctorCheck> access = checkAccess(node);
        checks.insert(checks.end(), access.begin(), access.end());
        // checkAccess returns at most one entry, so front() is its whole verdict; an empty list
        // means unknown and does not block the answer check.
        const bool accessOk = access.empty() || access.front().ok;
        DoctorCheck holders{QStringLiteral("holders")};
        const QList<PortHolder> held = PortHolders(node);
        // Asked before the list is looked at: on a system that cannot see holders, an empty list
        // would not mean that the port is free.
        if (!Platform::CanSeePortHolders()) {
            holders.text = QStringLiteral("which programs hold %1 is unknown on this system").arg(node);
        } else if (held.isEmpty()) {
            holders.text = QStringLiteral("no other program holds %1").arg(node);
        } else {
            holders.ok = false;
            holders.text = QStringLiteral("%1 is held by %2").arg(node, HoldersText(held));
            holders.fix = QStringLiteral("close that program (or: kill %1)").arg(held.first().pid);
        }
        checks.push_back(holders);
        // This check opens the port and sends a command, so it runs only when nothing found so far
        // stands in the way and no known holder would be disturbed.
        if (accessOk && holders.ok)
            checks.push_back(checkAnswer(port, ctx.baud));
    }

    int problems = 0;
    CCliOut &out = CCliOut::Instance();
    QJsonArray list;
    for (const DoctorCheck &c : checks) {
        problems += c.ok ? 0 : 1;
        list.append(QJsonObject{{QStringLiteral("check"), c.name},
                                {QStringLiteral("ok"), c.ok},
                                {QStringLiteral("text"), c.text},
                                {QStringLiteral("fix"), c.fix}});
        if (out.IsJson())
            continue;
        // Both labels and the fix prefix are nine characters wide, so the texts line up.
        out.Data((c.ok ? QStringLiteral("ok       ") : QStringLiteral("PROBLEM  ")) + c.text);
        if (!c.ok)
            out.Data(QStringLiteral("  fix:   ") + c.fix);
    }
    if (out.IsJson())
        out.Json({{QStringLiteral("checks"), list}, {QStringLiteral("problems"), problems}});
    else
        out.Summary(problems == 0 ? QStringLiteral("No problem found")
                                  : QStringLiteral("%1 problem(s) found").arg(problems));
    // One failed check or several give the same exit status; the number itself is only in the
    // output.
    return problems == 0 ? kExitDone : kExitUnanswered;
}
