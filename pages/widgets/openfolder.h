// Opens a folder in the system's file manager. Where none is set up (a bare
// system, a remote session) a message box says where the folder is, so the
// user can go there another way.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// True when the folder was handed to a file manager; false after the
// message naming it.
bool OpenFolderOrSayWhere(QWidget *parent, const QString &dir);

// What hands a folder to the file manager (QDesktopServices::openUrl by
// default); tests give their own. An empty function restores the default.
using FolderOpener = std::function<bool(const QUrl &)>;
void SetFolderOpener(FolderOpener opener);
