// SPDX-License-Identifier: GPL-3.0-or-later
// What a scene accepts: the amount of a charge, the size of the field grid, and how many charges
// and probes it holds.
#pragma once

namespace core {

// An amount is not 0 and its magnitude is at most this.
inline constexpr double maxChargeAmount = 100000;

// Grid points per row and column of the field grid.
inline constexpr int minGridWidth = 2, maxGridWidth = 300;

// Charges and probes (the field grid's included) in one scene: a pass over the largest scene
// stays under a tenth of a second on 2 cores (bench_main_loop BM_LargestLesson).
inline constexpr int maxCharges = 1000;
inline constexpr int maxProbes = 100000;

} // namespace core
