// SPDX-License-Identifier: GPL-3.0-or-later
// The program's colours: the background and foreground of the White Background option, and the
// colour scale of field strength.
#pragma once

#include "core/color_scale.h"
#include "platform/raster/cpcolor.h"

struct Options;

// Black on white, or white on black.
CPColor backgroundColor(const Options& options);
CPColor foregroundColor(const Options& options);

// The logical width of the probes' and marks' pens: 1, or 2 with Projector Colors.
int scenePenWidth(const Options& options);

// The colour of a field strength v: the scale from magenta (0) through blue (4), cyan (8), green
// (12) and yellow (16) to red (20 and above), lifted from the background with Projector Colors
// (core::projectorColorValue), or the foreground colour alone when Use Colors is off. A value, so
// that every worker of a batch has its own.
struct ColorRule {
    enum class Scale { Colors, Projector, Foreground };
    Scale scale = Scale::Colors;
    CPColor foreground;
    core::Backdrop backdrop = core::Backdrop::Black;

    CPColor operator()(double v) const {
        if (scale == Scale::Foreground) return foreground;
        const std::uint32_t color = core::fieldColorValue(v);
        if (scale == Scale::Projector)
            return CPColor::fromValue(core::projectorColorValue(color, backdrop));
        return CPColor::fromValue(color);
    }
};

ColorRule colorRule(const Options& options);
