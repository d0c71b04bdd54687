// The System Info page with real widgets (offscreen) against the tracker
// simulator: identity and battery shown, check boxes put back by a Read,
// Clear sending the check states, the factory-default question.
#include "dlgbuilder.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "statusline.h"
#include "sysinfo.h"
#include "trackersim.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Clicks the System Info page's real widgets and checks three results of each action: the command
// lines that reached the simulator, the texts and check boxes on the page, and the status line.
// SetUp fixes the simulated battery before connecting, and creates the page only once the line is
// up. Each call of sent() is expected to yield just the lines since the previous call, so a test
// takes them after a click before it checks the next one. The last test stands apart from the page
// and covers how dialog fonts fall back.
class SysInfoPage : public PageSimFixture<CSysInfo>
{
protected:
    void SetUp() override
    {
        SimOptions o;
        // These three values make up the battery text the Read test expects: 3.7, 85 and an empty
        // charging state show as "3.7V, 85%, Not Charging".
        o.voltage = "3.7";
        o.percent = 85;
        o.charging = "";
        sim.SetOptions(o);
        Connect();
        // A fatal assertion inside Connect() ends only that function, so SetUp has to look for it
        // and stop before it builds a page without a connection.
        if (HasFatalFailure())
            return;
        page.Create(&host);
        page.show();
    }

    QString text(int id) { return page.Ctl<QLineEdit>(id)->text(); }
};

TEST_F(SysInfoPage, FreshPageShowsItsControls)
{
    for (int id : {1050, 1044, 1045, 1046, 1054}) {
        EXPECT_EQ(text(id), "") << id;
        EXPECT_TRUE(page.Ctl<QLineEdit>(id)->isReadOnly()) << id;
    }
    EXPECT_EQ(check(1055)->text(), "GPRS Blind");
    EXPECT_EQ(check(1056)->text(), "SMS Blind");
    EXPECT_FALSE(check(1055)->isChecked());
    EXPECT_FALSE(check(1056)->isChecked());
    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    for (const char *t : {"Firmware", "Hardware", "IMEI", "SN", "Battery"})
        EXPECT_TRUE(labels.contains(t)) << t;
    const auto groups = page.findChildren<QGroupBox *>();
    // Fatal, because groups[0] below needs an element.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->title(), "Blind Data");
    // The expected rectangles are worked out from the page's own font, so the check of dialog
    // units against pixels holds for whatever font is in use.
    const DluMetrics m = DluMetrics::ForFont(page.font());
    EXPECT_EQ(page.Control(1054)->geometry(), m.Rect(82, 126, 101, 15));
    EXPECT_EQ(page.Control(1056)->geometry(), m.Rect(292, 97, 51, 10));
}

TEST_F(SysInfoPage, ReadShowsTheTrackerAndPutsTheCheckBoxesBack)
{
    ShowStatus("Port Open");
    // Ticked but never sent with Clear, so the Read has to take the tick away again.
    check(1055)->setChecked(true);
    click(1010);
    EXPECT_EQ(sent(), (Lines{"#C02", "#C03"}));
    const SimOptions o = sim.Options();
    EXPECT_EQ(text(1050).toStdString(), o.firmware);
    EXPECT_EQ(text(1044).toStdString(), o.hw);
    EXPECT_EQ(text(1045).toStdString(), o.imei);
    EXPECT_EQ(text(1046).toStdString(), o.sn);
    EXPECT_EQ(text(1054), "3.7V, 85%, Not Charging");
    EXPECT_EQ(text(1054), page.Logic().battery);
    EXPECT_FALSE(check(1055)->isChecked()) << "a check since the last Clear is undone";
    EXPECT_EQ(StatusText(), "Port Open");

    // Clear takes the states; the next Read shows those again.
    check(1056)->setChecked(true);
    // The Read left 1055 off and 1056 was ticked since, so the line carries 0 + 2 = 2.
    click(1014);
    EXPECT_EQ(sent(), Lines{"#B17,2"});
    // Both boxes now show the opposite of what Clear sent, so the Read must change both to pass.
    check(1055)->setChecked(true);
    check(1056)->setChecked(false);
    click(1010);
    sent();
    EXPECT_FALSE(check(1055)->isChecked());
    EXPECT_TRUE(check(1056)->isChecked());
    EXPECT_EQ(StatusText(), "Port Open") << "Clear writes no status when echoed";

    // A silent tracker empties the texts and says so.
    sim.SetSilent(true);
    // The fields still hold the earlier answers here, so finding them empty proves that the failed
    // Read erased them. The count of 2 matches the requests #C02 and #C03.
    click(1010);
    for (int id : {1050, 1044, 1045, 1046, 1054})
        EXPECT_EQ(text(id), "") << id;
    EXPECT_EQ(StatusText(), "No answer from the tracker to 2 of 2 requests");
}

