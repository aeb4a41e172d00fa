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
// its due lines, those that arrive from positive charges count, and it starts the rest itself,
// in the gaps between the arrivals.
//
// The gaps between lines arriving at these angles (radians, about the charge): gap g runs
// counterclockwise from the g-th arrival, counted from angle 0, to the next. An own line in a gap
// whose lines run back to a positive charge would add to that charge's lines: such a gap is
// closed. A gap is tried by a probe line from its middle; where the probe runs elsewhere but a
// line at another angle of the gap runs back, a line between them runs into a null point and
// divides the gap: the part beyond that line, as seen from the probe, is closed (closeGapPart).
struct ArrivalGap {
    double from, width; // radians
    bool open = true;
    double probe; // the probe's angle less `from`
};
std::vector<ArrivalGap> arrivalGaps(std::vector<double> arrivals);
void closeGapPart(std::vector<ArrivalGap>& gaps, double angle);
// The angles of `own` lines in the open gaps: each goes into the open gap that is widest once
// the lines already in it share it, the first such gap on a tie, and the lines of a gap divide
// it evenly. Without gaps (no arrival) they start at j 2pi / own as LineStarts's; with no open
// gap there are none.
std::vector<double> ownLineAngles(const std::vector<ArrivalGap>& gaps, int own);

// The charge whose arrival radius (core/field_line.h) holds the line's end (x, y), if one does:
// the nearest one.
struct Arrival {
    std::size_t charge;
    double angle; // of the end about the charge
};
std::optional<Arrival> arrivalAt(const ChargeArray& c, double x, double y);

} // namespace core
