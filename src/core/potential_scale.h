// SPDX-License-Identifier: GPL-3.0-or-later
// Colour scale of the potential phi (potential.h: the sum of q / r, in charge units per world
// unit) for the background of View > Potential Background.
//
// The step of phi grows with |phi| on a logarithmic scale, about half a decade a step: |phi| below
// 1 is step 0, from 1, 3, 10, 30, 100 and 300 up steps 1 to 6, with the sign of phi. The ten
// charges of 100 to 1000 of the benchmark scene put 5 % of the canvas in step 0, half of it at
// |phi| >= 10 and 1 % at |phi| >= 300. Step 0 is the background colour (black, or white with White
// Background); step k blends red (phi > 0) or blue (phi < 0) into it by 0.15 + 0.08 (k - 1), so
// even the strongest step, 0.55, leaves the arrows, field lines and charges drawn over it visible.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// The lower limit of |phi| of steps 1 to 6, in charge units per world unit.
inline constexpr std::array<double, 6> potentialStepLimits = {1, 3, 10, 30, 100, 300};
inline constexpr int potentialSteps = int(potentialStepLimits.size());

// The signed step of phi: k > 0 where phi >= limit k (the highest such k), -k where phi <= -limit
// k, 0 between -1 and 1 and for NaN. Each limit belongs to its step.
int potentialStep(double phi);

enum class Backdrop { Black, White };

// The colour of a step (clamped to -6..6) on the backdrop, as one word: red | green << 8 |
// blue << 16, each component the blend rounded to the nearest integer.
std::uint32_t potentialColorValue(int step, Backdrop backdrop);

} // namespace core
