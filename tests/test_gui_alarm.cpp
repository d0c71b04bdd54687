// The Alarm Action page with real widgets (offscreen) against the tracker
// simulator: its seventy boxes, which kind and digit each one travels as,
// what Read shows and the export refresh.
#include "alarm.h"
#include "dlgtemplate.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "statusline.h"
#include "trackersim.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The groups in the order the page sends them, with their boxes in digit
// order: GPRS, then SMS/Two-way/M for SOS #1, #2, #3.
struct Group {
    // Also the caption of the group box in the dialog template, by which the layout test finds the
    // box and its rectangle.
    const char *title;
    // The number that follows #B23 on the wire, and the key under which the simulator stores the
    // group's action.
    int code;
    // The position in this array is the position among the ten digits: 0 to 3 make the first field
    // of the line, 4 to 6 the second and 7 to 9 the third.
    int ids[10];
};
// The order matters, because the tests compare the sent lines as a list. It is not the order on
// the dialog, where Enter Fence stands before Exit Fence.
const Group kGroups[] = {
    {"SOS", 2, {1041, 1042, 1046, 1047, 1069, 1070, 1071, 1072, 1073, 1074}},
    {"Low Battery", 17, {1043, 1044, 1048, 1049, 1075, 1076, 1077, 1078, 1079, 1080}},
    {"No Movement", 22, {1045, 1050, 1051, 1052, 1081, 1082, 1083, 1084, 1085, 1086}},
    {"Tilt", 25, {1053, 1054, 1055, 1056, 1087, 1088, 1089, 1090, 1091, 1092}},
    {"Fall Down", 31, {1057, 1058, 1059, 1060, 1093, 1094, 1095, 1096, 1097, 1098}},
    {"Exit Fence", 33, {1065, 1066, 1067, 1068, 1105, 1106, 1107, 1108, 1109, 1110}},
    {"Enter Fence", 34, {1061, 1062, 1063, 1064, 1099, 1100, 1101, 1102, 1103, 1104}},
};
// Indexed like the ids of a group and the same for all seven: index 4 is SMS#2, which for SOS is
// box 1069.
const char *const kLabels[10] = {"GPRS",      "SMS#1", "Two-way#1", "M#1",       "SMS#2",
                                 "Two-way#2", "M#2",   "SMS#3",     "Two-way#3", "M#3"};

// "#B23,<code>,dddd,ddd,ddd" from ten digits.
std::string line(int code, const std::string &digits)
{
    // Needs all ten digits, as substr throws when its start lies past the end. Code 2 with
    // 1100100100 gives #B23,2,1100,100,100.
    return "#B23," + std::to_string(code) + "," + digits.substr(0, 4) + "," + digits.substr(4, 3) + ","
           + digits.substr(7, 3);
}

class AlarmPage : public PageSimFixture<CAlarm>
{
protected:
    // The ten boxes of a group as digits.
    std::string shown(const Group &g)
    {
        // Reads in the order of ids, so the result can be compared with the digits given to
        // line().
        std::string s;
        for (int id : g.ids)
            s += check(id)->isChecked() ? '1' : '0';
        return s;
    }
};

TEST_F(AlarmPage, TemplateHoldsSevenGroupsOfTenBoxes)
{
    DlgTemplate t;
    ASSERT_TRUE(LoadDlgTemplate(131, t));
    EXPECT_EQ(QSize(t.w, t.h), QSize(493, 241));
    EXPECT_EQ(t.fontName, QString::fromUtf8("宋体"));
    EXPECT_EQ(t.fontSize, 9);
    // Listed as the groups stand on the dialog, row by row, and looked up by title below. Each
    // title in kGroups needs an entry here.
    const std::pair<const char *, QRect> rects[] = {
        {"SOS", {17, 15, 129, 67}},         {"Low Battery", {162, 15, 133, 67}}, {"No Movement", {312, 15, 134, 67}},
        {"Tilt", {17, 84, 129, 67}},        {"Fall Down", {162, 84, 134, 67}},   {"Enter Fence", {312, 84, 134, 67}},
        {"Exit Fence", {17, 153, 129, 67}},
    };
    for (const Group &g : kGroups) {
        SCOPED_TRACE(g.title);
        const auto r = std::find_if(std::begin(rects), std::end(rects),
                                    [&](const auto &p) { return QString(p.first) == g.title; });
        // The kind is checked as well as the text, so that another control with the same caption
        // can't be taken for the group box.
        const auto box = std::find_if(t.controls.begin(), t.controls.end(), [&](const DlgControl &c) {
            return c.kind == CtlKind::Group && c.text == g.title;
        });
        ASSERT_NE(box, t.controls.end());
        EXPECT_EQ(QRect(box->x, box->y, box->w, box->h), r->second);
        for (int f = 0; f < 10; ++f) {
            const DlgControl *c = t.Find(g.ids[f]);
            ASSERT_TRUE(c) << g.ids[f];
            EXPECT_EQ(c->kind, CtlKind::Check);
            EXPECT_EQ(c->text, kLabels[f]);
            // The whole check box must lie inside the rectangle of its own group, which catches an
            // id listed under the wrong title.
            EXPECT_TRUE(r->second.contains(QRect(c->x, c->y, c->w, c->h))) << g.ids[f];
            EXPECT_FALSE(check(g.ids[f])->isChecked()) << "fresh page: all unchecked";
        }
    }
    for (auto [text, x, y] : {std::tuple{"M: Monitor", 169, 166},
                              std::tuple{"#1/#2/#3: SMS/Two-way/Monitor Action to SOS #1/#2/#3", 169, 178},
                              std::tuple{"Switch to \"Phone Call\" Page to Set SOS #1/#2/#3", 169, 190}}) {
        const auto c = std::find_if(t.controls.begin(), t.controls.end(),
                                    [&](const DlgControl &c) { return c.kind == CtlKind::Static && c.text == text; });
        ASSERT_NE(c, t.controls.end()) << text;
        EXPECT_EQ(QPoint(c->x, c->y), QPoint(x, y));
    }
    for (auto [id, text, x, y] : {std::tuple{1010, "Read", 207, 212}, std::tuple{1011, "Save", 339, 212}}) {
        const DlgControl *c = t.Find(id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text, text);
        EXPECT_EQ(QPoint(c->x, c->y), QPoint(x, y));
    }
}

