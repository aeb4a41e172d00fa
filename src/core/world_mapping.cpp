#include "core/world_mapping.h"

#include <climits>
#include <cmath>

namespace core {

WorldMapping::WorldMapping(int width, int height, WorldRect world)
    : _width(width), _height(height), _world(world) {
    // A one-pixel canvas has no span; keep the scale finite.
    _sx = width > 1 ? (width - 1) / (world.xmax - world.xmin) : 0.0;
    _sy = height > 1 ? (height - 1) / (world.ymax - world.ymin) : 0.0;
    if (_sx == 0.0) _sx = 1.0;
    if (_sy == 0.0) _sy = 1.0;
}

static int truncToInt(double value) {
    // Far-away points must not overflow the integer conversion.
    if (!(value > double(INT_MIN))) return INT_MIN;
    if (value >= double(INT_MAX)) return INT_MAX;
    return int(std::trunc(value));
}

int WorldMapping::column(double x) const { return truncToInt(u(x)); }
int WorldMapping::row(double y) const { return truncToInt(v(y)); }

PixelSize clientSize(int maxw, int maxh) {
    return {int(maxw / windowDivisor), int(maxh / windowDivisor)};
}

double worldRight(int canvasWidth, int canvasHeight, double ymax) {
    return canvasWidth * (ymax / canvasHeight);
}

} // namespace core
