#include "settingfiledialog.h"

#include "vorndlg.h"

#include <QFileDialog>

namespace {
SettingFileHook &hook()
{
    static SettingFileHook h;
    return h;
}
} // namespace

void SetSettingFileHook(SettingFileHook h)
{
    hook() = std::move(h);
}

QString SettingFileFilter(bool forExport)
{
    // Two entries, text files first and selected; the export's filter
    // spells the second "ALL", the import's "All".
    return forExport ? QStringLiteral("Setting File(*.txt);;ALL File(*.*)")
                     : QStringLiteral("Setting File(*.txt);;All File(*.*)");
}

QString AskSettingFile(QWidget *parent, bool forExport)
{
    SettingFileRequest req;
    req.forExport = forExport;
    req.caption = QStringLiteral("Open");
    req.folder = CvornDlg::SettingFileFolder();
    req.filter = SettingFileFilter(forExport);
    if (hook())
        return hook()(req);

    // Both dialogs are open-file dialogs; the export's takes a new name and
    // replaces an existing file without asking. No default suffix: the
    // export itself appends ".txt" to a name without extension.
    QFileDialog dlg(parent, req.caption, req.folder, req.filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(forExport ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dlg.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

CFileDialogScript::CFileDialogScript(QStringList a) : answers(std::move(a))
{
    SetSettingFileHook([this](const SettingFileRequest &req) {
        requests << req;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
}

CFileDialogScript::~CFileDialogScript()
{
    SetSettingFileHook({});
}
