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

// The colour of a field strength v: the scale from magenta (0) through blue (4), cyan (8), green
// (12) and yellow (16) to red (20 and above), or the foreground colour alone when Use Colors is
// off. A value, so that every worker of a batch has its own.
struct ColorRule {
    enum class Scale { Colors, Foreground };
    Scale scale = Scale::Colors;
    CPColor foreground;

    CPColor operator()(double v) const {
        if (scale == Scale::Foreground) return foreground;
        return CPColor::fromValue(core::fieldColorValue(v));
    }
};

ColorRule colorRule(const Options& options);
