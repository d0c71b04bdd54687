#include "page.h"

#include <QComboBox>

#include "busy.h"
#include "dlgbuilder.h"
#include "msgbox.h"
#include "protocol.h"
#include "statusline.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>

Q_DECLARE_LOGGING_CATEGORY(lcDlg)

namespace {
// The key presses a page never lets through: Enter (both keys) and Esc.
// With Alt held they are system keys and pass.
bool isSwallowed(const QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto *k = static_cast<const QKeyEvent *>(e);
    if (k->modifiers() & Qt::AltModifier)
        return false;
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
}
} // namespace

CPage::CPage(int template_id, QWidget *parent) : QWidget(parent), m_templateId(template_id)
{
    DlgTemplate t;
    QString error;
    if (LoadDlgTemplate(template_id, t, &error)) {
        const DluMetrics m = BuildControls(t, this);
        m_templateSize = QSize(m.X(t.w), m.Y(t.h));
        resize(m_templateSize);
    } else {
        qCWarning(lcDlg, "page template %d: %s", template_id, qPrintable(error));
    }
    watch(this);
    hide();
}

CPage::~CPage() = default;

void CPage::watch(QObject *o)
{
    o->installEventFilter(this);
    for (QObject *child : o->children())
        if (child->isWidgetType())
            watch(child);
}

bool CPage::eventFilter(QObject *watched, QEvent *event)
{
    // Controls a page adds after construction get the key filter too.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(child);
        return false;
    }
    // Only the page's own controls: a message box or a combo list is a
    // window of its own (even when the page owns it) and keeps its Esc and
    // Enter.
    if (isSwallowed(event) && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window())
        return true;
    return QWidget::eventFilter(watched, event);
}

void CPage::Create(QWidget *parent)
{
    setParent(parent);
    hide();
    UpdateData(false);
}

QWidget *CPage::Control(int id) const
{
    return FindControl(this, id);
}

void CPage::EnableButtons(int flag)
{
    for (int id : m_buttons)
        if (QWidget *b = Control(id))
            b->setEnabled(flag == 1);
}

bool CPage::UpdateData(bool save)
{
    CDataExchange dx(this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

int CPage::GetCurSel(int id) const
{
    const auto *combo = Ctl<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

void CPage::SetCurSel(int id, int index)
{
    if (auto *combo = Ctl<QComboBox>(id))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void CPage::ShowTip(const QString &text)
{
    ShowStatus(text);
}

void CPage::Message(const QString &text)
{
    AppMessage(this, text);
}

bool CPage::Question(const QString &text, const QString &caption)
{
    return AppQuestion(this, text, caption);
}

bool CPage::BindButton(int id, std::function<void()> handler, int requests)
{
    auto *b = Ctl<QAbstractButton>(id);
    if (!b) {
        qCWarning(lcDlg, "page %d: no button %d", m_templateId, id);
        return false;
    }
    if (requests > 0)
        m_requests.insert(id, requests);
    connect(b, &QAbstractButton::clicked, this, [handler = std::move(handler), requests] {
        if (CBusyScope::Active())
            return;
        CBusyScope busy;
        if (requests <= 0) {
            handler();
            return;
        }
        // A Read or Save against a silent tracker lasts many seconds; the bar
        // shows how far it got.
        CProgressScope progress;
        int done = 0;
        progress.Show(done, requests);
        theProtocol.SetExchangeObserver([&](int) { progress.Show(++done, requests); });
        handler();
        theProtocol.SetExchangeObserver({});
    });
    return true;
}

QList<QVariant> CPage::controlValues() const
{
    QList<QVariant> values;
    for (const QObject *o : findChildren<QObject *>()) {
        if (const auto *e = qobject_cast<const QLineEdit *>(o))
            values << e->text();
        else if (const auto *t = qobject_cast<const QPlainTextEdit *>(o))
            values << t->toPlainText();
        else if (const auto *c = qobject_cast<const QComboBox *>(o))
            values << QVariant(QVariantList{c->currentIndex(), c->currentText()});
        else if (const auto *b = qobject_cast<const QAbstractButton *>(o); b && b->isCheckable())
            values << b->isChecked();
    }
    return values;
}

void CPage::setControlValues(const QList<QVariant> &values)
{
    qsizetype i = 0;
    for (QObject *o : findChildren<QObject *>()) {
        if (i >= values.size())
            return;
        if (auto *e = qobject_cast<QLineEdit *>(o)) {
            e->setText(values[i++].toString());
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(o)) {
            t->setPlainText(values[i++].toString());
        } else if (auto *c = qobject_cast<QComboBox *>(o)) {
            const QVariantList v = values[i++].toList();
            if (v.size() == 2) {
                c->setCurrentIndex(v[0].toInt());
                if (c->isEditable())
                    c->setEditText(v[1].toString());
            }
        } else if (auto *b = qobject_cast<QAbstractButton *>(o); b && b->isCheckable()) {
            b->setChecked(values[i++].toBool());
        }
    }
}

CPage::State CPage::SaveState()
{
    State s;
    s.controls = controlValues();
    // The members as the controls would show them; then the controls as
    // they were (edits not saved yet included).
    UpdateData(false);
    s.members = controlValues();
    setControlValues(s.controls);
    return s;
}

void CPage::RestoreState(const State &state)
{
    setControlValues(state.members);
    UpdateData(true);
    setControlValues(state.controls);
}
