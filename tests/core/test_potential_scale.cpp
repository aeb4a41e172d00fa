// SPDX-License-Identifier: GPL-3.0-or-later
// The potential's colour scale: the steps' limits, their sign, and the colours on either backdrop.
#include "core/potential_scale.h"
#include "support/named_rows.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using named_rows::PrintTo; // rows print as their names

constexpr double inf = std::numeric_limits<double>::infinity();

// The step carries the sign of phi, and its size runs from 0 to 6.
struct StepCase {
    const char* name;
    double phi;
    int step;
};

// The rows put the limits at 1, 3, 10, 30, 100 and 300 in size. A limit belongs to the step it
// opens: 2.99 is still step 1, 3 is step 2. Beyond the last limit the step stays at 6, infinity
// included, and NaN gets the neutral step 0.
const StepCase stepCases[] = {
    {"Zero", 0, 0},
    {"JustBelowOne", 0.999, 0},
    {"MinusHalf", -0.5, 0},
    {"One", 1, 1},
    {"MinusOne", -1, -1},
    {"JustBelowThree", 2.99, 1},
    {"Three", 3, 2},
    {"Ten", 10, 3},
    {"MinusTwentyNine", -29.9, -3},
    {"Thirty", 30, 4},
    {"Hundred", 100, 5},
    {"MinusThreeHundred", -300, -6},
    {"Huge", 1e9, 6},
    {"Infinity", inf, 6},
    {"MinusInfinity", -inf, -6},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
};

class PotentialStep : public testing::TestWithParam<StepCase> {};

TEST_P(PotentialStep, FollowsTheLimits) {
    EXPECT_EQ(core::potentialStep(GetParam().phi), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Limits, PotentialStep, testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The channels are ints, so a value above 255 stays visible in a comparison instead of wrapping.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ColorCase {
    const char* name;
    int step;
    core::Backdrop backdrop;
    // Channels are rounded to the nearest whole: 169.75 is expected as 170, 38.25 as 38.
    Rgb expected;
};

constexpr auto black = core::Backdrop::Black, white = core::Backdrop::White;

// Step k blends red (255, 0, 0) or blue (0, 100, 255) into the backdrop by 0.15 + 0.08 (k - 1).
const ColorCase colorCases[] = {
    {"ZeroOnBlack", 0, black, {0, 0, 0}},
    {"ZeroOnWhite", 0, white, {255, 255, 255}},
    {"FirstPositive", 1, black, {38, 0, 0}},      // 0.15 * 255 = 38.25
    {"FirstNegative", -1, black, {0, 15, 38}},    // 0.15 * 100, 0.15 * 255
    {"ThirdPositive", 3, black, {79, 0, 0}},      // 0.31 * 255 = 79.05
    {"HighestPositive", 6, black, {140, 0, 0}},   // 0.55 * 255 = 140.25
    {"HighestNegative", -6, black, {0, 55, 140}}, // 0.55 * 100, 0.55 * 255
    {"HighestPositiveOnWhite", 6, white, {255, 115, 115}},
    {"HighestNegativeOnWhite", -6, white, {115, 170, 255}}, // 255 - 0.55 * 155 = 169.75
    {"SecondNegativeOnWhite", -2, white, {196, 219, 255}},  // 0.23: 196.35, 219.35
    {"BeyondTheHighest", 9, black, {140, 0, 0}},
    {"BelowTheLowest", -9, white, {115, 170, 255}},
};

class PotentialColor : public testing::TestWithParam<ColorCase> {};

// Steps past either end take the colour of the last one, so 9 must look like 6.
TEST_P(PotentialColor, BlendsTheHueIntoTheBackdrop) {
    const ColorCase& c = GetParam();
    const std::uint32_t word = core::potentialColorValue(c.step, c.backdrop);
    // Red is the lowest byte, then green, then blue: (0, 55, 140) is 0x8C3700. Blue is not masked,
    // so a bit set in the top byte makes it exceed 255 and fails the comparison.
    const Rgb got{int(word & 0xFF), int((word >> 8) & 0xFF), int(word >> 16)};
    // Rgb has no printer of its own, so the message spells out the channels.
    EXPECT_EQ(got, c.expected) << got.r << ", " << got.g << ", " << got.b;
}

INSTANTIATE_TEST_SUITE_P(Colors, PotentialColor, testing::ValuesIn(colorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
