// What the windows tell the user and keep for them: a Read that worked says
// so on the status line; Open Folder without a file manager says where the
// folder is; the Setting File window clears an old comparison and shows
// progress while it reads the tracker, keeps an empty password empty, asks
// about unsaved changes by the file's name with Save, Discard and Cancel,
// and opens where it was last closed; the file dialogs are the platform's.
#include "exportpreset.h"
#include "filewindow.h"
#include "msgbox.h"
#include "openfolder.h"
#include "page.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "simline.h"
#include "stationwindow.h"
#include "tabctrl.h"
#include "trackersim.h"
#include "vorndlg.h"
#include "windowplace.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

// Checks the texts, boxes and progress that windows show, with a simulator in place of the tracker
// and a recorder that answers the message boxes. The main window test runs on the global
// theProtocol and must close its port and restore the timeout, whereas the Setting File window
// tests use the fixture's own CProtocol. Settings that outlive a test, such as the folder opener
// and the stored window place, are reset by the test that changes them. This helper finds a button
// by control id; a host that is not the main window is cast to a page unchecked, so pass nothing
// else.
QAbstractButton *button(QWidget *host, int id)
{
    if (auto *dlg = qobject_cast<CvornDlg *>(host))
        return qobject_cast<QAbstractButton *>(dlg->Control(id));
    return qobject_cast<QAbstractButton *>(static_cast<CPage *>(host)->Control(id));
}

TEST(ReadStatus, AReadThatGetsEveryAnswerSaysSo)
{
    CBoxRecorder boxes(true);
    SimOptions o;
    o.firmware = exportpreset::kServerModel;
    TrackerSim sim(o);
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    CvornDlg dlg({QString::fromStdString(port)});
    dlg.show();
    button(&dlg, 1011)->click();
    ASSERT_EQ(theProtocol.IsPortOpen(), 1);
    // Shortens the wait for the silent read at the end of the test.
    theProtocol.SetReadTimeout(300);

    // Control ids belong to their page: 1010 is the Read button on tab 7 and on tab 5 alike, so
    // the tab has to be given with it.
    struct Case {
        int tab;
        int read;
        const char *status;
    } cases[] = {
        {1, 1034, "Main Parameter read from the tracker"},
        {0, 1020, "Timing Upload Setting read from the tracker"},
        {7, 1010, "System Info read from the tracker"},
        {5, 1010, "Geo Fence read from the tracker"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        dlg.TabCtrl()->Bar()->setCurrentIndex(c.tab);
        // Puts an old failure text in place first, so a Read that forgets to report its success
        // cannot pass.
        dlg.SetStatusText(QStringLiteral("No answer from the tracker to 5 of 5 requests"));
        button(dlg.PageAt(c.tab), c.read)->click();
        EXPECT_EQ(dlg.StatusText(), c.status);
    }
    // A Read left unanswered keeps its own text.
    sim.SetSilent(true);
    // The same page and button as in the first case, which succeeded, so the silence is the only
    // difference.
    dlg.TabCtrl()->Bar()->setCurrentIndex(1);
    button(dlg.PageAt(1), 1034)->click();
    EXPECT_TRUE(dlg.StatusText().startsWith(QStringLiteral("No answer from the tracker")))
        << dlg.StatusText().toStdString();
    // theProtocol is shared by the whole test program: an open port or the short timeout would
    // carry over into later tests. The port is closed while the simulated line still exists.
    theProtocol.ClosePort();
    theProtocol.SetReadTimeout(CSerialPort::kDefaultReadTimeoutMs);
}

TEST(OpenFolder, WithoutAFileManagerSaysWhereTheFolderIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QUrl> opened;
    bool managerThere = false;
    // The opener holds references to opened and managerThere, so changing managerThere below
    // changes its result. It must be removed before these locals end, as the last line of the test
    // does.
    SetFolderOpener([&](const QUrl &url) {
        opened << url;
        return managerThere;
    });
    {
        CBoxRecorder boxes;
        EXPECT_FALSE(OpenFolderOrSayWhere(nullptr, dir.path()));
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_TRUE(boxes.Texts()[0].contains(QDir::toNativeSeparators(dir.path()))) << boxes.Texts()[0].toStdString();

        managerThere = true;
        boxes.boxes.clear();
        EXPECT_TRUE(OpenFolderOrSayWhere(nullptr, dir.path()));
        EXPECT_TRUE(boxes.boxes.isEmpty());
        // The first attempt counts as well: the opener is tried before the box appears, and its
        // false result brings the box up.
        ASSERT_EQ(opened.size(), 2);
        EXPECT_EQ(opened.last(), QUrl::fromLocalFile(dir.path()));

        // The Station window's Open Folder goes the same way.
        managerThere = false;
        StationOptions o;
        // The backup folder and the database both lie in the temporary folder, so the station
        // window works on no real records.
        o.backupDir = dir.path();
        o.db = dir.filePath(QStringLiteral("records.sqlite"));
        CStationWindow station(o);
        station.findChild<QPushButton *>(QStringLiteral("openBackupFolder"))->click();
        // The boxes were cleared before the successful call, which added none, so this single box
        // comes from the button.
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_TRUE(boxes.Texts()[0].contains(QDir::toNativeSeparators(dir.path())));
    }
    SetFolderOpener({});
}

// Gives each test a fresh folder, a box recorder and a protocol of its own, whose port stays
// closed unless the test opens it.
class FileWindowFeedback : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // Truncate lets a test write the same name again without remains of a longer earlier
        // content.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
    CBoxRecorder boxes{true};
    CProtocol proto;
};

