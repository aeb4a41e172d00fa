// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace core {

namespace {

// strtod of the C locale, whatever locale the process runs in.
double classicStrtod(const std::string& number) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, classic);
}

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
