// Export Setting, Import Setting and Save on the real main window (offscreen)
// against the simulated tracker on the in-memory line: dialogs answered by a
// script, message boxes recorded. The status watched while a real line waits
// is in test_gui_ports.
#include "batch.h"
#include "filecheck.h"
#include "mainwindowfixture.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests here queue the file dialogs' answers in a CFileDialogScript, click controls by id, then
// compare the status line, the recorded boxes, the files on disk and the bytes the simulator
// received. Control 1011 opens and closes the port, 1013 exports, 1014 imports and 1015 is Save.
// Importing only stores a path, and Save reads that file when clicked, so a replay needs 1014
// before 1015. The simulator, window, box recorder and folder come from the fixture, which is why
// received bytes and boxes are cleared just before the step being measured. The last test needs no
// main window and looks into the real file dialogs instead.
class GuiBatch : public GuiBatchOn<TestLine::Memory>
{};

TEST_F(GuiBatch, ImportSettingStoresAndShowsTheFile)
{
    const QString plan = file("plan.txt", "#B14,8\r\n");
    // An empty answer stands for a cancelled dialog: once with nothing stored yet, and once more
    // after the plan was chosen.
    CFileDialogScript dialogs({"", plan, ""});

    click(1014);  // cancelled, nothing stored yet
    EXPECT_FALSE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Port Open");
    EXPECT_TRUE(dlg->SettingFilePath().isEmpty());

    click(1014);
    EXPECT_TRUE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
    EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());

    // Closing disables Save; opening again (the next tracker) enables it
    // again, the file still imported.
    click(1011);
    EXPECT_FALSE(enabled(1015));
    click(1011);
    // Save depends on an open port as well as on a stored file, so the check below means nothing
    // unless the reopening worked.
    ASSERT_EQ(theProtocol.IsPortOpen(), 1);
    EXPECT_TRUE(enabled(1015));
    EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());
    // A cancelled Import while a file is stored names the file again.
    click(1014);
    EXPECT_TRUE(enabled(1015));
    EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
    EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());

    // Stops the test here if a dialog did not come up, since the list is indexed up to 2 below.
    ASSERT_EQ(dialogs.requests.size(), 3);
    for (const SettingFileRequest &r : dialogs.requests) {
        EXPECT_FALSE(r.forExport);
        EXPECT_EQ(r.caption, "Import Setting");
        EXPECT_EQ(r.filter, "Setting File(*.txt);;All File(*.*)");
    }
    // The dialogs start where the last file was chosen.
    EXPECT_EQ(dialogs.requests[0].folder, CvornDlg::SettingFileFolder());
    // The first dialog was cancelled and so moved nothing: the second still starts in the default
    // folder, and only the third follows the plan.
    EXPECT_EQ(dialogs.requests[1].folder, CvornDlg::SettingFileFolder());
    EXPECT_EQ(dialogs.requests[2].folder, QFileInfo(plan).absolutePath());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(GuiBatch, SaveReplaysTheFileWithProgress)
{
    // The file has four lines, but one is blank: three commands are expected to be sent and
    // counted.
    CFileDialogScript dialogs({file("plan.txt", "#B14,8\r\n\r\n#B71,2\r\n#B73,45\r\n")});
    click(1014);
    // The bar is hidden again by the time click() returns, so its course can only be followed
    // through its signals.
    QSignalSpy values(dlg->Progress(), &QProgressBar::valueChanged);
    sim.ClearReceived();
    // Marks where this Save's lines begin, so that lines the simulator took earlier do not enter
    // the comparison.
    const std::size_t before = sim.Lines().size();
    click(1015);
    const std::vector<std::string> lines = sim.Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + std::ptrdiff_t(before), lines.end()),
              (std::vector<std::string>{"#B14,8", "#B71,2", "#B73,45"}));
    // Each command goes out with its own line end and one empty line after it. The file's blank
    // line adds nothing: #B14,8 is followed by two line ends, just like #B71,2, which has no blank
    // line behind it.
    EXPECT_EQ(sim.Received(), "#B14,8\r\n\r\n#B71,2\r\n\r\n#B73,45\r\n\r\n");
    EXPECT_EQ(dlg->StatusText(), "3 out of 3 Command Strings Set");
    EXPECT_EQ(sim.Value("B73"), "45");
    // last() must not be called on an empty list, hence the ASSERT.
    ASSERT_FALSE(values.isEmpty());
    // The bar ends at its maximum, 3, the blank line not being a step.
    EXPECT_EQ(values.last().first().toInt(), 3);
    EXPECT_EQ(dlg->Progress()->maximum(), 3);
    EXPECT_TRUE(dlg->Progress()->isHidden());
}

