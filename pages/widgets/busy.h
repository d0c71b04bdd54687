// A handler that talks to the tracker runs inside a busy scope: wait cursor,
// and the main window refuses to close until it ends. User input is already
// held back while the serial layer waits.
#pragma once

class CBusyScope
{
public:
    CBusyScope();
    ~CBusyScope();
    CBusyScope(const CBusyScope &) = delete;
    CBusyScope &operator=(const CBusyScope &) = delete;

    static bool Active() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};
