// SPDX-License-Identifier: GPL-3.0-or-later
// The equipotentials that a scan marks (core/equipotential_scan.h), as lines.
//
// The scan marks a point of an even band n0 < N = trunc(H / D) that has a neighbour of another
// band, so the line |phi| = kD, the edge between bands k - 1 and k, shows where its even band lies
// below N: for every k < N, and for k = N when N is odd (H = 50, D = 5: 5 to 45; H = 45, D = 5:
// 5 to 45 too). The marks are grid points on the even band's side of the line, at most a step
// from it.
//
// The lines are the contours (core/contours.h) of phi (core/potential.h) at +kD and -kD over the
// scan grid's points, the column and the row one step past the last included, from grid units to
// world coordinates linearly within each step. Their error is contours.h's, a grid unit being the
// grid's step: about a charge q at a distance of rho steps the line lies within 1 / (4 rho) steps
// of the circle phi = q / r. A value exactly on a level counts as the upper band for +kD and as
// the lower for -kD.
//
// The zero level, which no band edge marks (band 0 holds every phi with -D < phi < D), is traced
// beside them on request.
#pragma once

#include "core/contours.h"
#include "core/equipotential_scan.h"
#include "core/field.h"

#include <optional>
#include <vector>

namespace core {

// The positive levels kD that the scan marks, up to `largest`, in increasing order.
std::vector<double> markedLevels(double highest, double difference, double largest);

struct WorldPoint {
    double x, y;
};
using WorldLine = std::vector<WorldPoint>;

// Whether the lines include phi = 0.
enum class ZeroLevel { Left, Traced };

// One closed curve or open piece of a level: in the scan grid's units and in world coordinates.
struct LevelPiece {
    double level;
    Contour grid;
    WorldLine world;
};

// The pieces of every marked level (and of 0 when traced), the negative levels first, in
// increasing order of the level. None when they would take more than maxEquipotentialSegments
// segments (core/scene_limits.h).
std::optional<std::vector<LevelPiece>> levelPieces(const ChargeArray& charges, const ScanGrid& grid,
                                                   double highest, double difference,
                                                   ZeroLevel zero);

// The same lines in world coordinates alone.
std::optional<std::vector<WorldLine>> equipotentialLines(const ChargeArray& charges,
                                                         const ScanGrid& grid, double highest,
                                                         double difference,
                                                         ZeroLevel zero = ZeroLevel::Left);

} // namespace core
