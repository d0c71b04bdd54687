// The Setting File window on real widgets (offscreen): values edited with
// the editor of their kind, saved by the export's rules and read back,
// undo and redo, problems highlighted, and a side-by-side comparison with a
// simulated tracker. The main window opens it and asks before replaying a
// file with problems.
#include "catalogue.h"
#include "exportpreset.h"
#include "fieldeditor.h"
#include "filewindow.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "simline.h"
#include "trackersim.h"
#include "vorndlg.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

class GuiFileWindow : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Opens the in-place editor of field `field` of line `line`, lets `edit`
    // work on it, and commits it with Enter as a user would.
    template <typename Editor>
    void editField(CSettingFileWindow &w, int line, int field, const std::function<void(Editor *)> &edit)
    {
        QTreeWidgetItem *item = w.Tree()->topLevelItem(line)->child(field);
        ASSERT_NE(item, nullptr);
        w.Tree()->setCurrentItem(item, CSettingFileWindow::ColValue);
        w.Tree()->editItem(item, CSettingFileWindow::ColValue);
        Editor *editor = w.Tree()->viewport()->findChild<Editor *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(editor, nullptr);
        edit(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    // The view commits an editor, then the window applies the change, then
    // the closed editor is deleted: each a posted event.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QTemporaryDir dir;
    CBoxRecorder boxes{true};
    // What the windows compare with; its port stays closed unless a test
    // opens it on a simulator.
    CProtocol proto;
};

TEST_F(GuiFileWindow, EditSaveReopen)
{
    const QString path = file("plan.txt", "#B14,8\r\n#B70,1,0,1\r\n#B23,31,1011,110,001\r\n#B71,2\r\n");
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(path));
    w.show();
    EXPECT_EQ(w.Tree()->topLevelItem(0)->text(CSettingFileWindow::ColParameter), "Main Parameter · SMS Timezone");

    // The spin box keeps to the page's range: -20 becomes -12.
    editField<QSpinBox>(w, 0, 0, [](QSpinBox *s) {
        EXPECT_EQ(s->minimum(), -12);
        EXPECT_EQ(s->maximum(), 12);
        s->setValue(-20);
    });
    editField<QCheckBox>(w, 1, 1, [](QCheckBox *c) { c->setChecked(true); });
    editField<QComboBox>(w, 3, 0, [](QComboBox *c) { c->setCurrentIndex(c->findText("Mode 0: GPS Only")); });
    editField<QWidget>(w, 2, 2, [](QWidget *row) {
        ASSERT_EQ(row->objectName(), "checks");
        const auto boxes = row->findChildren<QCheckBox *>();
        ASSERT_EQ(boxes.size(), 3);
        boxes[2]->setChecked(true);  // M#2
    });
    EXPECT_EQ(w.Lines(), (QList<QByteArray>{"#B14,-12", "#B70,1,1,1", "#B23,31,1011,111,001", "#B71,0"}));
    EXPECT_TRUE(w.windowTitle().endsWith(" *"));

    // Undo and redo go step by step.
    EXPECT_EQ(w.UndoStack()->count(), 4);
    w.UndoStack()->undo();
    w.UndoStack()->undo();
    EXPECT_EQ(w.Lines()[2], "#B23,31,1011,110,001");
    EXPECT_EQ(w.Lines()[3], "#B71,2");
    w.UndoStack()->redo();
    w.UndoStack()->redo();
    EXPECT_EQ(w.Lines()[3], "#B71,0");

    ASSERT_TRUE(w.SaveFile(path));
    EXPECT_EQ(readAll(path), "#B14,-12\r\n#B70,1,1,1\r\n#B23,31,1011,111,001\r\n#B71,0\r\n");
#ifndef _WIN32
    // Windows has no mode bits: the profile's access list keeps the file private.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
#endif
    EXPECT_FALSE(w.windowTitle().endsWith(" *"));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.Texts().join('|').toStdString();

    CSettingFileWindow again(proto);
    ASSERT_TRUE(again.OpenFile(path));
    EXPECT_EQ(again.Tree()->topLevelItem(0)->text(CSettingFileWindow::ColValue), "-12");
    EXPECT_EQ(again.Tree()->topLevelItem(2)->text(CSettingFileWindow::ColValue),
              "Fall Down, GPRS+Two-way#1+M#1, SMS#2+Two-way#2+M#2, M#3");
}

