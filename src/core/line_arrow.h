// SPDX-License-Identifier: GPL-3.0-or-later
// The arrowhead on a field line (Arrows on Field Lines), in world units.
//
// A line of n > 0 steps carries it on step k = n / 2 (rounded down): the middle by step count,
// which is the middle by length too, since every step is lineStep long. The step runs from A to
// B in tracing order, along E(A) for a line traced with the field and along -E(A) against it
// (field_line.h), so d = B - A, or A - B against the field, points along E(A). The head is the
// probe arrow's (arrow.h) of a probe at A - d with field d, without its shaft: its tip is A (to
// rounding, a few units in the last place of the coordinates) and its two barbs of length 1 leave
// A at 150 degrees either side of d. It thus points along the field at A, from + toward -,
// whichever way the line was traced, to the rounding of d (below 1e-12 rad for steps of 0.5 in a
// world of a few hundred units). The barbs are in world units, as the probes' arrows are, so the
// heads keep their size to the scene in every window and in the vector picture.
#pragma once

#include "core/arrow.h"
#include "core/field_line.h"

#include <cstddef>

namespace core {

struct Arrowhead {
    Segment barbLeft, barbRight; // as ArrowShape's: to the tip, and from it
};

// The step of n that carries the head.
inline std::size_t arrowStep(std::size_t n) {
    return n / 2;
}

// The head on the step from (x0, y0) to (x1, y1) of a line traced in direction `dir`.
Arrowhead lineArrowhead(const Segment& step, LineDirection dir);

} // namespace core
