// Values that did not come from the tracker are marked on the pages (greyed,
// tooltip "not read from the tracker") until a Read fills them or the user
// types them; a Save that would send marked values asks first.
// Questions and file dialogs show the normal cursor inside a busy scope.
#include "busy.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "simline.h"
#include "tabctrl.h"
#include "trackersim.h"
#include "vorndlg.h"
#include "motionpara.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NotRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string port = line.Start(sim, TestLine::Memory);
        ASSERT_FALSE(port.empty());
        dlg = std::make_unique<CvornDlg>(QStringList{QString::fromStdString(port)});
        dlg->show();
    }
    void TearDown() override
    {
        dlg.reset();
        theProtocol.ClosePort();
        theProtocol.SetReadTimeout(CSerialPort::kDefaultReadTimeoutMs);
    }
    void open()
    {
        qobject_cast<QPushButton *>(dlg->Control(1011))->click();
        ASSERT_EQ(theProtocol.IsPortOpen(), 1);
        theProtocol.SetReadTimeout(150);
    }
    static void click(CPage &page, int id) { page.Ctl<QPushButton>(id)->click(); }

    TrackerSim sim;
    SimLine line;
    CBoxRecorder boxes{false};
    std::unique_ptr<CvornDlg> dlg;
};

TEST_F(NotRead, EveryPageStartsMarkedAndAReadClearsOnlyItsFields)
{
    // Before any Read the initial values are marked on every page.
    for (int tab = 0; tab < CvornDlg::kTabCount; ++tab)
        EXPECT_GT(dlg->PageAt(tab)->MarkedCount(), 0) << tab;
    CPage &sys = dlg->SysPage();
    ASSERT_TRUE(sys.IsMarkedNotRead(1025));
    EXPECT_EQ(sys.Control(1025)->toolTip(), "not read from the tracker");
    EXPECT_NE(sys.Control(1025)->palette().color(QPalette::Text),
              dlg->palette().color(QPalette::Active, QPalette::Text));
    // The System Info check boxes choose what Clear clears: never marked.
    EXPECT_FALSE(dlg->SysInfoPage().IsMarkedNotRead(1055));

    open();
    click(sys, 1034);
    EXPECT_EQ(sys.MarkedCount(), 0);
    EXPECT_TRUE(sys.Control(1025)->toolTip().isEmpty());
    EXPECT_EQ(sys.Control(1025)->palette().color(QPalette::Text),
              dlg->palette().color(QPalette::Active, QPalette::Text));
    EXPECT_GT(dlg->PhonePage().MarkedCount(), 0) << "other pages keep their marks";

    // GPRS: the timing Read clears the timing fields only.
    CPage &gprs = dlg->GprsPage();
    click(gprs, 1020);
    EXPECT_FALSE(gprs.IsMarkedNotRead(1011));
    EXPECT_FALSE(gprs.IsMarkedNotRead(1014));
    EXPECT_TRUE(gprs.IsMarkedNotRead(1005));

    // Opening the port again marks everything again.
    qobject_cast<QPushButton *>(dlg->Control(1011))->click();
    open();
    EXPECT_TRUE(sys.IsMarkedNotRead(1025));
    EXPECT_TRUE(gprs.IsMarkedNotRead(1011));
}

TEST_F(NotRead, UnansweredReadMarksAndSaveAsksFirst)
{
    open();
    CPage &phone = dlg->PhonePage();
    sim.SetSilentCodes({"B73"});
    click(phone, 1010);
    // Only the dial interval's request went unanswered.
    EXPECT_EQ(phone.MarkedCount(), 1);
    EXPECT_TRUE(phone.IsMarkedNotRead(1054));
    EXPECT_FALSE(phone.IsMarkedNotRead(1055));

    // Typing a value clears its mark.
    auto *interval = phone.Ctl<QLineEdit>(1054);
    QTest::keyClicks(interval, "5");
    EXPECT_FALSE(phone.IsMarkedNotRead(1054));
    sim.SetSilentCodes({"B73", "B75"});
    click(phone, 1010);
    EXPECT_EQ(phone.MarkedCount(), 2);

    // Save asks, Cancel sends nothing.
    const std::size_t before = sim.Lines().size();
    boxes.boxes.clear();
    click(phone, 1011);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].question);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("2 values on this page were not read from the tracker. Save them anyway?"));
    EXPECT_EQ(sim.Lines().size(), before);

    // OK saves.
    boxes.answer = true;
    click(phone, 1011);
    EXPECT_GT(sim.Lines().size(), before);

    // A Read that gets every answer clears the marks; Save asks no more.
    sim.SetSilentCodes({});
    click(phone, 1010);
    EXPECT_EQ(phone.MarkedCount(), 0);
    boxes.boxes.clear();
    click(phone, 1011);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(NotRead, SaveWithoutReadAsksAndCancelLeavesTheTrackerAlone)
{
    open();
    const struct {
        const char *name;
        CPage &page;
        int save;
    } cases[] = {
        {"SMS Header", dlg->HeaderPage(), 1011},
        {"Main Parameter", dlg->SysPage(), 1033},
        {"Fall Detection", dlg->MotionPage(), 1078},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int marked = c.page.NotReadCount(c.save);
        ASSERT_GT(marked, 1);
        boxes.boxes.clear();
        boxes.answer = false;
        const std::size_t before = sim.Lines().size();
        click(c.page, c.save);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, CPage::SaveNotReadQuestion(marked));
        EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral(" values on this page were not read from the tracker. "
                                                                "Save them anyway?")));
        EXPECT_EQ(sim.Lines().size(), before) << "nothing sent";
    }
    // Values the user typed count as read.
    CPage &sys = dlg->SysPage();
    const int marked = sys.NotReadCount(1033);
    QTest::keyClicks(sys.Ctl<QLineEdit>(1025), "1");
    EXPECT_FALSE(sys.IsMarkedNotRead(1025));
    EXPECT_EQ(sys.NotReadCount(1033), marked - 1);
}

TEST_F(NotRead, PartialReadMarksOnlyTheUnansweredRequestsFields)
{
    open();
    MotionPara &motion = dlg->MotionPage();
    sim.SetSilentCodes({"B36"});
    click(motion, 1077);
    // Fall down: enable, durations, level, reset, delay - six values; the
    // tilt and no-movement fields were read.
    EXPECT_EQ(motion.MarkedCount(), 6);
    for (int id : {1048, 1055, 1056, 1044, 1058, 1063})
        EXPECT_TRUE(motion.IsMarkedNotRead(id)) << id;
    for (int id : {1059, 1054, 1043, 1051, 1047, 1064})
        EXPECT_FALSE(motion.IsMarkedNotRead(id)) << id;
    boxes.boxes.clear();
    click(motion, 1078);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("6 values on this page were not read from the tracker. Save them anyway?"));
}

TEST_F(NotRead, QuestionsAndFileDialogsShowTheNormalCursor)
{
    open();
    QList<Qt::CursorShape> shapes;
    auto shape = [] {
        return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    };
    SetMessageBoxHook([&](const MessageBoxRecord &) {
        shapes << shape();
        return false;
    });
    // Factory Default asks inside the page's busy scope.
    click(dlg->SysInfoPage(), 1011);
    SetMessageBoxHook({});
    {
        CFileDialogScript files;
        SetSettingFileHook([&](const SettingFileRequest &) {
            shapes << shape();
            return QString();
        });
        qobject_cast<QPushButton *>(dlg->Control(1013))->click();
    }
    ASSERT_EQ(shapes.size(), 2);
    for (Qt::CursorShape s : shapes)
        EXPECT_NE(s, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
