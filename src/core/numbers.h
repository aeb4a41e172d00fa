// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers typed into the dialogs, and writing numbers into files, independent of the
// process locale.
//
// readTypedNumber reads a field's whole text as a person writes a number in the interface's
// language.
#pragma once

#include <QStringView>
#include <string>
#include <variant>

class QLocale;

namespace core {

enum class NumberKind { Whole, Decimal };

// The interface language's own marks: {'.', ','} in English, {',', '.'} in German. A group
// separator of 0, or one equal to the decimal mark, is none.
struct NumberForm {
    char16_t decimalMark;
    char16_t groupSeparator;
    bool operator==(const NumberForm&) const = default;
};

// The marks of a locale (its first code unit each).
NumberForm numberFormOf(const QLocale& locale);

enum class NumberFault {
    Empty,      // nothing but blanks
    NotANumber, // anything else than one number, or something after it
    Ambiguous,  // two readings give two numbers ("1.000" in German)
    Fraction,   // a decimal mark, or a value not whole, where a whole number is asked for
    TooLarge,   // beyond the range of a double ("1e999"); never infinity
};

// The number, or why the text is none.
using TypedNumber = std::variant<double, NumberFault>;

// The whole text as one number, blanks (QChar::isSpace) around it allowed:
//  - an optional sign: +, - or U+2212 minus, right before the digits;
//  - decimal digits only ("010" is 10: no octal, no hexadecimal);
//  - a decimal mark: the point in every language, and the form's own mark ("1,5" in German);
//    digits on at least one side (".5", "5.");
//  - digit groups in the whole part: the apostrophe, a space, U+00A0 or U+202F, and the form's
//    group separator, one kind in a number, each followed by exactly three digits, after a
//    first group of one to three digits not starting with 0 ("100'000", "1 000", "1,000" in
//    English);
//  - an optional exponent: e or E, an optional sign, digits ("1e3", "1,5e3" in German).
// Where the form's group separator is also a decimal mark (the point in German), the text is
// read both ways: a number by one reading only is that number ("1.000.000", "1.000,5", "1.5"),
// a number by both is Ambiguous ("1.000"). Whole refuses any written decimal mark ("20.0") and
// any value that is not whole ("15e-1"), as Fraction. A value that underflows reads as 0 or a
// subnormal. Range checks are the caller's.
TypedNumber readTypedNumber(QStringView text, NumberKind kind, NumberForm form);

// A double in a stream's default form (ostream << double, classic locale): like %g with 6
// significant digits, trailing zeros and point dropped, exponent only below 1e-4 or from 1e6 on
// (70.25 -> "70.25", 142.857142 -> "142.857", -500 -> "-500", 1e6 -> "1e+06").
std::string writeStreamDouble(double value);

} // namespace core
