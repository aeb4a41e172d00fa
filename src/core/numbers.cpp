// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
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

namespace {

// Group separators in every language.
bool isFixedGroup(char16_t c) {
    return c == u'\'' || c == u' ' || c == u'\u00a0' || c == u'\u202f';
}

bool isSign(char16_t c) {
    return c == u'+' || c == u'-' || c == u'\u2212';
}

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// How a reading takes the form's group separator where it is also a decimal mark.
enum class Doubtful { AsMark, AsGroup };

// What each character means in one reading of a text.
struct Marks {
    NumberForm form;
    Doubtful doubtful;

    bool isPointOrMark(char16_t c) const { return c == u'.' || c == form.decimalMark; }
    bool isLanguageGroup(char16_t c) const {
        return c != 0 && c == form.groupSeparator && c != form.decimalMark;
    }
    bool isDoubtful(char16_t c) const { return isLanguageGroup(c) && isPointOrMark(c); }
    bool isGroup(char16_t c) const {
        return isFixedGroup(c) ||
               (isLanguageGroup(c) && (!isPointOrMark(c) || doubtful == Doubtful::AsGroup));
    }
    bool isMark(char16_t c) const {
        return isPointOrMark(c) && !(isDoubtful(c) && doubtful == Doubtful::AsGroup);
    }
};

// A number as one reading found it, in ASCII.
struct Parsed {
    std::string sign;     // "" or "-"
    std::string whole;    // groups taken out
    std::string fraction; // digits after the mark
    enum class Mark { None, Written } mark = Mark::None;
    std::string exponent; // "" or sign and digits
};

// A text with a position, read from the left.
struct Cursor {
    QStringView text;
    qsizetype at = 0;

    bool atEnd() const { return at == text.size(); }
    char16_t next() const { return atEnd() ? u'\0' : text[at].unicode(); }
    // The digits from here into `out`; how many.
    std::size_t digitsInto(std::string& out) {
        const std::size_t before = out.size();
        for (; isAsciiDigit(next()); ++at)
            out += static_cast<char>(next());
        return out.size() - before;
    }
    // An optional sign, as "" or "-".
    std::string sign() {
        if (!isSign(next())) return {};
        const bool minus = next() != u'+';
        ++at;
        return minus ? "-" : "";
    }
};

// The whole part's digits: a first group, then groups of three each after one kind of
// separator; false when a separator breaks the rule.
bool readWhole(Cursor& cursor, const Marks& marks, std::string& digits) {
    const std::size_t first = cursor.digitsInto(digits);
    char16_t separator = 0;
    while (marks.isGroup(cursor.next())) {
        if (separator != 0 && cursor.next() != separator) return false;
        separator = cursor.next();
        ++cursor.at;
        if (cursor.digitsInto(digits) != 3) return false;
    }
    return separator == 0 || (first >= 1 && first <= 3 && digits.front() != '0');
}

// The text by one reading, or nullopt when it is no number by that reading.
std::optional<Parsed> parseNumber(QStringView text, const Marks& marks) {
    Cursor cursor{text};
    Parsed p;
    p.sign = cursor.sign();
    if (!readWhole(cursor, marks, p.whole)) return std::nullopt;
    if (marks.isMark(cursor.next())) {
        ++cursor.at;
        p.mark = Parsed::Mark::Written;
        cursor.digitsInto(p.fraction);
    }
    if (p.whole.empty() && p.fraction.empty()) return std::nullopt;
    if (cursor.next() == u'e' || cursor.next() == u'E') {
        ++cursor.at;
        p.exponent = cursor.sign();
        if (cursor.digitsInto(p.exponent) == 0) return std::nullopt;
    }
    if (!cursor.atEnd()) return std::nullopt;
    return p;
}

// Whether the number is a whole one: no mark written, and a negative exponent only over as
// many trailing zeros (exactly, whatever the size of the exponent).
bool isWhole(const Parsed& p) {
    if (p.mark == Parsed::Mark::Written) return false;
    if (p.exponent.empty() || p.exponent.front() != '-') return true;
    const std::size_t significant = p.whole.find_last_not_of('0');
    if (significant == std::string::npos) return true; // zero
    const std::size_t zeros = p.whole.size() - 1 - significant;
    std::string_view power = std::string_view(p.exponent).substr(1);
    power.remove_prefix(std::min(power.find_first_not_of('0'), power.size()));
    if (power.size() > 6) return false; // far more than any text's zeros
    std::size_t places = 0;
    std::from_chars(power.data(), power.data() + power.size(), places);
    return places <= zeros;
}

TypedNumber valueOf(const Parsed& p, NumberKind kind) {
    if (kind == NumberKind::Whole && !isWhole(p)) return NumberFault::Fraction;
    std::string plain = p.sign + (p.whole.empty() ? "0" : p.whole);
    if (!p.fraction.empty()) plain += '.' + p.fraction;
    if (!p.exponent.empty()) plain += 'e' + p.exponent;
    const double value = classicStrtod(plain);
    if (std::isinf(value)) return NumberFault::TooLarge;
    return value;
}

bool hasDoubtful(QStringView text, const Marks& marks) {
    for (const QChar c : text)
        if (marks.isDoubtful(c.unicode())) return true;
    return false;
}

} // namespace

NumberForm numberFormOf(const QLocale& locale) {
    const QString mark = locale.decimalPoint(), group = locale.groupSeparator();
    return {mark.isEmpty() ? u'.' : mark.front().unicode(),
            group.isEmpty() ? u'\0' : group.front().unicode()};
}

TypedNumber readTypedNumber(QStringView text, NumberKind kind, NumberForm form) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) return NumberFault::Empty;
    const std::optional<Parsed> asMark = parseNumber(trimmed, {form, Doubtful::AsMark});
    if (hasDoubtful(trimmed, {form, Doubtful::AsMark})) {
        const std::optional<Parsed> asGroup = parseNumber(trimmed, {form, Doubtful::AsGroup});
        if (asGroup && asMark) return NumberFault::Ambiguous;
        if (asGroup) return valueOf(*asGroup, kind);
    }
    if (!asMark) return NumberFault::NotANumber;
    return valueOf(*asMark, kind);
}

std::string writeStreamDouble(double value) {
    // to_chars with a precision writes as printf %g does, but never in the process locale.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return std::string(buffer, end);
}

} // namespace core
