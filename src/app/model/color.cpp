// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/color.h"

#include "app/model/options.h"

namespace {
// Turns the display options into drawing colours, a pen width and the rule for field strengths;
// background and foreground take opposite ones of these two numbers.
constexpr int black = 0, white = 15;
}

CPColor backgroundColor(const Options& options) {
    return CPColor::toRGB(options.isBackgroundWhite ? white : black);
}

CPColor foregroundColor(const Options& options) {
    return CPColor::toRGB(options.isBackgroundWhite ? black : white);
}

int scenePenWidth(const Options& options) {
    return options.isForProjector ? 2 : 1;
}

ColorRule colorRule(const Options& options) {
    // Projector only chooses between the two coloured scales: with colors off the rule is
    // Foreground, whatever isForProjector says.
    const ColorRule::Scale colors =
        options.isForProjector ? ColorRule::Scale::Projector : ColorRule::Scale::Colors;
    return {options.colors ? colors : ColorRule::Scale::Foreground, foregroundColor(options),
            options.isBackgroundWhite ? core::Backdrop::White : core::Backdrop::Black};
}
