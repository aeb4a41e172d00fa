// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a line, walked along its major axis by Bresenham's rule in fixed point.
//
// A line from pixel (0, 0) to (dx, dy) has n + 1 pixels, n = max(|dx|, |dy|): pixel i lies i
// pixels along the major axis and k(i) = round(i m / n) across it, m = min(|dx|, |dy|), halves
// rounded towards the first pixel. k(i) counts the carries out of a 0.32 fixed-point fraction
// that starts at a half less a hair and grows by the slope m / n per step, so a step is an add
// and a select, with no branch. In closed form k(i) = (start + i slope) / 2^32 in 64-bit
// integers: a walk can begin at any step of its line, which is how a line is drawn one band of
// rows at a time, and a long one in two halves at once.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace platform {

// The fraction at the first pixel: a half less a hair, so that halves round towards it.
inline constexpr std::uint32_t startFraction = (1u << 31) - 1;

// floor((2^32 - 1) / n) for the common lengths: a look-up instead of a division per line, which
// would hold up the start of every walk (bench_canvas BM_RasterSegments, bench_main_loop
// BM_Update/vector).
inline constexpr int reciprocalCount = 1024;
inline constexpr std::array<std::uint32_t, reciprocalCount + 1> reciprocals = [] {
    std::array<std::uint32_t, reciprocalCount + 1> r{};
    for (int n = 1; n <= reciprocalCount; ++n)
        r[std::size_t(n)] = 0xffffffffu / std::uint32_t(n);
    return r;
}();

// The slope m / n (m <= n) below 2^32, short of m 2^32 / n by e < n + 1 units (table) or e < 1
// unit (division, exact to 2^-20 units, so truncating it floors it; a diagonal gets 2^32 - 1).
// After i <= n steps the fraction is short by less than n e units, less than the 2^31 / n units
// between a half and the nearest other multiple of 1/(2n) for n <= 1024 (table) and n <= 46 340
// (division): every pixel rounds as if computed exactly.
inline std::uint32_t slopeOf(int m, int n) {
    if (n <= reciprocalCount) return std::uint32_t(m) * reciprocals[std::size_t(n)];
    return std::uint32_t(std::min(m * 4294967296.0 / n, 4294967295.0));
}

// One step: the fraction grows by the slope, and the step is the diagonal one on a carry, the
// straight one otherwise. The select must not be a branch, which mispredicts for lines at random
// angles; g++ turns every form of it in C++ that we tried into one, or into a multiplication that
// waits longer, so on x86-64 it is an add and a conditional move in assembly (bench_canvas
// BM_CanvasArrows, BM_RasterSegments).
inline std::ptrdiff_t stepOf(std::uint32_t& fraction, std::uint32_t slope, std::ptrdiff_t straight,
                             std::ptrdiff_t diagonal) {
#if defined(__x86_64__) && defined(__GNUC__)
    std::ptrdiff_t step = straight;
    asm("addl %[slope], %[fraction]\n\tcmovcq %[diagonal], %[step]"
        : [fraction] "+r"(fraction), [step] "+r"(step)
        : [slope] "r"(slope), [diagonal] "r"(diagonal)
        : "cc");
    return step;
#else
    const std::uint32_t before = fraction;
    fraction += slope;
    return straight + ((diagonal - straight) & -std::ptrdiff_t(fraction < before));
#endif
}

// Steps [first, last] of a walk; empty when first > last.
struct Steps {
    std::int64_t first, last;
};

// A walk of `count` steps after its first pixel `p`, in pointer steps of the image.
struct Walk {
    std::uint32_t* p;
    int count;
    std::uint32_t slope;                 // m / n, 0.32 fixed point
    std::ptrdiff_t majorStep, minorStep; // pointer steps along and across
    std::uint32_t fraction;              // at the first pixel

