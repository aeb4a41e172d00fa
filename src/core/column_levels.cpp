// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/column_levels.h"

#include "core/potential.h"
#include "core/simd.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace core {

namespace {

// Vector instructions: simd.h.
using Floats = FloatLanes;
using Ints = stdx::rebind_simd_t<int, Floats>; // as many lanes
constexpr std::size_t lanes = Floats::size();

constexpr double unit = 0x1p-24;            // single precision's unit roundoff
constexpr float smallestSquare = 0x1p-100f; // below this a square loses the bound's precision
// The ends of the quotient's interval are computed in single precision with a few units of
// relative error: enlarged by this much they still enclose it.
constexpr float slack = 0x1p-21f;
constexpr float largestBelow = 2147483520.0f; // the largest float below 2^31, where levels end

} // namespace

ColumnLevels::ColumnLevels(const ChargeArray& charges, const double* ys, std::size_t n,
                           double difference)
    : _charges(charges), _ys(ys), _n(n), _padded((n + lanes - 1) / lanes * lanes),
      _difference(difference), _inverse(float(1 / difference)) {
    const double k = double(charges.size()) + 7;
    // Enlarged for the rounding of S' itself, and of the bound.
    _margin = float(k * unit / (1 - 4 * k * unit) * (1 + 0x1p-20));
    _q.resize(charges.size());
    _dySquared.assign(charges.size() * _padded, 1.0f);
    for (std::size_t i = 0; i < charges.size(); ++i) {
        _q[i] = float(charges.q[i]);
        for (std::size_t r = 0; r < n; ++r) {
            const float dy = float(ys[r] - charges.y[i]);
            _dySquared[i * _padded + r] = dy * dy;
        }
    }
}

std::size_t ColumnLevels::levels(double x, int* out) const {
    thread_local std::vector<float> dxSquared;
    thread_local std::vector<std::size_t> doubtful;
    const std::size_t charges = _charges.size();
    dxSquared.resize(charges);
    for (std::size_t i = 0; i < charges; ++i) {
        const float dx = float(x - _charges.x[i]);
        dxSquared[i] = dx * dx;
    }
    doubtful.clear();
    for (std::size_t r = 0; r < _padded; r += lanes) {
        Floats phi = 0, sum = 0, nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < charges; ++i) {
            const Floats r2 =
                dxSquared[i] + Floats(&_dySquared[i * _padded + r], stdx::element_aligned);
            nearest = stdx::min(nearest, r2);
            const Floats t = _q[i] / stdx::sqrt(r2);
            phi += t;
            sum += stdx::abs(t);
        }
        // Every double-precision potential lies within the bound of phi, so its magnitude over D
        // lies in [lo, hi] (both enlarged for their own rounding); the level is their common
        // integer part, where they have one.
        const Floats magnitude = stdx::abs(phi), bound = _margin * sum;
        const Floats lo = stdx::max(magnitude - bound, Floats(0)) * _inverse * (1 - slack);
        const Floats hi = (magnitude + bound) * _inverse * (1 + slack);
        const Floats top(largestBelow);
        const Ints level = stdx::static_simd_cast<Ints>(stdx::min(lo, top));
        // NaN fails every comparison, and so does a sum too near a charge for the bound, or one
        // whose level may saturate: those points are doubtful.
        const auto sure = hi < top && nearest >= smallestSquare;
        const auto same = level == stdx::static_simd_cast<Ints>(stdx::min(hi, top));
        if (r + lanes <= _n && stdx::all_of(sure) && stdx::all_of(same)) {
            level.copy_to(out + r, stdx::element_aligned);
            continue;
        }
        for (std::size_t j = 0; j < lanes && r + j < _n; ++j) {
            if (sure[j] && same[j])
                out[r + j] = level[j];
            else
                doubtful.push_back(r + j);
        }
    }
    if (doubtful.empty()) return 0;
    thread_local std::vector<double> ys, phi;
    ys.resize(doubtful.size());
    phi.resize(doubtful.size());
    for (std::size_t k = 0; k < doubtful.size(); ++k)
        ys[k] = _ys[doubtful[k]];
    potentialColumn(_charges, x, ys.data(), phi.data(), ys.size());
    for (std::size_t k = 0; k < doubtful.size(); ++k)
        out[doubtful[k]] = levelIndex(phi[k], _difference);
    return doubtful.size();
}

} // namespace core
