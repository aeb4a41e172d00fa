// SPDX-License-Identifier: GPL-3.0-or-later
// Potential of point charges in the plane, without the field constant:
//   phi(P) = sum over charges c of q_c / |P - c|,
// summed in array order (oldest first); a charge lying on P adds nothing. One charge of 1000 gives
// 50 at a distance of 20.
#pragma once

#include "core/field.h"

#include <cstddef>

namespace core {

double potentialAt(const ChargeArray& c, double x, double y);

// phi at (x, ys[i]) into out[i] for i < n, in vector registers; each equals potentialAt bit for
// bit.
void potentialColumn(const ChargeArray& c, double x, const double* ys, double* out, std::size_t n);

// The band of a potential for the difference D between two equipotentials: |trunc(phi / D)|.
// A quotient beyond the int range, or NaN, saturates to INT_MAX, which counts as above every
// highest level (and is odd, so such a point is never marked).
int levelIndex(double phi, double difference);

} // namespace core
