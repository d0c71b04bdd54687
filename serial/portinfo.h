// The serial ports of this machine as a person at the bench knows them:
// stable names that survive re-plugging (/dev/serial/by-id, by-path), the
// device node behind them, the USB identity, and who holds a port. Also the
// reasons an open fails, in words. No Widgets: vornctl and the GUI share it.
#pragma once

#include <QList>
#include <QString>

#include "platform.h"  // PortHolder

struct PortEntry {
    QString device;      // the device node: /dev/ttyUSB0
    QString name;        // its short name: ttyUSB0
    QString stableName;  // /dev/serial/by-id/... else /dev/serial/by-path/...; empty when none
    QString vidPid;      // "1a86:7523"; empty when not a USB device
    QString serialNumber;
    QString manufacturer;
    QString description;
    QList<PortHolder> holders;  // other processes with the device open (those we may see)
    bool holdersKnown = true;   // false: the system does not show them; holders is empty

    // What to open: the stable name where there is one, else the node.
    QString PreferredName() const { return stableName.isEmpty() ? device : stableName; }
    // How a list shows it: "/dev/serial/by-id/usb-… -> /dev/ttyUSB0" where
    // there is a stable name (it already says what the device is), else
    // "COM3 — USB-SERIAL CH340", or the bare device without a description.
    QString Label() const;
};

// "COM12" for what people type for it on Windows: com12, COM12, \\.\COM12.
// Empty for any other name.
QString ComPortName(const QString &typed);

// The name to open and to tell ports apart by: on a system that numbers its
// ports COM<n>, any spelling of a COM port becomes COM<n>; other names stay.
QString CanonicalPortName(const QString &typed);

// Port names as people count: COM2 before COM10, ttyUSB9 before ttyUSB10.
bool NaturalLess(const QString &a, const QString &b);

// Every serial port the system lists, sorted naturally by device node; holders are
// looked up only when asked for (it reads every process's descriptors).
QList<PortEntry> ListPorts(bool withHolders = true);

// The device node behind a port name: a stable name, a device path, a link
// to it, or a plain name such as ttyUSB0 (looked up in /dev and under
// /dev/serial). Empty when no such device exists.
QString ResolvePort(const QString &name);

// The same device named twice resolves to the same key: the device node,
// or the name as given when it does not exist.
QString PortKey(const QString &name);

// Other processes that have the device open, as far as /proc lets us see.
QList<PortHolder> PortHolders(const QString &device);

// Why opening a port failed, in words.
struct OpenTrouble {
    enum Kind { None, NotFound, Busy, Permission, Other };
    Kind kind = None;
    QString group;              // Permission: the device's group
    QList<PortHolder> holders;  // Busy: who holds it (may be empty: not visible)
    QString text;               // one line: "held by another program: minicom (PID 4711)"
};

// Looks at the port as it is now; systemError is what the open reported
// (used when nothing more specific is found).
OpenTrouble DiagnoseOpen(const QString &port, const QString &systemError = {});

// "minicom (PID 4711), picocom (PID 4712)".
QString HoldersText(const QList<PortHolder> &holders);
