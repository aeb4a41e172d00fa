// SPDX-License-Identifier: GPL-3.0-or-later
// The potential of the charges as a Mathematica notebook: three input cells, defining
//   v = sum of q / Sqrt[(x - xi)^2 + (y - yi)^2]
// and plotting it over the world rectangle as a surface (Plot3D) and as contour lines
// (ContourPlot). Nine lines, each ending in CR LF; numbers in a stream's default form (%g), an
// exponent in Mathematica's form (1.5*^-7).
#pragma once

#include "core/field.h"
#include "core/world_mapping.h"

#include <string>

namespace core {

// One term per charge, in array order, each starting with "+" (so -500 gives "+-500"); a negative
// position is added, (x+1.5) for -1.5, as "--" would be Mathematica's decrement.
std::string notebookText(const core::ChargeArray& charges, const core::WorldRect& world);

} // namespace core
