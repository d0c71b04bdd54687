// For a user of a screen reader or of the keyboard alone: every input of
// the main window, its pages and the Setting File window has a name in the
// accessible tree, the Read and Save buttons say which group they act on,
// Tab goes as the window reads, and the Setting File window's buttons and
// labels have mnemonics of their own.
#include "filewindow.h"
#include "msgbox.h"
#include "page.h"
#include "protocol.h"
#include "stationwindow.h"
#include "tabctrl.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

bool isInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::PushButton:
    case QAccessible::List:
    case QAccessible::Slider:
    case QAccessible::PageTab: return true;
    default: return false;
    }
}

// What a screen reader says a control is: its own accessible name, else
// its label (the label relation), else its name. (On Linux a combo box's
// name is its current text; its label comes as the relation.)
QString labelOf(QAccessibleInterface *iface)
{
    if (const auto *w = qobject_cast<const QWidget *>(iface->object()); w && !w->accessibleName().isEmpty())
        return w->accessibleName();
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty() && labels.first().first)
        return labels.first().first->text(QAccessible::Name);
    if (iface->role() == QAccessible::ComboBox)
        return {};
    return iface->text(QAccessible::Name);
}

struct Walk {
    QStringList unnamed;  // the inputs without a name
    int inputs = 0;
};

// Walks the accessible tree below iface, as a screen reader does, over
// what is on show.
void walk(QAccessibleInterface *iface, Walk &out, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40 || iface->state().invisible)
        return;
    if (isInput(iface->role())) {
        ++out.inputs;
        if (labelOf(iface).trimmed().isEmpty()) {
            const QObject *o = iface->object();
            out.unnamed << QStringLiteral("%1 '%2' in %3")
                               .arg(o ? o->metaObject()->className() : "?", o ? o->objectName() : QString(),
                                    o && o->parent() ? o->parent()->metaObject()->className() : "-");
        }
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out, depth + 1);
}

Walk walkWindow(QWidget *w)
{
    Walk out;
    walk(QAccessible::queryAccessibleInterface(w), out);
    return out;
}

QString nameOf(QWidget *w) { return labelOf(QAccessible::queryAccessibleInterface(w)); }

// The widgets Tab visits from `from` on, once round the window: visible
// and taking focus by Tab (a combo box's own field is the box).
QList<QWidget *> tabChain(QWidget *from)
{
    QList<QWidget *> chain;
    QWidget *w = from;
    do {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox *>(w->parentWidget()))
            chain << w;
        w = w->nextInFocusChain();
    } while (w && w != from && chain.size() < 500);
    return chain;
}

class Accessible : public ::testing::Test
{
protected:
    CBoxRecorder boxes;
};

TEST_F(Accessible, EveryInputOfEveryPageHasAName)
{
    CvornDlg dlg;
    dlg.show();
    int before = -1;
    for (int tab = 0; tab < CvornDlg::kTabCount; ++tab) {
        dlg.TabCtrl()->Bar()->setCurrentIndex(tab);
        SCOPED_TRACE(dlg.TabCtrl()->Bar()->tabText(tab).toStdString());
        const Walk w = walkWindow(&dlg);
        EXPECT_TRUE(w.unnamed.isEmpty()) << w.unnamed.join(QStringLiteral("\n")).toStdString();
        // The walk reaches into the page shown: the window's own inputs
        // and the page's.
        EXPECT_GT(w.inputs, 20);
        EXPECT_NE(w.inputs, before);
        before = w.inputs;
    }
}

