// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/world_mapping.h"

#include <climits>
#include <cmath>

namespace core {

WorldMapping::WorldMapping(int width, int height, WorldRect world)
    : _width(width), _height(height), _world(world) {
    // A one-pixel canvas has no span; keep the mapping finite.
    _spanU = width > 1 ? width - 1 : 1;
    _spanV = height > 1 ? height - 1 : 1;
}

static int truncToInt(double value) {
    // Far-away points must not overflow the integer conversion.
    if (!(value > double(INT_MIN))) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(std::trunc(value));
}

int WorldMapping::column(double x) const {
    return truncToInt(u(x));
}
int WorldMapping::row(double y) const {
    return truncToInt(v(y));
}

PixelSize clientSize(int maxw, int maxh) {
    // The divisor is the double nearest 1.1, a hair above it, so a quotient that is a whole
    // number in exact arithmetic lies just below it: 770 gives 699. Rounding the quotient to a
    // double would lose that (770 / 1.1 rounds to 700.0); extended precision keeps it.
    const long double d = windowDivisor;
    return {int(maxw / d), int(maxh / d)};
}

double worldRight(int canvasWidth, int canvasHeight, double ymax) {
    return canvasWidth * (ymax / canvasHeight);
}

WorldRect worldFor(int canvasWidth, int canvasHeight) {
    return {0.0, worldRight(canvasWidth, canvasHeight, worldHeight), 0.0, worldHeight};
}

} // namespace core
