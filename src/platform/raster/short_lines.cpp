// SPDX-License-Identifier: GPL-3.0-or-later
// The table of short lines, filled from the walk's own closed form (short_lines.h).
#include "platform/raster/short_lines.h"

#include "platform/raster/line_walk.h"

#include <algorithm>

namespace platform {

ShortLines::ShortLines(std::ptrdiff_t stride) : _patterns(new Pattern[std::size_t(side * side)]) {
    for (int dy = -shortLength; dy <= shortLength; ++dy) {
        for (int dx = -shortLength; dx <= shortLength; ++dx) {
            // The walk's own steps, from the closed form of its fraction.
            const Walk w = lineOf(nullptr, dx, dy, stride).walk;
            std::int32_t* offset = _patterns[std::size_t(indexOf(dx, dy))].offset;
            for (int i = 0; i < entries; ++i)
                offset[i] = std::int32_t(w.offsetOf(std::min(i, w.count)));
        }
    }
}

} // namespace platform
