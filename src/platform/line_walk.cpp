// SPDX-License-Identifier: GPL-3.0-or-later
// The walks that are not inlined: a long line in two halves, and a wide line (line_walk.h).
#include "platform/line_walk.h"

#include <algorithm>

namespace platform {

void walkInTwo(std::uint32_t* p, std::uint32_t* q, int steps, std::uint32_t slope,
               std::ptrdiff_t straight, std::ptrdiff_t diagonal, std::uint32_t fraction,
               std::uint32_t fractionQ, std::uint32_t color) {
    *q = color;
    for (int left = steps; left > 0; --left) {
        p += stepOf(fraction, slope, straight, diagonal);
        q += stepOf(fractionQ, slope, straight, diagonal);
        *p = color;
        *q = color;
    }
}

void walkWide(Walk w, std::uint32_t color, Neighbour n) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    for (int i = 0;; ++i) {
        const int first = std::max(0, n.lo - n.across), last = std::min(n.beside, n.hi - n.across);
        for (int k = first; k <= last; ++k)
            w.p[k * n.offset] = color;
        if (i == w.count) return;
        const std::ptrdiff_t step = stepOf(fraction, w.slope, straight, diagonal);
        w.p += step;
        n.across += step == diagonal ? n.sign : 0; // the minor step is never 0
    }
}

} // namespace platform
