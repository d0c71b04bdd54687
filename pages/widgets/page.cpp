#include "page.h"

#include <QComboBox>

#include "busy.h"
#include "dlgbuilder.h"
#include "msgbox.h"
#include "pagelogic.h"
#include "protocol.h"
#include "statusline.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPalette>
#include <QPlainTextEdit>

#include <algorithm>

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
}  // namespace

CPage::CPage(int template_id, CProtocol &proto, QWidget *parent)
    : QWidget(parent), m_proto(proto), m_templateId(template_id)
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
    for (QWidget *w : trackerFields())
        watchTyping(w);
    MarkAllNotRead();
}

QList<QWidget *> CPage::valueControls(const QList<int> &ids) const
{
    QList<QWidget *> out;
    if (!ids.isEmpty()) {
        for (int id : ids)
            if (QWidget *w = Control(id))
                out << w;
        return out;
    }
    for (QWidget *w : findChildren<QWidget *>()) {
        // An editable combo box's own line edit is part of the box.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const auto *b = qobject_cast<QAbstractButton *>(w);
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w)
            || (b && b->isCheckable()))
            out << w;
    }
    return out;
}

void CPage::setMarked(QWidget *w, bool marked)
{
    static const char kMarkProp[] = "vornNotRead";
    static const char kTipProp[] = "vornOwnToolTip";
    if (w->property(kMarkProp).toBool() == marked)
        return;
    w->setProperty(kMarkProp, marked);
    if (marked) {
        w->setProperty(kTipProp, w->toolTip());
        QPalette pal = w->palette();
        const QColor grey = pal.color(QPalette::Disabled, QPalette::Text);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                pal.setColor(group, role, grey);
        w->setPalette(pal);
        w->setToolTip(QString::fromLatin1(kNotReadTip));
    } else {
        // An empty palette inherits the page's again.
        w->setPalette(QPalette());
        w->setToolTip(w->property(kTipProp).toString());
    }
}

void CPage::watchTyping(QWidget *w)
{
    // Only what the user does: the exchange sets values without these
    // signals.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        connect(e, &QLineEdit::textEdited, this, [this, w] { setMarked(w, false); });
    else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        connect(t, &QPlainTextEdit::textChanged, this, [this, w, t] {
            if (t->hasFocus())
                setMarked(w, false);
        });
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        connect(c, &QComboBox::activated, this, [this, w] { setMarked(w, false); });
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, w] { setMarked(w, false); });
    } else if (auto *b = qobject_cast<QAbstractButton *>(w))
        connect(b, &QAbstractButton::clicked, this, [this, w] { setMarked(w, false); });
}

QList<QWidget *> CPage::trackerFields() const
{
    QList<int> ids;
    for (const ReadGroup &g : m_readGroups) {
        if (g.fields.isEmpty())
            return valueControls({});
        ids += g.fields;
    }
    return valueControls(ids);
}

void CPage::MarkAllNotRead()
{
    for (QWidget *w : trackerFields())
        setMarked(w, true);
}

void CPage::MarkAllRead()
{
    for (QWidget *w : trackerFields())
        setMarked(w, false);
}

bool CPage::IsMarkedNotRead(int id) const
{
    const QWidget *w = Control(id);
    return w && w->property("vornNotRead").toBool();
}

QString CPage::SaveNotReadQuestion(int count)
{
    return count == 1 ? tr("1 value on this page was not read from the tracker. Save it anyway?")
                      : tr("%1 values on this page were not read from the tracker. Save them anyway?").arg(count);
}

int CPage::NotReadCount(int save_id) const
{
    const ReadGroup *g = groupOf(save_id);
    if (!g || g->save != save_id)
        return 0;
    int marked = 0;
    for (const QWidget *w : valueControls(g->fields))
        marked += w->property("vornNotRead").toBool() ? 1 : 0;
    return marked;
}

int CPage::MarkedCount() const
{
    int n = 0;
    for (const QWidget *w : trackerFields())
        n += w->property("vornNotRead").toBool() ? 1 : 0;
    return n;
}

void CPage::SetReadFields(int read_id, int save_id, QList<int> fields)
{
    m_readGroups.append({read_id, save_id, std::move(fields)});
}

const CPage::ReadGroup *CPage::groupOf(int button) const
{
    for (const ReadGroup &g : m_readGroups)
        if (g.read == button || g.save == button)
            return &g;
    return nullptr;
}