TEST_F(SysInfoPage, ClearSendsTheCheckStates)
{
    struct Case {
        bool gprs, sms;
        const char *line;
    } cases[] = {{false, false, "#B17,0"}, {true, false, "#B17,1"}, {false, true, "#B17,2"}, {true, true, "#B17,3"}};
    // The number sent is a sum: the GPRS box adds 1 and the SMS box adds 2, so both ticked give 3.
    for (const Case &c : cases) {
        check(1055)->setChecked(c.gprs);
        check(1056)->setChecked(c.sms);
        click(1014);
        EXPECT_EQ(sent(), Lines{c.line});
    }
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "no question before clearing";
}

TEST_F(SysInfoPage, FactoryDefaultAsksFirst)
{
    // Fills the fields first, so that the firmware check in the loop has a text that could be
    // lost.
    click(1010);
    sent();
    sim.SetValue("B02", "", "UDP");
    // Refusing must come first: once the reset is accepted, B02 is "TCP" and the refused round
    // could no longer find "UDP".
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Records pile up across rounds, and the size check below expects exactly one box.
        boxes.boxes.clear();
        boxes.answer = ok;
        ShowStatus("before");
        click(1011);
        ASSERT_EQ(boxes.boxes.size(), 1);
        const MessageBoxRecord &box = boxes.boxes[0];
        EXPECT_TRUE(box.question);
        EXPECT_EQ(box.caption, "Factory Setting");
        EXPECT_EQ(box.text,
                  "Reset All Parameters to Factory Default? Click OK to Continue. \r\n\r\n"
                  "Note the Factory Default Parameters Can't Refresh Automatically, Click \"Read\" to Check Them.");
        EXPECT_EQ(sent(), ok ? Lines{"#B91"} : Lines{});
        EXPECT_EQ(StatusText(), ok ? "All Device Parameters Have Been Set to Factory Mode" : "before");
        EXPECT_EQ(sim.Value("B02"), ok ? "TCP" : "UDP");
        EXPECT_EQ(text(1050).toStdString(), sim.Options().firmware) << "fields are not refreshed";
    }
}

// A template's face that is not installed, and the Windows dialog faces,
// become the application's font at the template's size; an application
// font whose face is not installed (wine names "MS Shell Dlg", which it may
// lack) becomes an installed sans-serif face, never the database's last
// resort. Faces loaded from files (scripts/setup.sh installs them), so the
// result does not depend on the machine's fonts.
TEST(DialogFont, MissingFacesFallBackToTheApplicationsSansSerifFont)
{
    int ids[2];
    const char *const files[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
    // Sans is the face wanted; Serif is loaded as well so that a wrong pick has something to land
    // on.
    for (int i = 0; i < 2; ++i) {
        ids[i] = QFontDatabase::addApplicationFont(QString::fromLatin1(files[i]));
        ASSERT_NE(ids[i], -1) << files[i] << " missing: run scripts/setup.sh";
    }
    // The application font is shared by the whole test process. No fatal assertion follows the
    // first change, so the restore at the end is reached.
    const QFont system = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (const char *face : {"Vorn Face Nobody Has", "宋体", "MS Shell Dlg", ""}) {
        SCOPED_TRACE(face);
        DlgTemplate t;
        t.fontName = QString::fromUtf8(face);
        // Differs from the application font's 9, which shows that the size comes from the
        // template.
        t.fontSize = 8;
        const QFont f = TemplateFont(t);
        EXPECT_EQ(f.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(f.pointSize(), 8);
        // QFont::family() repeats the name asked for, while QFontInfo names the face really
        // matched.
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("DejaVu Sans"));
    }

    // Now the application font itself names a missing face, so copying its name is no longer
    // enough.
    QApplication::setFont(QFont(QStringLiteral("Vorn Dialog Face Nobody Has"), 9));
    const QFont dialog = DialogFont();
    EXPECT_TRUE(QFontDatabase::families().contains(dialog.family())) << dialog.family().toStdString();
    EXPECT_NE(QFontInfo(dialog).family(), QStringLiteral("DejaVu Serif"));
    DlgTemplate t;
    t.fontName = QStringLiteral("MS Shell Dlg");
    t.fontSize = 8;
    EXPECT_EQ(TemplateFont(t).family(), dialog.family());

    QApplication::setFont(system);
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
}

}  // namespace
