// SPDX-License-Identifier: GPL-3.0-or-later
// The null points of the field: where E(P) = 0 (field.h's rule, charges summed in array order),
// such as the point between two like charges.
//
// The search: the world is cut into square cells of about `nullSearchCell` world units, with one
// more row of cells beyond each of its four edges, and E is evaluated at their corners. A cell
// where neither Ex nor Ey keeps one strict sign at all four corners may hold a null point; Newton's
// method on E starts at its centre, with the Jacobian of E in closed form. Where E is close to
// linear across a cell, the test is exact: a linear function that is zero inside a cell changes
// sign among its corners. A charge at distance r bends its field across a cell of side h by about h
// / r of its linear part, so every null point a few cells from the charges is found; one within a
// cell of a charge is found where the bend leaves the test its signs, and two null points closer
// than a cell (which draw as one cross) may be found as one or as none.
//
// A point is kept when Newton's steps shrink below `nullPointTolerance` within `maxNewtonSteps`
// steps, never leaving the cell enlarged by one cell on each side (a point outside it belongs to
// another cell's search); when it lies in the world, closed on all four sides (a point Newton's
// last step leaves within `nullPointTolerance` outside an edge is put on it), and farther than
// `chargeClearance` from every charge (the bounded factor of field.h makes E vanish at a charge
// itself, and inside a charge's disc a cross would not show); and when no point kept before lies
// within `nullPointMerge` of it. Points come in the order of their cells, column by column from
// the left, each from the bottom.
//
// The error: near a simple zero Newton's error after a step is far below the step itself, so a
// point kept lies within `nullPointTolerance` of the zero of E as summed; rounding moves that zero
// by about 1e-16 times the sum of the terms' magnitudes over the Jacobian's, a tiny part of a
// pixel.
//
// A speed trick (bench_null_points BM_NullPoints/largest, and BM_LargestLesson/views in
// bench_main_loop: 46 ms before, 22 ms after, on two cores): eight cells' searches run side by
// side, their Jacobians summed together in vector registers, charges outer, each lane a point
// summing its charges in array order with fieldJacobianAt's operations. A search that ends hands
// its lane to the next cell. Each search takes exactly the steps it takes alone, so the points
// are the same to the bit; the error is the one above.
#pragma once

#include "core/field.h"
#include "core/scene_limits.h"
#include "core/world_mapping.h"

#include <vector>

namespace core {

inline constexpr double nullSearchCell = 1.0;      // world units: 8 pixels on the usual canvas
inline constexpr double nullPointTolerance = 1e-9; // world units: the last Newton step
inline constexpr int maxNewtonSteps = 40;          // Newton converges in some ten
inline constexpr double nullPointMerge = 1e-3;     // world units: two finds of one point
inline constexpr double chargeClearance = chargeRadius;

struct NullPoint {
    double x, y;
};

// E at P and its Jacobian, the symmetric matrix of E's partial derivatives (E is a gradient):
// each charge adds f (I - 3 d d^T / r^2), d = P - c, or f I where its factor f is bounded.
struct FieldJacobian {
    FieldVec e;
    double xx = 0, xy = 0, yy = 0; // dEx/dx, dEx/dy = dEy/dx, dEy/dy
};
FieldJacobian fieldJacobianAt(const ChargeArray& c, double x, double y);

// Every null point in the world, by the search above.
std::vector<NullPoint> findNullPoints(const ChargeArray& c, const WorldRect& world);

} // namespace core
