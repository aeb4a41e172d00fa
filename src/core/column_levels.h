// SPDX-License-Identifier: GPL-3.0-or-later
// The level index of every point of a column of the equipotential scan: for each point (x, y),
// exactly levelIndex(potentialAt(charges, x, y), difference).
//
// A speed trick (BM_Equipotentials in bench/bench_long_work.cpp: the scan takes about a third
// of the time of evaluating every point in double precision): the potential is first summed in
// single precision, in vector registers, together with a bound on how far the double sum can lie
// from it. Where every potential within that bound falls in one band, that band is the level;
// the few points near a band's edge, or too near a charge for the bound to hold, are evaluated in
// double precision exactly as potentialAt does.
//
// The bound: each term q / r is computed from dx and dy rounded to single precision with at most
// 7 units u = 2^-24 of relative error, and a sum of n terms adds at most (n - 1) u times the sum of
// their magnitudes S; the double sum's own error is a hundred millionth of that. So both lie within
// (n + 7) u S' of the single-precision sum, S' being S as summed, enlarged for its own rounding.
#pragma once

#include "core/field.h"

#include <cstddef>
#include <vector>

namespace core {

class ColumnLevels {
public:
    // The rows ys[0..n) of every column, for the given charges and difference.
    ColumnLevels(const ChargeArray& charges, const double* ys, std::size_t n, double difference);

    // The levels of the column at x into out[0..n). Returns how many points were evaluated in
    // double precision. Safe to call on several threads at once.
    std::size_t levels(double x, int* out) const;

private:
    const ChargeArray& _charges;
    const double* _ys;
    std::size_t _n, _padded;
    double _difference;
    float _inverse;        // 1 / D
    float _margin;         // the bound's factor (n + 7) u, enlarged for the rounding of its use
    std::vector<float> _q; // per charge
    std::vector<float> _dySquared; // per charge, _padded rows each
};

} // namespace core
