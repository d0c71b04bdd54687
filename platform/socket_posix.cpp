/*
 * Shuts down both directions without closing the descriptor; negative values are skipped.
 */
#include "platform.h"

#include <sys/socket.h>

namespace Platform {

void ShutdownSocket(qintptr socket)
{
    if (socket >= 0)
        ::shutdown(int(socket), SHUT_RDWR);
}

}  // namespace Platform
