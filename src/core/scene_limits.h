// SPDX-License-Identifier: GPL-3.0-or-later
// What a scene accepts: the amount of a charge and the size of the field grid.
#pragma once

namespace core {

// An amount is not 0 and its magnitude is at most this.
inline constexpr double maxChargeAmount = 100000;

// Grid points per row and column of the field grid.
inline constexpr int minGridWidth = 2, maxGridWidth = 300;

} // namespace core
