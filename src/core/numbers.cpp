// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace core {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view afterBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

// Length of the longest prefix of s that is [sign] digits [. digits] [e [sign] digits], with at
// least one digit before the exponent; 0 if there is none.
std::size_t decimalPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t end = digitsFrom(s, i);
    std::size_t digits = end - i;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(s, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0) return 0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exp = end + 1;
        if (exp < s.size() && (s[exp] == '+' || s[exp] == '-')) ++exp;
        if (const std::size_t expEnd = digitsFrom(s, exp); expEnd > exp) end = expEnd;
    }
    return end;
}

// strtod of the C locale, whatever locale the process runs in.
double classicStrtod(const std::string& number) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, classic);
}

// Value of c as a digit in the given base, or -1.
int digitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

bool startsHex(std::string_view s) {
    return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && digitValue(s[2], 16) >= 0;
}

struct Signed {
    bool negative;
    std::string_view rest; // after the blanks and the sign
};

Signed skipBlanksAndSign(std::string_view text) {
    std::string_view rest = afterBlanks(text);
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
    return {negative, rest};
}

// The digits at the start of `digits` in the base, saturated at the range of long long; nullopt
// when there is none.
std::optional<long long> readDigits(std::string_view digits, int base, bool negative) {
    // Magnitude limit: LLONG_MAX, or one more for a negative number.
    const unsigned long long limit = negative ? 0ULL - static_cast<unsigned long long>(LLONG_MIN)
                                              : static_cast<unsigned long long>(LLONG_MAX);
    unsigned long long magnitude = 0;
    std::size_t count = 0;
    for (; count < digits.size(); ++count) {
        const int d = digitValue(digits[count], base);
        if (d < 0) break;
        if (magnitude > (limit - static_cast<unsigned>(d)) / static_cast<unsigned>(base))
            magnitude = limit; // saturated; keep consuming digits
        else
            magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    if (count == 0) return std::nullopt;
    if (!negative) return static_cast<long long>(magnitude);
    return magnitude == limit ? LLONG_MIN : -static_cast<long long>(magnitude);
}

} // namespace

// The grammar is checked here, the conversion left to strtod (correctly rounded, subnormals):
// std::from_chars takes no '+' and does not tell overflow from underflow.
std::optional<double> readStreamDouble(std::string_view text) {
    const std::string_view rest = afterBlanks(text);
    const std::size_t length = decimalPrefix(rest);
    if (length == 0) return std::nullopt;
    const double value = classicStrtod(std::string(rest.substr(0, length)));
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}

std::optional<double> readGroupedDouble(std::string_view text) {
    const std::string_view number = afterBlanks(text);
    std::size_t i = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    std::string plain(number.substr(0, i));
    for (; i < number.size(); ++i) {
        const char c = number[i];
        const bool separator = c == '\'' && i > 0 && isDigit(number[i - 1]) &&
                               i + 1 < number.size() && isDigit(number[i + 1]);
        if (!isDigit(c) && !separator) break;
        if (!separator) plain += c;
    }
    plain += number.substr(i);
    return readStreamDouble(plain);
}

// By hand rather than std::from_chars, which takes neither blanks, a '+' nor the 0x / 0 prefixes,
// and rather than strtol and atol, whose notion of blanks and digits follows the process locale,
// which QApplication sets from the environment.
std::optional<long long> readCInteger(std::string_view text) {
    auto [negative, rest] = skipBlanksAndSign(text);
    int base = 10;
    if (startsHex(rest)) {
        base = 16;
        rest.remove_prefix(2);
    } else if (!rest.empty() && rest[0] == '0') {
        base = 8;
    }
    return readDigits(rest, base, negative);
}

long long readAtol(std::string_view text) {
    const auto [negative, rest] = skipBlanksAndSign(text);
    return readDigits(rest, 10, negative).value_or(0);
}

std::string writeStreamDouble(double value) {
    // to_chars with a precision writes as printf %g does, but never in the process locale.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return std::string(buffer, end);
}

} // namespace core
