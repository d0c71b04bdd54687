// Matching an answer line against an answer format such as "#B03,%d,%d",
// with the usual scanf rules: %d skips white space and needs a digit; %s
// skips white space and takes a run of non-blanks; %[^,] and %[^\r] take a
// non-empty run without skipping. Matching stops at the first failure; the
// destinations before it are written, the later ones are left alone. Texts
// are cut to their buffer; numbers saturate at the int range.
#pragma once

#include "textdest.h"

#include <initializer_list>

struct ScanArg {
    int *number = nullptr;
    TextDest text;
    ScanArg(int *n) : number(n) {}
    ScanArg(TextDest t) : text(t) {}
    template <std::size_t N> ScanArg(char (&a)[N]) : text(a) {}
};

// Returns the number of conversions that succeeded. The answer ends at len
// or at its first zero byte.
int ScanAnswer(const char *answer, int len, const char *format, std::initializer_list<ScanArg> args);
