// Base of the eight parameter pages. A page is a child widget built from its
// dialog template (res/dialogs/<id>.json); the main window creates it inside
// its tab control. A page subclass:
//
//   class CSysPara : public CPage {
//       Q_OBJECT
//   public:
//       explicit CSysPara(CProtocol &proto, QWidget *parent = nullptr)
//           : CPage(130, proto, parent), m_logic(proto, *this)
//       {
//           SetActionButtons({1034, 1033});        // EnableButtons order
//           BindButton(1034, &CSysPara::OnRead);   // runs in a busy scope
//           BindButton(1033, &CSysPara::OnSave);
//       }
//   protected:
//       void DoDataExchange(CDataExchange &dx) override;   // see ddx.h
//   };
//
// Members get their initial values in the constructor; Create() shows them
// in the controls (one UpdateData(false)), as the dialog framework did when
// it created the page window.
//
// Key filter: a key press of Enter or Esc anywhere inside the page is
// swallowed, so neither can end the main window, hide the page or press a
// button; the space bar still presses a focused button. Pop-up lists of
// combo boxes and the page's message boxes are separate windows and keep
// their own Esc/Enter.
#pragma once

#include "ddx.h"
#include "pagefeedback.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>

class CPageLogic;
class CProtocol;

class CPage : public QWidget, public IPageFeedback
{
    Q_OBJECT
public:
    // Builds the controls of template template_id as direct children. A
    // missing or broken template is a build error of the binary; the page
    // then stays empty and says so on the diagnostic channel.
    // proto: what the page talks to the tracker through; it outlives the page.
    CPage(int template_id, CProtocol &proto, QWidget *parent = nullptr);
    ~CPage() override;

    int TemplateId() const { return m_templateId; }
    // Size of the template in pixels.
    QSize TemplateSize() const { return m_templateSize; }

    // Makes the page a hidden child of parent (the tab control) and shows
    // the members in the controls.
    void Create(QWidget *parent);

    // The control with this id (direct child), or nullptr.
    QWidget *Control(int id) const;
    template <class T> T *Ctl(int id) const { return qobject_cast<T *>(Control(id)); }

    // The page's title (its tab's): the page's accessible name, and the
    // name of what its Read and Save buttons act on where their fields sit
    // in no group box of their own. Gives those buttons their accessible
    // descriptions.
    void SetTitle(const QString &title);
    // What a Read or Save button acts on: the group box around its fields,
    // else the page's title.
    QString GroupName(int button) const;

    // Enables the action buttons when flag == 1, disables them for any
    // other value. Other controls are never touched.
    void EnableButtons(int flag);
    const QList<int> &ActionButtons() const { return m_buttons; }

    // true: controls -> members; false: members -> controls. False when an
    // integer field stopped the exchange (handlers go on regardless).
    bool UpdateData(bool save = true) override;

    // IPageFeedback: the status line of the main window, and the
    // application's message boxes (msgbox.h; tests intercept them there).
    void ShowTip(const QString &text) override;
    void Message(const QString &text) override;
    bool Question(const QString &text, const QString &caption) override;

    // The page's share of the batch export: appends its set-command lines at
    // buf (cap bytes free, a terminating zero included) and returns the
    // number of characters appended. Must return 0 at once for a null buf or
    // cap <= 0, and never write beyond cap. Pages without export keep this.
    virtual int ExportSettings(char *buf, int cap)
    {
        (void)buf;
        (void)cap;
        return 0;
    }

    // What the page shows and holds: the controls' values and the members
    // (as they would show). Restore puts both back, so work that refreshed
    // the page from the tracker can be undone.
    struct State {
        QList<QVariant> controls;
        QList<QVariant> members;
    };
    State SaveState();
    void RestoreState(const State &state);
    // Requests the button's handler makes, as given to BindButton (0: none
    // given).
    int ExpectedRequests(int button) const { return m_requests.value(button); }

    // Values that did not come from the tracker are marked: greyed, with
    // the tooltip kNotReadTip. Every field is marked when the page is
    // created and when a port is opened; a Read clears the marks of the
    // fields it fills and marks those whose request went unanswered (by the
    // logic's ReadFills; all of the Read's fields when the logic gives no
    // such map or a request outside it went unanswered); typing into a
    // field clears its mark. A Save that would send marked values asks
    // first (SaveNotReadQuestion), Cancel sends nothing.
    static constexpr const char *kNotReadTip = "not read from the tracker";
    void MarkAllNotRead();
    // Clears every mark: the values shown came from the tracker (an export
    // that read them all).
    void MarkAllRead();
    bool IsMarkedNotRead(int id) const;
    // The value controls (edits, combo boxes, check boxes) with a mark.
    int MarkedCount() const;
    // Of the controls the Save button save_id sends, those with a mark.
    int NotReadCount(int save_id) const;
    // "N values on this page were not read from the tracker. Save them anyway?"
    static QString SaveNotReadQuestion(int count);

protected:
    virtual void DoDataExchange(CDataExchange &dx) { (void)dx; }
    // The page's logic, for its ReadFills (nullptr: none given).
    virtual const CPageLogic *PageLogic() const { return nullptr; }

    // The buttons EnableButtons switches, in its order.
    void SetActionButtons(std::initializer_list<int> ids) { m_buttons = ids; }
    // Runs handler on a click of button id, inside a busy scope (wait
    // cursor, input dropped, main window cannot close). A click that
    // arrives while another handler is running is dropped. With requests > 0
    // the progress bar shows the exchanges made of that many while the
    // handler runs. False when the page has no such button.
    // A Read button, the Save button that writes what it reads (0: none)
    // and the controls both cover (empty: every value control of the page).
    // Give it before BindButton of the two buttons.
    void SetReadFields(int read_id, int save_id, QList<int> fields = {});
    bool BindButton(int id, std::function<void()> handler, int requests = 0);
    template <class T> bool BindButton(int id, void (T::*handler)(), int requests = 0)
    {
        T *self = static_cast<T *>(this);
        return BindButton(id, std::function<void()>([self, handler] { (self->*handler)(); }), requests);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *o);
    QList<QVariant> controlValues() const;
    void setControlValues(const QList<QVariant> &values);

    struct ReadGroup {
        int read = 0;
        int save = 0;
        QList<int> fields;
    };
    QList<QWidget *> valueControls(const QList<int> &ids) const;
    // The controls the Read buttons fill.
    QList<QWidget *> trackerFields() const;
    void setMarked(QWidget *w, bool marked);
    void watchTyping(QWidget *w);
    const ReadGroup *groupOf(int button) const;
    // false when a Save is to be left undone (the user said so).
    bool confirmSave(int save_id);
    // Marks what a Read left unfilled: the entries that got no answer.
    void afterRead(int read_id, const QStringList &unanswered);
    // The controls showing the members the unanswered entries fill; false
    // when the logic cannot say for one of them.
    bool controlsOfEntries(const QStringList &entries, QList<QWidget *> *out);

    // A Read that got every answer and left no text of its own says so.
    void reportRead(int read_id, int statusBefore);

    QString m_title;
    QList<ReadGroup> m_readGroups;
    CProtocol &m_proto;
    int m_templateId;
    QSize m_templateSize;
    QList<int> m_buttons;
    QHash<int, int> m_requests;
};
