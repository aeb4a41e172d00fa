// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_counts.h"

#include "core/field_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

LineStarts::LineStarts(const std::vector<int>& counts) {
    for (std::size_t c = 0; c < counts.size(); ++c)
        for (int j = 0; j < counts[c]; ++j)
            _starts.push_back({c, double(j) * (2 * std::numbers::pi / counts[c])});
}

std::vector<double> ownLineAngles(std::vector<double> arrivals, int due) {
    const int own = due - int(arrivals.size());
    std::vector<double> angles;
    if (own <= 0) return angles;
    if (arrivals.empty()) {
        for (int j = 0; j < due; ++j)
            angles.push_back(double(j) * (2 * std::numbers::pi / due));
        return angles;
    }
    constexpr double turn = 2 * std::numbers::pi;
    for (double& a : arrivals)
        a = std::fmod(std::fmod(a, turn) + turn, turn);
    std::sort(arrivals.begin(), arrivals.end());
    // Gap g runs from arrival g counterclockwise to the next one.
    const std::size_t n = arrivals.size();
    std::vector<double> width(n);
    for (std::size_t g = 0; g < n; ++g)
        width[g] = g + 1 < n ? arrivals[g + 1] - arrivals[g] : arrivals[0] + turn - arrivals[g];
    std::vector<int> lines(n, 0);
    for (int k = 0; k < own; ++k) {
        std::size_t best = 0;
        for (std::size_t g = 1; g < n; ++g)
            if (width[g] / (lines[g] + 1) > width[best] / (lines[best] + 1)) best = g;
        ++lines[best];
    }
    for (std::size_t g = 0; g < n; ++g)
        for (int j = 1; j <= lines[g]; ++j)
            angles.push_back(arrivals[g] + width[g] * j / (lines[g] + 1));
    return angles;
}

std::optional<Arrival> arrivalAt(const ChargeArray& c, double x, double y) {
    std::optional<Arrival> found;
    double nearest2 = arrivalRadius2;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i], r2 = dx * dx + dy * dy;
        if (r2 < nearest2) {
            nearest2 = r2;
            found = Arrival{i, std::atan2(dy, dx)};
        }
    }
    return found;
}

} // namespace core
