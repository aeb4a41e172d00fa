// SPDX-License-Identifier: GPL-3.0-or-later
// How many field lines each charge sends out (Show Field Lines).
//
// Even: N from every charge, as many as asked. In proportion to charge: n_i = round(N |q_i| / Q),
// Q = max_j |q_j|, to the nearest whole number with halves rounded up, and at least 1; a charge
// of 0 gets none (it draws no line either way). The quotient is taken in double as (N |q_i|) / Q:
// two roundings, so it lies within 2^-51 of its value relative to it, and only a quotient that
// close to a half can round the other way than the exact one. N |q_i| / Q of whole amounts that
// is a half (2.5: 10 lines, 250 and 1000) is computed exactly and rounds up.
#pragma once

#include "core/field.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace core {

enum class LineShare { Even, InProportion };

// The count of each charge in order, from the amounts q and N = perCharge (1 to 360).
std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share);

// The lines numbered charge by charge: line i is line j of charge c, which starts at the angle
// j 2pi / n_c (radians, from the positive x axis), n_c the count of c; or the starts as given.
class LineStarts {
public:
    struct Start {
        std::size_t charge;
        double angle;
    };

    explicit LineStarts(const std::vector<int>& counts);
    explicit LineStarts(std::vector<Start> starts) : _starts(std::move(starts)) {}
    std::size_t count() const { return _starts.size(); }
    Start operator[](std::size_t i) const { return _starts[i]; }

private:
    std::vector<Start> _starts;
};

// Gauss's law at a negative charge (Exact Field Lines with Lines in Proportion to Charge): of
// its due lines, those that arrive from positive charges count, and it starts the rest itself.
// Given the angles at which lines arrive (radians, about the charge), the angles of its own
// lines: due - arrivals of them, none when as many arrive or more. With no arrival they start at
// j 2pi / due as LineStarts's; else each goes into the gap between neighbouring arrivals that
// is largest once the lines already in it share it, the first such gap counterclockwise from
// angle 0 on a tie, and the lines of a gap divide it evenly.
std::vector<double> ownLineAngles(std::vector<double> arrivals, int due);

// The charge whose arrival radius (core/field_line.h) holds the line's end (x, y), if one does:
// the nearest one.
struct Arrival {
    std::size_t charge;
    double angle; // of the end about the charge
};
std::optional<Arrival> arrivalAt(const ChargeArray& c, double x, double y);

} // namespace core