// A warning is shown apart from a problem; a guessed meaning carries its mark;
// a short form without fields shows the line as sent.
TEST_F(GuiFileWindow, WarningsAndGuessesShown)
{
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(file("warn.txt", "#B71,-1\r\n#B15,1,5\r\n#B23\r\n")));
    QTreeWidgetItem *order = w.Tree()->topLevelItem(0);
    EXPECT_EQ(order->toolTip(CSettingFileWindow::ColValue), "warning: GPS/WiFi Order: -1 not in list 0/1/2/3");
    EXPECT_NE(order->background(CSettingFileWindow::ColValue),
              w.Tree()->topLevelItem(1)->background(CSettingFileWindow::ColValue));
    QTreeWidgetItem *slp = w.Tree()->topLevelItem(1);
    EXPECT_EQ(slp->text(CSettingFileWindow::ColParameter), "Further · SLP (meaning guessed)");
    EXPECT_EQ(slp->child(0)->text(CSettingFileWindow::ColParameter), "SLP 1 (meaning guessed)");
    EXPECT_EQ(w.Tree()->topLevelItem(2)->text(CSettingFileWindow::ColValue), "#B23");
}

TEST_F(GuiFileWindow, TextBytesOutsideAsciiWarnInTheProblemColumn)
{
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(file("utf8.txt", "#B26,2,Z\xC3\xBCrich\r\n#B26,2,Zurich\r\n")));
    QTreeWidgetItem *header = w.Tree()->topLevelItem(0);
    const QString problem = header->text(CSettingFileWindow::ColProblem);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("warning: SMS Header: \"ZÃ¼rich\" holds 2 bytes")))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("as UTF-8 it is \"Zürich\"): the tracker may not show them")))
        << problem.toStdString();
    EXPECT_TRUE(header->child(0)->toolTip(CSettingFileWindow::ColValue).isEmpty());  // the alarm kind is plain
    EXPECT_EQ(header->child(1)->toolTip(CSettingFileWindow::ColValue), problem);
    EXPECT_TRUE(w.Tree()->topLevelItem(1)->text(CSettingFileWindow::ColProblem).isEmpty());
}

TEST_F(GuiFileWindow, LinesAddRemoveMoveAndProblems)
{
    const QString path = file("bad.txt", "#B14,13\r\n#B99,1\r\n#B71,2\r\n");
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(path));
    QTreeWidgetItem *bad = w.Tree()->topLevelItem(0);
    EXPECT_EQ(bad->toolTip(CSettingFileWindow::ColValue), "SMS Timezone: 13 out of range -12..12");
    EXPECT_EQ(bad->child(0)->toolTip(CSettingFileWindow::ColValue), "SMS Timezone: 13 out of range -12..12");
    EXPECT_EQ(w.Tree()->topLevelItem(1)->toolTip(CSettingFileWindow::ColLine), "unknown code B99");
    EXPECT_TRUE(w.Tree()->topLevelItem(2)->toolTip(CSettingFileWindow::ColLine).isEmpty());

    // The unknown line is fixed as text in place; then moved, removed, added.
    QTreeWidgetItem *unknown = w.Tree()->topLevelItem(1);
    w.Tree()->editItem(unknown, CSettingFileWindow::ColText);
    auto *edit = w.Tree()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    edit->setText("#B74,1");
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    w.MoveLine(1, 0);
    w.RemoveLine(2);
    w.Tree()->setCurrentItem(w.Tree()->topLevelItem(0));
    w.AddLine("B19");
    EXPECT_EQ(w.Lines(), (QList<QByteArray>{"#B74,1", "#B19,1,1,50,0,0", "#B14,13"}));
    EXPECT_EQ(w.UndoStack()->count(), 4);

    // A line breaking the line rules refuses the save and is named.
    w.SetLine(1, "#B26,2," + QByteArray(95, 'x'));
    EXPECT_FALSE(w.SaveFile(path));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.Texts().first().startsWith("Line 2 cannot be saved: longer than 98 bytes"))
        << boxes.Texts().first().toStdString();
    EXPECT_EQ(readAll(path), "#B14,13\r\n#B99,1\r\n#B71,2\r\n");
}

