// The Fall Detection page with real widgets (offscreen) against the tracker
// simulator: its controls, what Read shows, what Save sends from the
// controls, the order of the data exchange, the boxes and status texts.
#include "dlgtemplate.h"
#include "motionpara.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "statusline.h"
#include "trackersim.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

using MotionPage = PageSimFixture<MotionPara>;

// Checks the loaded template for size, font and each control's kind, text and position, then
// checks the live page for its group boxes and labels. The ids in the table are the ones the other
// tests use to reach the widgets.
TEST_F(MotionPage, TemplateHoldsEveryControlWhereItBelongs)
{
    DlgTemplate t;
    ASSERT_TRUE(LoadDlgTemplate(144, t));
    EXPECT_EQ(t.w, 427);
    EXPECT_EQ(t.h, 227);
    EXPECT_EQ(t.fontName, "MS Shell Dlg");
    EXPECT_EQ(t.fontSize, 8);
    struct Row {
        int id;
        CtlKind kind;
        const char *text;
        int x, y;
        // clang-format off
    } rows[] = {
        {1048, CtlKind::Check, "Enable", 45, 24},         {1055, CtlKind::Edit, "", 163, 44},
        {1056, CtlKind::Edit, "", 121, 63},               {1044, CtlKind::Edit, "", 121, 81},
        {1058, CtlKind::Check, "Reset-on-Motion", 133, 24}, {1059, CtlKind::Check, "Enable", 225, 24},
        {1054, CtlKind::Edit, "", 302, 37},               {1045, CtlKind::Edit, "", 342, 53},
        {1071, CtlKind::Edit, "", 302, 69},               {1073, CtlKind::Check, "Reset-on-Angle", 225, 87},
        {1072, CtlKind::Edit, "", 303, 85},               {1060, CtlKind::Check, "Reset-on-Motion", 280, 24},
        {1043, CtlKind::Edit, "", 130, 121},              {1046, CtlKind::Edit, "", 130, 140},
        {1051, CtlKind::Edit, "", 236, 121},              {1052, CtlKind::Edit, "", 236, 140},
        {1057, CtlKind::Edit, "", 287, 121},              {1053, CtlKind::Edit, "", 287, 140},
        {1047, CtlKind::Check, "Sun", 131, 158},          {1037, CtlKind::Check, "Mon", 158, 158},
        {1038, CtlKind::Check, "Tue", 193, 158},          {1039, CtlKind::Check, "Wed", 223, 158},
        {1040, CtlKind::Check, "Thu", 254, 158},          {1041, CtlKind::Check, "Fri", 282, 158},
        {1042, CtlKind::Check, "Sat", 308, 158},          {1049, CtlKind::Edit, "", 189, 171},
        {1063, CtlKind::Edit, "", 121, 44},               {1062, CtlKind::Edit, "", 302, 53},
        {1064, CtlKind::Edit, "", 131, 171},              {1077, CtlKind::Button, "Read", 150, 198},
        {1078, CtlKind::Button, "Save", 258, 198},
    };
    // clang-format on
    for (const Row &r : rows) {
        const DlgControl *c = t.Find(r.id);
        // Fatal, because the checks below dereference the pointer; the other mismatches let the
        // loop go on and report every wrong row.
        ASSERT_TRUE(c) << r.id;
        EXPECT_EQ(c->kind, r.kind) << r.id;
        EXPECT_EQ(c->text, QString::fromUtf8(r.text)) << r.id;
        EXPECT_EQ(QPoint(c->x, c->y), QPoint(r.x, r.y)) << r.id;
        EXPECT_FALSE(c->number) << r.id << ": plain edits";
    }
    // Group titles and labels are looked up by type and text in the built page, not by id in the
    // template.
    QStringList groups, labels;
    for (const QGroupBox *g : page.findChildren<QGroupBox *>())
        groups << g->title();
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    // Sorted so that the comparison doesn't depend on the order in which the page creates its
    // groups.
    groups.sort();
    EXPECT_EQ(groups,
              QStringList({"Fall Down Setting", "No Movement Setting (24hr format, e.g: 23:59)", "Tilt Setting"}));
    // Checks presence only: a short text such as "s" passes if at least one label has exactly that
    // text, and extra labels don't fail the test.
    for (const char *l : {"pre-alm Delay/Duration", "Alarm Delay", "Accl Level", "Angle Change", "No Movement #1:",
                          "No Movement #2:", "Time Period:", "~", "pre-alm Delay/Duration:", "s, range [6,+∞)", "s"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(l))) << l;
}

