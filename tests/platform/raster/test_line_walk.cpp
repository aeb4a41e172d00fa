// SPDX-License-Identifier: GPL-3.0-or-later
// The line walk against its oracle: every pixel of a line, walked whole and from any step on in
// closed form, and the first step of each run across.
#include "platform/raster/line_walk.h"

#include "platform/raster/exact_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::lineOf;
using platform::Steps;
using platform::Walk;

// Square pixel memory around an origin in its middle, reach pixels to each side.
class Pixels {
public:
    explicit Pixels(int reach)
        : _reach(reach), _side(2 * reach + 1), _bits(std::size_t(_side) * std::size_t(_side)) {}

    std::ptrdiff_t stride() const { return _side; }
    std::uint32_t* origin() { return at(0, 0); }

    // Every pixel of the walk set, each pixel of the oracle's steps s.first..s.last is set; then
    // clears those, so that anything else the walk set stays behind.
    void expectSteps(const Walk& w, int dx, int dy, Steps s) {
        platform::walk(w, 1);
        for (std::int64_t i = s.first; i <= s.last; ++i) {
            const auto [x, y] = exact::linePixel(dx, dy, int(i));
            ASSERT_EQ(*at(x, y), 1u) << "step " << i << " (" << x << ", " << y << ") missing";
            *at(x, y) = 0;
        }
    }
    bool blank() const {
        for (const std::uint32_t p : _bits)
            if (p) return false;
        return true;
    }

private:
    std::uint32_t* at(int x, int y) {
        return &_bits[std::size_t((y + _reach) * _side + x + _reach)];
    }

    int _reach, _side;
    std::vector<std::uint32_t> _bits;
};

// The oracle's first step whose pixel lies k across.
std::int64_t firstStepAcross(int dx, int dy, int k) {
    for (int i = 0;; ++i) {
        const auto [x, y] = exact::linePixel(dx, dy, i);
        if (std::abs(std::abs(dx) >= std::abs(dy) ? y : x) >= k) return i;
    }
}

// A line, walked whole, from every step on, and up to every step; and where each run across
// begins.
void expectLine(Pixels& pixels, int dx, int dy) {
    SCOPED_TRACE(testing::Message() << "to (" << dx << ", " << dy << ")");
    const platform::Line l = lineOf(pixels.origin(), dx, dy, pixels.stride());
    const Walk& w = l.walk;
    ASSERT_EQ(w.carries(w.count), l.across);
    pixels.expectSteps(w, dx, dy, {0, w.count});
    for (int s = 1; s <= w.count; ++s) {
        SCOPED_TRACE(testing::Message() << "from step " << s);
        pixels.expectSteps(w.part({s, w.count}), dx, dy, {s, w.count});
        pixels.expectSteps(w.part({0, s - 1}), dx, dy, {0, s - 1});
    }
    for (int k = 1; k <= l.across; ++k)
        ASSERT_EQ(w.firstWithCarries(k), firstStepAcross(dx, dy, k)) << k << " across";
    ASSERT_TRUE(pixels.blank()) << "pixels off the line";
}

// Every direction up to 40 pixels each way, their slopes from the table.
TEST(LineWalk, EveryShortLineRoundsExactlyFromAnyStep) {
    constexpr int reach = 40;
    Pixels pixels(reach);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            expectLine(pixels, dx, dy);
}

// Lengths around the 1024 pixels where the slope stops coming from a table. Beyond, the slope
// of an exact half (m / n = 1/2) is exactly 2^31, and the start must stay below a half for the
// halves to round towards the first pixel.
TEST(LineWalk, LongLinesRoundExactlyFromAnyStep) {
    struct Case {
        int dx, dy;
    };
    const std::vector<Case> cases = {{1100, 550},  {-550, -1100}, {1023, 1023}, {1024, 1024},
                                     {1025, -700}, {-1100, 1},    {3, 1100}};
    Pixels pixels(1100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.dx << ", " << c.dy << ")");
        const platform::Line l = lineOf(pixels.origin(), c.dx, c.dy, pixels.stride());
        const Walk& w = l.walk;
        pixels.expectSteps(w, c.dx, c.dy, {0, w.count});
        for (const int s : {1, 31, 32, w.count / 2, w.count / 2 + 1, w.count}) {
            SCOPED_TRACE(testing::Message() << "from step " << s);
            pixels.expectSteps(w.part({s, w.count}), c.dx, c.dy, {s, w.count});
        }
        for (const int k : {1, l.across / 2 + 1, l.across}) {
            ASSERT_EQ(w.firstWithCarries(k), firstStepAcross(c.dx, c.dy, k)) << k << " across";
        }
        ASSERT_TRUE(pixels.blank()) << "pixels off the line";
    }
}

} // namespace
