// The login name on Windows: the account the process runs as, as the
// system names it (not %USERNAME%, which any parent may set).
#include "platform.h"

#include <windows.h>

namespace Platform {

QString LoginName()
{
    wchar_t name[257];  // UNLEN + 1
    DWORD size = DWORD(sizeof name / sizeof name[0]);
    if (::GetUserNameW(name, &size) && size > 1)
        return QString::fromWCharArray(name, int(size) - 1);
    const QString env = qEnvironmentVariable("USERNAME");
    return env.isEmpty() ? QStringLiteral("unknown") : env;
}

}  // namespace Platform
