// Sizing of the secondary windows (Station, Setting File): from their
// layout and the screen they open on, never from fixed pixel figures, so
// they fit at any scale factor. What does not fit is scrolled to.
#pragma once

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>

// Room for the frame and the title bar the window manager adds.
inline QSize WindowRoomOnScreen(const QWidget *w)
{
    const QScreen *scr = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!scr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (scr->availableGeometry().size() - QSize(16, 48)).expandedTo(QSize(160, 120));
}

// Moves the window's layout onto a scrolled page and sizes the window: its
// layout's preferred size, grown to `share` of the available area (width,
// height in 0..1), at most the area itself. The window may be made smaller
// than its layout (down to a size that shows a useful part); the page then
// scrolls rather than squeezing its controls. Call once, after the layout
// is complete.
inline void FitWindowToScreen(QWidget *w, double widthShare, double heightShare)
{
    QLayout *content = w->layout();
    if (!content)
        return;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("scrolledPage"));
    page->setLayout(content);  // takes the layout (and its widgets) off the window
    auto *scroll = new QScrollArea(w);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto *outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    const QSize room = WindowRoomOnScreen(w);
    const QSize need = page->minimumSizeHint().expandedTo(page->sizeHint());
    const QSize share(int(room.width() * widthShare), int(room.height() * heightShare));
    w->setMinimumSize(need.boundedTo(QSize(400, 300)).boundedTo(room));
    // Room for a vertical scroll bar when the height is cut.
    const int bar = scroll->verticalScrollBar() ? scroll->verticalScrollBar()->sizeHint().width() : 0;
    w->resize(share.expandedTo(need + QSize(bar, 0)).boundedTo(room));
}
