// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/color.h"

#include "app/model/options.h"

namespace {
// Colour numbers for CPColor::toRGB. Background and foreground take opposite ones for the same
// option, so the two always differ.
constexpr int black = 0, white = 15;
}

CPColor backgroundColor(const Options& options) {
    return CPColor::toRGB(options.isBackgroundWhite ? white : black);
}

CPColor foregroundColor(const Options& options) {
    return CPColor::toRGB(options.isBackgroundWhite ? black : white);
}

// The foreground is filled in for either scale, though the rule reads it only for Foreground.
ColorRule colorRule(const Options& options) {
    return {options.colors ? ColorRule::Scale::Colors : ColorRule::Scale::Foreground,
            foregroundColor(options)};
}
