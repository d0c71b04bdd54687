/*
 * Works in two stages on a finished widget tree. First the layouts are walked to give labels a
 * buddy and input boxes an accessible name; then the texts that can carry a mnemonic are collected
 * and each unmarked one gets a free letter. The first stage must come first, because a label is
 * collected only if it has a buddy. The set of used letters is shared by the whole window.
 */
#include "mnemonics.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace {
bool takesInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w);
}

// Searches depth first in layout order, so a nested layout is exhausted before the next item.
// Labels and click-only widgets lack the TabFocus bit and are passed over; null means nothing can
// be reached by Tab.
QWidget *firstFocusable(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget(); w && (w->focusPolicy() & Qt::TabFocus))
            return w;
        if (QLayout *inner = item->layout())
            if (QWidget *w = firstFocusable(inner))
                return w;
    }
    return nullptr;
}

// Turns a caption such as "&Port:" into the bare name "Port".
QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// Row labels of forms whose field is a layout reach its first box; boxes
// in a row after a label or check box take its text as their name.
void linkRows(QLayout *layout)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            auto *l = label ? qobject_cast<QLabel *>(label->widget()) : nullptr;
            // QFormLayout sets the buddy itself when a text row's field is a widget, so only
            // fields that are layouts need help. A buddy already set is kept.
            if (l && !l->buddy() && field && field->layout())
                if (QWidget *first = firstFocusable(field->layout()))
                    l->setBuddy(first);
        }
    }
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        QString before;
        for (int i = 0; i < box->count(); ++i) {
            QWidget *w = box->itemAt(i)->widget();
            if (!w)
                continue;
            // A label that has a buddy already belongs to some widget, so it lends no name and
            // also ends the reach of an earlier caption.
            if (auto *l = qobject_cast<QLabel *>(w))
                before = l->buddy() ? QString() : plain(l->text());
            else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                before = plain(b->text());
            else if (takesInput(w) && w->accessibleName().isEmpty() && !before.isEmpty()) {
                w->setAccessibleName(before);
                // A non-empty caption means an earlier item exists, so i - 1 is at least 0. Only a
                // label directly before the box becomes its label; a check box there just lends
                // its text.
                if (auto *l = qobject_cast<QLabel *>(box->itemAt(i - 1) ? box->itemAt(i - 1)->widget() : nullptr))
                    if (!l->buddy())
                        l->setBuddy(w);
                // A caption names one box only: in "Port: [a] [b]", b stays unnamed here.
                before.clear();
            }
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            linkRows(inner);
}

void linkAll(QWidget *window)
{
    if (window->layout())
        linkRows(window->layout());
    // findChildren leaves out the window itself, hence the separate call above. Placeholders come
    // after all rows, so a name taken from a caption wins.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->layout())
            linkRows(w->layout());
    // A box that shows what it is for only as its placeholder is named by it.
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->accessibleName().isEmpty() && !e->placeholderText().isEmpty())
            e->setAccessibleName(e->placeholderText());
    for (QPlainTextEdit *e : window->findChildren<QPlainTextEdit *>())
        if (e->accessibleName().isEmpty() && !e->placeholderText().isEmpty())
            e->setAccessibleName(e->placeholderText());
}

// Returns the marked letter in lower case, or a null QChar: "Fish && C&hips" gives 'h'.
QChar taken(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // Steps over the second half of "&&", a literal ampersand; otherwise "A &&B" would seem to
        // mark B.
        ++i;
    }
    return {};
}

QString withMnemonic(const QString &text, QSet<QChar> &used)
{
    // The initials of the words first, then any letter.
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool initial = i == 0 || !text[i - 1].isLetterOrNumber();
            // With 's' used, "Server" has no free initial in pass 0, so pass 1 takes 'e' and gives
            // "S&erver". If no letter is free, the text comes back unchanged.
            if (!c.isLetter() || (pass == 0 && !initial) || used.contains(c.toLower()))
                continue;
            used.insert(c.toLower());
            return text.left(i) + QLatin1Char('&') + text.mid(i);
        }
    return text;
}
}  // namespace

void AssignMnemonics(QWidget *window)
{
    linkAll(window);
    struct Text {
        QWidget *w;
        QString text;
    };
    QList<Text> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Setting a button's text also replaces its shortcut, so a button that has one is left
        // out.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty() && b->shortcut().isEmpty())
            texts << Text{w, b->text()};
        else if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isCheckable() && !g->title().isEmpty())
            texts << Text{w, g->title()};
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy() && !l->text().isEmpty())
            texts << Text{w, l->text()};
    }
    QSet<QChar> used;
    // Letters already marked in the collected texts are reserved before any is handed out, so an
    // early text can't take a later one's.
    for (const Text &t : texts)
        if (const QChar c = taken(t.text); !c.isNull())
            used.insert(c);
    for (const Text &t : texts) {
        if (!taken(t.text).isNull())
            continue;
        const QString marked = withMnemonic(t.text, used);
        if (auto *b = qobject_cast<QAbstractButton *>(t.w))
            b->setText(marked);
        else if (auto *g = qobject_cast<QGroupBox *>(t.w))
            g->setTitle(marked);
        else if (auto *l = qobject_cast<QLabel *>(t.w))
            l->setText(marked);
    }
}
