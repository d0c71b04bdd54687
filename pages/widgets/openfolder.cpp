#include "openfolder.h"

#include "msgbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace {
FolderOpener &opener()
{
    static FolderOpener o;
    return o;
}
}  // namespace

void SetFolderOpener(FolderOpener o) { opener() = std::move(o); }

bool OpenFolderOrSayWhere(QWidget *parent, const QString &dir)
{
    const QUrl url = QUrl::fromLocalFile(dir);
    if (opener() ? opener()(url) : QDesktopServices::openUrl(url))
        return true;
    AppMessage(parent, QCoreApplication::translate("OpenFolder", "No program to open folders is set up here.\n"
                                                                 "The folder is %1")
                           .arg(QDir::toNativeSeparators(QDir(dir).absolutePath())));
    return false;
}
