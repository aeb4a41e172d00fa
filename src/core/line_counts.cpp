// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_counts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

// Settles how many lines leave each charge, then numbers them in one run; running totals of the
// counts turn a line's number back into its charge and angle.
std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share) {
    std::vector<int> counts(q.size(), perCharge);
    if (share == LineShare::Even) return counts;
    double largest = 0;
    for (const double a : q)
        largest = std::max(largest, std::fabs(a));
    for (std::size_t i = 0; i < q.size(); ++i) {
        // Also keeps the division below from being 0 / 0 when all amounts are 0.
        if (q[i] == 0) {
            counts[i] = 0;
            continue;
        }
        // Halves away from 0, which for a positive quotient is up.
        const double quotient = double(perCharge) * std::fabs(q[i]) / largest;
        counts[i] = std::max(1, int(std::round(quotient)));
    }
    return counts;
}

LineStarts::LineStarts(const std::vector<int>& counts)
    : _counts(counts), _firstOf(counts.size() + 1, 0) {
    for (std::size_t c = 0; c < counts.size(); ++c)
        _firstOf[c + 1] = _firstOf[c] + std::size_t(counts[c]);
}

LineStarts::Start LineStarts::operator[](std::size_t i) const {
    const auto after = std::upper_bound(_firstOf.begin(), _firstOf.end(), i);
    const std::size_t c = std::size_t(after - _firstOf.begin()) - 1;
    return {c, double(i - _firstOf[c]) * (2 * std::numbers::pi / _counts[c])};
}

} // namespace core
