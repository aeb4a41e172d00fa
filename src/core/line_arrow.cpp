// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/line_arrow.h"

namespace core {

// Turns a traced step into a head with its tip at the step's first point.
Arrowhead lineArrowhead(const Segment& step, LineDirection dir) {
    const double sign = dir == LineDirection::WithField ? 1.0 : -1.0;
    const double dx = sign * (step.x1 - step.x0), dy = sign * (step.y1 - step.y0);
    // Against the field, (0, 0) to (0.5, 0) gives d = (-0.5, 0), tail (0.5, 0).
    const ArrowShape a = arrowShape(step.x0 - dx, step.y0 - dy, dx, dy);
    return {a.barbLeft, a.barbRight};
}

} // namespace core
