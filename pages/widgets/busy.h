// A handler that talks to the tracker runs inside a busy scope: wait cursor,
// the main window refuses to close until it ends, and the windows that were
// open when it began take no input while it lasts. Input aimed at them is
// dropped, not postponed: whatever the user clicked or typed during the wait
// is gone when the scope ends, so a stray click on Read or a tab cannot run
// seconds later. Repaints, moves and resizes go on. Windows opened during
// the scope (message boxes, file dialogs) take input as usual.
#pragma once

class CBusyScope
{
public:
    CBusyScope();
    // The outermost scope delivers the input still queued to the filter
    // before it lets input through again.
    ~CBusyScope();
    CBusyScope(const CBusyScope &) = delete;
    CBusyScope &operator=(const CBusyScope &) = delete;

    static bool Active() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

// While alive, the usual arrow shows even inside a busy scope: over a
// question or a file dialog nobody waits for the tracker.
class CNormalCursorScope
{
public:
    CNormalCursorScope();
    ~CNormalCursorScope();
    CNormalCursorScope(const CNormalCursorScope &) = delete;
    CNormalCursorScope &operator=(const CNormalCursorScope &) = delete;

private:
    bool m_pushed = false;
};
