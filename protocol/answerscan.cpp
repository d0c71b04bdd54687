/*
 * Walks a format and an answer side by side and stores each converted field in the next argument.
 * Literals must match byte for byte, white space in the format matches any run of it, and each
 * conversion uses up one argument. The result counts completed conversions, so it is 0 for an
 * empty answer, where sscanf would give EOF. For "#B03,60,600" and "#B03,%d,%d" it stores 60 and
 * 600 and returns 2.
 */
#include "answerscan.h"

#include <climits>
#include <cstring>

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

int ScanAnswer(const char *answer, int len, const char *format, std::initializer_list<ScanArg> args)
{
    if (!answer || !format)
        return 0;
    // The answer is a zero-filled buffer; like sscanf, stop at the first zero.
    int end = int(strnlen(answer, len > 0 ? std::size_t(len) : 0));
    // The closing CR is framing: a text field at the end of the line stops
    // before it.
    if (end > 0 && answer[end - 1] == '\r')
        --end;
    int pos = 0;
    int done = 0;
    auto arg = args.begin();
    const char *f = format;

    while (*f) {
        if (isSpace(*f)) {  // white space in the format matches any run of it
            while (pos < end && isSpace(answer[pos]))
                ++pos;
            ++f;
            continue;
        }
        if (*f != '%' || f[1] == '%') {
            if (*f == '%')
                ++f;
            if (pos >= end || answer[pos] != *f)
                return done;
            ++pos;
            ++f;
            continue;
        }
        ++f;  // past '%'
        if (arg == args.end())
            return done;
        if (*f == 'd') {
            ++f;
            while (pos < end && isSpace(answer[pos]))
                ++pos;
            bool negative = false;
            int p = pos;
            if (p < end && (answer[p] == '+' || answer[p] == '-')) {
                negative = answer[p] == '-';
                ++p;
            }
            if (p >= end || answer[p] < '0' || answer[p] > '9')
                return done;
            long long v = 0;
            while (p < end && answer[p] >= '0' && answer[p] <= '9') {
                // v stops growing past INT_MAX, which keeps the long long from overflowing while
                // the rest of the digits are read over.
                if (v <= INT_MAX)
                    v = v * 10 + (answer[p] - '0');
                ++p;
            }
            if (negative)
                v = -v;
            if (v > INT_MAX)
                v = INT_MAX;
            if (v < INT_MIN)
                v = INT_MIN;
            pos = p;
            // A null place, or an argument that holds a text, drops the number but still counts as
            // a conversion.
            if (arg->number)
                *arg->number = int(v);
        } else if (*f == 's' || *f == '[') {
            // The rule that ends the run: white space for %s, the one excluded byte for a negated
            // set.
            bool (*stop)(char, char) = nullptr;
            char excluded = 0;
            if (*f == 's') {
                ++f;
                while (pos < end && isSpace(answer[pos]))
                    ++pos;
                stop = [](char c, char) { return isSpace(c); };
            } else {
                // Only the negated one-character sets of the answer formats.
                if (f[1] != '^' || f[2] == 0 || f[3] != ']')
                    return done;
                excluded = f[2];
                f += 4;
                stop = [](char c, char x) { return c == x; };
            }
            const int start = pos;
            while (pos < end && !stop(answer[pos], excluded))
                ++pos;
            // An empty run is a failure, so %[^,] ends the matching at an empty field.
            if (pos == start)
                return done;
            const TextDest &t = arg->text;
            if (t) {
                // A long text is cut to the destination, but pos is already past the whole run, so
                // the next literal still lines up.
                const int n = pos - start < t.room() ? pos - start : t.room();
                memcpy(t.data, answer + start, std::size_t(n));
                t.data[n] = 0;
            }
        } else {
            return done;
        }
        ++arg;
        ++done;
    }
    return done;
}
