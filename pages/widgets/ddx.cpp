/*
 * Implements the per-control calls that carry values between widgets and members. Each call goes
 * through the same gates: note the binding and leave if the exchange only collects bindings, leave
 * if an earlier field failed, find the widget, then copy in the exchange's direction. An integer
 * that cannot be parsed marks the exchange failed, which turns the calls after it into no-ops.
 */
#include "ddx.h"

#include "dlgbuilder.h"
#include "msgbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>

#include <climits>

Q_DECLARE_LOGGING_CATEGORY(lcDlg)

namespace {
QString controlText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return w->windowTitle();
}

void setControlText(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        e->setPlainText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // A fixed list can only select an entry; findText gives -1 for a text it lacks, which
        // clears the selection.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
}

// A DDX call on an id the template lacks is a page bug; say so and skip it
// rather than crash.
QWidget *control(CDataExchange &dx, int id)
{
    QWidget *w = dx.Control(id);
    if (!w)
        qCWarning(lcDlg, "data exchange: no control %d", id);
    return w;
}

bool isBlank(QChar c)
{
    // Only these six characters count as blank; QChar's own test would also accept others, such as
    // the no-break space.
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}
}  // namespace

QWidget *CDataExchange::Control(int id) const { return FindControl(m_dlg, id); }

void CDataExchange::Fail(int id)
{
    // Zero means "not failed", so a control whose id is 0 is recorded as -1 to keep Failed() true.
    m_failedId = id ? id : -1;
    if (QWidget *w = Control(id)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
    }
}

bool ParseDecimalInt(const QString &text, int &value)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // A sign alone, as in "-", or a blank between sign and digit ends here with value untouched.
    if (i >= n || text[i] < u'0' || text[i] > u'9')
        return false;
    // Accumulate towards the sign's side; clamp instead of overflowing.
    long long v = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Once v passes 2147483648 further digits are skipped over but not added, so v stays below
        // 22 thousand million and cannot overflow 64 bits.
        if (v <= (long long)INT_MAX + 1)
            v = v * 10 + (text[i].unicode() - u'0');
    }
    // The negative side reaches one further: 2147483648 with a minus is exactly INT_MIN, without
    // one it is cut to INT_MAX.
    if (negative)
        value = v > (long long)INT_MAX + 1 ? INT_MIN : int(-v);
    else
        value = v > INT_MAX ? INT_MAX : int(v);
    return true;
}

void DDX_Text(CDataExchange &dx, int id, QString &value)
{
    // Comes before the lookup, so a binding exchange records the pair without touching the
    // control.
    if (dx.Note(id, &value))
        return;
    if (dx.Failed())
        return;
    QWidget *w = control(dx, id);
    if (!w)
        return;
    if (dx.Saving())
        value = controlText(w);
    else
        setControlText(w, value);
}

void DDX_Int(CDataExchange &dx, int id, int &value)
{
    if (dx.Note(id, &value))
        return;
    if (dx.Failed())
        return;
    QWidget *w = control(dx, id);
    if (!w)
        return;
    if (!dx.Saving()) {
        setControlText(w, QString::number(value));
        return;
    }
    int v = 0;
    // Parsed into a local, and value is assigned only on success, so a rejected field leaves its
    // member as it was.
    if (!ParseDecimalInt(controlText(w), v)) {
        AppMessage(dx.Dialog(), QCoreApplication::translate("DDX", "Please enter an integer."));
        dx.Fail(id);
        return;
    }
    value = v;
}

void DDX_Check(CDataExchange &dx, int id, int &value)
{
    if (dx.Note(id, &value))
        return;
    if (dx.Failed())
        return;
    // The cast gives null both for a missing control and for one that is not a button; either way
    // the member is left alone.
    auto *b = qobject_cast<QAbstractButton *>(control(dx, id));
    if (!b)
        return;
    // Saving normalises: a member of 5 loads as checked and comes back as 1.
    if (dx.Saving())
        value = b->isChecked() ? 1 : 0;
    else
        b->setChecked(value != 0);
}

void DDX_CBIndex(CDataExchange &dx, int id, int &index)
{
    if (dx.Note(id, &index))
        return;
    if (dx.Failed())
        return;
    auto *c = qobject_cast<QComboBox *>(control(dx, id));
    if (!c)
        return;
    // In a list of four, a member of 4 loads as no selection, and the next save then stores -1.
    if (dx.Saving())
        index = c->currentIndex();
    else
        c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}
