// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/color.h"

#include "app/globals.h"
#include "core/color_scale.h"

namespace {
constexpr int black = 0, white = 15;
}

void pickDisplayColors() {
    bkColor = CPColor::toRGB(isBackgroundWhite ? white : black);
    fgColor = CPColor::toRGB(isBackgroundWhite ? black : white);
}

// With colors off, v is ignored and the result is whatever pickDisplayColors last stored in
// fgColor, so that must run first.
CPColor calcColor(double v) {
    if (!colors) return fgColor;
    return CPColor::fromValue(core::fieldColorValue(v));
}
