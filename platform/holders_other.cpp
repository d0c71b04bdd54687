#include "platform.h"

// This system gives no portable view of other processes' open devices: who
// holds a port stays unknown.
namespace Platform {

bool CanSeePortHolders() { return false; }

QHash<QString, QList<PortHolder>> PortHolders(const QStringList &) { return {}; }

}  // namespace Platform
