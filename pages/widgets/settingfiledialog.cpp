/*
 * Turns a wish to export or import settings into a file path. AskSettingFile builds a request,
 * passes it to the installed hook or to a QFileDialog made from it, checks the answer and keeps
 * its folder as the next start folder. The hook and the choice between platform and Qt dialogs
 * live in function-local statics shared by the whole process, so they must be set before
 * AskSettingFile is called. An empty string is the one sign that nothing was chosen.
 */
#include "settingfiledialog.h"

#include "busy.h"
#include "platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QSettings>

#include <optional>

namespace {
SettingFileHook &hook()
{
    static SettingFileHook h;
    return h;
}

// The filter text's pattern "*.*" matches only names with a full stop here;
// the "All" entry is meant to list every file.
void listAllFilesUnderAllFilter(QFileDialog *dlg)
{
    // Both lookups reach into the widgets of Qt's own dialog; where the platform's chooser is used
    // and they are missing, the function leaves the dialog as it is.
    auto *model = dlg->findChild<QFileSystemModel *>();
    auto *types = dlg->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!model || !types)
        return;
    // Takes what follows the first ";;", so the import text gives "All File(*.*)". Building it
    // from the same translated string keeps the comparison below true in any language.
    const QString all =
        SettingFileFilter(dlg->acceptMode() == QFileDialog::AcceptSave).section(QStringLiteral(";;"), 1);
    // Runs after the dialog's own handler of the same signal, which set the
    // entry's patterns.
    QObject::connect(types, &QComboBox::activated, dlg, [dlg, model, all](int) {
        if (dlg->selectedNameFilter() == all)
            model->setNameFilters({QStringLiteral("*")});
    });
}
}  // namespace

namespace {
// Has three states: no value means the platform name decides, while a stored true or false
// overrides it.
std::optional<bool> &platformDialogs()
{
    static std::optional<bool> on;
    return on;
}
}  // namespace

bool PlatformFileDialogs()
{
    // Tests whether a value is stored, not what it is, so a stored false is returned as false.
    if (platformDialogs())
        return *platformDialogs();
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void SetPlatformFileDialogs(bool on) { platformDialogs() = on; }

void SetSettingFileHook(SettingFileHook h) { hook() = std::move(h); }

QString SettingFileFilter(bool forExport)
{
    // Two entries, text files first and selected; the export's filter
    // spells the second "ALL", the import's "All".
    return forExport ? QCoreApplication::translate("SettingFileDialog", "Setting File(*.txt);;ALL File(*.*)")
                     : QCoreApplication::translate("SettingFileDialog", "Setting File(*.txt);;All File(*.*)");
}

QString SettingFileStartFolder()
{
    const QString last = QSettings().value(QLatin1String(kSettingFolderKey)).toString();
    // A remembered folder that has since been deleted, or is now a file, falls through to the
    // default.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return Platform::DefaultSettingFolder();
}

SettingFileRequest SettingFileRequestFor(bool forExport)
{
    SettingFileRequest req;
    req.forExport = forExport;
    req.caption = forExport ? QCoreApplication::translate("SettingFileDialog", "Export Setting")
                            : QCoreApplication::translate("SettingFileDialog", "Import Setting");
    req.folder = SettingFileStartFolder();
    req.filter = SettingFileFilter(forExport);
    return req;
}

std::unique_ptr<QFileDialog> CreateSettingFileDialog(QWidget *parent, const SettingFileRequest &req)
{
    auto dlg = std::make_unique<QFileDialog>(parent, req.caption, req.folder, req.filter);
    dlg->setOption(QFileDialog::DontUseNativeDialog, !PlatformFileDialogs());
    if (req.forExport) {
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
        dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg->setLabelText(QFileDialog::Accept, QCoreApplication::translate("SettingFileDialog", "Save"));
    } else {
        dlg->setAcceptMode(QFileDialog::AcceptOpen);
        dlg->setFileMode(QFileDialog::ExistingFile);
    }
    // Comes after the option and the accept mode are set: the first decides whether Qt's widgets
    // exist, the second which filter text is compared.
    listAllFilesUnderAllFilter(dlg.get());
    return dlg;
}

QString AskSettingFile(QWidget *parent, bool forExport)
{
    const SettingFileRequest req = SettingFileRequestFor(forExport);
    const CNormalCursorScope cursor;
    QString chosen;
    if (hook()) {
        chosen = hook()(req);
    } else {
        const std::unique_ptr<QFileDialog> dlg = CreateSettingFileDialog(parent, req);
        // A cancelled dialog leaves chosen empty, so it ends at the same check as an empty answer
        // from the hook.
        if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty())
            chosen = dlg->selectedFiles().first();
    }
    if (chosen.isEmpty())
        return {};
    const QFileInfo info(chosen);
    // The replay reads the file later; a name that is not a file yet would
    // only end in "Please Select Setting File First".
    if (!forExport && !info.isFile())
        return {};
    // Reached only with an accepted path, so a cancelled or refused choice keeps the old folder.
    // Choosing /a/b/x.txt stores /a/b.
    QSettings().setValue(QLatin1String(kSettingFolderKey), info.absolutePath());
    return chosen;
}

CFileDialogScript::CFileDialogScript(QStringList a) : answers(std::move(a))
{
    // The hook captures this object, so it must not outlive it; the destructor removes it.
    SetSettingFileHook([this](const SettingFileRequest &req) {
        requests << req;
        // Each answer is used up as it is given, and the empty list is tested first because
        // takeFirst needs an element.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
}

CFileDialogScript::~CFileDialogScript() { SetSettingFileHook({}); }
