#include "core/color_scale.h"

#include <cmath>

namespace core {

namespace {

constexpr double bandWidth = 4.0;
constexpr double full = 255.0;
constexpr double slope = full / bandWidth; // 63.75 per field unit

// Clamp to 0..255 and truncate toward zero.
std::uint8_t component(double c) {
    if (c > full) return 255;
    if (!(c > 0.0)) return 0;
    return static_cast<std::uint8_t>(c);
}

Rgb makeRgb(double r, double g, double b) {
    return {component(r), component(g), component(b)};
}

} // namespace

Rgb fieldColor(double v) {
    if (std::isnan(v)) return {255, 0, 0};
    if (v < 1 * bandWidth) return makeRgb(full - slope * v, 0, full);            // magenta -> blue
    if (v < 2 * bandWidth) return makeRgb(0, slope * (v - 1 * bandWidth), full); // blue -> cyan
    if (v < 3 * bandWidth) return makeRgb(0, full, full - slope * (v - 2 * bandWidth)); // -> green
    if (v < 4 * bandWidth) return makeRgb(slope * (v - 3 * bandWidth), full, 0);        // -> yellow
    return makeRgb(full, full - slope * (v - 4 * bandWidth), 0);                        // -> red
}

} // namespace core
