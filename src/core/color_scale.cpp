// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/color_scale.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr double bandWidth = 4.0;
constexpr double full = 255.0;
constexpr double slope = full / bandWidth; // 63.75 per field unit

// Clamp to 0..255 and truncate toward zero (c is never NaN here). min and max rather than
// comparisons, which the compiler would turn into branches.
std::uint32_t component(double c) {
    return std::uint32_t(std::min(std::max(c, 0.0), full));
}

// Each component of band b is base + rate (v - 4 b), which is literally the band's formula: for
// example 255 + (-63.75)(v - 8) is 255 - 63.75 (v - 8) in every bit. Written as a table and a band
// count instead of a chain of ifs, because the band of an arrow is a coin toss for the branch
// predictor. v is first held to [-24, 24]: past that every component is clamped already, and the
// rate 0 times an infinite v would give NaN.
struct Band {
    double base[3], rate[3];
};

constexpr Band bands[5] = {
    {{full, 0, full}, {-slope, 0, 0}}, // magenta -> blue
    {{0, 0, full}, {0, slope, 0}},     // blue -> cyan
    {{0, full, full}, {0, 0, -slope}}, // cyan -> green
    {{0, full, 0}, {slope, 0, 0}},     // green -> yellow
    {{full, full, 0}, {0, -slope, 0}}, // yellow -> red
};

} // namespace

std::uint32_t fieldColorValue(double v) {
    if (std::isnan(v)) return 255;
    const int b =
        (v >= 1 * bandWidth) + (v >= 2 * bandWidth) + (v >= 3 * bandWidth) + (v >= 4 * bandWidth);
    const double offset = std::clamp(v, -24.0, 24.0) - b * bandWidth;
    const Band& band = bands[b];
    return component(band.base[0] + band.rate[0] * offset) |
           component(band.base[1] + band.rate[1] * offset) << 8 |
           component(band.base[2] + band.rate[2] * offset) << 16;
}

std::uint32_t projectorColorValue(std::uint32_t color, Backdrop backdrop) {
    std::uint32_t lifted = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t c = (color >> shift) & 0xFF;
        const std::uint32_t moved =
            backdrop == Backdrop::Black ? c + ((255 - c) >> 2) : c * 141 >> 8;
        lifted |= moved << shift;
    }
    return lifted;
}

} // namespace core
