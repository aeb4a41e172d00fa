// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_counts.h"

#include "core/field_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

// Works out how many field lines each charge gets and at which angles they leave. Counts become
// evenly spread starts through LineStarts. For a charge that lines arrive at, the angles found by
// arrivalAt go to arrivalGaps, closeGapPart then splits and closes gaps in that list, and
// ownLineAngles places the remaining lines in what is still open, so closing has to come first.
std::vector<int> linesPerCharge(const std::vector<double>& q, int perCharge, LineShare share) {
    std::vector<int> counts(q.size(), perCharge);
    if (share == LineShare::Even) return counts;
    double largest = 0;
    for (const double a : q)
        largest = std::max(largest, std::fabs(a));
    for (std::size_t i = 0; i < q.size(); ++i) {
        // Skipping zero amounts also keeps the division below from being 0 / 0 when every charge
        // is 0, as `largest` is then 0.
        if (q[i] == 0) {
            counts[i] = 0;
            continue;
        }
        // Halves away from 0, which for a positive quotient is up.
        const double quotient = double(perCharge) * std::fabs(q[i]) / largest;
        // The floor of 1 keeps weak charges visible: with 10 lines, amounts 10 and 1000 give 0.1,
        // which rounds to 0 and becomes 1.
        counts[i] = std::max(1, int(std::round(quotient)));
    }
    return counts;
}

// A count of 0 adds no start and never reaches the division; later charges keep their own index.
LineStarts::LineStarts(const std::vector<int>& counts) {
    for (std::size_t c = 0; c < counts.size(); ++c)
        for (int j = 0; j < counts[c]; ++j)
            _starts.push_back({c, double(j) * (2 * std::numbers::pi / counts[c])});
}

std::vector<ArrivalGap> arrivalGaps(std::vector<double> arrivals) {
    constexpr double turn = 2 * std::numbers::pi;
    // The inner fmod keeps the sign of a, so a turn is added and reduced again: -pi/2 becomes
    // 3pi/2.
    for (double& a : arrivals)
        a = std::fmod(std::fmod(a, turn) + turn, turn);
    std::sort(arrivals.begin(), arrivals.end());
    const std::size_t n = arrivals.size();
    std::vector<ArrivalGap> gaps(n);
    for (std::size_t g = 0; g < n; ++g) {
        // The last gap wraps past angle 0; a single arrival thus gets one gap of a full turn.
        const double to = g + 1 < n ? arrivals[g + 1] : arrivals[0] + turn;
        gaps[g] = {arrivals[g], to - arrivals[g], true, (to - arrivals[g]) / 2};
    }
    return gaps;
}

void closeGapPart(std::vector<ArrivalGap>& gaps, double angle) {
    constexpr double turn = 2 * std::numbers::pi;
    for (std::size_t g = 0; g < gaps.size(); ++g) {
        // A copy, since gaps[g] is overwritten and the insertion may move the elements.
        const ArrivalGap gap = gaps[g];
        const double t = std::fmod(std::fmod(angle - gap.from, turn) + turn, turn);
        if (!gap.open || !(t > 0 && t < gap.width)) continue;
        // With width 2, probe 1 and t = 0.5, the first 0.5 is closed and the other 1.5 stays open,
        // its probe now at 0.5.
        const bool before = t < gap.probe; // the part before the line is closed
        const ArrivalGap first{gap.from, t, !before, before ? 0 : gap.probe};
        const ArrivalGap second{gap.from + t, gap.width - t, before, before ? gap.probe - t : 0};
        gaps[g] = first;
        gaps.insert(gaps.begin() + std::ptrdiff_t(g) + 1, second);
        return;
    }
}

std::vector<double> ownLineAngles(const std::vector<ArrivalGap>& gaps, int own) {
    std::vector<double> angles;
    if (own <= 0) return angles;
    if (gaps.empty()) {
        for (int j = 0; j < own; ++j)
            angles.push_back(double(j) * (2 * std::numbers::pi / own));
        return angles;
    }
    std::vector<int> lines(gaps.size(), 0);
    const auto share = [&](std::size_t g) { return gaps[g].width / (lines[g] + 1); };
    // Widths 3 and 2 with three lines: shares 3 and 2, then 1.5 and 2, then 1.5 and 1, so the gaps
    // get two lines and one.
    for (int k = 0; k < own; ++k) {
        std::optional<std::size_t> best;
        for (std::size_t g = 0; g < gaps.size(); ++g)
            if (gaps[g].open && (!best || share(g) > share(*best))) best = g;
        if (!best) return angles;
        ++lines[*best];
    }
    for (std::size_t g = 0; g < gaps.size(); ++g)
        for (int j = 1; j <= lines[g]; ++j)
            angles.push_back(gaps[g].from + gaps[g].width * j / (lines[g] + 1));
    return angles;
}

std::optional<Arrival> arrivalAt(const ChargeArray& c, double x, double y) {
    std::optional<Arrival> found;
    double nearest2 = arrivalRadius2;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i], r2 = dx * dx + dy * dy;
        // Strict, so an end exactly on the radius is no arrival, and the earlier charge wins a
        // tie.
        if (r2 < nearest2) {
            nearest2 = r2;
            found = Arrival{i, std::atan2(dy, dx)};
        }
    }
    return found;
}

} // namespace core
