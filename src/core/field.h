// SPDX-License-Identifier: GPL-3.0-or-later
// Electric field of point charges in the plane:
//   E(P) = sum over charges c of f_c (P - c),  f_c = k q_c / |P - c|^3,
// each factor bounded above by maxFactor (a negative factor is not limited). A charge lying on P
// contributes nothing. Charges are summed in array order (oldest first).
#pragma once

#include "core/scene_limits.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace core {

inline constexpr double fieldConstant = 2.5; // k

struct FieldVec {
    double x = 0, y = 0;
};

// |E|, the strength of the field with these components: the colour of an arrow, a grain or a
// step of a field line, and the length of that step. For doubles and for vector lanes alike, with
// the same bits.
template <class T> T fieldMagnitude(T x, T y) {
    using std::sqrt;
    return sqrt(x * x + y * y);
}

// Charges gathered once per pass into contiguous arrays (structure of arrays).
struct ChargeArray {
    std::vector<double> x, y, q;
    void clear();
    void push(double x, double y, double q);
    std::size_t size() const { return q.size(); }
};

// The factor k q / r^3 of one charge at squared distance r2 (kq = k * q); r2 * sqrt(r2) stands
// for r^3.
inline double chargeFactor(double kq, double r2) {
    double f = kq / (r2 * std::sqrt(r2));
    if (r2 == 0.0) f = maxFactor;
    if (f > maxFactor) f = maxFactor;
    return f;
}

// Field at (px, py).
FieldVec fieldAt(const ChargeArray& c, double px, double py);

// Reference: r^3 as pow(r2, 1.5) literally. For benchmarks and tests.
FieldVec fieldAtPow(const ChargeArray& c, double px, double py);

// n probes at (x[i], y[i]), and where their field goes: (ex[i], ey[i]).
struct FieldProbes {
    const double* x = nullptr;
    const double* y = nullptr;
    double* ex = nullptr;
    double* ey = nullptr;
    std::size_t n = 0;
};

// The field at every probe, in parallel over the cores and vectorised. Each result equals fieldAt
// bit for bit.
void fieldAtAll(const ChargeArray& c, const FieldProbes& probes);

} // namespace core
