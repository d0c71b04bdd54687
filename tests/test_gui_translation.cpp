// The German translation with real widgets (offscreen): every page of the
// main window, the Station window and the Setting File window are built
// once without a translation and once in German, and every text the user
// sees (window titles, labels, buttons, group boxes, check boxes, tab
// titles, combo entries, column headers, placeholders) is compared. A text
// the German run shows as the English one did is left untranslated. The
// test asks for German itself, so the machine's locale plays no part.
#include "filewindow.h"
#include "protocol.h"
#include "stationwindow.h"
#include "tabctrl.h"
#include "translations.h"
#include "vorndlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Shown {
    QString where;  // the widget's class and name, and what of it
    QString text;
};

// Texts that read the same in German: abbreviations, units and names.
const QStringList kSameInGerman = {
    QStringLiteral("OK"),        QStringLiteral("GPRS"),      QStringLiteral("TCP"),        QStringLiteral("UDP"),
    QStringLiteral("IP"),        QStringLiteral("APN"),       QStringLiteral("SOS"),        QStringLiteral("IMEI"),
    QStringLiteral("SN"),        QStringLiteral("s"),         QStringLiteral("Port"),       QStringLiteral("Firmware"),
    QStringLiteral("Hardware"),  QStringLiteral("Parameter"), QStringLiteral("Text"),       QStringLiteral("Problem"),
    QStringLiteral("Plan"),      QStringLiteral("Station"),   QStringLiteral("Station..."), QStringLiteral("Radius"),
    QStringLiteral("Vibration"),
};

bool sameInEveryLanguage(const QString &text, const QString &dataFolder)
{
    static const QRegularExpression noLetters(QStringLiteral("^[^A-Za-z]*$"));
    // A numbered entry: "SMS#1", "SOS #2", "Geo #3".
    static const QRegularExpression numbered(QStringLiteral("^[A-Za-z]+ ?#[0-9]$"));
    return noLetters.match(text).hasMatch() || numbered.match(text).hasMatch()
           || kSameInGerman.contains(text)
           // The test's own files (the record store's name).
           || text.contains(dataFolder);
}

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

QString nameOf(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

void addHeaders(const QAbstractItemView *view, QList<Shown> &out)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        out << Shown{nameOf(view) + QStringLiteral(" column %1").arg(c),
                     model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()};
}

// What window shows now: its title and the texts of its visible widgets.
// Combo boxes named in data hold data (port names, the catalogue's
// setting-file names) and are passed over.
void collect(QWidget *window, const QStringList &data, QList<Shown> &out)
{
    out << Shown{nameOf(window) + QStringLiteral(" title"), window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString where = nameOf(w);
        if (auto *l = qobject_cast<QLabel *>(w))
            out << Shown{where, l->text()};
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << Shown{where, plain(b->text())};
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            out << Shown{where, plain(g->title())};
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !data.contains(w->objectName()))
            for (int i = 0; i < c->count(); ++i)
                out << Shown{where + QStringLiteral(" item %1").arg(i), c->itemText(i)};
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                out << Shown{where + QStringLiteral(" tab %1").arg(i), plain(t->tabText(i))};
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            out << Shown{where + QStringLiteral(" placeholder"), e->placeholderText()};
        else if (auto *s = qobject_cast<QSpinBox *>(w); s && s->value() == s->minimum())
            out << Shown{where, s->specialValueText()};
        else if (auto *v = qobject_cast<QAbstractItemView *>(w))
            addHeaders(v, out);
    }
}

// Every page of every tab widget in window, one after the other.
void walkTabs(QWidget *window, const QStringList &data, QList<Shown> &out)
{
    collect(window, data, out);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collect(window, data, out);
        }
}

QList<Shown> everyText(const QString &dataFolder)
{
    QList<Shown> out;
    {
        CvornDlg dlg;
        for (int tab = 0; tab < dlg.TabCtrl()->Bar()->count(); ++tab) {
            dlg.TabCtrl()->Bar()->setCurrentIndex(tab);
            collect(&dlg, {QStringLiteral("1004")}, out);
        }
    }
    {
        StationOptions o;
        o.db = dataFolder + QStringLiteral("/records.sqlite");
        o.journalPath = dataFolder + QStringLiteral("/journal.sqlite");
        o.backupDir = dataFolder + QStringLiteral("/backups");
        CStationWindow window(o);
        walkTabs(&window, {}, out);
    }
    {
        CProtocol proto;
        CSettingFileWindow window(proto);
        // The list of lines to add names them as setting files do (the
        // catalogue's names): data, not the window's own words.
        for (QComboBox *c : window.findChildren<QComboBox *>())
            c->setObjectName(QStringLiteral("families"));
        walkTabs(&window, {QStringLiteral("families")}, out);
    }
    return out;
}

class Translation : public ::testing::Test
{
protected:
    void TearDown() override { RemoveTranslations(); }
};

TEST_F(Translation, GermanLeavesNoVisibleTextInEnglish)
{
    if (AvailableTranslations().isEmpty())
        GTEST_SKIP() << "built without translations (no lrelease on this build machine)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RemoveTranslations();
    const QList<Shown> english = everyText(dir.path());
    ASSERT_EQ(InstallTranslations(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("de"));
    const QList<Shown> german = everyText(dir.path());

    ASSERT_EQ(english.size(), german.size());
    ASSERT_GT(english.size(), 300);  // every page was walked
    int compared = 0;
    for (qsizetype i = 0; i < english.size(); ++i) {
        ASSERT_EQ(english[i].where, german[i].where) << i;
        const QString &text = english[i].text;
        if (text.isEmpty() || sameInEveryLanguage(text, dir.path()))
            continue;
        ++compared;
        EXPECT_NE(german[i].text, text) << "left in English: " << english[i].where.toStdString() << ": \""
                                        << text.toStdString() << "\"";
    }
    EXPECT_GT(compared, 100);
}

// The language comes from the locale's UI languages in order: German where
// it is asked for first, English (no translation) otherwise.
TEST_F(Translation, LocaleChoosesTheLanguage)
{
    if (AvailableTranslations().isEmpty())
        GTEST_SKIP() << "built without translations (no lrelease on this build machine)";
    EXPECT_TRUE(AvailableTranslations().contains(QStringLiteral("de")));
    const struct {
        const char *language;
        const char *loaded;
    } cases[] = {{"de", "de"}, {"de_AT", "de"}, {"de_CH", "de"}, {"en_US", ""},
                 {"en", ""},   {"C", ""},       {"fr_FR", ""},   {"ja_JP", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(InstallTranslations(TranslationLocale(QString::fromLatin1(c.language))), QLatin1String(c.loaded));
    }
    // A template text in its dialog's context, and Qt's own.
    ASSERT_EQ(InstallTranslations(TranslationLocale(QStringLiteral("de"))), QStringLiteral("de"));
    EXPECT_EQ(TemplateText(129, QStringLiteral("Close")), QStringLiteral("Aus"));
    EXPECT_EQ(TemplateText(102, QStringLiteral("Open")), QStringLiteral("Öffnen"));
    RemoveTranslations();
    EXPECT_EQ(TemplateText(129, QStringLiteral("Close")), QStringLiteral("Close"));
}

}  // namespace