// Side by side with a simulated tracker: the file's lines against what the
// tracker holds, the differing parameter named, passwords never shown.
TEST_F(GuiFileWindow, CompareWithSimulatedTracker)
{
    SimOptions o;
    o.firmware = exportpreset::kServerModel;
    TrackerSim sim(o);
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    exportpreset::presetNonDefaults(sim);
    ASSERT_EQ(proto.OpenPort(port.c_str(), 9600), 1);
    proto.SetReadTimeout(300);

    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(QStringLiteral(VORN_TEST_DATA "/export_golden.txt")));
    ASSERT_TRUE(w.CompareWithTracker(proto));
    EXPECT_TRUE(w.Differences().isEmpty()) << w.Differences().join('|').toStdString();
    EXPECT_FALSE(w.OtherTree()->isHidden());

    w.SetLine(4, "#B14,-5");
    w.SetLine(5, "#B10,111111");
    EXPECT_EQ(w.Differences(), (QStringList{"Main Parameter · SMS Timezone: -5 → 8",
                                            "Main Parameter · SMS Password: *** → *** (changed)"}));
    EXPECT_NE(w.Tree()->topLevelItem(4)->background(0), w.Tree()->topLevelItem(3)->background(0));
    sim.SetValue("B14", "", "-5");
    ASSERT_TRUE(w.CompareWithTracker(proto));
    EXPECT_EQ(w.Differences().size(), 1);
    proto.ClosePort();
}

// A model that takes no server settings has no server lines to show: the
// file's are not verifiable there, not differences (as verify says too).
TEST_F(GuiFileWindow, ServerLinesOfAModelWithoutServerAreNotVerifiable)
{
    SimOptions o;
    o.firmware = "R7-ZN-V1.0.0";
    TrackerSim sim(o);
    SimLine line;
    ASSERT_TRUE(line.Open(proto, sim, 300));
    sim.SetValue("B14", "", "3");

    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(file("plan.txt", "#B02,UDP\r\n#B00,1,tracker.example.org,5050\r\n#B14,3\r\n")));
    ASSERT_TRUE(w.CompareWithTracker(proto));
    for (const QString &d : w.Differences())
        EXPECT_TRUE(d.startsWith(QLatin1String("only in tracker: "))) << d.toStdString();
    const QList<QListWidgetItem *> notVerifiable =
        w.DifferenceList()->findItems(QStringLiteral("not verifiable: #B02,UDP"), Qt::MatchExactly);
    EXPECT_EQ(notVerifiable.size(), 1);
    proto.ClosePort();
}

// A family the tracker does not answer is not read: no difference, no value.
TEST_F(GuiFileWindow, UnansweredFamilyIsNotReadNotADifference)
{
    SimOptions o;
    o.firmware = exportpreset::kServerModel;
    TrackerSim sim(o);
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    exportpreset::presetNonDefaults(sim);
    ASSERT_EQ(proto.OpenPort(port.c_str(), 9600), 1);
    proto.SetReadTimeout(300);
    sim.SetSilentCodes({"B36"});

    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(QStringLiteral(VORN_TEST_DATA "/export_golden.txt")));
    ASSERT_TRUE(w.CompareWithTracker(proto));
    EXPECT_TRUE(w.Differences().isEmpty()) << w.Differences().join('|').toStdString();
    const QList<QListWidgetItem *> unread = w.DifferenceList()->findItems(
        QStringLiteral("not read: Fall Detection · Fall Down Setting: #B36,"), Qt::MatchStartsWith);
    EXPECT_EQ(unread.size(), 1);
    proto.ClosePort();
}

