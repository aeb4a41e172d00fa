// SPDX-License-Identifier: GPL-3.0-or-later
// How far two colours stand apart to the eye, by the rule of the web's accessibility guidelines
// (WCAG 2): the relative luminance of each sRGB colour, and their contrast ratio, from 1 (the same
// luminance) to 21 (black against white).
#pragma once

#include <cstdint>

namespace core {

// The relative luminance, 0 to 1, of a colour as one word: red | green << 8 | blue << 16.
double relativeLuminance(std::uint32_t value);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two.
double contrastRatio(std::uint32_t a, std::uint32_t b);

} // namespace core
