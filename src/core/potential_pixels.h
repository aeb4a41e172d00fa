// SPDX-License-Identifier: GPL-3.0-or-later
// The potential background: every pixel of a picture in the colour of potentialStep(phi)
// (potential_scale.h), phi = potentialAt(charges, x, y) at the pixel's centre,
//   x = (worldX(c) + worldX(c + 1)) / 2,  y = (worldY(r) + worldY(r + 1)) / 2
// for pixel (c, r) of the world mapping.
//
// Two speed tricks. First (bench_main_loop BM_PotentialPixels against
// BM_ReferencePotentialPixels): phi is summed in single precision, eight or four pixels of a row a
// register (simd.h: the sums are plain loops, also built for AVX2), the rows on every core. Its
// colour may differ from the one of the double-precision sum by one step of the scale, never more:
//
// Each term q / r is computed from dx and dy rounded to single precision (from their difference in
// double) with at most 7 units u = 2^-24 of relative error, and a sum of n terms adds at most
// (n - 1) u times the sum S of their magnitudes (column_levels.h); the double sum's own error is a
// hundred millionth of that. So the double sum lies within d = (n + 7) u S' of the single one, S'
// being S as summed, enlarged for its own rounding. Where d < 2, at most one limit of a step lies
// between the two, since the nearest two (-1 and 1, 1 and 3) are 2 apart: the steps differ by one
// at most. Where d >= 2 (S' of 2 * 10^6 for ten charges: within a two-thousandth of a world unit of
// a charge of 1000), or a squared distance is too small for the bound, or the sum is not finite
// (a pixel centre on a charge), the pixel is evaluated in double precision as potentialAt does,
// with d = (n + 7) 2^-53 S.
//
// Second (bench_main_loop BM_LargestLesson/views: a drag over 1000 charges with the background
// and the null points; the background took 124 ms of a 243 ms pass, and 2 ms after): each
// pixel's phi and its d are kept (potential_memo.h, 12 bytes a pixel). When the next picture has
// the same size and world and at most one charge in eight has changed, as when one is dragged,
// only the changed charges' terms are exchanged, in double precision: phi - old + new. Each term
// is within 7 units 2^-53 of its exact value, as above, and each of the two additions adds one
// unit of its result, so d grows by at most 16 * 2^-53 (|phi| + |old| + |new|), rounded up. The
// exact sum stays within d of phi; where d reaches 2, or phi is not finite, the pixel is summed
// anew in double precision. So the colour stays within one step of the exact sum's, as after a
// full sum; and d grows by about 10^-15 of the terms a drag step, so a drag of a million steps
// moves it by a billionth of them. Far-field schemes, which approximate distant charges by a
// smooth sum, were measured first and dropped: with charges of 100 to 1000, the bound of even an
// 8-pixel bilinear grid beyond 8 world units was about 20, wider than the steps near zero, and
// 19 % of the pixels still had to be summed in full.
#pragma once

#include "core/field.h"
#include "core/potential_memo.h"
#include "core/potential_scale.h"
#include "core/world_mapping.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

// The pixel word of each step k at [k + potentialSteps].
using StepColors = std::array<std::uint32_t, 2 * potentialSteps + 1>;

// Every pixel of a picture of map.width() x map.height() pixels, its rows `stride` words apart
// from `bits` on, in its step's colour. The rows are shared among the cores (parallelFor).
// Returns how many pixels were evaluated in double precision. The memo is the caller's: the
// last picture drawn with it, whose sums the next one keeps where it may; a fresh memo sums every
// pixel.
std::size_t potentialPixels(const ChargeArray& charges, const WorldMapping& map,
                            const StepColors& colors, std::uint32_t* bits, std::ptrdiff_t stride,
                            PotentialMemo& memo);

} // namespace core
