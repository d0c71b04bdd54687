/*
 * Splits an answer line at its commas and turns the fields into numbers or texts. The constructor
 * scans the line once for its end, first comma and field count; Field, Word and Number build on
 * Rest, which walks the commas again for each call. The spans point into the caller's buffer,
 * which must outlive them. The number parsers check a field's whole form before they write, and
 * TakeValue copies a text whole or not at all.
 */
#include "answerform.h"

#include <climits>
#include <cstring>

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, or the zero bytes with which a tracker may pad a field.
int skipPadding(const char *p, int i, int end)
{
    while (i < end && (isSpace(p[i]) || p[i] == 0))
        ++i;
    return i;
}

// Leading blanks and a sign; returns where the number's digits start.
int skipSpaceAndSign(const char *p, int end, bool *negative)
{
    int i = 0;
    while (i < end && isSpace(p[i]))
        ++i;
    *negative = false;
    if (i < end && (p[i] == '+' || p[i] == '-'))
        *negative = p[i++] == '-';
    return i;
}

// Digits from i on into *value, held at the int range; returns where they end.
int readDigits(const char *p, int i, int end, long long *value)
{
    // Once v passes INT_MAX it stops growing, so it cannot overflow; the remaining digits are
    // still stepped over. "99999999999" stops at 9999999999 and is later clamped to 2147483647.
    long long v = *value;
    while (i < end && isDigit(p[i])) {
        if (v <= INT_MAX)
            v = v * 10 + (p[i] - '0');
        ++i;
    }
    *value = v;
    return i;
}

int clampInt(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int(v)); }
}  // namespace

AnswerFields::AnswerFields(const char *rx, int count) : m_rx(rx)
{
    int end = rx && count > 0 ? count : 0;
    if (end > 0 && rx[end - 1] == '\r')
        --end;
    // For "#B03,60,600\r" with count 12 this gives m_end 11, m_first 4 and m_count 2.
    m_end = end;
    for (int i = 0; i < end; ++i) {
        if (rx[i] != ',')
            continue;
        if (m_first < 0)
            m_first = i;
        ++m_count;
    }
}

AnswerSpan AnswerFields::Field(int k) const
{
    const AnswerSpan rest = Rest(k);
    int n = 0;
    while (n < rest.length && rest.data[n] != ',')
        ++n;
    return {rest.data, n};
}

AnswerSpan AnswerFields::Rest(int k) const
{
    // A field out of range gives an empty span, so the loops in Field and Word end at once.
    if (k < 1 || k > m_count)
        return {m_rx ? m_rx + m_end : nullptr, 0};
    // i: the place of the k-th comma.
    int i = m_first;
    // In "#B03,60,600" with k = 2, i moves from 4 to 7 and the span is the 3 bytes "600".
    for (int seen = 1; seen < k;)
        if (m_rx[++i] == ',')
            ++seen;
    return {m_rx + i + 1, m_end - i - 1};
}

AnswerSpan AnswerFields::Word(int k) const
{
    const AnswerSpan rest = Rest(k);
    int start = 0;
    while (start < rest.length && isSpace(rest.data[start]))
        ++start;
    int stop = start;
    while (stop < rest.length && !isSpace(rest.data[stop]))
        ++stop;
    return {rest.data + start, stop - start};
}

bool AnswerFields::Number(int k, int *value) const
{
    if (k < 1 || k > m_count)
        return false;
    return ParseNumberField(Field(k), value);
}

bool AnswerFields::Numbers(int from, std::initializer_list<int *> values) const
{
    int k = from;
    for (int *v : values) {
        // A null place still has its field checked. Values before a failing field are already
        // written when this returns false.
        int scratch = 0;
        if (!Number(k++, v ? v : &scratch))
            return false;
    }
    return true;
}

bool ParseNumberField(AnswerSpan field, int *value)
{
    const char *p = field.data;
    const int end = p ? field.length : 0;
    bool negative = false;
    int i = skipSpaceAndSign(p, end, &negative);
    if (i >= end || !isDigit(p[i]))
        return false;
    long long v = 0;
    i = readDigits(p, i, end, &v);
    // Anything but padding after the digits refuses the field, so "60x" is no number.
    if (skipPadding(p, i, end) != end)
        return false;
    if (value)
        *value = clampInt(negative ? -v : v);
    return true;
}

bool ParseFixedField(AnswerSpan field, int decimals, int *value)
{
    const char *p = field.data;
    const int end = p ? field.length : 0;
    bool negative = false;
    int i = skipSpaceAndSign(p, end, &negative);
    long long v = 0;
    const int intStart = i;
    i = readDigits(p, i, end, &v);
    bool digits = i > intStart;
    int frac = 0;
    if (i < end && p[i] == '.') {
        ++i;
        // Digits beyond the requested decimals are read over, not rounded.
        while (i < end && isDigit(p[i])) {
            // frac counts only the digits taken into v: "3.789" with 2 decimals gives 378.
            if (frac < decimals && v <= INT_MAX) {
                v = v * 10 + (p[i] - '0');
                ++frac;
            }
            digits = true;
            ++i;
        }
    }
    if (!digits || skipPadding(p, i, end) != end)
        return false;
    // Missing decimals become zeros: "3.7" with 2 decimals arrives with v = 37 and frac = 1, and
    // ends as 370.
    for (; frac < decimals; ++frac)
        v = v <= INT_MAX ? v * 10 : v;
    if (value)
        *value = clampInt(negative ? -v : v);
    return true;
}

int ValueLength(AnswerSpan text)
{
    int n = text.data ? text.length : 0;
    while (n > 0 && text.data[n - 1] == 0)
        --n;
    return n;
}

bool ValueFits(TextDest dest, AnswerSpan text) { return !dest || ValueLength(text) <= dest.room(); }

void TakeValue(TextDest dest, AnswerSpan text)
{
    if (!dest)
        return;
    const int n = ValueLength(text);
    if (n > dest.room())
        return;
    for (int i = 0; i < n; ++i)
        dest.data[i] = text.data[i] == 0 ? kNulStandIn : text.data[i];
    dest.data[n] = 0;
}
