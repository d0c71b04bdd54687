// Small pieces shared by the command families' sources.
#pragma once

#include <cstring>

// A flag on the wire is 0 or 1: any non-zero value counts as set.
inline int WireFlag(int value) { return value != 0 ? 1 : 0; }
// Some families send 1 only for exactly 1 (2 or -1 count as off).
inline int WireFlagExact(int value) { return value == 1 ? 1 : 0; }

// The answer as the field walkers see it: every byte received (a zero byte
// inside does not hide the fields after it), without the closing CR, which
// is framing and never part of a value.
inline int AnswerLength(const char *rx, int n)
{
    if (!rx || n <= 0)
        return 0;
    return rx[n - 1] == '\r' ? n - 1 : n;
}

// An absent text goes out as an empty field.
inline const char *OrEmpty(const char *text) { return text ? text : ""; }
