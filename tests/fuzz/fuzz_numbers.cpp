// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-number reader against a plainer model.
//
// readTypedNumber (the first byte picks the form and the kind, the rest is UTF-8) must agree with
// a plainer model: every character turned into a symbol of its role in a reading, the whole
// part split at its separators and joined again, and the rest read by std::from_chars, which must
// take it all; a text read two ways only where the point may also be a group separator.
#include "core/numbers.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// The model's symbols: digits, '+', '-', 'e', '.' for a decimal mark, a group separator as
// itself (', space) or as 'n' (U+00A0), 'm' (U+202F), 'g' (the form's own), '?' for the rest.
enum class Doubtful { AsMark, AsGroup };

char symbolOf(char16_t c, core::NumberForm form, Doubtful reading) {
    if (c >= u'0' && c <= u'9') return static_cast<char>(c);
    if (c == u'+') return '+';
    if (c == u'-' || c == u'\u2212') return '-';
    if (c == u'e' || c == u'E') return 'e';
    const bool languageGroup =
        form.groupSeparator != 0 && c == form.groupSeparator && c != form.decimalMark;
    const bool mark = c == u'.' || c == form.decimalMark;
    if (mark && !(languageGroup && reading == Doubtful::AsGroup)) return '.';
    if (c == u'\'' || c == u' ') return static_cast<char>(c);
    if (c == u'\u00a0') return 'n';
    if (c == u'\u202f') return 'm';
    return languageGroup ? 'g' : '?';
}

bool isGroupSymbol(char c) {
    return c == '\'' || c == ' ' || c == 'n' || c == 'm' || c == 'g';
}

// The C form of the symbols (sign, plain digits, the rest as it stands), or none when the whole
// part's groups break the rule or a second sign follows the first.
std::optional<std::string> cForm(std::string s) {
    std::string sign;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        if (s[0] == '-') sign = "-";
        s.erase(0, 1);
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) return std::nullopt;
    }
    const std::size_t wholeEnd = std::min(s.find('.'), s.find('e'));
    const std::string whole = s.substr(0, std::min(wholeEnd, s.size()));
    std::vector<std::string> pieces(1);
    char separator = 0;
    for (const char c : whole) {
        if (!isGroupSymbol(c)) {
            pieces.back() += c;
            continue;
        }
        if (separator != 0 && c != separator) return std::nullopt;
        separator = c;
        pieces.emplace_back();
    }
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const bool fits =
            i == 0 ? piece.size() >= 1 && piece.size() <= 3 && piece[0] != '0' : piece.size() == 3;
        if (pieces.size() > 1 && !fits) return std::nullopt;
        joined += piece;
    }
    return sign + joined + s.substr(whole.size());
}

struct Conversion {
    double value = 0;
    std::errc ec = std::errc();
};

// from_chars of all of c, or none when it takes less.
std::optional<Conversion> convert(const std::string& c) {
    Conversion out;
    const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), out.value);
    if (end != c.data() + c.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return std::nullopt;
    out.ec = ec;
    return out;
}

// A C form is whole when it has no point and a negative exponent only over as many trailing
// zeros of a non-zero mantissa, or a mantissa of zeros.
bool isWholeForm(const std::string& c) {
    if (c.find('.') != c.npos) return false;
    const std::size_t e = c.find('e');
    if (e == c.npos || c[e + 1] != '-') return true;
    std::string mantissa = c.substr(c[0] == '-' ? 1 : 0, e - (c[0] == '-' ? 1 : 0));
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    if (mantissa.empty()) return true;
    unsigned long long places = 0;
    const std::string power = c.substr(e + 2);
    if (std::from_chars(power.data(), power.data() + power.size(), places).ec != std::errc())
        return false; // beyond any text's zeros
    if (places >= mantissa.size()) return false;
    return mantissa.find_first_not_of('0', mantissa.size() - places) == std::string::npos;
}

core::TypedNumber model(const QString& text, core::NumberKind kind, core::NumberForm form) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].isSpace())
        ++from;
    while (to > from && text[to - 1].isSpace())
        --to;
    if (from == to) return core::NumberFault::Empty;
    std::array<std::string, 2> symbols;
    for (qsizetype i = from; i < to; ++i) {
        symbols[0] += symbolOf(text[i].unicode(), form, Doubtful::AsMark);
        symbols[1] += symbolOf(text[i].unicode(), form, Doubtful::AsGroup);
    }
    std::vector<std::string> readings;
    for (std::size_t r = 0; r < symbols.size(); ++r) {
        if (r == 1 && symbols[1] == symbols[0]) break;
        if (const auto c = cForm(symbols[r]); c && convert(*c)) readings.push_back(*c);
    }
    if (readings.size() > 1) return core::NumberFault::Ambiguous;
    if (readings.empty()) return core::NumberFault::NotANumber;
    if (kind == core::NumberKind::Whole && !isWholeForm(readings[0]))
        return core::NumberFault::Fraction;
    const Conversion c = *convert(readings[0]);
    if (c.ec == std::errc::result_out_of_range) return core::NumberFault::TooLarge;
    return c.value;
}

const core::NumberForm forms[] = {
    {u'.', u','}, {u',', u'.'}, {u',', u'\u202f'}, {u'.', u'\u2019'}, {u'.', u'.'}, {u',', 0},
};

void checkTyped(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const core::NumberForm form = forms[data[0] % std::size(forms)];
    const core::NumberKind kind =
        data[0] / std::size(forms) % 2 ? core::NumberKind::Whole : core::NumberKind::Decimal;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const core::TypedNumber got = core::readTypedNumber(text, kind, form);
    const core::TypedNumber expected = model(text, kind, form);
    const double* value = std::get_if<double>(&got);
    const double* expectedValue = std::get_if<double>(&expected);
    // Out of range is an overflow, or an underflow that the reader takes as what it rounds to.
    if (expected == core::TypedNumber(core::NumberFault::TooLarge) && value &&
        std::fabs(*value) < DBL_MIN)
        return;
    if (got.index() != expected.index()) std::abort();
    if (value ? std::memcmp(value, expectedValue, sizeof *value) != 0 : got != expected)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkTyped(data, size);
    return 0;
}
