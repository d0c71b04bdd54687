// A caller's text buffer and its capacity. Readers never write past cap and
// always leave room for a terminating zero byte.
#pragma once

#include <cstddef>

struct TextDest {
    char *data = nullptr;
    int cap = 0;

    TextDest() = default;
    TextDest(std::nullptr_t) {}
    TextDest(char *p, int n) : data(p), cap(p && n > 0 ? n : 0) {}
    template <std::size_t N> TextDest(char (&a)[N]) : data(a), cap(int(N)) {}

    explicit operator bool() const { return data != nullptr && cap > 0; }
    // The most bytes of text the buffer can hold before its terminator.
    int room() const { return cap > 0 ? cap - 1 : 0; }
};
