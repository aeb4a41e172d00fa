// SPDX-License-Identifier: GPL-3.0-or-later
// Colour scale of the field strength: magenta (0) through blue (4), cyan (8), green (12) and
// yellow (16) to red (20 and above), in bands of 4 field units with a slope of 255/4 per unit.
#pragma once

#include <cstdint>

namespace core {

// Colour of the field magnitude v, as one word: red | green << 8 | blue << 16. Each band's lower
// limit belongs to it; the components are clamped to 0..255 and truncated toward zero. Negative
// v is magenta; NaN is drawn as red, like the infinite fields it comes from.
std::uint32_t fieldColorValue(double v);

} // namespace core
