// The Geo Fence page with real widgets (offscreen) against the tracker
// simulator: its controls, what Read shows, what Save sends from the
// controls, the data-exchange order and the export refresh.
#include "dlgtemplate.h"
#include "geofence.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "statusline.h"
#include "trackersim.h"

#include <QCheckBox>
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

// Per fence: lat/lng edit, radius edit, "Enter Fence", "Exit Fence".
constexpr int kIds[4][4] = {
    {1043, 1044, 1037, 1038},
    {1045, 1046, 1039, 1040},
    {1047, 1048, 1041, 1042},
    {1051, 1052, 1049, 1050},
};

// The helpers work on the widgets alone. The kIds row picks the fence, so index 0 is Geo #1, and
// its columns give centre, radius, enter and exit. Typing leaves the page's members as they were
// until a click on Save (1011) runs the data exchange. As used here, sent() returns just the lines
// sent since its last call, so each comparison covers one action.
class FencePage : public PageSimFixture<GeoFence>
{
protected:
    // What fence i's controls show: "latlng|radius|enter|exit".
    std::string shown(int i)
    {
        // Reads what is displayed, not the members behind it, so a read that updated the members
        // without refreshing the page would be noticed. A fresh fence gives "0.0,0.0|0|1|1".
        return edit(kIds[i][0])->text().toStdString() + "|" + edit(kIds[i][1])->text().toStdString() + "|"
               + (check(kIds[i][2])->isChecked() ? "1" : "0") + "|" + (check(kIds[i][3])->isChecked() ? "1" : "0");
    }
    void type(int i, const char *latlng, const char *radius, bool enter, bool exit)
    {
        edit(kIds[i][0])->setText(latlng);
        edit(kIds[i][1])->setText(radius);
        check(kIds[i][2])->setChecked(enter);
        check(kIds[i][3])->setChecked(exit);
    }
};

TEST_F(FencePage, TemplateHoldsFourFenceGroups)
{
    // The template is parsed a second time on its own, so the positions below are in dialog units
    // and do not depend on the font in use. The labels at the end come from the live page instead.
    DlgTemplate t;
    ASSERT_TRUE(LoadDlgTemplate(148, t));
    EXPECT_EQ(QSize(t.w, t.h), QSize(391, 198));
    EXPECT_EQ(t.fontName, "MS Shell Dlg");
    EXPECT_EQ(t.fontSize, 8);

    struct Group {
        const char *title;
        QRect rect;
    } groups[] = {{"Geo #1", {57, 19, 141, 75}},
                  {"Geo #2", {219, 19, 141, 75}},
                  {"Geo #3", {56, 94, 141, 73}},
                  {"Geo #4", {220, 94, 141, 74}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(groups[i].title);
        const auto g = std::find_if(t.controls.begin(), t.controls.end(), [&](const DlgControl &c) {
            return c.kind == CtlKind::Group && c.text == groups[i].title;
        });
        // Must stop the test here: the next line dereferences the iterator, which is not allowed
        // for end().
        ASSERT_NE(g, t.controls.end());
        EXPECT_EQ(QRect(g->x, g->y, g->w, g->h), groups[i].rect);
        const CtlKind kinds[4] = {CtlKind::Edit, CtlKind::Edit, CtlKind::Check, CtlKind::Check};
        const char *texts[4] = {"", "", "Enter Fence", "Exit Fence"};
        for (int j = 0; j < 4; ++j) {
            const DlgControl *c = t.Find(kIds[i][j]);
            ASSERT_TRUE(c) << kIds[i][j];
            EXPECT_EQ(c->kind, kinds[j]);
            EXPECT_EQ(c->text, texts[j]);
            // A digits-only edit would refuse the letters before the exchange sees them, and the
            // prompt tested in BadRadiusKeepsItAndEveryLaterField could not come up.
            EXPECT_FALSE(c->number) << "letters reach the integer prompt";
            // Each fence's controls lie inside its group.
            EXPECT_TRUE(groups[i].rect.contains(QRect(c->x, c->y, c->w, c->h))) << kIds[i][j];
        }
    }
    for (auto [id, text, x, y] : {std::tuple{1010, "Read", 100, 170}, std::tuple{1011, "Save", 264, 170}}) {
        const DlgControl *c = t.Find(id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text, text);
        EXPECT_EQ(QPoint(c->x, c->y), QPoint(x, y));
    }
    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    EXPECT_EQ(labels.count("Lat/Lng"), 4);
    EXPECT_EQ(labels.count("Radius"), 4);
    EXPECT_EQ(labels.count(QString::fromUtf8("Note: Radius must ≥50, unit is meter")), 4);
}

// The short form carries the fence number alone. Here both boxes are checked but the radius is 0,
// so the flags by themselves do not bring out the long form.
TEST_F(FencePage, FreshPageSavesFourShortForms)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown(i), "0.0,0.0|0|1|1");
    click(1011);
    EXPECT_EQ(sent(), Lines({"#B19,1", "#B19,2", "#B19,3", "#B19,4"}));
    EXPECT_EQ(StatusText(), "Geo #4 Saved...");
}

