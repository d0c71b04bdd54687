// The file dialogs of Export Setting and Import Setting. Both go through
// AskSettingFile, so a test can answer them: with a hook installed no dialog
// is shown, the hook sees the request and gives the path (empty: cancelled).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

struct SettingFileRequest {
    bool forExport = false;  // Export Setting (a new name may be typed) or Import Setting
    QString caption;         // "Export Setting" or "Import Setting"
    QString folder;          // where the dialog starts
    QString filter;          // Qt filter string, entries separated by ";;"
};

using SettingFileHook = std::function<QString(const SettingFileRequest &)>;

// Process-wide; an empty function shows real dialogs again.
void SetSettingFileHook(SettingFileHook hook);

// The filters, as the dialogs show them: "Setting File(*.txt)" first, then
// "ALL File(*.*)" (export) or "All File(*.*)" (import). The second lists
// every file, names without a full stop too.
QString SettingFileFilter(bool forExport);

// Where both dialogs start: the folder of the file last chosen in either
// (kept in the application's QSettings under kSettingFolderKey) while it
// still exists, else Platform::DefaultSettingFolder().
inline constexpr const char kSettingFolderKey[] = "settingFileFolder";
QString SettingFileStartFolder();

// The request AskSettingFile makes.
SettingFileRequest SettingFileRequestFor(bool forExport);

// Whether the setting-file dialogs are the platform's own (its file
// chooser) or Qt's. The platform's by default; Qt's under the test
// platforms (offscreen, minimal), where tests look inside the dialog.
bool PlatformFileDialogs();
void SetPlatformFileDialogs(bool on);

// The dialog AskSettingFile shows for a request: Export Setting is a save
// dialog (button "Save") that takes a new name and replaces an existing file
// without asking; Import Setting an open dialog that takes only an existing
// file. No default suffix: the export appends ".txt" itself.
std::unique_ptr<QFileDialog> CreateSettingFileDialog(QWidget *parent, const SettingFileRequest &req);

// Shows the dialog (or asks the hook); the full path chosen, or empty when
// cancelled. For the import a name that is not an existing file counts as
// cancelled. A chosen file's folder becomes the next start folder.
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
