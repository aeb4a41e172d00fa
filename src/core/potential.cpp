// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/potential.h"

#include "core/simd.h"

#include <climits>
#include <cmath>

namespace core {

double potentialAt(const ChargeArray& c, double x, double y) {
    double sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i];
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r != 0) sum += c.q[i] / r;
    }
    return sum;
}

namespace {

// Charges outer, points inner: every point still sums its charges in array order, while the lanes
// hold neighbouring points (vector instructions: simd.h).
using Lanes = DoubleLanes;
constexpr std::size_t lanes = Lanes::size();

void addCharge(double x, const double* ys, double* out, std::size_t n, double cx, double cy,
               double q) {
    const double dx = x - cx, dx2 = dx * dx;
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        const Lanes dy = Lanes(ys + i, stdx::element_aligned) - cy;
        const Lanes r = stdx::sqrt(dx2 + dy * dy);
        Lanes sum(out + i, stdx::element_aligned);
        where(r != 0, sum) = sum + q / r;
        sum.copy_to(out + i, stdx::element_aligned);
    }
    for (; i < n; ++i) {
        const double dy = ys[i] - cy, r = std::sqrt(dx2 + dy * dy);
        if (r != 0) out[i] += q / r;
    }
}

} // namespace

void potentialColumn(const ChargeArray& c, double x, const double* ys, double* out, std::size_t n) {
    std::fill(out, out + n, 0.0);
    for (std::size_t k = 0; k < c.size(); ++k)
        addCharge(x, ys, out, n, c.x[k], c.y[k], c.q[k]);
}

int levelIndex(double phi, double difference) {
    const double level = std::fabs(std::trunc(phi / difference));
    return level < double(INT_MAX) ? int(level) : INT_MAX; // NaN fails the test too
}

} // namespace core
