// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast by the accessibility guidelines' formula, and the field's colour scale lifted for a
// projector: every colour at least 3 : 1 against its backdrop, in the scale's order.
#include "core/color_scale.h"
#include "core/contrast.h"
#include "support/named_rows.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using named_rows::PrintTo; // rows print as their names

constexpr std::uint32_t word(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}
constexpr std::uint32_t blackWord = word(0, 0, 0), whiteWord = word(255, 255, 255);

struct ContrastCase {
    const char* name;
    std::uint32_t a, b;
    double expected;
};

// Ratios as the formula gives them, to three decimals.
const ContrastCase contrastCases[] = {
    {"BlackOnWhite", blackWord, whiteWord, 21.0},
    {"SameColour", word(90, 30, 200), word(90, 30, 200), 1.0},
    {"DarkBlueOnBlack", word(0, 0, 191), blackWord, 1.752},
    {"RedOnWhite", word(255, 0, 0), whiteWord, 3.998},
    {"GreyOnBlackLowPart", word(10, 10, 10), blackWord, 1.061},
    {"YellowOnWhite", word(255, 255, 0), whiteWord, 1.074},
};

class Contrast : public testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, FollowsTheFormulaEitherWayRound) {
    const ContrastCase& c = GetParam();
    EXPECT_NEAR(core::contrastRatio(c.a, c.b), c.expected, 0.001);
    EXPECT_EQ(core::contrastRatio(c.a, c.b), core::contrastRatio(c.b, c.a));
}

INSTANTIATE_TEST_SUITE_P(Table, Contrast, testing::ValuesIn(contrastCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BackdropCase {
    const char* name;
    core::Backdrop backdrop;
    std::uint32_t color;
};

const BackdropCase backdrops[] = {{"Black", core::Backdrop::Black, blackWord},
                                  {"White", core::Backdrop::White, whiteWord}};

class ProjectorScale : public testing::TestWithParam<BackdropCase> {};

// Over the whole scale, a hundredth of a field unit apart.
TEST_P(ProjectorScale, ReachesThreeToOneAgainstTheBackdrop) {
    const BackdropCase& b = GetParam();
    double weakest = 21;
    for (int i = -100; i <= 2500; ++i) {
        const std::uint32_t lifted =
            core::projectorColorValue(core::fieldColorValue(i / 100.0), b.backdrop);
        weakest = std::min(weakest, core::contrastRatio(lifted, b.color));
    }
    EXPECT_GE(weakest, 3.0);
}

// Each component moves the way it moved before, or stays where the lifting joins two values: the
// bands and their order stay, and the colours of the band limits stay apart.
TEST_P(ProjectorScale, KeepsTheOrderAndTheBands) {
    const BackdropCase& b = GetParam();
    const auto lifted = [&b](double v) {
        return core::projectorColorValue(core::fieldColorValue(v), b.backdrop);
    };
    for (int i = 0; i < 2400; ++i) {
        const double v = i / 100.0, next = (i + 1) / 100.0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int before = int(core::fieldColorValue(next) >> shift & 0xFF) -
                               int(core::fieldColorValue(v) >> shift & 0xFF);
            const int after = int(lifted(next) >> shift & 0xFF) - int(lifted(v) >> shift & 0xFF);
            EXPECT_TRUE(after == 0 || (after > 0) == (before > 0)) << v << " shift " << shift;
        }
    }
    for (int limit = 0; limit < 20; limit += 4)
        EXPECT_NE(lifted(limit), lifted(limit + 4)) << limit;
}

INSTANTIATE_TEST_SUITE_P(Backdrops, ProjectorScale, testing::ValuesIn(backdrops),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
