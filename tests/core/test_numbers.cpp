// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number whole, in the English and the German form, and writing a number as the
// classic stream does; all under a process locale that writes decimal commas or other group
// separators too.
#include "core/numbers.h"
#include "support/named_rows.h"
#include "support/under_locale.h"

#include <QLocale>
#include <QString>
#include <cfloat>
#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>

namespace core {
// A fault prints as its name.
void PrintTo(NumberFault fault, std::ostream* os) {
    // The enumerator's integer value is the index, so these names must stand in the order in which
    // NumberFault declares its values, and a new fault needs its name here too. GoogleTest finds
    // PrintTo by argument-dependent lookup, which is why the function sits in the enum's own
    // namespace.
    static const char* const names[] = {"Empty", "NotANumber", "Ambiguous", "Fraction", "TooLarge"};
    *os << names[static_cast<int>(fault)];
}
} // namespace core

namespace {

using named_rows::PrintTo; // rows print as their names

using core::NumberFault;
using core::NumberKind;
using core::TypedNumber;

// In each form the decimal mark comes first, then the group separator. The two forms swap the same
// two characters, so "1,000" is 1000 in the first and 1 in the second.
constexpr core::NumberForm english{u'.', u','}, german{u',', u'.'};
// A whole number is judged by its value, not by its spelling: "150e-1" passes as 15, while "15e-1"
// and even "20.0" are refused as fractions, the latter because it writes out a decimal mark.
constexpr NumberKind whole = NumberKind::Whole, decimal = NumberKind::Decimal;
// Ambiguous arises in the German form only, when a lone point has one to three digits before it
// and exactly three after, as in "1.000": the point may group or mark decimals. "1.50" has too few
// digits for a group and "0.500" would start with a group of zero, so both are read as decimals.
constexpr NumberFault empty = NumberFault::Empty, notANumber = NumberFault::NotANumber,
                      ambiguous = NumberFault::Ambiguous, fraction = NumberFault::Fraction,
                      tooLarge = NumberFault::TooLarge;

// One text with its expected result in both forms, so that a row shows side by side where the
// forms part.
struct TypedCase {
    const char* name;
    // UTF-16 with escapes for the unusual characters, so that no-break spaces and the minus sign
    // U+2212 stay visible in the table. The text ends at its first null character.
    const char16_t* text;
    NumberKind kind;
    // Each holds either a number or a fault. Numbers are compared exactly, without a tolerance, so
    // "1e-3" must give the very double that the literal 0.001 gives.
    TypedNumber english, german; // read in each form
};

// Pairs of rows pin down the edges. "1e-400" is 0 as a decimal but a fraction as a whole number,
// so wholeness can't be judged from the converted double, which has already underflowed to 0.
// "1,0000" fails in English, where a group has three digits, yet is 1 in German, where the comma
// marks decimals.
const TypedCase typedCases[] = {
    // What a new user typed, and what it now gives.
    {"CommaFraction", u"1,5", decimal, notANumber, 1.5},
    {"CommaThousands", u"1,000", decimal, 1000.0, 1.0},
    {"PointThousands", u"1.000", decimal, 1.0, ambiguous},
    {"SpaceThousands", u"1 000", decimal, 1000.0, 1000.0},
    {"Letters", u"abc", decimal, notANumber, notANumber},
    {"LeadingZeroIsDecimal", u"010", whole, 10.0, 10.0},
    {"FractionInAWholeField", u"20,7", whole, notANumber, fraction},
    {"CommaSpacing", u"0,5", decimal, notANumber, 0.5},
    {"LeadingZeroFive", u"05", whole, 5.0, 5.0},
    {"ApostropheGroups", u"100'000", decimal, 100000.0, 100000.0},
    {"Exponent", u"1e3", decimal, 1000.0, 1000.0},
    {"CommaExponent", u"1,5e3", decimal, notANumber, 1500.0},
    {"PointFractionInAWholeField", u"1.5", whole, fraction, fraction},
    // No C literal.
    {"NoOctal", u"0455", whole, 455.0, 455.0},
    {"NineAfterZero", u"09", whole, 9.0, 9.0},
    {"NoHex", u"0x10", whole, notANumber, notANumber},
    {"NoInfinity", u"inf", decimal, notANumber, notANumber},
    {"NoNan", u"nan", decimal, notANumber, notANumber},
    {"NoOtherDigits", u"\u0661\u0662", whole, notANumber, notANumber},
    // The whole text.
    {"Empty", u"", decimal, empty, empty},
    {"OnlyBlanks", u" \t ", whole, empty, empty},
    {"BlanksAround", u"  42 \t", whole, 42.0, 42.0},
    {"NoBreakSpacesAround", u"\u00a07\u202f", whole, 7.0, 7.0},
    {"WordsAfter", u"20 points", whole, notANumber, notANumber},
    {"LettersAfter", u"250abc", decimal, notANumber, notANumber},
    {"TwoNumbers", u"1 2", decimal, notANumber, notANumber},
    // Signs.
    {"Plus", u"+7", whole, 7.0, 7.0},
    {"Minus", u"-5", whole, -5.0, -5.0},
    {"MinusSign", u"\u22123,5", decimal, notANumber, -3.5},
    {"BlankAfterSign", u"- 5", whole, notANumber, notANumber},
    {"BlankAfterSignBeforeAGroup", u"- 500", whole, notANumber, notANumber},
    {"TwoSigns", u"+-5", whole, notANumber, notANumber},
    {"SignOnly", u"-", decimal, notANumber, notANumber},
    // Digit groups.
    {"NoBreakSpaceGroups", u"1\u00a0000", whole, 1000.0, 1000.0},
    {"NarrowNoBreakSpaceGroups", u"-12\u202f345\u202f678", whole, -12345678.0, -12345678.0},
    {"GroupsThenFraction", u"1'000,5", decimal, notANumber, 1000.5},
    {"GroupsThenPoint", u"1 000.25", decimal, 1000.25, 1000.25},
    {"CommaGroupsThenPoint", u"1,000.5", decimal, 1000.5, notANumber},
    {"PointGroupsThenComma", u"1.000,5", decimal, notANumber, 1000.5},
    {"PointGroupsOnly", u"1.000.000", whole, notANumber, 1000000.0},
    {"ShortGroup", u"1 00", whole, notANumber, notANumber},
    {"LongGroup", u"1,0000", decimal, notANumber, 1.0},
    {"EveryDigitGrouped", u"1'0'0", whole, notANumber, notANumber},
    {"TwoSeparators", u"100''000", whole, notANumber, notANumber},
    {"TrailingSeparator", u"100'", whole, notANumber, notANumber},
    {"LeadingSeparator", u"'100", whole, notANumber, notANumber},
    {"LongFirstGroup", u"1000'000", whole, notANumber, notANumber},
    {"FirstGroupZero", u"0'500", whole, notANumber, notANumber},
    {"ZeroPointIsAMark", u"0.500", decimal, 0.5, 0.5},
    {"MixedSeparators", u"1'000 000", whole, notANumber, notANumber},
    {"NotInTheFraction", u"1.2'50", decimal, notANumber, notANumber},
    {"NotInTheExponent", u"1e1'0", decimal, notANumber, notANumber},
    // Decimal marks.
    {"PointIsAMarkInGerman", u"1.5", decimal, 1.5, 1.5},
    {"PointWithTwoDigits", u"1.50", decimal, 1.5, 1.5},
    {"PointOfAThousandNegative", u"-12.345", decimal, -12.345, ambiguous},
    {"PointOfAThousandWithExponent", u"1.000e3", decimal, 1000.0, ambiguous},
    {"LeadingMark", u".5", decimal, 0.5, 0.5},
    {"LeadingComma", u",5", decimal, notANumber, 0.5},
    {"TrailingMark", u"5.", decimal, 5.0, 5.0},
    {"MarkOnly", u".", decimal, notANumber, notANumber},
    {"TwoMarks", u"1.2.3", decimal, notANumber, notANumber},
    {"PointAndCommaMarks", u"1,5.5", decimal, notANumber, notANumber},
    {"CommaThousandsInAWholeField", u"1,000", whole, 1000.0, fraction},
    {"MarkWithZerosInAWholeField", u"20.0", whole, fraction, fraction},
    // Exponents.
    {"UpperCaseExponent", u"2E2", whole, 200.0, 200.0},
    {"SignedExponent", u"1e+3", whole, 1000.0, 1000.0},
    {"NegativeExponent", u"25e-2", decimal, 0.25, 0.25},
    {"MinusSignInTheExponent", u"1e\u22123", decimal, 0.001, 0.001},
    {"ExponentWithoutDigits", u"5e", decimal, notANumber, notANumber},
    {"ExponentOnly", u"e5", decimal, notANumber, notANumber},
    {"WholeByItsZeros", u"150e-1", whole, 15.0, 15.0},
    {"FractionByItsExponent", u"15e-1", whole, fraction, fraction},
    {"ZeroWithAnyExponent", u"0e-99999999999", whole, 0.0, 0.0},
    {"TinyIsNoWholeNumber", u"1e-400", whole, fraction, fraction},
    {"Underflow", u"1e-400", decimal, 0.0, 0.0},
    // Limits: the dialogs' ranges, and the double's.
    {"LargestCharge", u"100'000", decimal, 100000.0, 100000.0},
    {"SmallestCharge", u"-100 000", decimal, -100000.0, -100000.0},
    {"MostGridPoints", u"300", whole, 300.0, 300.0},
    {"FewestGridPoints", u"2", whole, 2.0, 2.0},
    {"LargestDouble", u"1.7976931348623157e308", decimal, DBL_MAX, DBL_MAX},
    {"LargestDoubleGerman", u"1,7976931348623157e308", decimal, notANumber, DBL_MAX},
    {"Overflow", u"1e999", decimal, tooLarge, tooLarge},
    {"NegativeOverflow", u"-1e999", decimal, tooLarge, tooLarge},
    {"WholeOverflow", u"1e400", whole, tooLarge, tooLarge},
};

class ReadTypedNumber : public testing::TestWithParam<TypedCase> {};

TEST_P(ReadTypedNumber, ReadsTheWholeTextOrSaysWhyNot) {
    const TypedCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // EXPECT rather than ASSERT, so a failure in the English form still lets the German one be
    // checked.
    EXPECT_EQ(core::readTypedNumber(text, c.kind, english), c.english) << text.toStdString();
    EXPECT_EQ(core::readTypedNumber(text, c.kind, german), c.german) << text.toStdString();
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReadTypedNumber, testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The forms the interface's languages give.
TEST(NumberFormOf, TheLanguagesMarks) {
    EXPECT_EQ(core::numberFormOf(QLocale(QLocale::English)), english);
    EXPECT_EQ(core::numberFormOf(QLocale(QLocale::German)), german);
    // The territory counts as well as the language: Swiss German has a decimal point and groups
    // with U+2019. The outer parentheses keep the preprocessor from splitting the macro's argument
    // at the comma within the braces.
    EXPECT_EQ(core::numberFormOf(QLocale(QLocale::German, QLocale::Switzerland)),
              (core::NumberForm{u'.', u'\u2019'}));
}

// One number per form, each with a decimal mark that a conversion following the process locale
// could misread: the point under a locale with decimal commas, the comma under the classic one.
TEST_P(UnderLocale, NumbersStayClassic) {
    EXPECT_EQ(core::readTypedNumber(u"-1'000.5", decimal, english), TypedNumber(-1000.5));
    EXPECT_EQ(core::readTypedNumber(u"1,5e3", decimal, german), TypedNumber(1500.0));
}

INSTANTIATE_TEST_SUITE_P(German, UnderLocale, testing::ValuesIn(germanLocales), localeName);

// Writing is the stream's default form, exponent form included, whatever the value.
TEST(WriteStreamDouble, WritesAsTheClassicStream) {
    // The values straddle the points where the default form of six significant digits changes:
    // 99.9999951 rounds to 100, 1e-4 is still written as 0.0001 but 1.5e-5 as 1.5e-05, and
    // 999999.4 gives 999999 where 1e6 gives 1e+06. The last two are the smallest subnormal and the
    // largest double.
    for (const double v : {0.0, 1000.0, -500.0, 70.25, 1000.0 / 7.0, 12.345678, 99.9999951, 1e-4,
                           1.5e-5, 999999.4, 1e6, -123456789.0, 5e-324, DBL_MAX}) {
        std::ostringstream stream;
        // A new stream takes the global C++ locale, so the classic one is set explicitly to keep
        // the expected text free of local marks and groups.
        stream.imbue(std::locale::classic());
        stream << v;
        EXPECT_EQ(core::writeStreamDouble(v), stream.str()) << stream.str();
    }
}

} // namespace
