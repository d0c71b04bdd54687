// Walking an answer line by position: separators, fields and numbers.
// Every function takes an explicit length and never looks past it. Number
// readers saturate at the int range instead of overflowing.
#pragma once

#include <cstdint>

// The place of the n-th separator within the first length bytes, or nullptr;
// *pos (when given) receives its index.
const char *FindSeparator(const char *data, char sep, int n, int length, int *pos = nullptr);
// Copies until max_count bytes or the separator; writes no terminator.
int CopyField(char *dest, const char *src, int max_count, char sep);
// Leading decimal digits (a plus sign at index 0 counts too).
int CountDigits(const char *text, int length);
int ReadDecField(const char *text, int length, char sep, uint8_t *consumed = nullptr);
int ReadFixedField(const char *text, int length, char sep, int *consumed, int decimals);
int ReadHexField(const char *text, int length, char sep, int *consumed = nullptr);
