#include "platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace Platform {

QString DataFolder()
{
    // AppDataLocation ends in the running program's name (vorn, vornctl);
    // both share the folder named after vorn beside it.
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString suffix;
    if (!QCoreApplication::organizationName().isEmpty())
        suffix += QLatin1Char('/') + QCoreApplication::organizationName();
    if (!QCoreApplication::applicationName().isEmpty())
        suffix += QLatin1Char('/') + QCoreApplication::applicationName();
    if (!suffix.isEmpty() && path.endsWith(suffix))
        path.chop(suffix.size());
    return path + QStringLiteral("/vorn");
}

QString DataFile(const QString &name)
{
    const QString path = DataFolder() + QLatin1Char('/') + name;
    // Earlier versions kept their files in the generic data folder; one
    // found there stays in use.
    const QString earlier =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vorn/") + name;
    if (earlier != path && !QFileInfo::exists(path) && QFileInfo::exists(earlier))
        return earlier;
    return path;
}

}  // namespace Platform
