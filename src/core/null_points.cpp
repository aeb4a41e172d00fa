// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/null_points.h"

#include "core/parallel_for.h"
#include "core/simd.h"

#include <tbb/blocked_range.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace core {

FieldJacobian fieldJacobianAt(const ChargeArray& c, double x, double y) {
    FieldJacobian j;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i], r2 = dx * dx + dy * dy;
        const double f = chargeFactor(c.q[i] * fieldConstant, r2);
        j.e.x += f * dx;
        j.e.y += f * dy;
        // d/dP of f d: f I + d (df/dP)^T, df/dP = -3 f d / r^2; a bounded factor is constant.
        const double g = f == maxFactor ? 0.0 : -3.0 * f / r2;
        j.xx += f + g * dx * dx;
        j.xy += g * dx * dy;
        j.yy += f + g * dy * dy;
    }
    return j;
}

namespace {

// The cells of the search and the field at their corners: the world's cells and one more row of
// them beyond each edge, so that a zero on an edge lies inside a searched cell whatever sign
// rounding gives the field at the edge's corners.
struct CornerGrid {
    std::size_t columns, rows;        // of cells
    double w, h;                      // a cell's size
    double x0, y0;                    // the world's corner, that of cell (1, 1)
    std::vector<double> x, y, ex, ey; // corner (i, j) at i * (rows + 1) + j

    CornerGrid(const ChargeArray& c, const WorldRect& world)
        : columns(cellsAcross(world.width()) + 2), rows(cellsAcross(world.height()) + 2),
          w(world.width() / double(columns - 2)), h(world.height() / double(rows - 2)),
          x0(world.xmin), y0(world.ymin) {
        const std::size_t n = (columns + 1) * (rows + 1);
        x.resize(n), y.resize(n), ex.resize(n), ey.resize(n);
        for (std::size_t i = 0; i <= columns; ++i)
            for (std::size_t j = 0; j <= rows; ++j) {
                x[at(i, j)] = x0 + (double(i) - 1) * w;
                y[at(i, j)] = y0 + (double(j) - 1) * h;
            }
        fieldAtAll(c, {x.data(), y.data(), ex.data(), ey.data(), n});
    }

    static std::size_t cellsAcross(double span) {
        return std::max<std::size_t>(1, std::size_t(std::ceil(span / nullSearchCell)));
    }
    std::size_t at(std::size_t i, std::size_t j) const { return i * (rows + 1) + j; }

    // Not all of one strict sign among the cell's corners: Ex and Ey may both vanish inside.
    bool mayHoldNullPoint(std::size_t i, std::size_t j) const {
        const std::size_t k[4] = {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)};
        const auto straddles = [&k](const std::vector<double>& v) {
            const auto [lo, hi] = std::minmax({v[k[0]], v[k[1]], v[k[2]], v[k[3]]});
            return lo <= 0 && hi >= 0;
        };
        return straddles(ex) && straddles(ey);
    }
};

// Newton's method from the centres of many cells at once: each of `lanes` slots holds one cell's
// search, and the Jacobians of all slots are summed together in vector registers, charges outer, so
// each point still sums its charges in array order: every search takes the steps it takes alone.
constexpr std::size_t lanes = 8;

struct alignas(64) LanePoints {
    double x[lanes], y[lanes];
};

struct alignas(64) LaneJacobians {
    double ex[lanes], ey[lanes], xx[lanes], xy[lanes], yy[lanes];
};

// fieldJacobianAt at every slot's point, with the same operations in the same order. A plain loop
// that g++ vectorises (simd.h).
VOLTARIS_ALSO_AVX2 void jacobiansAt(const ChargeArray& c, const LanePoints& p, LaneJacobians& j) {
    std::fill(std::begin(j.ex), std::end(j.ex), 0.0);
    std::fill(std::begin(j.ey), std::end(j.ey), 0.0);
    std::fill(std::begin(j.xx), std::end(j.xx), 0.0);
    std::fill(std::begin(j.xy), std::end(j.xy), 0.0);
    std::fill(std::begin(j.yy), std::end(j.yy), 0.0);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double cx = c.x[i], cy = c.y[i], kq = c.q[i] * fieldConstant;
        for (std::size_t l = 0; l < lanes; ++l) {
            const double dx = p.x[l] - cx, dy = p.y[l] - cy, r2 = dx * dx + dy * dy;
            double f = kq / (r2 * std::sqrt(r2)); // chargeFactor, as selects
            f = r2 == 0.0 ? maxFactor : f;
            f = f > maxFactor ? maxFactor : f;
            const double g = f == maxFactor ? 0.0 : -3.0 * f / r2;
            j.ex[l] += f * dx;
            j.ey[l] += f * dy;
            j.xx[l] += f + g * dx * dx;
            j.xy[l] += g * dx * dy;
            j.yy[l] += f + g * dy * dy;
        }
    }
}

// One cell's search: where it stands, within which reach, after how many steps.
struct Search {
    std::size_t cell = 0;
    WorldRect reach;
    double maxStep = 0;
    int steps = 0;
};

