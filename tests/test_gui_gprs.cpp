// The GPRS page with real widgets (offscreen) against the tracker simulator:
// what the controls show after a read, what a save sends from the controls,
// the data-exchange order, the port check and the export refresh.
#include "dlgbuilder.h"
#include "gprspara.h"
#include "msgbox.h"
#include "pagesimfixture.h"
#include "statusline.h"
#include "trackersim.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Puts the tracker's model and settings in place before the page is created, so the tests can tell
// fresh controls from ones filled by a read. Combo index 0 is Close, 1 is TCP and 2 is UDP.
class GprsPage : public PageSimFixture<CGPRSPara>
{
protected:
    void SetUp() override
    {
        SimOptions o;
        o.firmware = "V3-GX-2.4";
        sim.SetOptions(o);
        Connect();
        // A failed ASSERT inside Connect() leaves only that function, so SetUp has to check for
        // itself before it goes on to build the page.
        if (HasFatalFailure())
            return;
        sim.SetValue("B00", "1", "1,10.0.0.1,5001");
        sim.SetValue("B02", "", "UDP");
        sim.SetValue("B01", "", "internet,user,pw");
        // Creating the page sends no query of its own: the fresh page test finds empty fields
        // although the tracker already holds values.
        page.Create(&host);
        page.show();
    }

    QComboBox *combo() { return page.Ctl<QComboBox>(1002); }
};

TEST_F(GprsPage, FreshPageShowsItsControls)
{
    for (int id : {1005, 1006, 1007, 1008, 1009})
        EXPECT_EQ(edit(id)->text(), "") << id;
    for (int id : {1004, 1011, 1014})
        EXPECT_EQ(edit(id)->text(), "0") << id;
    EXPECT_TRUE(edit(1009)->isReadOnly());
    EXPECT_FALSE(edit(1005)->isReadOnly());
    ASSERT_EQ(combo()->count(), 3);
    EXPECT_EQ(combo()->itemText(0), "Close");
    EXPECT_EQ(combo()->itemText(1), "TCP");
    EXPECT_EQ(combo()->itemText(2), "UDP");
    // -1 means nothing is selected, which differs from Close at index 0.
    EXPECT_EQ(combo()->currentIndex(), -1);

    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    for (const char *t : {"GPRS", "IP", "Port", "APN", "APN Username", "APN Password", "Tracker ID", "Moving Interval",
                          "Stop Interval", "s", "NOTE:", "interval==0, keeping standby"})
        EXPECT_TRUE(labels.contains(t)) << t;
    const auto groups = page.findChildren<QGroupBox *>();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->title(), "Timing Upload Setting");

    // The expected places are converted with the page's own font, so the check holds whatever font
    // the machine supplies.
    const DluMetrics m = DluMetrics::ForFont(page.font());
    EXPECT_EQ(edit(1005)->geometry(), m.Rect(104, 53, 104, 14));
    EXPECT_EQ(edit(1014)->geometry(), m.Rect(335, 77, 41, 14));
}

// The #C02 answer decides which queries follow, and it is asked anew at each read, so a changed
// model takes effect at once. The first model gets all four further queries, the second just
// #C04,B01.
TEST_F(GprsPage, ServerReadShowsTheTrackerAndRevertsUnsavedIntervals)
{
    // This read does not ask for the intervals (#C04,B03), yet it shows all members again. The
    // member is still 0, so the typed 99 is lost.
    edit(1011)->setText("99");
    ShowStatus("Port Open");
    click(1019);
    EXPECT_EQ(sent(), (Lines{"#C02", "#C04,S02", "#C04,B00,1", "#C04,B02", "#C04,B01"}));
    EXPECT_EQ(edit(1005)->text(), "10.0.0.1");
    EXPECT_EQ(edit(1004)->text(), "5001");
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_EQ(edit(1009)->text(), "VT0000000001");
    EXPECT_EQ(edit(1006)->text(), "internet");
    EXPECT_EQ(edit(1007)->text(), "user");
    EXPECT_EQ(edit(1008)->text(), "pw");
    EXPECT_EQ(edit(1011)->text(), "0") << "an unsaved interval reverts";
    EXPECT_EQ(StatusText(), "Port Open") << "an answered read writes no status";

    // A model without server support leaves the server fields alone.
    sim.SetFirmware("R7-ZN-V1.9.3");
    sim.SetValue("B01", "", "m2m,,");
    click(1019);
    EXPECT_EQ(sent(), (Lines{"#C02", "#C04,B01"}));
    EXPECT_EQ(edit(1005)->text(), "10.0.0.1");
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_EQ(edit(1009)->text(), "VT0000000001");
    EXPECT_EQ(edit(1006)->text(), "m2m");
    // "m2m,," has empty second and third parts, and these must clear "user" and "pw" from the read
    // before.
    EXPECT_EQ(edit(1007)->text(), "");
    EXPECT_EQ(StatusText(), "Device doesn't Support IP/Port/Tracker ID Reading");
}

