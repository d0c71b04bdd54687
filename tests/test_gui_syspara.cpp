// The Main Parameter page with real widgets (offscreen) against the tracker
// simulator: what the controls show, what Save sends from them, the order of
// the data exchange, and the first showing of the tab.
#include "msgbox.h"
#include "pagesimfixture.h"
#include "protocol.h"
#include "simline.h"
#include "statusline.h"
#include "syspara.h"
#include "tabctrl.h"
#include "trackersim.h"
#include "vorndlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Drives the Main Parameter page in both directions: values set in the simulator must appear in
// the controls after a Read or an export, and values set in the controls must leave as command
// lines after a Save. The tests share one settings store, which is emptied of the saved password
// before the first of them runs. The last test builds the whole main window instead, because the
// choice of a start mode depends on the tab being shown there.
class SysParaPage : public PageSimFixture<CSysPara, 300, PageParent::Host>
{
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The organisation and application names select the store that a default QSettings()
        // opens, so they must be set before the remove below.
        QCoreApplication::setOrganizationName(QStringLiteral("vorn-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("test_gui_syspara"));
        // A password kept by an earlier run would otherwise replace the start value that the fresh
        // page is expected to show.
        QSettings().remove(QLatin1String(CSysParaLogic::kPasswordKey));
    }
    QComboBox *order() { return page.Ctl<QComboBox>(1042); }
};

TEST_F(SysParaPage, ControlsCarryTheirLabelsAndListItems)
{
    const struct {
        int id;
        const char *text;
    } checks[] = {{1038, "Hang Up by SOS Button"},
                  {1039, "Disable Shut Down By PWR Button"},
                  {1037, "Ring for Long-press SOS/CAL Button"}};
    for (const auto &c : checks) {
        ASSERT_NE(check(c.id), nullptr) << c.id;
        EXPECT_EQ(check(c.id)->text(), c.text);
    }
    for (int id : {1020, 1025, 1043, 1051})
        EXPECT_NE(edit(id), nullptr) << id;
    ASSERT_NE(page.Ctl<QLabel>(1021), nullptr);
    EXPECT_EQ(page.Ctl<QLabel>(1021)->text(), "SMS Timezone");
    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    for (const char *t : {"[-12,12]", "SMS Password", "GPS/WiFi Order", "Move/Stop Sensitivity, [0,100]",
                          "Reset-on-Motion Sensitivity"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(t))) << t;
    ASSERT_NE(order(), nullptr);
    QStringList items;
    for (int i = 0; i < order()->count(); ++i)
        items << order()->itemText(i);
    // The order of the entries matters, since the index is the mode number itself: Save with index
    // 2 sends "#B71,2".
    EXPECT_EQ(items, QStringList({"Mode 0: GPS Only", "Mode 1: GPS-->WiFi", "Mode 2: WiFi-->GPS", "Mode 3: Last GPS"}));
    EXPECT_FALSE(order()->isEditable());
}

TEST_F(SysParaPage, FreshPageShowsStartValues)
{
    EXPECT_EQ(edit(1020)->text(), "0");
    EXPECT_EQ(edit(1025)->text(), "482916");
    EXPECT_EQ(edit(1025)->echoMode(), QLineEdit::Normal);
    // An index of -1 means nothing is selected; mode 0 is picked only when the tab is first shown
    // in the main window.
    EXPECT_EQ(order()->currentIndex(), -1);
    for (int id : {1038, 1039, 1037})
        EXPECT_FALSE(check(id)->isChecked()) << id;
    EXPECT_EQ(edit(1043)->text(), "0");
    EXPECT_EQ(edit(1051)->text(), "0");
}

TEST_F(SysParaPage, ReadShowsTheTrackerValues)
{
    sim.SetValue("B14", "", "-7");
    sim.SetValue("B71", "", "3");
    // The three flags belong to 1038, 1039 and 1037 in that order, not in the order of their ids,
    // so 0,1,1 leaves only 1038 unticked.
    sim.SetValue("B70", "", "0,1,1");
    // One answer fills two fields: 25 goes to 1043 and 80 to 1051.
    sim.SetValue("B29", "", "25,80");
    sim.SetValue("B10", "", "654321");
    ShowStatus(QStringLiteral("Port Open"));
    edit(1020)->setText(QStringLiteral("5"));  // unsaved edit, replaced by the Read
    click(1034);
    EXPECT_EQ(edit(1020)->text(), "-7");
    EXPECT_EQ(order()->currentIndex(), 3);
    EXPECT_FALSE(check(1038)->isChecked());
    EXPECT_TRUE(check(1039)->isChecked());
    EXPECT_TRUE(check(1037)->isChecked());
    EXPECT_EQ(edit(1043)->text(), "25");
    EXPECT_EQ(edit(1051)->text(), "80");
    EXPECT_EQ(edit(1025)->text(), "654321");
    EXPECT_EQ(StatusText(), "Port Open") << "an answered Read writes no status text";
}

TEST_F(SysParaPage, SaveSendsWhatTheControlsHoldInExchangeOrder)
{
    const QString done = QStringLiteral("Wrting All Main Parameters... Done");
    // The cases run in order on one page and build on each other. In the second, " 12s" is read as
    // 12, and 101 is sent although the label gives [0,100]. The third sends that case's zone,
    // password and 101 again, because its letters stop the exchange before the new texts are taken
    // over. In the fourth, 13 lies outside [-12,12], so the #B14 line alone is left out and the
    // other four still go.
    struct Case {
        QString zone, pwd, move_stop;
        Lines lines;
        QString tip;
        QStringList boxes;
        // clang-format off
    } cases[] = {
        {"-3", "111222", "90", {"#B71,2", "#B14,-3", "#B10,111222", "#B70,1,0,1", "#B29,90,0"}, done, {}},
        {" 12s", "333444", "101", {"#B71,2", "#B14,12", "#B10,333444", "#B70,1,0,1", "#B29,101,0"}, done, {}},
        // Letters stop the exchange at the zone: it and the fields after it
        // keep their previous members.
        {"abc", "999999", "77", {"#B71,2", "#B14,12", "#B10,333444", "#B70,1,0,1", "#B29,101,0"}, done,
         {"Please enter an integer."}},
        {"13", "555666", "0", {"#B71,2", "#B10,555666", "#B70,1,0,1", "#B29,0,0"},
         "SMS Timezone out of range - not sent", {}},
    };
    // clang-format on
    order()->setCurrentIndex(2);
    // With 1038 and 1037 ticked and 1039 left off, every case sends "#B70,1,0,1".
    check(1038)->setChecked(true);
    check(1037)->setChecked(true);
    for (const Case &c : cases) {
        // Drops the prompts of the case before, so the texts compared below belong to this case
        // alone.
        boxes.boxes.clear();
        edit(1020)->setText(c.zone);
        edit(1025)->setText(c.pwd);
        edit(1043)->setText(c.move_stop);
        click(1033);
        EXPECT_EQ(sent(), c.lines) << c.zone.toStdString();
        EXPECT_EQ(StatusText(), c.tip) << c.zone.toStdString();
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.zone.toStdString();
    }
}

TEST_F(SysParaPage, ExportSetsTheControlsFromTheTracker)
{
    sim.SetValue("B71", "", "1");
    sim.SetValue("B14", "", "4");
    char buf[256];
    // No Read is clicked here: the export asks the tracker itself and leaves the answers in the
    // controls.
    const int n = page.ExportSettings(buf, sizeof buf);
    EXPECT_GT(n, 0);
    EXPECT_EQ(order()->currentIndex(), 1);
    EXPECT_EQ(edit(1020)->text(), "4");
}

TEST(SysParaTab, FirstShowingPicksModeZeroUnlessTheTrackerWasRead)
{
    QStandardPaths::setTestModeEnabled(true);
    TrackerSim sim;
    SimLine line;
    const std::string port = line.Start(sim, TestLine::Memory);
    ASSERT_FALSE(port.empty());
    // Mode 2 differs from both the empty selection and the default 0, so the result tells which
    // source won.
    sim.SetValue("B71", "", "2");
    // Each round needs a new window, as the first showing of a tab happens once per window.
    for (bool exported : {false, true}) {
        // theProtocol outlives the windows, so the port is opened and closed again in each round.
        ASSERT_EQ(theProtocol.OpenPort(port.c_str(), 9600), 1);
        theProtocol.SetReadTimeout(300);
        CvornDlg dlg;
        auto *order = dlg.SysPage().Ctl<QComboBox>(1042);
        ASSERT_NE(order, nullptr);
        // The export comes before the tab is shown, so the page already holds mode 2 and the first
        // showing must not put 0 over it.
        if (exported) {
            char buf[256];
            dlg.SysPage().ExportSettings(buf, sizeof buf);
        }
        dlg.TabCtrl()->Bar()->setCurrentIndex(1);
        EXPECT_EQ(order->currentIndex(), exported ? 2 : 0) << exported;
        theProtocol.ClosePort();
    }
}

}  // namespace
