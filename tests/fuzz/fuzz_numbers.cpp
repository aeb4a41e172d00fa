// SPDX-License-Identifier: GPL-3.0-or-later
// The number readers against the C library in the classic locale.
//
// readAtol must equal strtol(text, nullptr, 10): atol itself is undefined on overflow, where
// readAtol saturates as strtol does.
// readCInteger must equal strtol(text, &end, 0): the same value, and nullopt exactly when strtol
// converts nothing. readStreamDouble must equal strtod, except where it means to differ: it
// takes no hexadecimal number (only its "0" is read), no "inf" and no "nan" (nothing is read),
// and an overflow gives +-DBL_MAX where strtod gives +-HUGE_VAL. readGroupedDouble must equal
// readStreamDouble of the text with every apostrophe between two digits of the whole part taken
// out, found here by a second, plainer rule: repeatedly drop such an apostrophe.
#include "core/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));

// What follows the blanks and the sign, where strtod decides what kind of number it reads.
std::string_view afterSign(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == text.npos) return {};
    if (text[i] == '+' || text[i] == '-') ++i;
    return std::string_view(text).substr(i);
}

void checkInteger(const std::string& text) {
    char* end = nullptr;
    const long expected = strtol_l(text.c_str(), &end, 0, classic);
    const auto got = core::readCInteger(text);
    if (end == text.c_str() ? got.has_value() : got != expected) std::abort();
}

void checkAtol(const std::string& text) {
    if (core::readAtol(text) != strtol_l(text.c_str(), nullptr, 10, classic)) std::abort();
}

void checkDouble(const std::string& text) {
    char* end = nullptr;
    const double expected = strtod_l(text.c_str(), &end, classic);
    const auto got = core::readStreamDouble(text);
    const std::string_view rest = afterSign(text);
    const char first = rest.empty() ? '\0' : rest.front();
    if (first == 'i' || first == 'I' || first == 'n' || first == 'N') {
        if (got) std::abort();
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        if (got != 0.0) std::abort();
    } else if (end == text.c_str()) {
        if (got) std::abort();
    } else if (std::isinf(expected)) {
        if (got != std::copysign(DBL_MAX, expected)) std::abort();
    } else if (!got || std::memcmp(&*got, &expected, sizeof expected) != 0) {
        std::abort();
    }
}

// The text with digit-group apostrophes of the whole part dropped, one at a time.
std::string withoutGroups(const std::string& text) {
    std::string t = text;
    const std::size_t start = t.size() - afterSign(t).size();
    const auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    std::size_t i = start;
    while (digit(i) || (i > start && t[i] == '\'' && digit(i - 1) && digit(i + 1))) {
        if (t[i] == '\'')
            t.erase(i, 1);
        else
            ++i;
    }
    return t;
}

void checkGrouped(const std::string& text) {
    const auto got = core::readGroupedDouble(text);
    const auto expected = core::readStreamDouble(withoutGroups(text));
    if (got.has_value() != expected.has_value()) std::abort();
    if (got && std::memcmp(&*got, &*expected, sizeof *got) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The C functions read up to the first NUL, as the dialogs' text never holds one.
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    checkInteger(text);
    checkAtol(text);
    checkDouble(text);
    checkGrouped(text);
    return 0;
}