// The cases share one page and build on each other. Case three leaves port 80 and an empty APN in
// the members. Case four then takes its server name, stops at "abc", and so sends 80 and the empty
// APN instead of "typed". Close is sent as #B02,TCP followed by #B00,0.
TEST_F(GprsPage, ServerSaveSendsTheControls)
{
    struct Case {
        const char *name;
        int sel;
        const char *svr, *port, *apn;
        Lines lines;
        QStringList boxes;
        // clang-format off
    } cases[] = {
        {"UDP", 2, "gps.example.com", "7000", "iot", {"#C02", "#B02,UDP", "#B00,1,gps.example.com,7000", "#B01,iot,user,pw"}, {}},
        {"Close", 0, "gps.example.com", "7000", "iot", {"#C02", "#B02,TCP", "#B00,0", "#B01,iot,user,pw"}, {}},
        {"trailing text after the port", 1, "h", "80s", "", {"#C02", "#B02,TCP", "#B00,1,h,80", "#B01,,user,pw"}, {}},
        // The exchange stops at the port: it and the APN fields after it keep
        // the values the page held (the last save's).
        {"letters in the port", 1, "10.9.9.9", "abc", "typed", {"#C02", "#B02,TCP", "#B00,1,10.9.9.9,80", "#B01,,user,pw"},
         {"Please enter an integer."}},
    };
    // clang-format on
    click(1019);
    // Throws away the lines of the read above, which was needed only to load "user" and "pw" for
    // the #B01 lines below.
    sent();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        combo()->setCurrentIndex(c.sel);
        edit(1005)->setText(c.svr);
        edit(1004)->setText(c.port);
        edit(1006)->setText(c.apn);
        click(1015);
        EXPECT_EQ(sent(), c.lines);
        EXPECT_EQ(boxes.Texts(), c.boxes);
        // This holds for the refused port too: the save carries on after the message box and ends
        // with the same text.
        EXPECT_EQ(StatusText(), "Writing... Done");
    }
}

TEST_F(GprsPage, TimingButtons)
{
    click(1020);
    EXPECT_EQ(sent(), Lines{"#C04,B03"});
    // SetUp stores no intervals, so 60 and 600 are the simulator's own starting values.
    EXPECT_EQ(edit(1011)->text(), "60");
    EXPECT_EQ(edit(1014)->text(), "600");

    // The fields accept a leading blank and trailing letters, so " 15s" is sent as 15. A negative
    // number is passed on unchanged, without a message.
    edit(1011)->setText(" 15s");
    edit(1014)->setText("-1");
    click(1021);
    EXPECT_EQ(sent(), Lines{"#B03,15,-1"});
    EXPECT_EQ(StatusText(), "Writing Interval... Done");
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // With the port closed both buttons must stop at the message: one box per click, no new status
    // and nothing on the line.
    proto.ClosePort();
    ShowStatus("Port Closed");
    click(1020);
    click(1021);
    EXPECT_EQ(boxes.Texts(), (QStringList{"Open COM First!!", "Open COM First!!"}));
    EXPECT_FALSE(boxes.boxes[0].question);
    EXPECT_EQ(StatusText(), "Port Closed");
    EXPECT_TRUE(sent().empty());
}

TEST_F(GprsPage, ExportShowsWhatItWrites)
{
    edit(1005)->setText("unsaved");
    // The buffer starts uninitialised, so building the string from it below relies on the export
    // writing the terminating zero, which the returned length leaves out.
    char buf[1024];
    const int n = page.ExportSettings(buf, sizeof buf);
    const std::string text = "#B02,UDP\r\n#B00,1,10.0.0.1,5001\r\n#B01,internet,user,pw\r\n#B03,60,600\r\n";
    EXPECT_EQ(std::string(buf), text);
    EXPECT_EQ(n, int(text.size()));
    EXPECT_EQ(edit(1005)->text(), "10.0.0.1");
    EXPECT_EQ(combo()->currentIndex(), 2);
    // No read was clicked, so the intervals can have reached the controls only through the export.
    EXPECT_EQ(edit(1011)->text(), "60");
    EXPECT_EQ(edit(1014)->text(), "600");
}

}  // namespace
