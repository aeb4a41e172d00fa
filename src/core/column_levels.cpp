#include "core/column_levels.h"

#include "core/potential.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <experimental/simd>
#include <limits>

namespace core {

namespace {

namespace stdx = std::experimental;
using Floats = stdx::native_simd<float>;
using Doubles = stdx::rebind_simd_t<double, Floats>; // as many lanes, in double precision
constexpr std::size_t lanes = Floats::size();

constexpr double unit = 0x1p-24;            // single precision's unit roundoff
constexpr float smallestSquare = 0x1p-100f; // below this a square loses the bound's precision
// A quotient and its floor, computed in double precision: enlarged by this relative amount they
// enclose the quotient the exact path computes.
constexpr double quotientSlack = 0x1p-50;

} // namespace

ColumnLevels::ColumnLevels(const ChargeArray& charges, const double* ys, std::size_t n,
                           double difference)
    : _charges(charges), _ys(ys), _n(n), _padded((n + lanes - 1) / lanes * lanes),
      _difference(difference), _inverse(1 / difference) {
    const double k = double(charges.size()) + 7;
    // Enlarged for the rounding of S' itself, and of the bound.
    _margin = k * unit / (1 - 4 * k * unit) * (1 + 0x1p-40);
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
        // Every double-precision potential lies within the bound of phi; so its magnitude lies in
        // [lo, hi], and the level is the floor of that over D wherever both ends agree.
        const Doubles magnitude = stdx::static_simd_cast<Doubles>(stdx::abs(phi));
        const Doubles bound = _margin * stdx::static_simd_cast<Doubles>(sum);
        const Doubles lo = stdx::floor(stdx::max(magnitude - bound, Doubles(0.0)) * _inverse *
                                       (1 - quotientSlack));
        const Doubles hi = stdx::floor((magnitude + bound) * _inverse * (1 + quotientSlack));
        const auto sure = lo == hi && stdx::static_simd_cast<Doubles>(nearest) >= smallestSquare;
        for (std::size_t j = 0; j < lanes && r + j < _n; ++j) {
            // NaN and infinite sums fail the comparison: they are doubtful.
            if (sure[j])
                out[r + j] = lo[j] < double(INT_MAX) ? int(lo[j]) : INT_MAX;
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