TEST_F(GuiFileWindow, CompareWithSecondFile)
{
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(file("a.txt", "#B14,8\r\n#B71,2\r\n")));
    w.CompareWithFile(file("b.txt", "#B71,2\r\n#B14,3\r\n#B74,1\r\n"));
    EXPECT_EQ(w.Differences(), (QStringList{"Main Parameter · SMS Timezone: 8 → 3",
                                            "only in b.txt: Phone Call · Auto Answer Incomming Call: #B74,1"}));
    EXPECT_EQ(w.OtherTree()->topLevelItemCount(), 3);
}

TEST_F(GuiFileWindow, ComparisonPanesMoveTogetherAndEndWithTheFile)
{
    CSettingFileWindow w(proto);
    w.resize(700, 300);
    w.show();
    QByteArray many, other;
    for (int fence = 1; fence <= 4; ++fence) {
        many += "#B19," + QByteArray::number(fence) + "\r\n";
        other += "#B19," + QByteArray::number(fence) + "\r\n";
    }
    many += "#B14,8\r\n#B71,2\r\n";
    other += "#B71,2\r\n#B14,3\r\n";
    ASSERT_TRUE(w.OpenFile(file("a.txt", many)));
    w.CompareWithFile(file("b.txt", other));
    ASSERT_TRUE(w.Comparing());
    ASSERT_EQ(w.Differences(), QStringList{"Main Parameter · SMS Timezone: 8 → 3"});

    // A click on the difference selects the row of each side.
    w.DifferenceList()->setCurrentRow(0);
    ASSERT_TRUE(w.Tree()->currentItem());
    ASSERT_TRUE(w.OtherTree()->currentItem());
    EXPECT_EQ(w.Tree()->currentItem()->text(CSettingFileWindow::ColText), "#B14,8");
    EXPECT_EQ(w.OtherTree()->currentItem()->text(CSettingFileWindow::ColText), "#B14,3");
    // Selecting a row on one side selects its parameter on the other.
    w.Tree()->setCurrentItem(w.Tree()->topLevelItem(5));
    EXPECT_EQ(w.OtherTree()->currentItem()->text(CSettingFileWindow::ColText), "#B71,2");

    // Scrolling one pane scrolls the other.
    QScrollBar *left = w.Tree()->verticalScrollBar(), *right = w.OtherTree()->verticalScrollBar();
    if (left->maximum() > 0 && right->maximum() > 0) {
        left->setValue(1);
        EXPECT_EQ(right->value(), 1);
        right->setValue(0);
        EXPECT_EQ(left->value(), 0);
    }

    // Another file: the old comparison is gone.
    ASSERT_TRUE(w.OpenFile(file("c.txt", "#B14,1\r\n")));
    EXPECT_FALSE(w.Comparing());
    EXPECT_TRUE(w.Differences().isEmpty());
    EXPECT_FALSE(w.OtherTree()->isVisibleTo(&w));
}

