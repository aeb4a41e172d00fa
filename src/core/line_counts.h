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

#include <vector>

namespace core {

enum class LineShare { Even, InProportion };

// The count of each charge in order, from the amounts q and N = perCharge (1 to 360).
std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share);

} // namespace core
