/*
 * Parses one answer line in place, from a pointer and a count, without allocating or needing a
 * terminator. A separator search gives the start of a field; the readers then turn its leading
 * characters into a number and stop at the first one that does not fit. They report how many
 * characters they used, so a caller can tell an empty or garbled field from a real zero. No state
 * is kept between calls.
 */
#include "fields.h"

#include <climits>

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// value * base + digit, held at INT_MAX once it would overflow; long digit
// runs from a garbled answer must not be undefined behaviour.
int accumulate(int value, int base, int digit)
{
    // Tested before multiplying, so the overflow never happens: with base 10, 214748364 still
    // takes a 7 (exactly INT_MAX), but an 8 gives INT_MAX.
    if (value > (INT_MAX - digit) / base)
        return INT_MAX;
    return value * base + digit;
}
}  // namespace

// n counts from 1: in "#B14,5" the first comma gives index 4. With fewer than n separators *pos is
// left untouched.
const char *FindSeparator(const char *data, char sep, int n, int length, int *pos)
{
    if (!data)
        return nullptr;
    for (int i = 0; i < length; ++i) {
        if (data[i] == sep)
            --n;
        if (n == 0) {
            if (pos)
                *pos = i;
            return data + i;
        }
    }
    return nullptr;
}

// src has no length of its own, so max_count must fit both buffers.
int CopyField(char *dest, const char *src, int max_count, char sep)
{
    if (!dest || !src)
        return 0;
    int i = 0;
    while (i < max_count && src[i] != sep) {
        dest[i] = src[i];
        ++i;
    }
    return i;
}

int CountDigits(const char *text, int length)
{
    if (!text)
        return 0;
    int i = 0;
    // A lone "+" counts as 1, so a non-zero result does not prove there is a digit.
    while (i < length && (isDigit(text[i]) || (i == 0 && text[i] == '+')))
        ++i;
    return i;
}

int ReadDecField(const char *text, int length, char sep, uint8_t *consumed)
{
    if (!text || length <= 0) {
        if (consumed)
            *consumed = 0;
        return 0;
    }
    int used = 0;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
        --length;
        used = 1;
    }
    int value = 0;
    while (length > 0 && *text != sep && isDigit(*text)) {
        value = accumulate(value, 10, *text - '0');
        ++text;
        --length;
        ++used;
    }
    if (consumed)
        *consumed = uint8_t(used);
    // The limits are symmetric: a held negative value is -INT_MAX, which negation can always
    // reach.
    return negative ? -value : value;
}

// Returns the value scaled by 10^decimals: "12.5" with two decimals gives 1250.
int ReadFixedField(const char *text, int length, char sep, int *consumed, int decimals)
{
    if (!text || length <= 0) {
        if (consumed)
            *consumed = 0;
        return 0;
    }
    int used = 0;
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
        --length;
        ++used;
    }
    int value = 0;
    while (length > 0 && *text != sep && *text != '.' && isDigit(*text)) {
        value = accumulate(value, 10, *text - '0');
        ++text;
        ++used;
        --length;
    }
    int frac = 0;
    if (length > 0 && *text == '.') {
        ++text;
        ++used;
        --length;
        // Surplus decimals are cut, not rounded, and stay out of consumed: "3.85" with one decimal
        // gives 38 and 3.
        while (frac < decimals && length > 0 && isDigit(*text)) {
            value = accumulate(value, 10, *text - '0');
            ++text;
            ++used;
            --length;
            ++frac;
        }
    }
    // Missing decimals become zeros, keeping the scale: "7" with one decimal gives 70.
    for (; frac < decimals; ++frac)
        value = accumulate(value, 10, 0);
    if (consumed)
        *consumed = used;
    return negative ? -value : value;
}

int ReadHexField(const char *text, int length, char sep, int *consumed)
{
    if (!text || length <= 0) {
        if (consumed)
            *consumed = 0;
        return 0;
    }
    int used = 0;
    // A bare "0x" is not taken as a prefix; it reads as 0 with one character used.
    if (length > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text += 2;
        length -= 2;
        used = 2;
    }
    unsigned value = 0;
    while (length > 0 && *text != sep && hexValue(*text) >= 0) {
        // Held at the int range like the decimal readers.
        value = value > (unsigned(INT_MAX) - unsigned(hexValue(*text))) / 16u ? unsigned(INT_MAX)
                                                                              : value * 16u + unsigned(hexValue(*text));
        ++text;
        --length;
        ++used;
    }
    if (consumed)
        *consumed = used;
    return int(value);
}
