// One answer line seen as its fields, for the reads that check an answer's
// form before they take anything from it. "#B03,60,600\r" has two fields,
// "60" and "600"; "#B14\r" has none. The closing CR is framing; every byte
// before it belongs to the code or a field, a zero byte too.
#pragma once

#include "textdest.h"

#include <initializer_list>

// A zero byte inside a text value is kept in its place as SUB (0x1A), the
// character for one that cannot be shown: a C text would end at the zero
// byte and lose the rest of the value silently, whereas a control byte
// reaches the value and every line check refuses it by name.
inline constexpr char kNulStandIn = '\x1a';

// A run of answer bytes (not terminated).
struct AnswerSpan {
    const char *data = nullptr;
    int length = 0;
};

class AnswerFields
{
public:
    AnswerFields(const char *rx, int count);

    // Fields after the code: one more than the commas in the line.
    int Count() const { return m_count; }
    // Field k (from 1) up to the next comma or the line end; empty past Count().
    AnswerSpan Field(int k) const;
    // From field k to the line end, commas included.
    AnswerSpan Rest(int k) const;
    // The scanf "%s" word that starts at field k: white space skipped, then
    // the bytes up to the next white space or the line end (commas included).
    AnswerSpan Word(int k) const;
    // Field k as a whole number: blanks, an optional sign, at least one
    // digit, and nothing after it but blanks (or zero-byte padding). Digit
    // runs beyond the int range are held at its bounds.
    bool Number(int k, int *value) const;
    // Fields from..from+n-1 as numbers, all of them, into the given places.
    bool Numbers(int from, std::initializer_list<int *> values) const;

private:
    const char *m_rx;
    int m_end = 0;     // bytes before the closing CR
    int m_first = -1;  // index of the first comma, -1 for none
    int m_count = 0;
};

// Blanks, a sign, digits, blanks: the form of a number field.
bool ParseNumberField(AnswerSpan field, int *value);
// A decimal number with an optional fraction (the battery voltage), scaled
// by 10^decimals; the same blanks rule as ParseNumberField.
bool ParseFixedField(AnswerSpan field, int decimals, int *value);

// The text as a value: zero bytes at its end are padding and dropped; one
// inside counts as a character (kNulStandIn when copied). The length that
// a destination must hold.
int ValueLength(AnswerSpan text);
// Whether the value fits the destination (an absent one holds anything: it
// takes nothing).
bool ValueFits(TextDest dest, AnswerSpan text);
// Copies the value, zero bytes inside as kNulStandIn, and terminates it.
// Only after ValueFits; a longer value is never cut, nothing is written.
void TakeValue(TextDest dest, AnswerSpan text);
