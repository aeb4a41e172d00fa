// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scale: band limits, truncation, clamping at both ends.
#include "core/color_scale.h"
#include "support/named_rows.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks core::fieldColorValue against a table: each row's value is turned into a colour word,
// split into red, green and blue, and compared with the expected triple. The rows cover five
// bands, each 4 wide, from 0 to 20, in which one component at a time ramps between 0 and 255, and
// inputs beyond both ends.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The components of a colour word: red | green << 8 | blue << 16.
Rgb componentsOf(std::uint32_t word) {
    // Blue is left unmasked, so a stray bit above bit 23 makes it exceed 255 and fails the
    // comparison.
    return {int(word & 0xFF), int((word >> 8) & 0xFF), int(word >> 16)};
}

struct ColorCase {
    const char* name;
    double v;
    Rgb expected;
};

constexpr double inf = std::numeric_limits<double>::infinity();

// Fractions are dropped, not rounded: at 1, red is 255 * 3 / 4 = 191.25, hence 191; at 3.99 it is
// about 0.64, hence 0. NaN is expected to take the top colour, like infinity.
const ColorCase colorCases[] = {
    {"Zero", 0, {255, 0, 255}},
    {"One", 1, {191, 0, 255}},
    {"Two", 2, {127, 0, 255}},
    {"JustBelowFourTruncates", 3.99, {0, 0, 255}},
    {"Four", 4, {0, 0, 255}},
    {"Six", 6, {0, 127, 255}},
    {"Eight", 8, {0, 255, 255}},
    {"Ten", 10, {0, 255, 127}},
    {"Twelve", 12, {0, 255, 0}},
    {"Fourteen", 14, {127, 255, 0}},
    {"Sixteen", 16, {255, 255, 0}},
    {"Eighteen", 18, {255, 127, 0}},
    {"Twenty", 20, {255, 0, 0}},
    {"Negative", -3, {255, 0, 255}},
    {"NegativeInfinity", -inf, {255, 0, 255}},
    {"Huge", 1e300, {255, 0, 0}},
    {"Infinity", inf, {255, 0, 0}},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), {255, 0, 0}},
};

class FieldColor : public testing::TestWithParam<ColorCase> {};

TEST_P(FieldColor, FollowsTheBands) {
    const ColorCase& c = GetParam();
    const Rgb got = componentsOf(core::fieldColorValue(c.v));
    EXPECT_EQ(got, c.expected) << "v = " << c.v << " gave " << got.r << ", " << got.g << ", "
                               << got.b;
}

// Row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, FieldColor, testing::ValuesIn(colorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