TEST_F(GuiFileWindow, ProblemsInAColumnSaveSaysSoAndAddTakesTheFamilyDefaults)
{
    CSettingFileWindow w(proto);
    ASSERT_TRUE(w.OpenFile(file("p.txt", "#B14,13\r\n#B71,2\r\n")));
    const QString problem = w.Tree()->topLevelItem(0)->text(CSettingFileWindow::ColProblem);
    EXPECT_TRUE(problem.contains("13")) << problem.toStdString();
    EXPECT_TRUE(w.Tree()->topLevelItem(1)->text(CSettingFileWindow::ColProblem).isEmpty());

    // A new line of the chosen family with its defaults after the selected
    // line, not a copy of that line.
    w.Tree()->setCurrentItem(w.Tree()->topLevelItem(1));
    const int b19 = w.FamilyList()->findData(QStringLiteral("B19"));
    ASSERT_GE(b19, 0);
    w.FamilyList()->setCurrentIndex(b19);
    w.findChild<QPushButton *>(QStringLiteral("addLine"))->click();
    ASSERT_EQ(w.Lines().size(), 3);
    EXPECT_EQ(w.Lines()[2], SampleLine(*FindFamily(QStringLiteral("B19"))));
    EXPECT_NE(w.Lines()[2], w.Lines()[1]);

    w.SetLine(0, "#B14,5");
    ASSERT_TRUE(w.SaveFile(dir.filePath("saved.txt")));
    EXPECT_EQ(w.StatusText(), QStringLiteral("Saved %1 (3 lines)").arg(dir.filePath("saved.txt")));
}

TEST(FileWindowFamilies, AddListNamesFamiliesInWordsAndMarksGuessedOnes)
{
    for (const FamilyDef &f : Families()) {
        const QString label = CSettingFileWindow::FamilyListLabel(f);
        SCOPED_TRACE(label.toStdString());
        EXPECT_FALSE(label.contains("%1"));
        EXPECT_TRUE(label.contains("(" + f.code + ")"));
        EXPECT_EQ(label.contains("name guessed; fields:"), f.guessed);
    }
    EXPECT_EQ(CSettingFileWindow::FamilyListLabel(*FindFamily("B16")),
              "Further · SOD (B16) - name guessed; fields: SOD 1, SOD 2");
    EXPECT_EQ(CSettingFileWindow::FamilyListLabel(*FindFamily("B26")), "SMS Header · per Alarm (B26)");
    EXPECT_EQ(CSettingFileWindow::FamilyListLabel(*FindFamily("B19")), "Geo Fence · Geo #n (B19)");
}

// The main window: its button opens the window on the imported file, and
// Save asks before replaying a file with problems and refuses one without
// any setting line.
TEST_F(GuiFileWindow, MainWindowOpensItAndChecksReplays)
{
    TrackerSim sim;
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    CvornDlg dlg({QString::fromStdString(port)});
    qobject_cast<QAbstractButton *>(dlg.Control(1011))->click();
    ASSERT_EQ(theProtocol.IsPortOpen(), 1);
    theProtocol.SetReadTimeout(300);

    const QString bad = file("bad.txt", "#B14,13\r\n#B71,2\r\n");
    {
        CFileDialogScript dialogs({bad});
        qobject_cast<QAbstractButton *>(dlg.Control(1014))->click();
    }
    QPushButton *open = nullptr;
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->text() == "Setting File...")
            open = b;
    ASSERT_NE(open, nullptr);
    open->click();
    auto *w = dlg.findChild<CSettingFileWindow *>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FilePath(), QFileInfo(bad).absoluteFilePath());
    w->close();

    sim.ClearReceived();
    boxes.answer = false;
    qobject_cast<QAbstractButton *>(dlg.Control(1015))->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].question);
    EXPECT_TRUE(boxes.boxes[0].text.contains("line 1: SMS Timezone: 13 out of range -12..12"));
    EXPECT_EQ(sim.Received(), "");
    boxes.answer = true;
    qobject_cast<QAbstractButton *>(dlg.Control(1015))->click();
    EXPECT_EQ(sim.Lines().size(), 2u);

    file("bad.txt", "hello\r\n");
    sim.ClearReceived();
    qobject_cast<QAbstractButton *>(dlg.Control(1015))->click();
    EXPECT_EQ(boxes.boxes.last().text, "bad.txt holds no setting line at all - nothing sent");
    EXPECT_FALSE(boxes.boxes.last().question);
    EXPECT_EQ(sim.Received(), "");
    theProtocol.ClosePort();
}

}  // namespace
