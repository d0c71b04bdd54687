// The Phone Call page with real widgets (offscreen) against the tracker
// simulator: what the controls show after a Read, what Save sends from them
// (numbers through the filter), and the order of the data exchange.
#include "msgbox.h"
#include "pagesimfixture.h"
#include "phonecall.h"
#include "protocol.h"
#include "statusline.h"
#include "trackersim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The flag boxes of SOS #1..#3: two-way, monitor, position SMS.
const int kFlagIds[3][3] = {{1039, 1040, 1041}, {1042, 1044, 1045}, {1046, 1047, 1049}};

// The tests reach widgets by control id: 1010 is Read and 1011 is Save. What the controls show is
// checked against values put into sim, and what Save sends against the lines from sent().
class PhoneCallPage : public PageSimFixture<PhoneCall, 300, PageParent::Host>
{
protected:
    QComboBox *reminder() { return page.Ctl<QComboBox>(1070); }
};

// Texts are compared letter for letter, spelling included, so a new wording on the page has to be
// made here too.
TEST_F(PhoneCallPage, ControlsCarryTheirLabelsAndListItems)
{
    const struct {
        int id;
        const char *text;
    } checks[] = {{1037, "All Number Can Call in"},
                  {1038, "Auto Answer Incomming Call"},
                  {1059, "Fixed Use of self-define Volume"},
                  {1039, "Tow-way Answer"},
                  {1042, "Tow-way Answer"},
                  {1046, "Tow-way Answer"},
                  {1040, "Monitor Answer"},
                  {1044, "Monitor Answer"},
                  {1047, "Monitor Answer"},
                  {1041, "Position SMS"},
                  {1045, "Position SMS"},
                  {1049, "Position SMS"}};
    // The null check has to be an ASSERT, because the next line dereferences the box.
    for (const auto &c : checks) {
        ASSERT_NE(check(c.id), nullptr) << c.id;
        EXPECT_EQ(check(c.id)->text(), c.text) << c.id;
    }
    for (int id : {1054, 1057, 1058, 1055, 1051, 1052, 1053})
        EXPECT_NE(edit(id), nullptr) << id;
    QStringList labels;
    for (const QLabel *l : page.findChildren<QLabel *>())
        labels << l->text();
    // contains() matches whole list entries, so "s" and "%" need labels of their own and are not
    // found inside longer texts.
    for (const char *t : {"Incoming Call Reminder Type", "SOS Dial Interval (Voicemail)", "s", "Speaker", "Microphone",
                          "%", "Favorite Contact"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(t))) << t;
    ASSERT_NE(reminder(), nullptr);
    QStringList items;
    for (int i = 0; i < reminder()->count(); ++i)
        items << reminder()->itemText(i);
    // The order matters as much as the texts: B72 carries the list index, so 3 has to stay "Ring +
    // Vibration".
    EXPECT_EQ(items, QStringList({"No Reminder", "Ring", "Vibration", "Ring + Vibration"}));
}

// Nothing is selected in the reminder list at the start, and Save sends that index unchanged as
// -1. The 0 after it is the unchecked box 1037.
TEST_F(PhoneCallPage, FreshPageShowsStartValuesAndSavesReminderMinusOne)
{
    EXPECT_EQ(reminder()->currentIndex(), -1);
    for (int id : {1054, 1057, 1058})
        EXPECT_EQ(edit(id)->text(), "0") << id;
    for (int id : {1055, 1051, 1052, 1053})
        EXPECT_EQ(edit(id)->text(), "") << id;
    click(1011);
    EXPECT_EQ(sent().front(), "#B72,-1,0");
    EXPECT_EQ(StatusText(), "Wrting All Phone Call Parameters... Done");
}

