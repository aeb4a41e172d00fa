// Reading the charge amount (stream double) and the grid size (C integer literal), including
// under a process locale that writes decimal commas or other group separators.
#include "core/numbers.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using core::readCInteger;
using core::readStreamDouble;

struct DoubleCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << c.name;
}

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
    EXPECT_EQ(readStreamDouble(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadStreamDouble, testing::ValuesIn(doubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the global C++ and C locale for one test and puts the previous ones back afterwards.
class UnderLocale : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        try {
            std::locale::global(std::locale(GetParam()));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << GetParam() << " is not installed";
        }
        std::setlocale(LC_ALL, GetParam());
    }
    void TearDown() override {
        std::locale::global(_previous);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    std::locale _previous = std::locale();
    std::string _previousC = std::setlocale(LC_ALL, nullptr);
};

TEST_P(UnderLocale, NumbersStayClassic) {
    EXPECT_EQ(readStreamDouble("-3.5"), -3.5);
    EXPECT_EQ(readStreamDouble("1,5"), 1.0);
    EXPECT_EQ(readStreamDouble("100'000"), 100.0);
    EXPECT_EQ(readStreamDouble("100.000"), 100.0);
    EXPECT_EQ(readCInteger(" 0x12C"), 300);
    EXPECT_EQ(readCInteger("1.000"), 1);
}

INSTANTIATE_TEST_SUITE_P(German, UnderLocale, testing::Values("de_CH.UTF-8", "de_DE.UTF-8"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, 5); // de_CH, de_DE
                         });

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<long long> expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.name;
}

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
    EXPECT_EQ(readCInteger(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ReadCInteger, testing::ValuesIn(integerCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
