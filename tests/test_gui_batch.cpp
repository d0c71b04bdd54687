// Export Setting, Import Setting and Save on the real main window (offscreen)
// against the simulated tracker on a pseudo-terminal: dialogs answered by a
// script, message boxes recorded.
#include "batch.h"
#include "exportpreset.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class GuiBatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SimOptions o;
        o.firmware = exportpreset::kServerModel;
        sim.SetOptions(o);
        ASSERT_TRUE(sim.Start());
        exportpreset::presetNonDefaults(sim);
        dlg = std::make_unique<CvornDlg>(QStringList{QString::fromStdString(sim.DevicePath())});
        click(1011);
        ASSERT_EQ(theProtocol.IsPortOpen(), 1);
        theProtocol.SetReadTimeout(300);
    }
    void TearDown() override
    {
        dlg.reset();
        theProtocol.ClosePort();
    }
    void click(int id) { qobject_cast<QAbstractButton *>(dlg->Control(id))->click(); }
    bool enabled(int id) { return dlg->Control(id)->isEnabled(); }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    TrackerSim sim;
    std::unique_ptr<CvornDlg> dlg;
    CBoxRecorder boxes{true};
};

TEST_F(GuiBatch, ImportSettingStoresAndShowsTheFile)
{
    const QString plan = file("plan.txt", "#B14,8\r\n");
    CFileDialogScript dialogs({"", plan, ""});

    click(1014);  // cancelled, nothing stored yet
    EXPECT_FALSE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Port Open");
    EXPECT_TRUE(dlg->SettingFilePath().isEmpty());

    click(1014);
    EXPECT_TRUE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
    EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());

    // Closing disables Save; a cancelled Import while a file is stored
    // enables it again and names the file again.
    click(1011);
    click(1011);
    EXPECT_FALSE(enabled(1015));
    click(1014);
    EXPECT_TRUE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
    EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());

    ASSERT_EQ(dialogs.requests.size(), 3);
    for (const SettingFileRequest &r : dialogs.requests) {
        EXPECT_FALSE(r.forExport);
        EXPECT_EQ(r.filter, "Setting File(*.txt);;All File(*.*)");
        EXPECT_EQ(r.folder, CvornDlg::SettingFileFolder());
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(GuiBatch, SaveReplaysTheFileWithProgress)
{
    CFileDialogScript dialogs({file("plan.txt", "#B14,8\r\n\r\n#B71,2\r\n#B73,45\r\n")});
    click(1014);
    QSignalSpy values(dlg->Progress(), &QProgressBar::valueChanged);
    sim.ClearReceived();
    const std::size_t before = sim.Lines().size();
    click(1015);
    const std::vector<std::string> lines = sim.Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + std::ptrdiff_t(before), lines.end()),
              (std::vector<std::string>{"#B14,8", "#B71,2", "#B73,45"}));
    EXPECT_EQ(sim.Received(), "#B14,8\r\n\r\n#B71,2\r\n\r\n#B73,45\r\n\r\n");
    EXPECT_EQ(dlg->StatusText(), "3 out of 3 Command Strings Set");
    EXPECT_EQ(sim.Value("B73"), "45");
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().first().toInt(), 3);
    EXPECT_EQ(dlg->Progress()->maximum(), 3);
    EXPECT_TRUE(dlg->Progress()->isHidden());
}

TEST_F(GuiBatch, SaveOfADeletedFileAsksForOne)
{
    const QString plan = file("plan.txt", "#B14,8\r\n");
    CFileDialogScript dialogs({plan});
    click(1014);
    ASSERT_TRUE(QFile::remove(plan));
    sim.ClearReceived();
    click(1015);
    EXPECT_EQ(boxes.Texts(), QStringList{"Please Select Setting File First"});
    EXPECT_FALSE(boxes.boxes.first().question);
    EXPECT_EQ(sim.Received(), "");
    EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
}

TEST_F(GuiBatch, ExportCancelledDoesNothing)
{
    CFileDialogScript dialogs({""});
    sim.ClearReceived();
    click(1013);
    EXPECT_EQ(sim.Received(), "");
    EXPECT_EQ(dlg->StatusText(), "Port Open");
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_TRUE(dialogs.requests.first().forExport);
    EXPECT_EQ(dialogs.requests.first().filter, "Setting File(*.txt);;ALL File(*.*)");
    EXPECT_EQ(dialogs.requests.first().folder, CvornDlg::SettingFileFolder());
}

TEST_F(GuiBatch, ExportWritesTheGoldenFileAndRefreshesPages)
{
    CFileDialogScript dialogs({dir.filePath("plan")});
    QSignalSpy values(dlg->Progress(), &QProgressBar::valueChanged);
    click(1013);
    const QString written = dir.filePath("plan.txt");
    ASSERT_TRUE(QFileInfo::exists(written));
    QFile golden(QStringLiteral(VORN_TEST_DATA "/export_golden.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(readAll(written), golden.readAll());
    EXPECT_EQ(dlg->StatusText(), "Read and Save All Settings Done...");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().first().toInt(), 41);
    EXPECT_TRUE(dlg->Progress()->isHidden());
    // The stored replay path is not touched by an export.
    EXPECT_TRUE(dlg->SettingFilePath().isEmpty());
    EXPECT_FALSE(enabled(1015));
}

TEST_F(GuiBatch, ExportAsksAboutUnansweredPages)
{
    sim.SetSilentCodes({"B36"});
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        boxes.boxes.clear();
        boxes.answer = ok;
        const QString path = dir.filePath(ok ? "yes.txt" : "no.txt");
        CFileDialogScript dialogs({path});
        click(1013);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes.first().question);
        EXPECT_EQ(boxes.boxes.first().caption, kExportCaption);
        EXPECT_EQ(boxes.boxes.first().text, UnansweredQuestion({"Fall Detection"}));
        EXPECT_EQ(QFileInfo::exists(path), ok);
        EXPECT_EQ(dlg->StatusText(), ok ? "Read and Save All Settings Done..." : kTextExportCancelled);
    }
}

TEST_F(GuiBatch, ExportToASilentTrackerWritesNothing)
{
    sim.SetSilent(true);
    CFileDialogScript dialogs({dir.filePath("plan.txt")});
    click(1013);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("plan.txt")));
    EXPECT_EQ(dlg->StatusText(), kTextTrackerSilent);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(dlg->Progress()->isHidden());
}

TEST_F(GuiBatch, ExportWriteFailureSaysWhy)
{
    CFileDialogScript dialogs({dir.filePath("nowhere/plan.txt")});
    click(1013);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_FALSE(boxes.boxes.first().question);
    EXPECT_TRUE(boxes.boxes.first().text.startsWith(kTextWriteFailed));
    EXPECT_EQ(dlg->StatusText(), "Writing Setting File...");
}

} // namespace
