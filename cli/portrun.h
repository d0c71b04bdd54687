// Each port vornctl talks to gets its own CProtocol, created, opened, used
// and closed inside its own thread: the serial object's notifier and the
// waits of the protocol belong to that thread, and eight trackers are served
// side by side instead of one after the other.
#pragma once

#include "commands.h"
#include "outcome.h"
#include "protocol.h"

#include <QString>
#include <QStringList>

#include <functional>

// Exit statuses of vornctl.
enum ExitStatus : int {
    kExitDone = 0,        // done, every request answered (verify: no difference)
    kExitUnanswered = 1,  // requests went unanswered (verify: differences)
    kExitError = 2,       // bad usage, and runtime failures: unknown rate, port or file trouble
};

// The status of what happened: every request answered kExitDone; some
// unanswered or a silent tracker kExitUnanswered; refused or failed
// kExitError.
int ExitStatusOf(const RunOutcome &o);

// The work on one opened port; returns an exit status.
using PortJob = std::function<int(CProtocol &proto, const QString &port)>;

// Runs job for every port of ctx at once (at ctx.baud), one thread each,
// and waits for all of them (without spinning). A port that cannot be
// opened reports why and counts as kExitError; so does a port another
// program holds with ctx.exclusive (without it: a warning naming the
// program). With -v each port's trace summary follows its job. Returns the
// worst status of all ports.
int RunOnPorts(const CliContext &ctx, const PortJob &job);

// Why a port could not be opened, in words for the person at the bench.
QString OpenFailureText(const QString &port, const CProtocol &proto);

// The wait for a silent tracker set by VORNCTL_READ_TIMEOUT_MS, or 0.
int ReadTimeoutOverride();

// The device to open for a port name as the user gave it: stable names
// without their folder are looked up; anything else is opened as given.
QString DeviceToOpen(const QString &port);
