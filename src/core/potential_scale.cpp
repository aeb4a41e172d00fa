// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/potential_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb positiveHue{255, 0, 0};
constexpr Rgb negativeHue{0, 100, 255}; // a lighter blue than (0, 0, 255), as visible on black
constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
constexpr double firstStrength = 0.15, strengthPerStep = 0.08;

std::uint32_t component(double from, double to, double strength) {
    // With strength from 0 to 1 the blend stays between the two ends, so each component fits its
    // byte: 255 towards 0 at 0.15 is 216.75, stored as 217.
    return std::uint32_t(std::lround(from + strength * (to - from)));
}

} // namespace

int potentialStep(double phi) {
    const double magnitude = std::fabs(phi);
    // The limits ascend, so the count of those reached is the step itself: -12 reaches 1, 3 and
    // 10, which gives -3.
    int step = 0;
    for (const double limit : potentialStepLimits)
        step += magnitude >= limit; // NaN is below every limit
    return phi < 0 ? -step : step;
}

std::uint32_t potentialColorValue(int step, Backdrop backdrop) {
    step = std::clamp(step, -potentialSteps, potentialSteps);
    const Rgb& back = backdrop == Backdrop::White ? white : black;
    // Step 0 also picks the negative hue, but its strength of 0 leaves the backdrop unchanged.
    const Rgb& hue = step > 0 ? positiveHue : negativeHue;
    const double strength = step == 0 ? 0 : firstStrength + strengthPerStep * (std::abs(step) - 1);
    return component(back.r, hue.r, strength) | component(back.g, hue.g, strength) << 8 |
           component(back.b, hue.b, strength) << 16;
}

} // namespace core
