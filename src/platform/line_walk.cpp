#include "platform/line_walk.h"

namespace platform {

// The first pixel is set. The second half starts at step s in closed form; with an odd number of
// pixels the halves share one, which is set twice in the same colour.
[[gnu::noinline]] void walkInTwo(Walk w, std::uint32_t color) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    const int pixels = w.count + 1, half = (pixels + 1) / 2, s = pixels - half;
    const Walk second = w.part({s, w.count});
    std::uint32_t *a = w.p, *b = second.p;
    std::uint32_t fa = w.fraction, fb = second.fraction;
    *b = color;
    for (int left = half - 1; left > 0; --left) {
        a += stepOf(fa, w.slope, straight, diagonal);
        b += stepOf(fb, w.slope, straight, diagonal);
        *a = color;
        *b = color;
    }
}

void walkWide(Walk w, std::uint32_t color, Neighbour n) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    for (int i = 0;; ++i) {
        if (n.across >= n.mainFrom) *w.p = color;
        if (n.across < n.neighbourTo) w.p[n.offset] = color;
        if (i == w.count) return;
        const std::ptrdiff_t step = stepOf(fraction, w.slope, straight, diagonal);
        w.p += step;
        n.across += step == diagonal ? n.sign : 0; // the minor step is never 0
    }
}

} // namespace platform
