// The answer walkers and the answer-format matcher, as tables of cases.
#include "answerscan.h"
#include "fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Occurrences are counted from 1 and positions from 0: the commas of this answer are at 4, 8 and
// 11, so the second one is at 8. With a length of 4 just indexes 0 to 3 are searched, and the
// comma at 4 is not found. A null position pointer is accepted.
TEST(FieldHelpers, FindSeparator)
{
    const char answer[] = "#C03,3.7,85,xyz\r";
    int pos = -1;
    const char *p = FindSeparator(answer, ',', 2, 16, &pos);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pos, 8);
    EXPECT_EQ(*p, ',');
    pos = -7;
    // There are three commas, so asking for the fourth fails. The -7 set before would show any
    // write to the position.
    EXPECT_EQ(FindSeparator(answer, ',', 4, 16, &pos), nullptr);
    EXPECT_EQ(pos, -7) << "a missing separator leaves the position alone";
    // Never looks past the length it was given.
    EXPECT_EQ(FindSeparator(answer, ',', 1, 4, nullptr), nullptr);
}

// Both functions stop at whichever comes first, the end of the field or the given length.
// CountDigits counts a leading plus, so "+8613," gives 5, but a later one ends the count, so
// "86+13" gives 2.
TEST(FieldHelpers, CopyFieldAndCountDigits)
{
    char dest[16] = {};
    EXPECT_EQ(CopyField(dest, "abc,def", 10, ','), 3);
    EXPECT_STREQ(dest, "abc");
    // The limit of 2 ends the copy before the separator is reached. The buffer starts zeroed, so
    // the text compared below is terminated in either case.
    char two[16] = {};
    EXPECT_EQ(CopyField(two, "abc,def", 2, ','), 2);
    EXPECT_STREQ(two, "ab");

    // clang-format off
    struct { const char *text; int len; int want; } cases[] = {
        {"+8613,", 6, 5}, {"86+13", 5, 2}, {"123", 0, 0}, {"+", 1, 1}, {"12a", 3, 2},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(CountDigits(c.text, c.len), c.want) << c.text;
}

// The consumed count includes the sign but not the separator: "+12," uses 3. Too large numbers
// stop at INT_MAX or -INT_MAX, not INT_MIN. Fixed-point results are scaled by a power of ten and
// cut, not rounded: "3.75" with one decimal gives 37, and "1.5" with two gives 150.
TEST(FieldHelpers, Numbers)
{
    // clang-format off
    struct Dec { const char *text; int len; char sep; int want; int consumed; } dec[] = {
        {"+12,", 10, ',', 12, 3},
        {"-7", 2, ',', -7, 2},
        {"123", 2, ',', 12, 2},
        {"a12", 3, ',', 0, 0},
        {"", 0, ',', 0, 0},
        {"99999999999999999999", 20, 0, INT_MAX, 20},   // saturates, no UB
        {"-99999999999999999999", 21, 0, -INT_MAX, 21},
    };
    // clang-format on
    for (const auto &c : dec) {
        // Starting at 99 shows that the count is written even when nothing was read, as for "a12",
        // where it must become 0.
        uint8_t used = 99;
        EXPECT_EQ(ReadDecField(c.text, c.len, c.sep, &used), c.want) << c.text;
        EXPECT_EQ(used, c.consumed) << c.text;
    }

    // clang-format off
    struct Fix { const char *text; int decimals; int want; } fix[] = {
        {"3.7", 1, 37}, {"4", 1, 40}, {"-0.5", 1, -5}, {"3.75", 1, 37}, {"12.", 1, 120}, {"1.5", 2, 150},
        {"+2.5", 1, 25}, {"123456789012345", 1, INT_MAX},
    };
    // clang-format on
    for (const auto &c : fix)
        EXPECT_EQ(ReadFixedField(c.text, int(strlen(c.text)), ',', nullptr, c.decimals), c.want) << c.text;

    int used = -1;
    // 1A is 1 * 16 + 10 = 26. The four characters used include the 0x prefix but not the comma.
    EXPECT_EQ(ReadHexField("0x1A,", 5, ',', &used), 26);
    EXPECT_EQ(used, 4);
    EXPECT_EQ(ReadHexField("0x", 2, ',', &used), 0);
    // Without a digit after it the x is no prefix: just the 0 is read, as a number of one
    // character.
    EXPECT_EQ(used, 1);
    EXPECT_EQ(ReadHexField("fffffffffffffff", 15, ',', &used), INT_MAX);
}

// As with scanf, the result counts the conversions made, and the first mismatch ends the scan. In
// "#B14, -12\r" the space before the number is skipped, then the comma of the format meets the
// carriage return, so one conversion is done.
TEST(AnswerScan, ScanfRules)
{
    struct Case {
        const char *answer;
        const char *format;
        int done;
        int a, b;  // expected ints (start at -1)
    } cases[] = {
        {"#B03,60,600\r", "#B03,%d,%d", 2, 60, 600},
        {"#B03,,600\r", "#B03,%d,%d", 0, -1, -1},  // empty first field stops everything
        {"#B03,60\r", "#B03,%d,%d", 1, 60, -1},    // carriage return is white space, then nothing
        {"#B14,8\r", "#B03,%d,%d", 0, -1, -1},     // another family's answer
        {"#B14, -12\r", "#B14,%d,%d", 1, -12, -1},
        {"#B14,123456789012\r", "#B14,%d", 1, INT_MAX, -1},
        {"", "#B14,%d", 0, -1, -1},
    };
    for (const auto &c : cases) {
        // Targets that no conversion reached must still hold -1, which tells them from a value of
        // 0 that was read.
        int a = -1, b = -1;
        EXPECT_EQ(ScanAnswer(c.answer, int(strlen(c.answer)), c.format, {&a, &b}), c.done) << c.answer;
        EXPECT_EQ(a, c.a) << c.answer;
        EXPECT_EQ(b, c.b) << c.answer;
    }
}

TEST(AnswerScan, TextConversions)
{
    // The buffers have 8 bytes, so "internet" keeps 7 letters and the closing zero. The old
    // contents show which targets were left alone.
    char apn[8] = "old", user[8] = "old", pwd[8] = "old";
    const char *a1 = "#B01,internet,,x\r";
    // A bracket conversion needs at least one character. The empty second field therefore ends the
    // scan with a count of 1, and the third target is not reached either.
    EXPECT_EQ(ScanAnswer(a1, int(strlen(a1)), "#B01,%[^,],%[^,],%s", {apn, user, pwd}), 1);
    EXPECT_STREQ(apn, "interne") << "cut to the buffer, terminated";
    EXPECT_STREQ(user, "old");
    EXPECT_STREQ(pwd, "old");

    char rest[32] = {};
    const char *a2 = "#B30,hello world\r";
    // The bracket form takes everything up to the carriage return, spaces included, while %s below
    // stops at the first white space.
    EXPECT_EQ(ScanAnswer(a2, int(strlen(a2)), "#B30,%[^\r]", {rest}), 1);
    EXPECT_STREQ(rest, "hello world");
    char word[32] = {};
    EXPECT_EQ(ScanAnswer(a2, int(strlen(a2)), "#B30,%s", {word}), 1);
    EXPECT_STREQ(word, "hello");

    // The length bounds the match even when the buffer goes on.
    char cut[32] = "x";
    // Of the 7 characters allowed, "#S02," takes 5, which leaves "AB".
    EXPECT_EQ(ScanAnswer("#S02,ABCDEF\r", 7, "#S02,%s", {cut}), 1);
    EXPECT_STREQ(cut, "AB");
    // High bytes are data like any other.
    char high[32] = {};
    // These bytes are negative where char is signed, yet they must not be taken for white space or
    // for the end of the text.
    const char a3[] = "#S02,\xe4\xf6\xfc\r";
    EXPECT_EQ(ScanAnswer(a3, int(strlen(a3)), "#S02,%s", {high}), 1);
    EXPECT_EQ(std::string(high), std::string("\xe4\xf6\xfc"));
}

}  // namespace
