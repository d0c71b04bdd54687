// Lines inside this process that a port name opens, like a device: the
// simulated tracker's in-memory line where the system has no
// pseudo-terminals. CSerialPort::Open looks a name up here first.
#pragma once

#include "serialbackend.h"

#include <QString>

#include <functional>
#include <memory>

using LineFactory = std::function<std::unique_ptr<CSerialBackend>()>;

// Thread-safe. A name registered again replaces the earlier factory.
void RegisterNamedLine(const QString &name, LineFactory factory);
void UnregisterNamedLine(const QString &name);
// A new line for the name, or null when no line has that name.
std::unique_ptr<CSerialBackend> OpenNamedLine(const QString &name);
