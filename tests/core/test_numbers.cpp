// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the charge amount (stream double) and the grid size (C integer literal), including
// under a process locale that writes decimal commas or other group separators.
#include "core/numbers.h"
#include "support/named_rows.h"
#include "support/under_locale.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using core::readCInteger;
using core::readStreamDouble;
using named_rows::PrintTo; // rows print as their names

// A row for either of the two tables of doubles: the text handed to the reader and what must come
// back. The name becomes part of the test's name, so it has to be unique within its table and made
// of letters and digits.
struct DoubleCase {
    const char* name;
    const char* text;
    // Empty means that no number was read, which is a different result from reading 0.0.
    std::optional<double> expected;
};

// The longest leading number counts and the rest is ignored, so "250abc" gives 250. An exponent
// without digits is dropped rather than spoiling the number: "1e+" gives 1. Values out of range
// end at plus or minus DBL_MAX, and one too small for a double becomes 0.
const DoubleCase doubleCases[] = {
    {"Largest", "100000", 100000.0},
    {"SmallestNegative", "-100000", -100000.0},
    {"Fraction", "100000.5", 100000.5},
    {"Exponent", "1e6", 1e6},
    {"Zero", "0", 0.0},
    {"TrailingLetters", "250abc", 250.0},
    {"LeadingBlanks", "   -3.5", -3.5},
    {"StopsAtGroupSeparator", "100'000", 100.0},
    {"StopsAtDecimalComma", "1,5", 1.0},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "  \t", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"ExponentWithoutDigits", "5e", 5.0},
    {"ExponentSignWithoutDigits", "1e+", 1.0},
    {"ExponentThenLetters", "2E-x", 2.0},
    {"PlusSign", "+7", 7.0},
    {"PointOnly", ".", std::nullopt},
    {"LeadingPoint", "-.5e1", -5.0},
    {"TrailingPoint", "5.", 5.0},
    {"HexReadsItsZero", "0x10", 0.0},
    {"InfinityIsNoNumber", "inf", std::nullopt},
    {"Underflow", "1e-999", 0.0},
    {"Overflow", "1e999", DBL_MAX},
    {"NegativeOverflow", "-1e999", -DBL_MAX},
};

class ReadStreamDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(ReadStreamDouble, ReadsLikeStreamExtraction) {
    const DoubleCase& c = GetParam();
    // Both sides are compared as optionals, so an empty result never passes for 0.0, and the
    // numbers must match exactly, without a tolerance.
    EXPECT_EQ(readStreamDouble(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadStreamDouble, testing::ValuesIn(doubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Digit groups as the charge dialog's prompt writes them; the rest is readStreamDouble's.
const DoubleCase groupedCases[] = {
    {"Groups", "100'000", 100000.0},
    {"NegativeWithFraction", "-12'345.5", -12345.5},
    {"BlanksAndPlus", "  +1'000", 1000.0},
    {"EveryDigitGrouped", "1'0'0", 100.0},
    {"TwoApostrophesEnd", "100''000", 100.0},
    {"TrailingApostropheEnds", "100'", 100.0},
    {"LeadingApostropheIsNoNumber", "'100", std::nullopt},
    {"AfterSignIsNoNumber", "-'100", std::nullopt},
    {"NotInTheFraction", "1.2'5", 1.2},
    {"NotInTheExponent", "1e1'0", 10.0},
    {"NoApostrophe", "250abc", 250.0},
};

// A suite of its own, because each TEST_P runs over every table instantiated for its suite. The
// same text has different answers in the two: "100'000" is 100 for the stream reader and 100000
// here.
class ReadGroupedDouble : public testing::TestWithParam<DoubleCase> {};

// An apostrophe is skipped only with a digit on both sides. In "100''000" the first one is
// followed by another apostrophe, so reading ends there with 100.
TEST_P(ReadGroupedDouble, TakesApostrophesBetweenDigitsOfTheWholePart) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(core::readGroupedDouble(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadGroupedDouble, testing::ValuesIn(groupedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnderLocale, NumbersStayClassic) {
    EXPECT_EQ(readStreamDouble("-3.5"), -3.5);
    // With the comma taken as the decimal sign this would be 1.5.
    EXPECT_EQ(readStreamDouble("1,5"), 1.0);
    EXPECT_EQ(readStreamDouble("100'000"), 100.0);
    // The point stays a decimal point: 100.000 is 100, where a reader that took it for a group
    // separator would give 100000.
    EXPECT_EQ(readStreamDouble("100.000"), 100.0);
    // 0x12C is 1 * 256 + 2 * 16 + 12 = 300.
    EXPECT_EQ(readCInteger(" 0x12C"), 300);
    EXPECT_EQ(readCInteger("1.000"), 1);
}

INSTANTIATE_TEST_SUITE_P(German, UnderLocale, testing::ValuesIn(germanLocales), localeName);

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<long long> expected;
};

// The prefix picks the base, after blanks and a sign: 0x is hexadecimal, a leading 0 octal, so
// "0455" is 4 * 64 + 5 * 8 + 5 = 301. A prefix with no valid digit after it still leaves its zero,
// hence 0 for "0x" and "09". Values out of range end at the limits of long long; Min itself is in
// range, though its magnitude is one more than LLONG_MAX.
const IntegerCase integerCases[] = {
    {"Smallest", "2", 2},
    {"Default", "15", 15},
    {"One", "1", 1},
    {"Zero", "0", 0},
    {"Negative", "-5", -5},
    {"Decimal", "301", 301},
    {"NineIsNoOctalDigit", "09", 0},
    {"OctalEight", "010", 8},
    {"Hex", "0x12C", 300},
    {"HexUpperPrefix", "0X1a", 26},
    {"Octal", "0455", 301},
    {"Letters", "abc", std::nullopt},
    {"Empty", "", std::nullopt},
    {"MinusOnly", "-", std::nullopt},
    {"PlusOnly", "+", std::nullopt},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"TrailingWords", "20 points", 20},
    {"BlanksAndPlus", " \t+7", 7},
    {"NegativeHex", "-0x10", -16},
    {"BarePrefix", "0x", 0},
    {"PrefixWithoutHexDigit", "0xg", 0},
    {"Huge", "99999999999999999999999", LLONG_MAX},
    {"HugeNegative", "-99999999999999999999999", LLONG_MIN},
    {"Max", "9223372036854775807", LLONG_MAX},
    {"Min", "-9223372036854775808", LLONG_MIN},
    {"HugeHex", "0x1ffffffffffffffff", LLONG_MAX},
};

class ReadCInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadCInteger, ReadsLikeCLiteral) {
    const IntegerCase& c = GetParam();
    // Text without a number must give an empty result, not the 0 that "0" gives.
    EXPECT_EQ(readCInteger(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadCInteger, testing::ValuesIn(integerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The equipotentials' values, against the C library's own atol (this program runs in the "C"
// locale), over the texts a user types.
TEST(ReadAtol, ReadsLikeAtol) {
    // The base is always ten here, unlike readCInteger: "05" is 5 and "0x10" stops at the x with
    // 0. Text without a number gives plain 0, as there is no empty result.
    for (const char* text : {"50", "05", "5", " \t7", "+3", "-12", "12abc", "12.5", "0x10", "1e3",
                             "1000001", "abc", "", "-", "- 5", "  "}) {
        EXPECT_EQ(core::readAtol(text), std::atol(text)) << '"' << text << '"';
    }
    // The C standard leaves atol undefined for a value that does not fit, so it cannot serve as
    // the reference and the limit is written out.
    EXPECT_EQ(core::readAtol("99999999999999999999999"), LLONG_MAX);
}

// Writing is the stream's default form, exponent form included, whatever the value.
TEST(WriteStreamDouble, WritesAsTheClassicStream) {
    // The default form keeps six significant digits, so several values sit where rounding shows:
    // 99.9999951 becomes 100 and 999999.4 becomes 999999, while 1e6 turns to 1e+06.
    for (const double v : {0.0, 1000.0, -500.0, 70.25, 1000.0 / 7.0, 12.345678, 99.9999951, 1e-4,
                           1.5e-5, 999999.4, 1e6, -123456789.0, 5e-324, DBL_MAX}) {
        std::ostringstream stream;
        // A new stream takes the global C++ locale; this pins the reference to the classic one.
        stream.imbue(std::locale::classic());
        stream << v;
        EXPECT_EQ(core::writeStreamDouble(v), stream.str()) << stream.str();
    }
}

} // namespace
