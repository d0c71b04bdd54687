// The file dialogs of Export Setting and Import Setting. Both go through
// AskSettingFile, so a test can answer them: with a hook installed no dialog
// is shown, the hook sees the request and gives the path (empty: cancelled).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct SettingFileRequest {
    bool forExport = false;  // Export Setting (a new name may be typed) or Import Setting
    QString caption;
    QString folder;          // where the dialog starts
    QString filter;          // Qt filter string, entries separated by ";;"
};

using SettingFileHook = std::function<QString(const SettingFileRequest &)>;

// Process-wide; an empty function shows real dialogs again.
void SetSettingFileHook(SettingFileHook hook);

// The filters, as the dialogs show them: "Setting File(*.txt)" first, then
// "ALL File(*.*)" (export) or "All File(*.*)" (import).
QString SettingFileFilter(bool forExport);

// Shows the dialog (or asks the hook); the full path chosen, or empty when
// cancelled. The export's dialog accepts a name that does not exist yet and
// does not ask before replacing a file; the import's takes existing files.
QString AskSettingFile(QWidget *parent, bool forExport);

// Test helper: while alive, answers every setting-file dialog with the next
// path of `answers` (empty string or none left: cancelled) and records the
// requests.
class CFileDialogScript
{
public:
    explicit CFileDialogScript(QStringList answers = {});
    ~CFileDialogScript();
    CFileDialogScript(const CFileDialogScript &) = delete;
    CFileDialogScript &operator=(const CFileDialogScript &) = delete;

    QStringList answers;
    QList<SettingFileRequest> requests;
};