TEST_F(FileWindowFeedback, CompareWithTrackerClearsTheOldResultAndShowsProgress)
{
    SimOptions o;
    o.firmware = exportpreset::kServerModel;
    TrackerSim sim(o);
    SimLine line;
    ASSERT_EQ(proto.OpenPort(line.Start(sim, TestLine::Memory).c_str(), 9600), 1);
    proto.SetReadTimeout(300);

    CSettingFileWindow w(proto);
    w.show();
    ASSERT_TRUE(w.OpenFile(file("plan.txt", "#B14,5\r\n")));
    // Makes a first result on purpose; without one there would be nothing old to clear and the
    // check below would prove nothing.
    w.CompareWithFile(file("other.txt", "#B14,6\r\n"));
    ASSERT_FALSE(w.DifferenceList()->isHidden());
    ASSERT_EQ(w.Differences().size(), 1);

    // While the tracker is read: no old result on show, the bar running.
    int steps = 0;
    bool stale = false, barShown = true;
    // The whole read runs inside click(), so the states in between can only be seen from a slot on
    // the bar's signal. The flags gather over all steps: one bad step is enough to fail.
    QObject::connect(w.Progress(), &QProgressBar::valueChanged, &w, [&](int) {
        ++steps;
        stale = stale || !w.DifferenceList()->isHidden() || !w.OtherTree()->parentWidget()->isHidden()
                || !w.Differences().isEmpty();
        barShown = barShown && w.Progress()->isVisible() && w.Progress()->maximum() > 0;
    });
    w.findChild<QPushButton *>(QStringLiteral("compareTracker"))->click();
    // Also proves that the slot ran; with no steps, stale and barShown would keep their passing
    // start values.
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(w.Progress()->isHidden());
    EXPECT_TRUE(w.Comparing());
    // The count is taken from the window, as the tracker holds many lines that the one-line file
    // lacks.
    EXPECT_EQ(w.StatusText(),
              QStringLiteral("Compared with the tracker: %1 difference(s)").arg(w.Differences().size()));
    proto.ClosePort();
}

TEST_F(FileWindowFeedback, AnEmptyPasswordStaysEmpty)
{
    CSettingFileWindow w(proto);
    ASSERT_TRUE(
        w.OpenFile(file("plan.txt", "#B01,internet,,\r\n#B01,internet,user,secret\r\n#B10,\r\n#B10,123456\r\n")));
    // Fields are counted from 0 after the code: "#B01,internet,," has internet, an empty user and
    // an empty password, so the password is field 2. Only a password with content is shown as ***,
    // which keeps an empty one recognisable.
    struct Row {
        int line;
        const char *text;
        int field;  // the password field
        const char *value;
    } rows[] = {
        {0, "#B01,internet,,", 2, ""},
        {1, "#B01,internet,user,***", 2, "***"},
        {2, "#B10,", 0, ""},
        {3, "#B10,***", 0, "***"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        QTreeWidgetItem *row = w.Tree()->topLevelItem(r.line);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(CSettingFileWindow::ColText), r.text);
        // child() gives null for an index out of range, so the number of fields is checked before
        // it is used.
        ASSERT_GT(row->childCount(), r.field);
        EXPECT_EQ(row->child(r.field)->text(CSettingFileWindow::ColValue), r.value);
    }
}