// Round r checks box (r + group) % 10 of every group, so each box is sent
// once and a box bound to the wrong kind or digit shows in its line.
TEST_F(AlarmPage, EveryBoxTravelsWithItsKindAndDigit)
{
    // Save works without a Read before it: the page sends its boxes as they stand, here all
    // unchecked.
    click(1011);
    Lines zero;
    for (const Group &g : kGroups)
        zero.push_back(line(g.code, "0000000000"));
    EXPECT_EQ(sent(), zero) << "a never-read page sends seven empty actions";
    EXPECT_EQ(StatusText(), "Saving All Alarm Action...Done");

    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        Lines want;
        for (int gi = 0; gi < 7; ++gi) {
            const Group &g = kGroups[gi];
            std::string digits(10, '0');
            // Sets one box and clears the other nine, including the one left from the round
            // before. In round 3 the group at index 2, No Movement, gets box 5, id 1082, and must
            // send #B23,22,0000,010,000.
            for (int f = 0; f < 10; ++f)
                check(g.ids[f])->setChecked(f == (r + gi) % 10);
            digits[size_t((r + gi) % 10)] = '1';
            want.push_back(line(g.code, digits));
        }
        click(1011);
        EXPECT_EQ(sent(), want);
    }
}

TEST_F(AlarmPage, ReadShowsEachKindAndRevertsEdits)
{
    // The first entry has only the first field. The page must still fill all ten boxes from it,
    // showing 100 for each of the two absent fields.
    const char *stored[7] = {"1100",         "0101,010,001", "1000,111,000", "0000,000,001",
                             "1111,000,111", "0010,001,000", "0100,100,100"};
    const char *want[7] = {"1100100100", "0101010001", "1000111000", "0000000001",
                           "1111000111", "0010001000", "0100100100"};
    for (int gi = 0; gi < 7; ++gi) {
        // The stored answer repeats the code in front of the digits, so SOS is held under 2 as
        // 2,1100.
        const std::string code = std::to_string(kGroups[gi].code);
        sim.SetValue("B23", code, code + "," + stored[gi]);
    }
    // A known text, so the last check can tell that a Read leaves the status line alone.
    ShowStatus("Port Open");
    check(1041)->setChecked(false);  // an edit the Read reverts
    // The edit in the other direction: this is the last box of Exit Fence, whose stored digits end
    // in 0, so the Read has to clear it.
    check(1110)->setChecked(true);
    click(1010);
    Lines reads;
    for (const Group &g : kGroups)
        reads.push_back("#C04,B23," + std::to_string(g.code));
    EXPECT_EQ(sent(), reads);
    for (int gi = 0; gi < 7; ++gi)
        EXPECT_EQ(shown(kGroups[gi]), want[gi]) << kGroups[gi].title;
    EXPECT_EQ(StatusText(), "Port Open");
}

TEST_F(AlarmPage, ExportShowsTheTrackerAndReplacesUnsavedEdits)
{
    // The page was never read, so every other box is still unchecked. Finding 1100100100 in all
    // groups afterwards shows that the export refreshed the boxes too, not just the text.
    check(1065)->setChecked(true);  // Exit Fence GPRS, not saved
    // Ample room: the SOS line takes 21 characters and the six with two-digit codes 22 each, 153
    // in all.
    char buf[300] = {};
    const int n = page.ExportSettings(buf, int(sizeof buf));
    std::string want;
    // No value is set in this test, so these digits are the simulator's starting action for each
    // kind.
    for (const Group &g : kGroups)
        want += line(g.code, "1100100100") + "\r\n";
    // Building the string from n checks the returned count together with the text.
    EXPECT_EQ(std::string(buf, size_t(n)), want);
    for (const Group &g : kGroups)
        EXPECT_EQ(shown(g), "1100100100") << g.title;
}

}  // namespace