TEST_F(PhoneCallPage, ReadShowsTheTrackerValues)
{
    // B72 holds the reminder index and then box 1037, while B74 holds box 1038. B31 is asked per
    // SOS number, and its answer repeats that number before the three flags.
    sim.SetValue("B74", "", "1");
    sim.SetValue("B73", "", "45");
    sim.SetValue("B72", "", "3,1");
    sim.SetValue("B75", "", "+8613800001111");
    sim.SetValue("B32", "", "80,60,1");
    sim.SetValue("B11", "", "+8613,1234,110");
    sim.SetValue("B31", "1", "1,1,0,0");
    sim.SetValue("B31", "2", "2,0,1,0");
    sim.SetValue("B31", "3", "3,0,0,1");
    click(1010);
    EXPECT_EQ(reminder()->currentIndex(), 3);
    EXPECT_TRUE(check(1037)->isChecked());
    EXPECT_TRUE(check(1038)->isChecked());
    EXPECT_EQ(edit(1054)->text(), "45");
    EXPECT_EQ(edit(1055)->text(), "+8613800001111");
    EXPECT_EQ(edit(1057)->text(), "80");
    EXPECT_EQ(edit(1058)->text(), "60");
    EXPECT_TRUE(check(1059)->isChecked());
    EXPECT_EQ(edit(1051)->text(), "+8613");
    EXPECT_EQ(edit(1052)->text(), "1234");
    EXPECT_EQ(edit(1053)->text(), "110");
    // Each SOS number has exactly one flag set, a different one each time, so a mix-up of rows or
    // of columns would show.
    for (int n = 0; n < 3; ++n)
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(check(kFlagIds[n][f])->isChecked(), f == n) << "SOS #" << n + 1 << " flag " << f;

    // The list ends at index 3, so a 4 from the tracker clears the selection instead of leaving
    // the earlier 3 standing.
    sim.SetValue("B72", "", "4,0");
    click(1010);
    EXPECT_EQ(reminder()->currentIndex(), -1);
}

TEST_F(PhoneCallPage, SaveSendsWhatTheControlsHoldThroughTheFilter)
{
    // Only 1037 of the two call boxes is checked, which tells B72,1,1 apart from B74,0. The
    // interval -10 and the volume 120 go out as typed.
    reminder()->setCurrentIndex(1);
    check(1037)->setChecked(true);
    edit(1054)->setText(QStringLiteral("-10"));
    edit(1057)->setText(QStringLiteral("120"));
    edit(1058)->setText(QStringLiteral("50"));
    edit(1055)->setText(QStringLiteral("  +8613812345678"));
    edit(1051)->setText(QStringLiteral("+86 138 1234"));
    edit(1052)->setText(QStringLiteral("   "));
    edit(1053)->setText(QStringLiteral("112abc"));
    check(1042)->setChecked(true);  // two-way of SOS #2
    check(1047)->setChecked(true);  // monitor of SOS #3
    check(1041)->setChecked(true);  // position SMS of SOS #1
    click(1011);
    // The filter drops leading spaces and ends a number at the first character that does not
    // belong: "+86 138 1234" becomes "+86", "112abc" becomes "112", and blanks alone become an
    // empty value between two commas.
    EXPECT_EQ(sent(), Lines({"#B72,1,1", "#B75,+8613812345678", "#B73,-10", "#B74,0", "#B32,120,50,0", "#B11,+86,,112",
                             "#B31,1,0,0,1", "#B31,2,1,0,0", "#B31,3,0,1,0"}));
    EXPECT_EQ(edit(1051)->text(), "+86 138 1234") << "the field keeps what was typed";
}

// The exchange stops at the field that fails. The number in 1055 and the boxes 1037 and 1038 come
// before the interval and are taken over. The interval, volumes, contacts and SOS flags keep their
// start values, although the controls show others.
TEST_F(PhoneCallPage, LettersInTheIntervalKeepItAndEverythingExchangedAfterIt)
{
    edit(1055)->setText(QStringLiteral("555"));
    check(1037)->setChecked(true);
    check(1038)->setChecked(true);
    edit(1054)->setText(QStringLiteral("ten"));
    edit(1057)->setText(QStringLiteral("90"));
    edit(1051)->setText(QStringLiteral("119"));
    check(1039)->setChecked(true);
    click(1011);
    // One message appears, yet Save still sends all nine lines: B75 and B74 with the new values,
    // B32 and B11 with the old ones.
    EXPECT_EQ(boxes.Texts(), QStringList({"Please enter an integer."}));
    EXPECT_EQ(sent(), Lines({"#B72,-1,1", "#B75,555", "#B73,0", "#B74,1", "#B32,0,0,0", "#B11,,,", "#B31,1,0,0,0",
                             "#B31,2,0,0,0", "#B31,3,0,0,0"}));
}

// One number that is too long holds back the whole B11 line, which carries all three contacts. The
// other eight lines still go out.
TEST_F(PhoneCallPage, TooLongNumberIsNamedInTheStatusLine)
{
    edit(1052)->setText(QString(32, QLatin1Char('9')));
    click(1011);
    const Lines lines = sent();
    EXPECT_EQ(lines.size(), 8u);
    // rfind with position 0 looks only at the start of the line, so 0 would mean a B11 line was
    // sent.
    for (const std::string &l : lines)
        EXPECT_NE(l.rfind("#B11", 0), 0u) << l;
    EXPECT_EQ(StatusText(), "SOS #2 too long - not sent");
}

}  // namespace
