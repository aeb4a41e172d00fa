// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook for arbitrary charges and world limits: always the nine lines, each ending in
// CR LF, and every number in them reads back as its value at 6 significant digits (printf %.6g
// in the classic locale, which the fuzzer runs in), any exponent in Mathematica's form (*^). No
// "--" stands anywhere: Mathematica would read it as its decrement.
#include "core/notebook.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

double at6Digits(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return std::strtod(buffer, nullptr);
}

// Reads the number at `text` after `prefix`, which must stand there; moves past both.
double expectNumber(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) std::abort();
    text.remove_prefix(prefix.size());
    std::string rest(text.substr(0, 40));
    char* end = nullptr;
    std::strtod(rest.c_str(), &end);
    const std::size_t mantissa = std::size_t(end - rest.c_str());
    if (mantissa == 0 || rest.substr(0, mantissa).find_first_of("eE") != std::string::npos)
        std::abort(); // a number, with no exponent that Mathematica would misread
    const bool exponent = rest.compare(mantissa, 2, "*^") == 0;
    if (exponent) rest.replace(mantissa, 2, "e");
    const double v = std::strtod(rest.c_str(), &end);
    // "*^" stood where the one "e" stands now
    text.remove_prefix(std::size_t(end - rest.c_str()) + (exponent ? 1 : 0));
    return v;
}

// Reads a charge's position after `head`: "-" and the number, or "+" and the number negated. The
// number has no sign of its own.
double expectPosition(std::string_view& text, std::string_view head) {
    if (!text.starts_with(head)) std::abort();
    text.remove_prefix(head.size());
    if (text.size() < 2 || text[1] == '-' || text[1] == '+') std::abort();
    if (text[0] == '+') return -expectNumber(text, "+");
    return expectNumber(text, "-");
}

void expectSame(double written, double value) {
    const double expected = at6Digits(value);
    if (!(written == expected || (std::isnan(written) && std::isnan(expected)))) std::abort();
}

void expectLimits(std::string_view line, std::string_view head, const core::WorldRect& w) {
    expectSame(expectNumber(line, head), w.xmin);
    expectSame(expectNumber(line, ", "), w.xmax);
    expectSame(expectNumber(line, "}, {y, "), w.ymin);
    expectSame(expectNumber(line, ", "), w.ymax);
}

double doubleAt(const std::uint8_t* data) {
    double v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 16) return 0;
    const core::WorldRect world{0, doubleAt(data), 0, doubleAt(data + 8)};
    core::ChargeArray charges;
    for (std::size_t at = 16; at + 24 <= size; at += 24)
        charges.push(doubleAt(data + at), doubleAt(data + at + 8), doubleAt(data + at + 16));

    const std::string text = core::notebookText(charges, world);
    if (text.find("--") != text.npos) std::abort();
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find("\r\n", begin);
        if (end == text.npos) std::abort(); // every line ends in CR LF
        lines.push_back(std::string_view(text).substr(begin, end - begin));
        begin = end + 2;
    }
    if (lines.size() != 9 || lines[0] != "(**)" || lines[8] != "(**)") std::abort();
    std::string_view terms = lines[3];
    if (!terms.starts_with("\\(v = ")) std::abort();
    terms.remove_prefix(6);
    for (std::size_t i = 0; i < charges.size(); ++i) {
        expectSame(expectNumber(terms, "+"), charges.q[i]);
        expectSame(expectPosition(terms, "/Sqrt[(x"), charges.x[i]);
        expectSame(expectPosition(terms, ")^2+(y"), charges.y[i]);
        if (!terms.starts_with(")^2]")) std::abort();
        terms.remove_prefix(4);
    }
    if (terms != "\\)], \"Input\"],") std::abort();
    expectLimits(lines[5], "\\(Plot3D[v, {x, ", world);
    expectLimits(lines[7], "\\(ContourPlot[v, {x, ", world);
    return 0;
}
