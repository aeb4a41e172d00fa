// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/equipotential_lines.h"

#include "core/contours.h"
#include "core/parallel_for.h"
#include "core/potential.h"
#include "core/scene_limits.h"
#include <oneapi/tbb/blocked_range.h>

#include <algorithm>
#include <cmath>

namespace core {

std::vector<double> markedLevels(double highest, double difference, double largest) {
    const int n = levelCount(highest, difference);
    std::vector<double> levels;
    // Level n is kept only when n is odd, since band n - 1 just below it is then even and gets
    // marked. With highest 50, difference 5 and largest 22, k = 5 ends the loop (25 > 22), leaving
    // 5, 10, 15 and 20.
    for (int k = 1; k <= n && k * difference <= largest; ++k)
        if (k < n || (k & 1)) levels.push_back(k * difference);
    return levels;
}

namespace {

// x at a point of a grid column's axis, in grid units.
double along(const std::vector<double>& axis, double units) {
    // A point on the last grid line has units = size() - 1; the clamp reaches it from the interval
    // before, with a fraction of 1, so that axis[i + 1] stays in range. The axis needs two
    // entries, or size() - 2 wraps.
    const std::size_t i = std::min(std::size_t(units), axis.size() - 2);
    return axis[i] + (units - double(i)) * (axis[i + 1] - axis[i]);
}

} // namespace

std::optional<std::vector<LevelPiece>> levelPieces(const ChargeArray& charges, const ScanGrid& grid,
                                                   double highest, double difference,
                                                   ZeroLevel zero) {
    std::vector<LevelPiece> pieces;
    const int columns = int(grid.xs.size()), rows = int(grid.ys.size());
    // Without a single cell there is nothing to trace: the result is empty, not nullopt, which is
    // kept for too many segments.
    if (columns < 2 || rows < 2) return pieces;
    std::vector<double> phi(std::size_t(columns) * std::size_t(rows));
    // Each column fills its own stretch of phi, so the tasks need no lock.
    parallelFor(tbb::blocked_range<int>(0, columns), [&](const auto& range) {
        for (int c = range.begin(); c != range.end(); ++c)
            potentialColumn(charges, grid.xs[std::size_t(c)], grid.ys.data(),
                            &phi[std::size_t(c) * std::size_t(rows)], std::size_t(rows));
    });
    // An infinite sample makes this infinite; the level count alone then ends the loop in
    // markedLevels.
    double largest = 0;
    for (const double v : phi)
        largest = std::max(largest, std::fabs(v)); // NaN is left out
    const std::vector<double> positive = markedLevels(highest, difference, largest);
    std::vector<double> levels;
    // Reversed and negated, the positive levels come out increasing, as traceContours expects: 5,
    // 10 become -10, -5, then 0 if asked for, then 5, 10.
    for (auto k = positive.rbegin(); k != positive.rend(); ++k)
        levels.push_back(-*k);
    if (zero == ZeroLevel::Traced) levels.push_back(0);
    levels.insert(levels.end(), positive.begin(), positive.end());

    auto lines = traceContours(phi.data(), columns, rows, levels, maxEquipotentialSegments);
    if (!lines) return std::nullopt;
    for (std::size_t k = 0; k < levels.size(); ++k)
        for (Contour& line : (*lines)[k]) {
            WorldLine world;
            world.reserve(line.size());
            for (const ContourPoint& p : line)
                world.push_back({along(grid.xs, p.column), along(grid.ys, p.row)});
            // The line is moved only here, after the loop above has read its points.
            pieces.push_back({levels[k], std::move(line), std::move(world)});
        }
    return pieces;
}

std::optional<std::vector<WorldLine>> equipotentialLines(const ChargeArray& charges,
                                                         const ScanGrid& grid, double highest,
                                                         double difference, ZeroLevel zero) {
    auto pieces = levelPieces(charges, grid, highest, difference, zero);
    if (!pieces) return std::nullopt;
    std::vector<WorldLine> world;
    world.reserve(pieces->size());
    for (LevelPiece& piece : *pieces)
        world.push_back(std::move(piece.world));
    return world;
}

} // namespace core
