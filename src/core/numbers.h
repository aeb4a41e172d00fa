// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers typed into the dialogs, and writing numbers into files, independent of the
// user's locale.
//
// The charge amount is read like `stream >> double` in the classic locale; the grid size and the
// field-line count like a C integer literal (sign, then 0x.. hexadecimal, 0.. octal or decimal);
// the equipotentials' values like atol. All skip leading blanks and stop at the first character
// that cannot continue the number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// A decimal number as stream extraction of a double takes it (classic locale): leading white space
// skipped, optional sign, digits with an optional point, an optional exponent; the longest prefix
// that forms a number is read, as strtod reads it ("5e" -> 5, "1e+" -> 1, "250abc" -> 250), the
// rest ignored. nullopt when no number can be read. Unlike strtod it takes neither hexadecimal
// ("0x10" -> 0), "inf" nor "nan" (nullopt). Overflow ("1e999") yields +-DBL_MAX, not infinity,
// so range checks reject it; underflow yields what strtod gives (0 or a subnormal).
std::optional<double> readStreamDouble(std::string_view text);

// A number as the charge dialog's prompt writes it ("100'000"): readStreamDouble, with an
// apostrophe between two digits of the whole part taken as a digit-group separator
// ("-12'345.5" -> -12345.5). Any other apostrophe ends the number there ("100'" -> 100,
// "1.2'5" -> 1.2).
std::optional<double> readGroupedDouble(std::string_view text);

// A C integer literal (like strtol base 0, but independent of the process locale): blanks skipped,
// optional sign, 0x/0X hex, other leading 0 octal, else decimal; stops at the first char that
// cannot continue ("20 points" -> 20, "010" -> 8, "0x1A" -> 26, "09" -> 0, "0x" -> 0, "0xg" -> 0).
// nullopt when no digit at all ("abc", "", "-", "+"). Values beyond long long saturate.
std::optional<long long> readCInteger(std::string_view text);

// Like atol, independent of the process locale: blanks skipped, optional sign, then decimal digits
// up to the first other character ("05" -> 5, "12abc" -> 12). Text without digits reads as 0.
// Values beyond long long saturate.
long long readAtol(std::string_view text);

// A double in a stream's default form (ostream << double, classic locale): like %g with 6
// significant digits, trailing zeros and point dropped, exponent only below 1e-4 or from 1e6 on
// (70.25 -> "70.25", 142.857142 -> "142.857", -500 -> "-500", 1e6 -> "1e+06").
std::string writeStreamDouble(double value);

} // namespace core
