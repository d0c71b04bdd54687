// The SMS Header page with real widgets (offscreen) against the tracker
// simulator: field order on the page, Enter Fence on 34 and Exit Fence on
// 33 in Read, Save and export, and the status texts.
#include "dlgtemplate.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "smsheader.h"
#include "statusline.h"
#include "trackersim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Top to bottom on the page.
struct Field {
    int id;
    const char *label;
    // First value of a B26 line, and the key under which the simulator keeps the header. The codes
    // do not rise with the rows, as 34 stands above 33, so sorting the table by code would break
    // the order checks.
    int code;
} const kFields[] = {
    {1043, "SOS", 2},        {1045, "Low Battery", 17}, {1044, "No Movement", 22}, {1046, "Tilt", 25},
    {1047, "Fall Down", 31}, {1048, "Enter Fence", 34}, {1049, "Exit Fence", 33},
};

using HeaderPage = PageSimFixture<SMSHeader>;

TEST_F(HeaderPage, FieldsStandInTableOrderBesideTheirLabels)
{
    // Positions are checked in the template's own units, not in the pixels of the built widgets.
    DlgTemplate t;
    ASSERT_TRUE(LoadDlgTemplate(147, t));
    EXPECT_EQ(QSize(t.w, t.h), QSize(390, 207));
    // Runs in step with kFields through i, so a field added there needs its height here.
    const int heights[] = {23, 41, 61, 80, 98, 116, 135};
    int i = 0;
    for (const Field &f : kFields) {
        const DlgControl *c = t.Find(f.id);
        ASSERT_TRUE(c) << f.id;
        EXPECT_EQ(c->kind, CtlKind::Edit);
        EXPECT_EQ(QRect(c->x, c->y, c->w, c->h), QRect(180, heights[i], 106, 14)) << f.label;
        // The label of the same row.
        const auto label = std::find_if(t.controls.begin(), t.controls.end(), [&](const DlgControl &l) {
            return l.kind == CtlKind::Static && l.text == QLatin1String(f.label);
        });
        ASSERT_NE(label, t.controls.end()) << f.label;
        EXPECT_EQ(label->x, 119);
        EXPECT_LT(std::abs(label->y - heights[i]), 6) << f.label;
        // Compared with a plain QLineEdit, so the 16 bytes named in the page's note are not
        // enforced while typing.
        EXPECT_EQ(edit(f.id)->maxLength(), QLineEdit().maxLength()) << "no length limit";
        ++i;
    }
    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QString::fromUtf8("Note: SMS header string length must ≤ 16 bytes")));
    EXPECT_EQ(page.Ctl<QPushButton>(1010)->text(), "Read");
    EXPECT_EQ(page.Ctl<QPushButton>(1011)->text(), "Save");
    for (const Field &f : kFields)
        EXPECT_EQ(edit(f.id)->text(), "") << "empty at construction";
}

TEST_F(HeaderPage, ReadPutsEachHeaderInItsField)
{
    // The answer starts with the header's number, which must not reach the field: "2,head SOS"
    // shows as "head SOS".
    for (const Field &f : kFields)
        sim.SetValue("B26", std::to_string(f.code), std::to_string(f.code) + ",head " + f.label);
    // A Read that succeeds leaves the status line alone, so this text has to survive it.
    ShowStatus(QStringLiteral("Port Open"));
    edit(1043)->setText(QStringLiteral("unsaved"));
    page.Ctl<QPushButton>(1010)->click();
    for (const Field &f : kFields)
        EXPECT_EQ(edit(f.id)->text(), QStringLiteral("head ") + QLatin1String(f.label)) << f.label;
    EXPECT_EQ(StatusText(), "Port Open");
}

TEST_F(HeaderPage, SaveSendsEachFieldWithItsNumber)
{
    for (const Field &f : kFields)
        edit(f.id)->setText(QStringLiteral("typed ") + QLatin1String(f.label));
    edit(1046)->clear();  // an empty header still goes out
    page.Ctl<QPushButton>(1011)->click();
    // Lines follow the page from top to bottom, not the codes, and the cleared Tilt field leaves
    // "#B26,25," with nothing after the comma.
    EXPECT_EQ(sent(), Lines({"#B26,2,typed SOS", "#B26,17,typed Low Battery", "#B26,22,typed No Movement", "#B26,25,",
                             "#B26,31,typed Fall Down", "#B26,34,typed Enter Fence", "#B26,33,typed Exit Fence"}));
    EXPECT_EQ(StatusText(), "All SMS Headers Saved");
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A header that is too long drops only its own line. sent() gives just the lines of this
    // second Save, hence six and not thirteen.
    edit(1049)->setText(QString(95, u'x'));
    page.Ctl<QPushButton>(1011)->click();
    EXPECT_EQ(sent().size(), 6u);
    EXPECT_EQ(StatusText(), "SMS Header for \"Exit Fence\" too long - not sent");
}

// No Read is pressed here: ExportSettings fills the fields itself, and the typed text is lost.
TEST_F(HeaderPage, ExportReplacesUnsavedEdits)
{
    edit(1048)->setText(QStringLiteral("unsaved"));
    char buf[1024] = {};
    // The result is the text length without the closing zero.
    const int n = page.ExportSettings(buf, sizeof buf);
    EXPECT_EQ(n, int(strlen(buf)));
    EXPECT_EQ(edit(1048)->text(), "Enter Fence!");
    EXPECT_EQ(edit(1049)->text(), "Exit Fence!");
    const std::string file(buf);
    // The file keeps the page order too, 34 ahead of 33, and ends its lines with CR LF.
    EXPECT_LT(file.find("#B26,34,Enter Fence!\r\n"), file.find("#B26,33,Exit Fence!\r\n"));
}

}  // namespace
