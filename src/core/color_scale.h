// SPDX-License-Identifier: GPL-3.0-or-later
// Colour scale of the field strength: magenta (0) through blue (4), cyan (8), green (12) and
// yellow (16) to red (20 and above), in bands of 4 field units with a slope of 255/4 per unit.
#pragma once

#include "core/potential_scale.h"

#include <cstdint>

namespace core {

// Colour of the field magnitude v, as one word: red | green << 8 | blue << 16. Each band's lower
// limit belongs to it; the components are clamped to 0..255 and truncated toward zero. Negative
// v is magenta; NaN is drawn as red, like the infinite fields it comes from.
std::uint32_t fieldColorValue(double v);

// A colour of the scale lifted for a projector: blended a quarter of the way to white on a black
// backdrop, or darkened to 141/256 on a white one, so that even its weakest colours (blue on
// black, yellow on white) reach 3 : 1 against the backdrop. Each component moves by the same
// monotonic rule, so the scale keeps its order and its bands.
std::uint32_t projectorColorValue(std::uint32_t color, Backdrop backdrop);

} // namespace core