Search searchFrom(const CornerGrid& g, std::size_t cell, std::size_t i, std::size_t j,
                  LanePoints& p, std::size_t lane) {
    const double left = g.x0 + (double(i) - 2) * g.w, bottom = g.y0 + (double(j) - 2) * g.h;
    p.x[lane] = left + 1.5 * g.w;
    p.y[lane] = bottom + 1.5 * g.h;
    return {cell, {left, left + 3 * g.w, bottom, bottom + 3 * g.h}, std::min(g.w, g.h), 0};
}

enum class Outcome { Going, Found, Lost };

// One Newton step of a slot, each step at most a cell long, kept within the cell enlarged by one
// cell on each side.
Outcome step(const LaneJacobians& jac, std::size_t l, Search& s, LanePoints& p) {
    const double det = jac.xx[l] * jac.yy[l] - jac.xy[l] * jac.xy[l];
    if (!(det != 0) || !std::isfinite(det)) return Outcome::Lost;
    double dx = (jac.xy[l] * jac.ey[l] - jac.yy[l] * jac.ex[l]) / det;
    double dy = (jac.xy[l] * jac.ex[l] - jac.xx[l] * jac.ey[l]) / det;
    const double length = std::hypot(dx, dy);
    if (!std::isfinite(length)) return Outcome::Lost;
    if (length > s.maxStep) dx *= s.maxStep / length, dy *= s.maxStep / length;
    p.x[l] += dx;
    p.y[l] += dy;
    if (!s.reach.contains(p.x[l], p.y[l])) return Outcome::Lost;
    if (length <= nullPointTolerance) return Outcome::Found;
    return ++s.steps < maxNewtonSteps ? Outcome::Going : Outcome::Lost;
}

// The searches of cells[first, last) into ends, a slot taking the next cell when its own ends.
void newton(const ChargeArray& c, const CornerGrid& g,
            const std::vector<std::pair<std::size_t, std::size_t>>& cells, std::size_t first,
            std::size_t last, std::vector<std::optional<NullPoint>>& ends) {
    LanePoints p{};
    LaneJacobians jac;
    Search slot[lanes];
    bool busy[lanes] = {};
    std::size_t next = first, active = 0;
    const auto fill = [&](std::size_t l) {
        busy[l] = next < last;
        if (!busy[l]) return;
        slot[l] = searchFrom(g, next, cells[next].first, cells[next].second, p, l);
        ++next, ++active;
    };
    for (std::size_t l = 0; l < lanes; ++l)
        fill(l);
    while (active > 0) {
        jacobiansAt(c, p, jac);
        for (std::size_t l = 0; l < lanes; ++l) {
            if (!busy[l]) continue;
            const Outcome o = step(jac, l, slot[l], p);
            if (o == Outcome::Going) continue;
            if (o == Outcome::Found) ends[slot[l].cell] = NullPoint{p.x[l], p.y[l]};
            --active;
            fill(l);
        }
    }
}

double distance2(double dx, double dy) {
    return dx * dx + dy * dy;
}

bool nearCharge(const ChargeArray& c, const NullPoint& p) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (distance2(p.x - c.x[i], p.y - c.y[i]) <= chargeClearance * chargeClearance) return true;
    return false;
}

// A point in the world, edges included; one that Newton's last step left within the tolerance
// outside an edge lies on it, and is put there.
std::optional<NullPoint> onClosedWorld(const WorldRect& world, const NullPoint& p) {
    const WorldRect closed{world.xmin - nullPointTolerance, world.xmax + nullPointTolerance,
                           world.ymin - nullPointTolerance, world.ymax + nullPointTolerance};
    if (!closed.contains(p.x, p.y)) return std::nullopt;
    return NullPoint{std::clamp(p.x, world.xmin, world.xmax),
                     std::clamp(p.y, world.ymin, world.ymax)};
}

bool foundBefore(const std::vector<NullPoint>& found, const NullPoint& p) {
    return std::any_of(found.begin(), found.end(), [&p](const NullPoint& q) {
        return distance2(p.x - q.x, p.y - q.y) < nullPointMerge * nullPointMerge;
    });
}

} // namespace

std::vector<NullPoint> findNullPoints(const ChargeArray& c, const WorldRect& world) {
    std::vector<NullPoint> found;
    if (c.size() < 2) return found; // one charge's field vanishes only on the charge
    const CornerGrid grid(c, world);
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (std::size_t i = 0; i < grid.columns; ++i)
        for (std::size_t j = 0; j < grid.rows; ++j)
            if (grid.mayHoldNullPoint(i, j)) cells.emplace_back(i, j);
    // Newton on every core; the points are kept in the order of their cells.
    std::vector<std::optional<NullPoint>> ends(cells.size());
    parallelFor(tbb::blocked_range<std::size_t>(0, cells.size()),
                [&](const tbb::blocked_range<std::size_t>& part) {
                    newton(c, grid, cells, part.begin(), part.end(), ends);
                });
    for (const std::optional<NullPoint>& p : ends) {
        if (!p) continue;
        const std::optional<NullPoint> kept = onClosedWorld(world, *p);
        if (kept && !nearCharge(c, *kept) && !foundBefore(found, *kept)) found.push_back(*kept);
    }
    return found;
}

} // namespace core
