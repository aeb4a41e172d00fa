// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_counts.h"

#include <algorithm>
#include <cmath>

namespace core {

std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share) {
    std::vector<int> counts(q.size(), perCharge);
    if (share == LineShare::Even) return counts;
    double largest = 0;
    for (const double a : q)
        largest = std::max(largest, std::fabs(a));
    for (std::size_t i = 0; i < q.size(); ++i) {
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

} // namespace core