TEST_F(GuiBatch, SaveOfADeletedFileAsksForOne)
{
    const QString plan = file("plan.txt", "#B14,8\r\n");
    CFileDialogScript dialogs({plan});
    click(1014);
    // The import keeps the path and not the content, so a file can vanish between Import and Save;
    // the replay has to notice it by itself.
    ASSERT_TRUE(QFile::remove(plan));
    sim.ClearReceived();
    click(1015);
    EXPECT_EQ(boxes.Texts(), QStringList{"Please Select Setting File First"});
    // A plain notice, not a question: there is nothing to decide.
    EXPECT_FALSE(boxes.boxes.first().question);
    EXPECT_EQ(sim.Received(), "");
    // The refused Save leaves the text of the import standing.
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
    // The export filter says "ALL File" where the import filter says "All File"; both are compared
    // letter by letter.
    EXPECT_EQ(dialogs.requests.first().filter, "Setting File(*.txt);;ALL File(*.*)");
    EXPECT_EQ(dialogs.requests.first().folder, CvornDlg::SettingFileFolder());
}

TEST_F(GuiBatch, ExportWritesTheGoldenFileAndRefreshesPages)
{
    // The name is given without an extension. The export appends .txt, so "plan" must end up as
    // plan.txt.
    CFileDialogScript dialogs({dir.filePath("plan")});
    QSignalSpy values(dlg->Progress(), &QProgressBar::valueChanged);
    click(1013);
    const QString written = dir.filePath("plan.txt");
    ASSERT_TRUE(QFileInfo::exists(written));
    QFile golden(QStringLiteral(VORN_TEST_DATA "/export_golden.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Compared byte for byte, line ends included, so any change to the export's order or format
    // shows up here.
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
    // Each answer gets a file name of its own. With a shared name a leftover file would bring up
    // the replace question too, and exactly one box is expected.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        boxes.boxes.clear();
        // The answer has to be set before the click, because the box opens and is answered while
        // click() runs.
        boxes.answer = ok;
        const QString path = dir.filePath(ok ? "yes.txt" : "no.txt");
        CFileDialogScript dialogs({path});
        click(1013);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes.first().question);
        EXPECT_EQ(boxes.boxes.first().caption, kExportCaption);
        EXPECT_EQ(boxes.boxes.first().text, UnansweredQuestion({"Fall Detection"}));
        EXPECT_EQ(QFileInfo::exists(path), ok);
        EXPECT_EQ(dlg->StatusText(), ok ? "Read and Save All Settings Done... - not read from the tracker, left out of "
                                          "the file: B36"
                                        : kTextExportCancelled);
        if (ok) {
            // Agreeing does not fill the gap with defaults: the unanswered code is missing from
            // the file, while B35, which was answered, is kept.
            EXPECT_FALSE(readAll(path).contains("#B36")) << "no invented fall-down line";
            EXPECT_TRUE(readAll(path).contains("#B35,"));
        }
    }
}

TEST_F(GuiBatch, ExportAsksBeforeReplacingAFile)
{
    for (const char *typed : {"old.txt", "old"}) {  // "old" becomes old.txt
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (ok ? " replace" : " keep"));
            // Written anew on every pass, because a pass that agrees to replace has overwritten
            // it.
            const QString path = file("old.txt", "#OLD\r\n");
            boxes.boxes.clear();
            boxes.answer = ok;
            sim.ClearReceived();
            CFileDialogScript dialogs({dir.filePath(QString::fromLatin1(typed))});
            click(1013);
            // At least one box, not exactly one: only the first, the replace question, matters
            // here.
            ASSERT_GE(boxes.boxes.size(), 1);
            // Typing "old" must give the same question about old.txt, so the check for an existing
            // file has to come after the extension is added.
            EXPECT_EQ(boxes.boxes.first().text, "old.txt already exists.\nDo you want to replace it?");
            EXPECT_EQ(boxes.boxes.first().caption, kExportCaption);
            if (ok) {
                EXPECT_NE(readAll(path), "#OLD\r\n");
            } else {
                EXPECT_EQ(readAll(path), "#OLD\r\n");
                // The question is asked before the tracker is read, so declining costs no requests
                // at all.
                EXPECT_EQ(sim.Received(), "") << "nothing asked of the tracker";
            }
        }
    }
}

TEST_F(GuiBatch, ExportToASilentTrackerWritesNothing)
{
    // With no answer to anything there is nothing worth asking about: unlike a single silent code,
    // this ends with a status text and no box.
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
    // The folder "nowhere" does not exist, so the tracker is read as usual and only creating the
    // file fails.
    CFileDialogScript dialogs({dir.filePath("nowhere/plan.txt")});
    click(1013);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_FALSE(boxes.boxes.first().question);
    // Only the fixed beginning is compared; the rest of the text is left open.
    EXPECT_TRUE(boxes.boxes.first().text.startsWith(kTextWriteFailed));
    // The status stays at the step that failed and never reaches the "Done" text.
    EXPECT_EQ(dlg->StatusText(), "Writing Setting File...");
}

