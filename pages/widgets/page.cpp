#include "page.h"

#include <QComboBox>

#include "busy.h"
#include "dlgbuilder.h"
#include "msgbox.h"
#include "statusline.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLoggingCategory>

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
    // Only widgets inside the page window; pop-ups (combo lists) are windows.
    if (isSwallowed(event) && watched->isWidgetType() && (watched == this || !static_cast<QWidget *>(watched)->isWindow()))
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

bool CPage::BindButton(int id, std::function<void()> handler)
{
    auto *b = Ctl<QAbstractButton>(id);
    if (!b) {
        qCWarning(lcDlg, "page %d: no button %d", m_templateId, id);
        return false;
    }
    connect(b, &QAbstractButton::clicked, this, [handler = std::move(handler)] {
        if (CBusyScope::Active())
            return;
        CBusyScope busy;
        handler();
    });
    return true;
}