// The digit after the fence number joins the two boxes: enter counts 2 and exit counts 1, so both
// give 3, exit alone 1 and enter alone 2. The blank typed after the comma in the first centre is
// not sent. Fence 4, with radius 20 and both boxes clear, goes out short without a message.
TEST_F(FencePage, SaveSendsWhatTheControlsHold)
{
    type(0, "22.5, 114.1", "100", true, true);
    type(1, "22.5,114.1", "100", false, true);
    type(2, "22.5,114.1", "100", true, false);
    type(3, "22.5,114.1", "20", false, false);
    click(1011);
    EXPECT_EQ(sent(),
              Lines({"#B19,1,3,100,22.5,114.1", "#B19,2,1,100,22.5,114.1", "#B19,3,2,100,22.5,114.1", "#B19,4"}));
    EXPECT_EQ(StatusText(), "Geo #4 Saved...");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The exchange goes fence by fence, centre before radius before the boxes, and stops at the first
// field it cannot read. Saving still goes on with the members as they then stand: fence 2 has its
// new centre but the old radius 0, so it is sent short.
TEST_F(FencePage, BadRadiusKeepsItAndEveryLaterField)
{
    type(0, "1,1", "100m", true, true);  // text after the number is ignored
    type(1, "2,2", "abc", true, true);   // stops here: the centre before it is taken
    type(2, "3,3", "300", true, true);
    type(3, "4,4", "400", true, false);
    click(1011);
    EXPECT_EQ(boxes.Texts(), QStringList({"Please enter an integer."}));
    EXPECT_EQ(sent(), Lines({"#B19,1,3,100,1,1", "#B19,2", "#B19,3", "#B19,4"}));
    const auto &f = page.Logic().fence;
    EXPECT_EQ(f[1].latlng, "2,2");
    EXPECT_EQ(f[2].latlng, "0.0,0.0");
    EXPECT_EQ(f[3].enter, 1);
    // The box was cleared on screen, so a 1 here shows that the exchange never got to fence 4.
    EXPECT_EQ(f[3].exit, 1);
}

TEST_F(FencePage, ReadShowsTheTrackerAndRevertsEdits)
{
    // The stored value repeats the fence number, then gives mode, radius and centre, the same
    // order a save sends. Fence 3 gets no value, which makes it the EMPTY case.
    sim.SetValue("B19", "1", "1,3,200,22.5,114.0");
    sim.SetValue("B19", "2", "2,1,60,-1.5,2.25");
    sim.SetValue("B19", "4", "4,2,1000,10,20");
    ShowStatus("Port Open");
    type(2, "edited", "55", true, true);
    click(1010);
    EXPECT_EQ(sent(), Lines({"#C04,B19,1", "#C04,B19,2", "#C04,B19,3", "#C04,B19,4"}));
    EXPECT_EQ(shown(0), "22.5,114.0|200|1|1");
    EXPECT_EQ(shown(1), "-1.5,2.25|60|0|1");
    EXPECT_EQ(shown(2), "0.0,0.0|0|0|0");  // EMPTY
    EXPECT_EQ(shown(3), "10,20|1000|1|0");
    // The text was set before the click, so finding it again shows that a fully answered read
    // leaves the status line alone.
    EXPECT_EQ(StatusText(), "Port Open");

    // Saving unchanged sends the EMPTY fence back short.
    click(1011);
    EXPECT_EQ(sent(), Lines({"#B19,1,3,200,22.5,114.0", "#B19,2,1,60,-1.5,2.25", "#B19,3", "#B19,4,2,1000,10,20"}));
}

// An export queries the tracker rather than the controls. The centre is passed on as text: the
// blank in "1, 2" survives here, while a save drops it.
TEST_F(FencePage, ExportShowsTheTrackerAndReplacesUnsavedEdits)
{
    sim.SetValue("B19", "2", "2,3,150,1, 2");
    type(1, "unsaved", "999", false, false);
    char buf[200] = {};
    const int n = page.ExportSettings(buf, int(sizeof buf));
    // The string is cut at the returned length, so this checks the count as well as the text.
    EXPECT_EQ(std::string(buf, size_t(n)), "#B19,1\r\n#B19,2,3,150,1, 2\r\n#B19,3\r\n#B19,4\r\n");
    EXPECT_EQ(shown(1), "1, 2|150|1|1");
}

}  // namespace
