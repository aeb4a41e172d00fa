// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// A component of 0..255 as linear light.
double linear(std::uint32_t component) {
    const double c = component / 255.0;
    // Components 0 to 10 (10 / 255 = 0.039) take the straight part, 11 (0.043) and up the power
    // curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t value) {
    return 0.2126 * linear(value & 0xFF) + 0.7152 * linear((value >> 8) & 0xFF) +
           0.0722 * linear((value >> 16) & 0xFF);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // max and min make the order of the arguments irrelevant; 0.05 keeps the divisor above zero
    // for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace core