TEST_F(GuiBatch, ImportTakesOnlyAnExistingFile)
{
    const QString plan = file("plan.txt", "#B14,8\r\n");
    // The last answer is an existing path but a folder, so testing for mere existence would not be
    // enough to refuse it.
    CFileDialogScript dialogs({plan, dir.filePath("new.txt"), dir.path()});
    click(1014);
    ASSERT_TRUE(enabled(1015));
    // A refused choice must behave like a cancelled dialog: the earlier file stays stored and is
    // named again, with no box.
    for (int refused = 0; refused < 2; ++refused) {
        click(1014);  // a name that does not exist, then a folder
        EXPECT_EQ(dlg->SettingFilePath(), QFileInfo(plan).absoluteFilePath());
        EXPECT_EQ(dlg->StatusText(), "Setting File Selected: plan.txt");
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(GuiBatch, ReplayAsksBeforeSendingAFileThatIsNoSettingFile)
{
    // None: sent without a word; Looks: "does not look like a setting
    // file"; Problems: the file's problems named; Refused: never sent.
    enum Box { None, Looks, Problems, Refused };
    // Contents with a zero byte pass their length, as QByteArray would otherwise stop at the first
    // zero: "#B14,8" is 6 bytes, the zero 1 and the line end 2, making 9.
    struct Case {
        const char *name;
        QByteArray bytes;
        Box box;
    } cases[] = {
        {"plan", "#B14,8\r\n#B71,2\r\n", None},
        {"lf only", "#B14,8\n", Problems},
        {"latin-1 text", "#B26,2,Hilfe \xe4\r\n", None},
        {"png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Refused},
        {"zero byte", QByteArray("#B14,8\0\r\n", 9), Looks},
        {"tab", "#B14,8\t\r\n", Looks},
        {"no # line", "B14,8\r\nhello\r\n", Refused},
        {"empty", "", Refused},
    };
    // The high byte of the latin-1 text passes without a question, whereas a tab or a zero byte
    // beside a valid setting line brings one up. Content without any line starting with # is
    // refused outright.
    for (const Case &c : cases) {
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ok ? " ok" : " cancel"));
            CFileDialogScript dialogs({file("f.txt", c.bytes)});
            click(1014);
            // Cleared after the import, so that the boxes counted below come from Save alone.
            boxes.boxes.clear();
            boxes.answer = ok;
            sim.ClearReceived();
            // A marker text: if it is still there after Cancel, the replay never touched the
            // status line.
            dlg->SetStatusText(QStringLiteral("before"));
            click(1015);
            if (c.box == None) {
                EXPECT_TRUE(boxes.boxes.isEmpty());
                EXPECT_NE(sim.Received(), "");
                // No box means the answer plays no part, so the second pass would only repeat the
                // first.
                break;
            }
            ASSERT_EQ(boxes.boxes.size(), 1);
            if (c.box == Refused) {
                EXPECT_FALSE(boxes.boxes[0].question);
                EXPECT_EQ(sim.Received(), "") << "a file without a setting line is never sent";
                // A refusal is a notice that offers no choice, so one pass is enough here too.
                break;
            }
            EXPECT_TRUE(boxes.boxes[0].question);
            EXPECT_EQ(boxes.boxes[0].caption, "Import Setting");
            if (c.box == Looks)
                EXPECT_EQ(boxes.boxes[0].text, "This file does not look like a setting file. Send it anyway?");
            else
                EXPECT_TRUE(boxes.boxes[0].text.contains("line 1")) << boxes.boxes[0].text.toStdString();
            if (!ok) {
                EXPECT_EQ(sim.Received(), "") << "Cancel sends nothing";
                EXPECT_EQ(dlg->StatusText(), "before");
            } else {
                // The numbers in front of this ending depend on the file, so only the ending is
                // compared.
                EXPECT_TRUE(dlg->StatusText().endsWith("Command Strings Set"));
            }
        }
    }
    // Past the size a setting file can have, the file is not read further.
    EXPECT_FALSE(FileLooksLikeSettingFile(file("big.txt", QByteArray(kMaxCheckedFileSize + 1, '#'))));
    EXPECT_TRUE(FileLooksLikeSettingFile(dir.filePath("missing.txt"))) << "opening is the replay's own check";
}

