// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/null_points.h"

#include "core/parallel_for.h"

#include <tbb/blocked_range.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// The cells of the search and the field at their corners.
struct CornerGrid {
    std::size_t columns, rows;        // of cells
    double x0, y0, w, h;              // the first corner and a cell's size
    std::vector<double> x, y, ex, ey; // corner (i, j) at i * (rows + 1) + j

    CornerGrid(const ChargeArray& c, const WorldRect& world)
        : columns(cellsAcross(world.width())), rows(cellsAcross(world.height())), x0(world.xmin),
          y0(world.ymin), w(world.width() / double(columns)), h(world.height() / double(rows)) {
        const std::size_t n = (columns + 1) * (rows + 1);
        x.resize(n), y.resize(n), ex.resize(n), ey.resize(n);
        for (std::size_t i = 0; i <= columns; ++i)
            for (std::size_t j = 0; j <= rows; ++j) {
                x[at(i, j)] = x0 + double(i) * w;
                y[at(i, j)] = y0 + double(j) * h;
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

// Newton's method from the centre of cell (i, j), kept within the cell enlarged by one cell on
// each side; each step at most a cell long.
std::optional<NullPoint> newton(const ChargeArray& c, const CornerGrid& g, std::size_t i,
                                std::size_t j) {
    const double left = g.x0 + (double(i) - 1) * g.w, bottom = g.y0 + (double(j) - 1) * g.h;
    const WorldRect reach{left, left + 3 * g.w, bottom, bottom + 3 * g.h};
    const double maxStep = std::min(g.w, g.h);
    double x = left + 1.5 * g.w, y = bottom + 1.5 * g.h;
    for (int step = 0; step < maxNewtonSteps; ++step) {
        const FieldJacobian jac = fieldJacobianAt(c, x, y);
        const double det = jac.xx * jac.yy - jac.xy * jac.xy;
        if (!(det != 0) || !std::isfinite(det)) return std::nullopt;
        double dx = (jac.xy * jac.e.y - jac.yy * jac.e.x) / det;
        double dy = (jac.xy * jac.e.x - jac.xx * jac.e.y) / det;
        const double length = std::hypot(dx, dy);
        if (!std::isfinite(length)) return std::nullopt;
        if (length > maxStep) dx *= maxStep / length, dy *= maxStep / length;
        x += dx;
        y += dy;
        if (!reach.contains(x, y)) return std::nullopt;
        if (length <= nullPointTolerance) return NullPoint{x, y};
    }
    return std::nullopt;
}

double distance2(double dx, double dy) {
    return dx * dx + dy * dy;
}

bool nearCharge(const ChargeArray& c, const NullPoint& p) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (distance2(p.x - c.x[i], p.y - c.y[i]) <= chargeClearance * chargeClearance) return true;
    return false;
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
                    for (std::size_t k = part.begin(); k != part.end(); ++k)
                        ends[k] = newton(c, grid, cells[k].first, cells[k].second);
                });
    for (const std::optional<NullPoint>& p : ends)
        if (p && world.contains(p->x, p->y) && !nearCharge(c, *p) && !foundBefore(found, *p))
            found.push_back(*p);
    return found;
}

} // namespace core
