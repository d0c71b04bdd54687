/*
 * Keeps a process-wide table of line factories behind one mutex; opening a name copies its factory
 * under the lock and calls it afterwards.
 */
#include "namedlines.h"

#include <QHash>

#include <mutex>

namespace {

std::mutex g_mutex;

QHash<QString, LineFactory> &lines()
{
    static QHash<QString, LineFactory> map;
    return map;
}

}  // namespace

void RegisterNamedLine(const QString &name, LineFactory factory)
{
    std::lock_guard lock(g_mutex);
    lines().insert(name, std::move(factory));
}

void UnregisterNamedLine(const QString &name)
{
    std::lock_guard lock(g_mutex);
    lines().remove(name);
}

std::unique_ptr<CSerialBackend> OpenNamedLine(const QString &name)
{
    LineFactory factory;
    {
        std::lock_guard lock(g_mutex);
        factory = lines().value(name);
    }
    // Called unlocked, so a factory may register or unregister names without deadlock.
    return factory ? factory() : nullptr;
}
