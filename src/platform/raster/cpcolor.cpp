// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster/cpcolor.h"

// Turns a palette index into a colour, taking fixed cases first because the bit rule would make 8
// black and -1 white.
CPColor CPColor::toRGB(int index) {
    switch (index) {
    case -1:
        return transparent();
    case 0:
        return {0, 0, 0};
    case 7:
        return {192, 192, 192};
    case 8:
        return {128, 128, 128};
    case 15:
        return {255, 255, 255};
    default:
        break;
    }
    // Bits above the lowest four are ignored: 12 gives (255, 0, 0), and 17 gives (0, 0, 191) just
    // as 1 does.
    const std::uint8_t level = (index & 8) ? 255 : 191;
    return {std::uint8_t((index & 4) ? level : 0), std::uint8_t((index & 2) ? level : 0),
            std::uint8_t((index & 1) ? level : 0)};
}
