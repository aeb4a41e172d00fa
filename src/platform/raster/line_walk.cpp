// SPDX-License-Identifier: GPL-3.0-or-later
// The walks that are not inlined: a long line in two halves, and a wide line (line_walk.h).
#include "platform/raster/line_walk.h"

#include <algorithm>

namespace platform {

void walkInTwo(std::uint32_t* p, int count, std::uint32_t slope, std::ptrdiff_t majorStep,
               std::ptrdiff_t minorStep, std::uint32_t fraction, std::uint32_t color) {
    const std::ptrdiff_t straight = majorStep, diagonal = majorStep + minorStep;
    // With an odd number of pixels the halves share one, set twice in the same colour.
    const int half = (count + 2) / 2; // pixels in each half
    const Walk second =
        Walk{p, count, slope, majorStep, minorStep, fraction}.part({count + 1 - half, count});
    std::uint32_t* q = second.p;
    std::uint32_t fractionQ = second.fraction;
    *q = color;
    for (int left = half - 1; left > 0; --left) {
        p += stepOf(fraction, slope, straight, diagonal);
        q += stepOf(fractionQ, slope, straight, diagonal);
        *p = color;
        *q = color;
    }
}

void walkWide(Walk w, std::uint32_t color, Neighbour n) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    // When every pixel beside the walk lies within [lo, hi], as for most strokes, no step needs
    // its own bounds (bench_main_loop BM_ScreenPass at a pixel ratio of 2, where the probes' pen is
    // two pixels wide).
    const int end = n.across + n.sign * int(w.carries(w.count));
    if (std::min(n.across, end) >= n.lo && std::max(n.across, end) + n.beside <= n.hi) {
        if (n.beside == 1) { // the common pen of two pixels, in registers
            const std::ptrdiff_t o = n.offset;
            std::uint32_t* p = w.p;
            p[0] = color, p[o] = color;
            for (int left = w.count; left > 0; --left) {
                p += stepOf(fraction, w.slope, straight, diagonal);
                p[0] = color, p[o] = color;
            }
            return;
        }
        for (int i = 0;; ++i) {
            for (int k = 0; k <= n.beside; ++k)
                w.p[k * n.offset] = color;
            if (i == w.count) return;
            w.p += stepOf(fraction, w.slope, straight, diagonal);
        }
    }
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
