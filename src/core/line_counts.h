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

#include <cstddef>
#include <vector>

namespace core {

enum class LineShare { Even, InProportion };

// The count of each charge in order, from the amounts q and N = perCharge (1 to 360).
std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share);

// The lines numbered charge by charge: line i is line j of charge c, which starts at the angle
// j 2pi / n_c (radians, from the positive x axis), n_c the count of c.
class LineStarts {
public:
    explicit LineStarts(const std::vector<int>& counts);
    std::size_t count() const { return _firstOf.back(); }

    struct Start {
        std::size_t charge;
        double angle;
    };
    Start operator[](std::size_t i) const;

private:
    std::vector<int> _counts;
    std::vector<std::size_t> _firstOf; // the first line of each charge, and one past the last
};

} // namespace core