    // Carries (steps across) in the first s steps.
    std::int64_t carries(std::int64_t s) const {
        return std::int64_t((fraction + std::uint64_t(s) * slope) >> 32);
    }
    // The pointer offset of step s from the first pixel.
    std::ptrdiff_t offsetOf(std::int64_t s) const { return s * majorStep + carries(s) * minorStep; }
    // The first step after which there have been k >= 1 carries (needs slope > 0).
    std::int64_t firstWithCarries(std::int64_t k) const {
        const std::uint64_t target = (std::uint64_t(k) << 32) - fraction;
        return std::int64_t((target + slope - 1) / slope);
    }
    // Steps s.first..s.last of this walk, as a walk of its own (0 <= s.first <= s.last <= count).
    Walk part(Steps s) const {
        return {p + offsetOf(s.first),
                int(s.last - s.first),
                slope,
                majorStep,
                minorStep,
                std::uint32_t(fraction + std::uint64_t(s.first) * slope)};
    }
};

enum class Axis { X, Y };

// A line from its first pixel to the one (dx, dy) away. The one place where the major axis is
// chosen (x for a diagonal): with masks, not comparisons, which g++ turns into a branch, a coin
// toss for lines at random angles (bench_main_loop BM_Update/vector).
struct Line {
    Axis major;
    int majorSign, minorSign; // +-1
    int across;               // m, the carries of the whole walk
    Walk walk;                // all n steps
};

inline Line lineOf(std::uint32_t* first, int dx, int dy, std::ptrdiff_t stride) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    const int xMajor = ~((ax - ay) >> 31); // all ones when |dx| >= |dy|
    const int major = ay + ((ax - ay) & xMajor), minor = ax + ay - major;
    const int sx = (dx >> 31) | 1, sy = (dy >> 31) | 1;
    const std::ptrdiff_t stepX = sx, stepY = sy * stride, mask = xMajor;
    return {Axis(xMajor + 1), // X when xMajor is all ones
            (sx & xMajor) | (sy & ~xMajor),
            (sy & xMajor) | (sx & ~xMajor),
            minor,
            {first, major, slopeOf(minor, major), (stepX & mask) | (stepY & ~mask),
             (stepY & mask) | (stepX & ~mask), startFraction}};
}

// From this many steps on, a walk goes in two halves at once: each step waits for the one before
// it, and two chains of steps keep the core twice as busy (bench_main_loop BM_Update/vector).
inline constexpr int twoHalvesFrom = 32;

// Sets the pixels of the walk with these fields after its first one, in two halves at once: the
// second starts in closed form. The fields come one by one, and the halves are found here rather
// than by the caller: a Walk passed by value to a call goes through memory, and each value more
// to pass costs every caller of walk (bench_main_loop BM_Update/vector).
void walkInTwo(std::uint32_t* p, int count, std::uint32_t slope, std::ptrdiff_t majorStep,
               std::ptrdiff_t minorStep, std::uint32_t fraction, std::uint32_t color);

// Sets the pixels of a walk. By value: stores through the pixel pointer could otherwise alias the
// walk's own fields. Four pixels a round, with a quarter of the loop's own work (bench_main_loop
// BM_Update/vector). Inlined, so that the walk's fields stay in registers: passed through memory,
// they cost a failed store forwarding per line.
[[gnu::always_inline]] inline void walk(Walk w, std::uint32_t color) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    std::uint32_t* p = w.p;
    const auto step = [&] {
        p += stepOf(fraction, w.slope, straight, diagonal);
        *p = color;
    };
    *p = color;
    if (w.count >= twoHalvesFrom)
        return walkInTwo(p, w.count, w.slope, w.majorStep, w.minorStep, fraction, color);
    int left = w.count;
    for (; left >= 4; left -= 4) {
        step();
        step();
        step();
        step();
    }
    for (; left > 0; --left)
        step();
}

// Pixels beside each of the walk's: `beside` more, `offset` apart across it. `across` is the
// walk's minor coordinate at its first pixel and moves by `sign` per carry; the pixel k beside
// (0 for the walk's own) is set while across + k lies in [lo, hi].
struct Neighbour {
    std::ptrdiff_t offset;
    int across, sign, lo, hi, beside;
};

// Sets the pixels of a walk and those beside them.
void walkWide(Walk w, std::uint32_t color, Neighbour n);

} // namespace platform
