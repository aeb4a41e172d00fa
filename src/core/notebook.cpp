// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notebook.h"

#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

namespace {

constexpr std::string_view lineEnd = "\r\n";

// A number as %g writes it, but with an exponent in Mathematica's form: 1.5e-07 becomes 1.5*^-7,
// since Mathematica reads 1.5e-07 as 1.5 e - 7, with e its constant.
std::string number(double value) {
    std::string text = writeStreamDouble(value);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    const std::size_t digits = e + (text[e + 1] == '+' ? 2 : 1); // from_chars takes no '+'
    int exponent = 0;
    std::from_chars(text.data() + digits, text.data() + text.size(), exponent);
    text.resize(e);
    return text + "*^" + std::to_string(exponent);
}

// "-" and the position of a charge, to follow x or y; a negative one is added instead, "+1.5" for
// -1.5, since Mathematica reads "--" as its decrement. -0 is written as 0 is.
std::string minus(double position) {
    const bool added = std::signbit(position) && position != 0;
    // Appended rather than "+" + number(...): GCC 12 at -O3 warns falsely of an overlapping copy.
    std::string text(1, added ? '+' : '-');
    text += number(added ? -position : (position == 0 ? 0.0 : position));
    return text;
}

void append(std::string& out, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces)
        out += piece;
}

// "{x, xmin, xmax}, {y, ymin, ymax}" of both plots.
std::string plotRange(const WorldRect& world) {
    std::string range;
    append(range, {"{x, ", number(world.xmin), ", ", number(world.xmax), "}, {y, ",
                   number(world.ymin), ", ", number(world.ymax), "}"});
    return range;
}

std::string potentialTerms(const ChargeArray& charges) {
    std::string terms;
    for (std::size_t i = 0; i < charges.size(); ++i)
        append(terms, {"+", number(charges.q[i]), "/Sqrt[(x", minus(charges.x[i]), ")^2+(y",
                       minus(charges.y[i]), ")^2]"});
    return terms;
}

} // namespace

std::string notebookText(const ChargeArray& charges, const WorldRect& world) {
    const std::string range = plotRange(world);
    std::string text;
    for (std::string_view line : {"(**)", "Notebook[{", "Cell[BoxData["})
        append(text, {line, lineEnd});
    append(text, {"\\(v = ", potentialTerms(charges), "\\)], \"Input\"],", lineEnd});
    append(text, {"Cell[BoxData[", lineEnd});
    append(text, {"\\(Plot3D[v, ", range, ", PlotPoints->40]\\)], \"Input\"],", lineEnd});
    append(text, {"Cell[BoxData[", lineEnd});
    append(text, {"\\(ContourPlot[v, ", range, ", PlotPoints->40]\\)], \"Input\"]}]", lineEnd});
    append(text, {"(**)", lineEnd});
    return text;
}

} // namespace core
