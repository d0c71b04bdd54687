/*
 * Blocks input and shows the wait cursor while a scope lives, using a nesting count and one
 * application-wide event filter. The outermost scope starts the filter and, on its way out, drains
 * the queue through it before removing it. A second kind of scope lays an arrow over the wait
 * cursor for a while.
 */
#include "busy.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {
bool isUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove: return true;
    default: return false;
    }
}

// Drops user input aimed at the windows that were open when the outermost
// scope began.
class CInputBlocker : public QObject
{
public:
    void Start()
    {
        m_windows.clear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_windows << w;
        qApp->installEventFilter(this);
    }
    void Stop()
    {
        qApp->removeEventFilter(this);
        m_windows.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isUserInput(event->type()) || !watched->isWidgetType())
            return false;
        QWidget *top = static_cast<QWidget *>(watched)->window();
        // Matching by top-level window covers every child widget of a blocked window, while a
        // dialog opened later is not in the list.
        for (const QPointer<QWidget> &w : m_windows)
            if (w == top)
                return true;
        return false;
    }

private:
    // Guarded pointers turn null when a window is deleted during the scope, so no dangling address
    // is compared.
    QList<QPointer<QWidget>> m_windows;
};

CInputBlocker &blocker()
{
    static CInputBlocker b;
    return b;
}
}  // namespace

CBusyScope::CBusyScope()
{
    // Going from 0 to 1 sets cursor and filter; going from 1 to 2 only counts.
    if (s_depth++ == 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (qApp)
            blocker().Start();
    }
}

CBusyScope::~CBusyScope()
{
    if (s_depth > 1) {
        --s_depth;
        return;
    }
    // Input the waits held back is still queued: deliver it while the
    // filter drops it, then let input through again.
    if (qApp) {
        QCoreApplication::processEvents();
        blocker().Stop();
    }
    // Cleared only after the drain: until then Active() stays true, and a scope opened by a
    // delivered event counts as nested, leaving filter and cursor alone.
    s_depth = 0;
    QApplication::restoreOverrideCursor();
}

CNormalCursorScope::CNormalCursorScope()
{
    if (QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_pushed = true;
    }
}

CNormalCursorScope::~CNormalCursorScope()
{
    // Pops only what this object pushed, since the cursors form a stack and another scope's entry
    // may be on top.
    if (m_pushed)
        QApplication::restoreOverrideCursor();
}
