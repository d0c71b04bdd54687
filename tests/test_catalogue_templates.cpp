// The catalogue names a page's values as the page shows them: its page
// names, field names, choice lists and printed ranges stand in the page's
// dialog template (res/dialogs), which the page table (families.h) names.
// A label changed on one side only shows here.
#include "catalogue.h"
#include "dlgtemplate.h"
#include "families.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

struct PageTexts {
    QSet<QString> labels;      // statics, checks, groups, radios: as written and without ":" or ", [a,b]"
    QList<QStringList> lists;  // combo and list items
    QSet<QString> ranges;      // "[-12,12]"
};

PageTexts textsOf(const DlgTemplate &t)
{
    static const QRegularExpression range(QStringLiteral("\\[-?\\d+,-?\\d+\\]"));
    PageTexts out;
    for (const DlgControl &c : t.controls) {
        if (!c.items.isEmpty())
            out.lists << c.items;
        if (c.text.isEmpty())
            continue;
        QString text = c.text;
        for (auto it = range.globalMatch(text); it.hasNext();)
            out.ranges << it.next().captured(0);
        out.labels << text;
        text.remove(range);
        text = text.trimmed();
        while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(',')))
            text.chop(1);
        out.labels << text.trimmed();
    }
    return out;
}

// Field names the catalogue makes up for values a page shows without a
// label of their own (an entry's number, the parts of one edit field).
// clang-format off
const QSet<QString> kComposed = {
    QStringLiteral("Server"),          // the GPRS box's "Close" against a server number
    QStringLiteral("SOS Number"),      // the group a row of rights stands in
    QStringLiteral("SOS #1"), QStringLiteral("SOS #2"), QStringLiteral("SOS #3"),  // rows of boxes on Alarm Action
    QStringLiteral("Fence"),           // the group "Geo #n"
    QStringLiteral("Alarm"),           // the group of a kind, and a fence's box
    QStringLiteral("Latitude"), QStringLiteral("Longitude"),  // "Lat/Lng" in one field
    QStringLiteral("pre-alm Duration"), QStringLiteral("pre-alm Delay"),  // "pre-alm Delay/Duration"
    QStringLiteral("Start Time of \"No Movement #1\""), QStringLiteral("Ending Time of \"No Movement #1\""),
    QStringLiteral("Start Time of \"No Movement #2\""), QStringLiteral("Ending Time of \"No Movement #2\""),
    QStringLiteral("Week Days"),       // the day boxes
    QStringLiteral("GPRS and SOS #1"),  // a row of boxes
    QStringLiteral("Clear"),           // the Blind Data boxes
    QStringLiteral("SMS Header"),      // one edit per kind
    QStringLiteral("Speaker"), QStringLiteral("Microphone"),
    QStringLiteral("Reset"),           // the tilt's two Reset-on boxes
};
// clang-format on

// The meanings a choice field offers, without the raw value.
QStringList meanings(const FieldDef &f)
{
    QStringList m;
    for (const auto &c : f.choices)
        m << c.second;
    return m;
}

}  // namespace

TEST(CatalogueTemplates, PagesNameTheirTemplates)
{
    for (int i = 0; i < kTabCount; ++i) {
        SCOPED_TRACE(kPages[i].name);
        DlgTemplate t;
        QString error;
        EXPECT_TRUE(LoadDlgTemplate(kPages[i].dialog, t, &error)) << error.toStdString();
    }
}

TEST(CatalogueTemplates, FieldNamesChoicesAndRangesStandInTheTemplates)
{
    for (int i = 0; i < kTabCount; ++i) {
        DlgTemplate t;
        ASSERT_TRUE(LoadDlgTemplate(kPages[i].dialog, t));
        const PageTexts texts = textsOf(t);
        for (const FamilyDef &family : Families()) {
            if (family.page != QLatin1String(kPages[i].name) || family.guessed)
                continue;
            for (const FormDef &form : family.forms) {
                for (const FieldDef &field : form.fields) {
                    SCOPED_TRACE((family.code + QLatin1Char(' ') + field.name).toStdString());
                    if (!kComposed.contains(field.name)) {
                        EXPECT_TRUE(texts.labels.contains(field.name)) << "no such label on " << kPages[i].name;
                    }
                    // A choice list is a box's list, or part of it (the
                    // transport's box also offers "Close"); a row of flags
                    // is a row of boxes.
                    if (field.kind == FieldKind::Choice && !field.choices.isEmpty()
                        && !kComposed.contains(field.name)) {
                        const QStringList m = meanings(field);
                        bool found = false;
                        for (const QStringList &items : texts.lists)
                            found = found || items == m || (m.size() > 1 && items.mid(items.size() - m.size()) == m);
                        EXPECT_TRUE(found) << m.join(QLatin1Char('|')).toStdString();
                    }
                    if (field.kind == FieldKind::FlagSet) {
                        for (const QString &box : meanings(field)) {
                            EXPECT_TRUE(texts.labels.contains(box)) << box.toStdString();
                        }
                    }
                    // A range the page prints is the one the catalogue holds.
                    const qint64 lo = field.pageMin != INT_MIN ? field.pageMin : field.min;
                    const qint64 hi = field.pageMax != INT_MAX ? field.pageMax : field.max;
                    if (lo != INT_MIN && hi != INT_MAX && field.kind == FieldKind::Integer
                        && texts.labels.contains(field.name) && !texts.ranges.isEmpty()) {
                        const QString printed = QStringLiteral("[%1,%2]").arg(lo).arg(hi);
                        EXPECT_TRUE(texts.ranges.contains(printed)) << printed.toStdString();
                    }
                }
            }
        }
    }
}
