/*
 * Shuts down both directions without closing the handle; INVALID_SOCKET is skipped.
 */
#include "platform.h"

#include <winsock2.h>

namespace Platform {

void ShutdownSocket(qintptr socket)
{
    if (SOCKET(socket) != INVALID_SOCKET)
        ::shutdown(SOCKET(socket), SD_BOTH);
}

}  // namespace Platform