// The names a label gives the boxes on its row, where one label names two
// boxes, and where no label but a group box or a check box names them.
TEST_F(Accessible, BoxesAreNamedByTheirLabelsGroupsAndRanges)
{
    CvornDlg dlg;
    struct Case {
        CPage *page;
        int id;
        const char *name;
    } cases[] = {
        {&dlg.GprsPage(), 1005, "IP"},
        {&dlg.GprsPage(), 1008, "APN Password"},
        {&dlg.MotionPage(), 1063, "pre-alm Delay"},
        {&dlg.MotionPage(), 1055, "pre-alm Duration"},
        {&dlg.MotionPage(), 1051, "Time Period start"},
        {&dlg.MotionPage(), 1057, "Time Period end"},
        {&dlg.MotionPage(), 1072, "Reset-on-Angle"},
        {&dlg.PhonePage(), 1051, "SOS #1"},
        {&dlg.PhonePage(), 1070, "Incoming Call Reminder Type"},
        {&dlg.FencePage(), 1045, "Lat/Lng"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *w = c.page->Control(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(nameOf(w), c.name);
    }
    // A label that names one box is its buddy (its mnemonic, were it to
    // get one, would reach the box).
    for (QLabel *l : dlg.GprsPage().findChildren<QLabel *>()) {
        if (l->text() == QLatin1String("IP")) {
            EXPECT_EQ(l->buddy(), dlg.GprsPage().Control(1005));
        }
    }
    // Boxes in a group box are described by its title.
    EXPECT_EQ(dlg.GprsPage().Control(1011)->accessibleDescription(), "Timing Upload Setting");
    EXPECT_EQ(nameOf(dlg.PortList()), "Port");
    EXPECT_EQ(nameOf(dlg.BaudList()), "Baud rate");
}

TEST_F(Accessible, ReadAndSaveButtonsSayWhichGroupTheyActOn)
{
    CvornDlg dlg;
    auto description = [](CPage &p, int id) {
        return QAccessible::queryAccessibleInterface(p.Control(id))->text(QAccessible::Description);
    };
    EXPECT_EQ(description(dlg.GprsPage(), 1019), "Reads GPRS from the tracker");
    EXPECT_EQ(description(dlg.GprsPage(), 1015), "Writes GPRS to the tracker");
    EXPECT_EQ(description(dlg.GprsPage(), 1020), "Reads Timing Upload Setting from the tracker");
    EXPECT_EQ(description(dlg.GprsPage(), 1021), "Writes Timing Upload Setting to the tracker");
    EXPECT_EQ(description(dlg.SysPage(), 1034), "Reads Main Parameter from the tracker");
    EXPECT_EQ(description(dlg.SysInfoPage(), 1010), "Reads System Info from the tracker");
    // Every Read and Save of every page has one.
    for (int tab = 0; tab < CvornDlg::kTabCount; ++tab) {
        CPage *p = dlg.PageAt(tab);
        for (int id : p->ActionButtons()) {
            const QString text = qobject_cast<QAbstractButton *>(p->Control(id))->text();
            if (text == QLatin1String("Read") || text == QLatin1String("Save")) {
                EXPECT_FALSE(description(*p, id).isEmpty()) << p->metaObject()->className() << " " << id;
            }
        }
    }
}

TEST_F(Accessible, TabGoesAsTheWindowReads)
{
    CvornDlg dlg;
    dlg.show();
    QWidget *station = dlg.findChild<QWidget *>(QStringLiteral("stationButton"));
    ASSERT_NE(station, nullptr);
    const QList<QWidget *> chain = tabChain(station);
    const QList<QWidget *> head = {station,
                                   dlg.findChild<QWidget *>(QStringLiteral("settingFileButton")),
                                   dlg.PortList(),
                                   dlg.BaudList(),
                                   dlg.Control(1011),
                                   dlg.Control(1013),
                                   dlg.Control(1014),
                                   dlg.Control(1015),
                                   dlg.TabCtrl()->Bar()};
    ASSERT_GT(chain.size(), head.size());
    EXPECT_EQ(chain.mid(0, head.size()), head);

    // On every page: after the tab titles each control of the page shown,
    // and within a page Tab never goes back up a column.
    for (int tab = 0; tab < CvornDlg::kTabCount; ++tab) {
        dlg.TabCtrl()->Bar()->setCurrentIndex(tab);
        CPage *page = dlg.PageAt(tab);
        SCOPED_TRACE(page->metaObject()->className());
        const QList<QWidget *> all = tabChain(station);
        const QList<QWidget *> rest = all.mid(head.size());
        QList<QWidget *> onPage;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox *>(w->parentWidget()))
                onPage << w;
        ASSERT_EQ(rest.size(), onPage.size()) << "the page's controls follow the tab titles, and nothing else";
        for (QWidget *w : rest)
            EXPECT_TRUE(page->isAncestorOf(w)) << w->objectName().toStdString();
        for (qsizetype i = 1; i < rest.size(); ++i) {
            const QRect a = rest[i - 1]->geometry(), b = rest[i]->geometry();
            const bool sameColumn = a.left() <= b.right() && b.left() <= a.right();
            EXPECT_FALSE(sameColumn && b.bottom() < a.top())
                << rest[i - 1]->objectName().toStdString() << " -> " << rest[i]->objectName().toStdString();
        }
    }
}

// The Setting File window: named inputs, and a mnemonic on each button and
// labelled box, no letter twice (Undo and Redo have their shortcuts).
TEST_F(Accessible, SettingFileWindowHasNamesAndMnemonics)
{
    CProtocol proto;
    CSettingFileWindow w(proto);
    w.show();
    const Walk walked = walkWindow(&w);
    EXPECT_TRUE(walked.unnamed.isEmpty()) << walked.unnamed.join(QStringLiteral("\n")).toStdString();

    std::set<QChar> letters;
    auto mnemonic = [&](const QString &text, const QString &what) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << what.toStdString();
        ASSERT_LT(amp + 1, text.size());
        const QChar letter = text[amp + 1].toLower();
        EXPECT_TRUE(letters.insert(letter).second) << "mnemonic used twice: " << text.toStdString();
    };
    int buttons = 0;
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        if (b->objectName() == QLatin1String("undo") || b->objectName() == QLatin1String("redo")) {
            EXPECT_FALSE(b->shortcut().isEmpty());
            continue;
        }
        mnemonic(b->text(), b->objectName());
        ++buttons;
    }
    EXPECT_EQ(buttons, 9);
    for (QLabel *l : w.findChildren<QLabel *>())
        if (l->buddy())
            mnemonic(l->text(), l->text());
    EXPECT_EQ(nameOf(w.FamilyList()), "New line:");
}

// The Station window: named inputs, a mnemonic on every button, check box
// and labelled label, no letter twice.
TEST_F(Accessible, StationWindowHasNamesAndMnemonics)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StationOptions o;
    o.db = dir.filePath(QStringLiteral("records.sqlite"));
    CStationWindow w(o);
    w.show();
    const Walk walked = walkWindow(&w);
    EXPECT_TRUE(walked.unnamed.isEmpty()) << walked.unnamed.join(QStringLiteral("\n")).toStdString();

    std::set<QChar> letters;
    QStringList without;
    auto check = [&](const QString &text) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) {
            without << text;
            return;
        }
        EXPECT_TRUE(letters.insert(text[amp + 1].toLower()).second) << "mnemonic used twice: " << text.toStdString();
    };
    for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            check(b->text());
    for (QLabel *l : w.findChildren<QLabel *>())
        if (l->buddy())
            check(l->text());
    EXPECT_TRUE(without.isEmpty()) << without.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(letters.size(), 8u);
}

}  // namespace