// Looks at the page before any click on Read or Save. The save tests below lean on these values: a
// field they leave alone goes out as listed here, so an untouched fall line is
// "#B36,0,30,30,1,55,0".
TEST_F(MotionPage, FreshPageShowsItsInitialValues)
{
    const std::pair<int, const char *> texts[] = {
        {1055, "30"},    {1056, "30"}, {1044, "55"}, {1054, "30"},    {1045, "30"},    {1071, "30"},
        {1072, "15"},    {1043, "0"},  {1046, "0"},  {1051, "00:00"}, {1052, "00:00"}, {1057, "00:00"},
        {1053, "00:00"}, {1049, "30"}, {1063, "0"},  {1062, "0"},     {1064, "0"},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(edit(id)->text(), text) << id;
    const std::pair<int, bool> checks[] = {
        {1048, false}, {1058, true}, {1059, false}, {1073, true}, {1060, true}, {1047, true},
        {1037, true},  {1038, true}, {1039, true},  {1040, true}, {1041, true}, {1042, true},
    };
    for (const auto &[id, on] : checks)
        EXPECT_EQ(check(id)->isChecked(), on) << id;
}

// Gives the simulator three settings lines, clicks Read and checks how each comma-separated field
// lands in a control; then reads again with both detectors switched off.
TEST_F(MotionPage, ReadShowsTheTrackerAndRevertsEdits)
{
    // Fields in order: enable 1048, then 1055, 1056, reset-on-motion 1058, 1044 and 1063. The 0 in
    // fourth place is what unticks 1058.
    sim.SetValue("B36", "", "1,12,34,0,7,8");
    // The fifth field packs two check boxes: 1 stands for reset-on-motion (1060) and 2 for
    // reset-on-angle (1073). The value 2 here therefore ticks 1073 and clears 1060.
    sim.SetValue("B35", "", "1,45,10,20,2,31,5");
    // Each period is a number followed by its start and end time. The seventh field is a string of
    // day digits, 1 for Mon up to 7 for Sun, so "17" means Mon and Sun, not seventeen.
    sim.SetValue("B76", "", "60,08:00,20:00,90,21:00,23:30,17,40,12");
    ShowStatus(QStringLiteral("Port Open"));
    // Text that is no valid time, to show that Read replaces an unsaved edit without objecting to
    // it.
    edit(1051)->setText(QStringLiteral("unsaved"));
    click(1077);
    const std::pair<int, const char *> texts[] = {
        {1055, "12"},    {1056, "34"},    {1044, "7"},     {1063, "8"},  {1054, "45"}, {1045, "10"},
        {1071, "20"},    {1072, "31"},    {1062, "5"},     {1043, "60"}, {1046, "90"}, {1051, "08:00"},
        {1057, "20:00"}, {1052, "21:00"}, {1053, "23:30"}, {1049, "40"}, {1064, "12"},
    };
    for (const auto &[id, text] : texts)
        EXPECT_EQ(edit(id)->text(), text) << id;
    const std::pair<int, bool> checks[] = {
        {1048, true}, {1058, false}, {1059, true},  {1073, true},  {1060, false}, {1047, true},
        {1037, true}, {1038, false}, {1039, false}, {1040, false}, {1041, false}, {1042, false},
    };
    for (const auto &[id, on] : checks)
        EXPECT_EQ(check(id)->isChecked(), on) << id;
    EXPECT_EQ(StatusText(), "Port Open") << "a Read writes no status";

    // Switched-off detectors show the defaults whatever the tracker holds.
    sim.SetValue("B36", "", "0,12,34,0,7,8");
    // Flags of 0 would untick both reset boxes and the angle would be 31 if the fields were shown
    // as they are. The first Read left 45 and 31 in 1054 and 1072, so seeing 30 and 15 proves that
    // this Read put the defaults back.
    sim.SetValue("B35", "", "0,45,10,20,0,31,5");
    click(1077);
    EXPECT_EQ(edit(1044)->text(), "55");
    EXPECT_TRUE(check(1058)->isChecked());
    EXPECT_EQ(edit(1054)->text(), "30");
    EXPECT_EQ(edit(1072)->text(), "15");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Changes a mix of fields and compares the three lines sent. Fields not touched here keep their
// initial values, which is why the tilt line is mostly 30s.
TEST_F(MotionPage, SaveSendsWhatTheControlsHold)
{
    check(1048)->setChecked(true);
    edit(1063)->setText(QStringLiteral("4"));
    edit(1055)->setText(QStringLiteral("11s"));  // text after the number is ignored
    edit(1056)->setText(QStringLiteral(" 12"));
    edit(1044)->setText(QStringLiteral("13"));
    check(1058)->setChecked(false);
    check(1059)->setChecked(true);
    check(1060)->setChecked(false);
    // Surrounding blanks are dropped: the line carries "08:00".
    edit(1051)->setText(QStringLiteral(" 08:00 "));
    // A time without a colon is accepted and sent as typed, unlike the "8.00" that is refused in a
    // later test.
    edit(1053)->setText(QStringLiteral("0800"));
    check(1047)->setChecked(false);
    // With Sun (7) and Tue (2) unticked, the day field shrinks from 1234567 to 13456.
    check(1038)->setChecked(false);
    click(1078);
    EXPECT_EQ(sent(),
              Lines({"#B36,1,11,12,0,13,4", "#B35,1,30,30,30,2,15,0", "#B76,0,08:00,00:00,0,00:00,0800,13456,30,0"}));
    EXPECT_EQ(StatusText(), "Setting Motion Detection Setting...Done");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// One unreadable number ends the transfer from controls to stored values at that point, yet Save
// still sends all three lines, built from the new values taken so far and the old ones for the
// rest.
TEST_F(MotionPage, BadIntegerKeepsItAndEveryLaterField)
{
    // Exchange order: ... tilt alarm delay (9th), reset-on-angle, reset
    // angle, tilt reset-on-motion, the no-movement fields, then the three
    // pre-alarm delays last.
    edit(1054)->setText(QStringLiteral("41"));  // before: taken
    // This field keeps its former 30, the fourth value in the tilt line.
    edit(1071)->setText(QStringLiteral("abc"));
    check(1073)->setChecked(false);  // after: kept
    edit(1072)->setText(QStringLiteral("16"));
    edit(1043)->setText(QStringLiteral("60"));
    // Sits in the first line sent but is exchanged among the last, so its 9 is lost and the fall
    // line still ends in 0. Exchange order and send order differ.
    edit(1063)->setText(QStringLiteral("9"));
    click(1078);
    // A single box, although several fields follow the bad one.
    EXPECT_EQ(boxes.Texts(), QStringList({"Please enter an integer."}));
    EXPECT_EQ(sent(), Lines({"#B36,0,30,30,1,55,0", "#B35,0,41,30,30,3,15,0",
                             "#B76,0,00:00,00:00,0,00:00,00:00,1234567,30,0"}));
    EXPECT_EQ(StatusText(), "Setting Motion Detection Setting...Done");
}

// Times are checked later than numbers: the fall and tilt lines have already gone out when the bad
// time is found, so a refused Save is still a partial one.
TEST_F(MotionPage, BadTimeTextStopsBeforeTheNoMovementLine)
{
    edit(1053)->setText(QStringLiteral("8.00"));
    click(1078);
    EXPECT_EQ(boxes.Texts(), QStringList({"Ending Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"}));
    EXPECT_EQ(boxes.boxes[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(sent(), Lines({"#B36,0,30,30,1,55,0", "#B35,0,30,30,30,3,15,0"}));
    // Without "Done", the status shows that the Save didn't complete.
    EXPECT_EQ(StatusText(), "Setting Motion Detection Setting...");
}

TEST_F(MotionPage, ReminderComesAfterTheCompletionText)
{
    QStringList statusAtBox;
    // Takes the status text at the moment a box opens, since looking after the click couldn't tell
    // which of the two came first.
    SetMessageBoxHook([&](const MessageBoxRecord &) {
        statusAtBox << StatusText();
        return true;
    });
    // Two Saves, first with only period 1 set to 60 and then with only period 2; together they
    // must raise exactly one box.
    edit(1043)->setText(QStringLiteral("60"));
    click(1078);
    edit(1043)->setText(QStringLiteral("0"));
    edit(1046)->setText(QStringLiteral("60"));
    click(1078);
    // The hook refers to a local list, so it has to be removed before the test returns.
    SetMessageBoxHook({});
    EXPECT_EQ(statusAtBox, QStringList({"Setting Motion Detection Setting...Done"})) << "one reminder, after Done";
}

// Export asks the tracker for the settings rather than using the page's edits, and refreshes the
// controls with what it received.
TEST_F(MotionPage, ExportShowsWhatItWrote)
{
    sim.SetValue("B36", "", "1,12,34,0,7,8");
    // An unsaved edit that must neither reach the exported text nor survive on the page; the
    // tracker's 34 replaces it.
    edit(1056)->setText(QStringLiteral("999"));
    char buf[512] = {};
    const int n = page.ExportSettings(buf, sizeof buf);
    ASSERT_GT(n, 0);
    // The first line is 18 characters plus the CR LF ending, hence 20. It has the same form as a
    // line sent by Save.
    EXPECT_EQ(std::string(buf).substr(0, 20), "#B36,1,12,34,0,7,8\r\n");
    EXPECT_EQ(edit(1056)->text(), "34");
    // Only the three queries go out, in the order fall, tilt, no movement; exporting changes
    // nothing on the tracker.
    EXPECT_EQ(sent(), Lines({"#C04,B36", "#C04,B35", "#C04,B76"}));
}

}  // namespace