TEST_F(FileWindowFeedback, UnsavedChangesAskByNameForSaveDiscardOrCancel)
{
    const QByteArray before = "#B14,5\r\n";
    const QString path = file("plan.txt", before);
    struct Case {
        SaveAnswer answer;
        bool closes;
        QByteArray after;
    } cases[] = {
        {SaveAnswer::Cancel, false, before},
        {SaveAnswer::Discard, true, before},
        {SaveAnswer::Save, true, "#B14,7\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Every case starts from the same content on disk, whatever the case before it saved.
        file("plan.txt", before);
        CSettingFileWindow w(proto);
        w.show();
        ASSERT_TRUE(w.OpenFile(path));
        w.SetLine(0, "#B14,7");
        boxes.boxes.clear();
        boxes.saveAnswer = c.answer;
        // close() returns false when the window refuses to close, which is what Cancel must bring
        // about.
        EXPECT_EQ(w.close(), c.closes);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].saveQuestion);
        EXPECT_EQ(boxes.boxes[0].text, "Save the changes to plan.txt?");
        EXPECT_EQ(readAll(path), c.after);
    }

    // Opening another file asks the same; Save on a new file asks for a
    // name, and without one the window keeps its lines.
    CSettingFileWindow w(proto);
    w.show();
    w.AddLine(QStringLiteral("B14"));
    boxes.boxes.clear();
    boxes.saveAnswer = SaveAnswer::Save;
    {
        // The empty answer cancels the Save As dialog, so the save fails and the opening that
        // waited for it must be given up too.
        CFileDialogScript dialogs({QString()});
        w.OnOpen();
        ASSERT_EQ(dialogs.requests.size(), 1);
        EXPECT_TRUE(dialogs.requests[0].forExport) << "Save As, not Open: the open waits for the save";
    }
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Save the changes to Untitled?");
    EXPECT_EQ(w.Lines().size(), 1);
    boxes.saveAnswer = SaveAnswer::Discard;
}

TEST_F(FileWindowFeedback, OpensWhereItWasLastClosed)
{
    // Removes a place stored by an earlier run, so the window starts from its default position.
    QSettings().remove(WindowPlaceKey("settingFile"));
    QRect placed;
    {
        CSettingFileWindow *w = OpenSettingFileWindow(proto, QString());
        ASSERT_NE(w, nullptr);
        // Four different offsets, so that a mixed-up or forgotten coordinate cannot pass
        // unnoticed.
        w->setGeometry(QRect(w->x() + 37, w->y() + 23, w->width() - 41, w->height() - 29));
        // Read back from the window before closing, as this is the geometry that gets stored; w is
        // not used after close().
        placed = w->geometry();
        w->close();
    }
    // Created directly and not through OpenSettingFileWindow, so the window must restore its place
    // by itself when shown.
    CSettingFileWindow again(proto);
    again.show();
    EXPECT_EQ(again.geometry(), placed);
    again.close();
    QSettings().remove(WindowPlaceKey("settingFile"));
}

// The platform's own file dialogs, Qt's under the test platforms.
TEST(FileDialogs, ArePlatformDialogsExceptUnderTests)
{
    EXPECT_FALSE(PlatformFileDialogs()) << "offscreen: Qt's dialog, which a test can look into";
    // false comes last, which leaves the setting as the first check found it for the tests that
    // follow.
    for (bool platform : {true, false}) {
        SetPlatformFileDialogs(platform);
        for (bool forExport : {true, false}) {
            const auto dlg = CreateSettingFileDialog(nullptr, SettingFileRequestFor(forExport));
            // Only the option is looked at and the dialog is never shown, so the platform case
            // works offscreen too.
            EXPECT_EQ(dlg->testOption(QFileDialog::DontUseNativeDialog), !platform);
        }
    }
}

}  // namespace