bool CPage::confirmSave(int save_id)
{
    // Whatever the Save sends that the tracker never gave (no Read since
    // the port was opened, or a Read left its request unanswered) would
    // overwrite the tracker's own value: the user decides first. Typed
    // values count as read.
    const ReadGroup *g = groupOf(save_id);
    if (!g || g->save != save_id)
        return true;
    const int marked = NotReadCount(save_id);
    if (marked == 0)
        return true;
    return Question(SaveNotReadQuestion(marked), tr("Save"));
}

bool CPage::controlsOfEntries(const QStringList &entries, QList<QWidget *> *out)
{
    const CPageLogic *logic = PageLogic();
    if (!logic)
        return false;
    const QList<CPageLogic::RequestFill> fills = logic->ReadFills();
    QHash<const void *, int> bindings;
    CDataExchange dx(this, &bindings);
    DoDataExchange(dx);
    for (const QString &entry : entries) {
        const auto fill = std::find_if(fills.begin(), fills.end(),
                                       [&](const CPageLogic::RequestFill &f) { return f.entry == entry; });
        if (fill == fills.end())
            return false;
        for (const void *member : fill->members)
            if (QWidget *w = Control(bindings.value(member)))
                out->append(w);
    }
    return true;
}

void CPage::afterRead(int read_id, const QStringList &unanswered)
{
    QList<QWidget *> unfilled;
    const bool known = unanswered.isEmpty() || controlsOfEntries(unanswered, &unfilled);
    for (ReadGroup &g : m_readGroups) {
        if (g.read != read_id)
            continue;
        for (QWidget *w : valueControls(g.fields))
            setMarked(w, !known || unfilled.contains(w));
    }
}

void CPage::SetTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    for (const ReadGroup &g : m_readGroups) {
        const QString group = GroupName(g.read);
        if (QWidget *read = Control(g.read))
            read->setAccessibleDescription(tr("Reads %1 from the tracker").arg(group));
        if (QWidget *save = g.save ? Control(g.save) : nullptr)
            save->setAccessibleDescription(tr("Writes %1 to the tracker").arg(group));
    }
}

QString CPage::GroupName(int button) const
{
    const ReadGroup *g = groupOf(button);
    if (!g)
        return m_title;
    // The one group box that holds every field of the group.
    const QList<QWidget *> fields = valueControls(g->fields);
    for (const QGroupBox *box : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        const bool holdsAll = !fields.isEmpty() && std::all_of(fields.begin(), fields.end(), [box](const QWidget *f) {
            return box->geometry().contains(f->geometry());
        });
        if (holdsAll)
            return box->title();
    }
    return m_title;
}

void CPage::reportRead(int read_id, int statusBefore)
{
    // A page shown outside the main window has no title to name.
    const QString group = GroupName(read_id);
    if (StatusSerial() == statusBefore && !group.isEmpty())
        ShowStatus(tr("%1 read from the tracker").arg(group));
}

QWidget *CPage::Control(int id) const { return FindControl(this, id); }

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

void CPage::ShowTip(const QString &text) { ShowStatus(text); }

void CPage::Message(const QString &text) { AppMessage(this, text); }

bool CPage::Question(const QString &text, const QString &caption) { return AppQuestion(this, text, caption); }

bool CPage::BindButton(int id, std::function<void()> handler, int requests)
{
    auto *b = Ctl<QAbstractButton>(id);
    if (!b) {
        qCWarning(lcDlg, "page %d: no button %d", m_templateId, id);
        return false;
    }
    if (requests > 0)
        m_requests.insert(id, requests);
    connect(b, &QAbstractButton::clicked, this, [this, id, handler = std::move(handler), requests] {
        if (CBusyScope::Active())
            return;
        // Asked before the wait: nothing goes to the tracker yet.
        if (!confirmSave(id))
            return;
        const ReadGroup *group = groupOf(id);
        const bool isRead = group && group->read == id;
        const CProtocol::Stats before = m_proto.GetStats();
        const int statusBefore = StatusSerial();
        // After a Read: mark what went unanswered, and say so in the status
        // line when the tracker answered everything it was asked.
        const auto finishRead = [&] {
            if (!isRead)
                return;
            const QStringList unanswered = m_proto.UnansweredSince(before);
            afterRead(id, unanswered);
            if (m_proto.GetStats().exchanges > before.exchanges && unanswered.isEmpty())
                reportRead(id, statusBefore);
        };
        CBusyScope busy;
        if (requests <= 0) {
            handler();
            finishRead();
            return;
        }
        // A Read or Save against a silent tracker lasts many seconds; the bar
        // shows how far it got.
        CProgressScope progress;
        int done = 0;
        progress.Show(done, requests);
        m_proto.SetExchangeObserver([&](int) { progress.Show(++done, requests); });
        handler();
        m_proto.SetExchangeObserver({});
        finishRead();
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