TEST_F(GuiBatch, StoppedExportPutsThePagesBack)
{
    // What the user typed (not saved) and what the pages hold.
    CGPRSPara &gprs = dlg->GprsPage();
    auto *ip = gprs.Ctl<QLineEdit>(1005);
    auto *mode = gprs.Ctl<QComboBox>(1002);
    // Ctl gives null if the id or the widget type does not fit; both pointers are used right
    // below.
    ASSERT_TRUE(ip && mode);
    ip->setText(QStringLiteral("typed.example.org"));
    mode->setCurrentIndex(1);
    const QString modeText = mode->currentText();
    // Takes a snapshot of the pages on tabs 0 to 6, so that a page other than the one edited above
    // is also caught when an export leaves something behind.
    auto typed = [&] {
        std::vector<CPage::State> s;
        for (int tab = 0; tab < 7; ++tab)
            s.push_back(dlg->PageAt(tab)->SaveState());
        return s;
    };
    const std::vector<CPage::State> before = typed();

    // The order matters, as the simulator keeps its settings between cases: the second turns the
    // overall silence off again, and the third clears the silent B36 so that only the write can
    // fail.
    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString path;
    } cases[] = {
        {"silent tracker", [&] { sim.SetSilent(true); }, dir.filePath("silent.txt")},
        {"declined",
         [&] {
             sim.SetSilent(false);
             sim.SetSilentCodes({"B36"});
             boxes.answer = false;
         },
         dir.filePath("no.txt")},
        {"write failed", [&] { sim.SetSilentCodes({}); }, dir.filePath("nowhere/plan.txt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        CFileDialogScript dialogs({c.path});
        click(1013);
        EXPECT_FALSE(QFileInfo::exists(c.path));
        // The export reads the tracker into the pages, so without putting them back the typed host
        // would be replaced by the tracker's.
        EXPECT_EQ(ip->text(), "typed.example.org");
        EXPECT_EQ(mode->currentText(), modeText);
        const std::vector<CPage::State> after = typed();
        for (int tab = 0; tab < 7; ++tab) {
            EXPECT_EQ(after[tab].controls, before[tab].controls) << tab;
            EXPECT_EQ(after[tab].members, before[tab].members) << tab;
        }
    }
    // A written file leaves the pages showing what went into it.
    CFileDialogScript dialogs({dir.filePath("done.txt")});
    // The simulator answers everything again after the last case. boxes.answer is still false, so
    // a question at this point would stop the export.
    click(1013);
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("done.txt")));
    // The typed host has given way to the one read from the tracker, matching the file.
    EXPECT_EQ(ip->text(), "tracker.example.org");
}

// The real dialogs, not shown: their kind, title, button and filters.
TEST(SettingFileDialogs, SaveAndOpenDialogsListEveryFileUnderAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // "plan" has no extension on purpose: a literal match of *.* would miss it, and the second
    // filter must still list it.
    for (const char *name : {"plan.txt", "plan", "notes.md"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (bool forExport : {true, false}) {
        SCOPED_TRACE(forExport ? "export" : "import");
        SettingFileRequest req = SettingFileRequestFor(forExport);
        EXPECT_EQ(req.caption, forExport ? "Export Setting" : "Import Setting");
        req.folder = dir.path();
        const std::unique_ptr<QFileDialog> fd = CreateSettingFileDialog(nullptr, req);
        EXPECT_EQ(fd->windowTitle(), req.caption);
        EXPECT_EQ(fd->acceptMode(), forExport ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(fd->fileMode(), forExport ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (forExport) {
            EXPECT_EQ(fd->labelText(QFileDialog::Accept), "Save");
            // Qt's own overwrite question is switched off because the export asks itself, after
            // adding .txt; otherwise the user could be asked twice.
            EXPECT_TRUE(fd->testOption(QFileDialog::DontConfirmOverwrite));
        }
        fd->show();
        // These are the object names inside Qt's own dialog. A native platform dialog has no such
        // child widgets, and the lookup would give null.
        auto *list = fd->findChild<QListView *>(QStringLiteral("listView"));
        auto *types = fd->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(list && types);
        auto listed = [&] {
            QStringList names;
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(root); ++r)
                names << list->model()->index(r, 0, root).data().toString();
            names.sort();
            return names;
        };
        // The dialog's file model reads the folder in the background, so the list is polled for up
        // to 3 seconds instead of being read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == QStringList{"plan.txt"}; }, 3000))
            << listed().join(',').toStdString();
        // The user picks the second entry.
        types->setFocus();
        // A key press makes the combo box emit activated, as a user's choice does; setCurrentIndex
        // would not, and the list would keep its old filter.
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_TRUE(types->currentText().endsWith("File(*.*)"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return listed() == QStringList{"notes.md", "plan", "plan.txt"};
            },
            3000))
            << listed().join(',').toStdString();
        fd->hide();
    }
}

}  // namespace
