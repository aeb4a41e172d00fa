// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_line.h"

#include <cmath>

namespace core {

// Bounds a trace in space and in steps: a world from 0 to 100 gives an area from -200 to 300.
OpenRect traceArea(const WorldRect& world) {
    return {3 * world.xmin - 2 * world.xmax, 3 * world.xmax - 2 * world.xmin,
            3 * world.ymin - 2 * world.ymax, 3 * world.ymax - 2 * world.ymin};
}

int maxTraceSteps(const OpenRect& area) {
    const double perimeter = 2 * ((area.xmax - area.xmin) + (area.ymax - area.ymin));
    // A 500 by 500 area allows 4 * 2000 / 0.5 = 16000 steps.
    return int(std::ceil(4 * perimeter / lineStep));
}

} // namespace core
