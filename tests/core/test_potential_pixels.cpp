// SPDX-License-Identifier: GPL-3.0-or-later
// The potential background's pixels against the potential summed point by point in double
// precision with pow at every pixel's centre: never more than one step apart, and rarely one.
#include "core/potential_pixels.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

struct PictureCase {
    const char* name;
    int width, height;
    core::WorldRect world;
    core::ChargeArray charges;
    std::size_t leastInDouble; // pixels that the bound sends to double precision, at least
};

// The reference: phi = sum of q / pow(dx^2 + dy^2, 0.5), a charge at distance 0 skipped, at the
// centre of pixel (c, r), its step on the scale.
int referenceStep(const PictureCase& p, int c, int r) {
    const core::WorldRect& w = p.world;
    const double x = w.xmin + c * w.width() / (p.width - 1);
    const double y = w.ymax - r * w.height() / (p.height - 1);
    double phi = 0;
    for (std::size_t i = 0; i < p.charges.size(); ++i) {
        const double dx = x - p.charges.x[i], dy = y - p.charges.y[i];
        const double distance = std::pow(dx * dx + dy * dy, 0.5);
        if (distance != 0) phi += p.charges.q[i] / distance;
    }
    return core::potentialStep(phi);
}

core::ChargeArray manyCharges() {
    std::mt19937 rng(7);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; };
    core::ChargeArray c;
    for (int i = 0; i < 200; ++i)
        c.push(unit() * 139, unit() * 100, (unit() - 0.5) * 2000);
    return c;
}

const core::WorldRect benchWorld{0, 1163 * 100.0 / 838, 0, 100};

const PictureCase pictureCases[] = {
    {"FiveCharges", 233, 168, benchWorld,
     charges({{40, 50, 1000}, {90, 45, -600}, {70, 80, 300}, {20, 20, -150}, {110, 70, 800}}), 0},
    // Pixel (80, 59) has its centre between two opposite charges a five-thousandth apart: the
    // bound of the single sum is too wide there, and it is summed in double.
    {"CloseOppositePair",
     160,
     120,
     {0, 159, 0, 119},
     charges({{79.9999, 60, 1000}, {80.0001, 60, -1000}}),
     1},
    {"TwoHundredCharges", 139, 100, {0, 139, 0, 100}, manyCharges(), 0},
};

class PotentialPixels : public testing::TestWithParam<PictureCase> {};

TEST_P(PotentialPixels, WithinOneStepOfTheDoubleSum) {
    const PictureCase& p = GetParam();
    const core::WorldMapping map(p.width, p.height, p.world);
    core::StepColors colors{}; // each step's word is its index
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = std::uint32_t(i);
    const std::ptrdiff_t stride = p.width + 3;
    constexpr std::uint32_t untouched = 0xDEADBEEF;
    std::vector<std::uint32_t> pixels(std::size_t(stride * p.height), untouched);

    const std::size_t inDouble =
        core::potentialPixels(p.charges, map, colors, pixels.data(), stride);

    EXPECT_GE(inDouble, p.leastInDouble);
    int apart = 0;
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < stride; ++c) {
            const std::uint32_t word = pixels[std::size_t(r * stride + c)];
            if (c >= p.width) {
                ASSERT_EQ(word, untouched) << "beyond the row at " << c << ", " << r;
                continue;
            }
            ASSERT_LT(word, colors.size()) << c << ", " << r;
            const int step = int(word) - core::potentialSteps, expected = referenceStep(p, c, r);
            ASSERT_LE(std::abs(step - expected), 1) << "pixel " << c << ", " << r;
            apart += step != expected;
        }
    }
    EXPECT_LE(apart, p.width * p.height / 1000) << "pixels one step apart";
}

INSTANTIATE_TEST_SUITE_P(Scenes, PotentialPixels, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PotentialPixels, CentreOnAChargeSkipsIt) {
    const core::WorldMapping map(64, 48, {0, 63, 0, 47});
    core::StepColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = std::uint32_t(i);
    std::vector<std::uint32_t> pixels(64 * 48);
    // Pixel (10, 27) has its centre on the charge: the single sum is not finite there.
    EXPECT_EQ(core::potentialPixels(charges({{10, 20, 500}}), map, colors, pixels.data(), 64), 1u);
    EXPECT_EQ(int(pixels[27 * 64 + 10]) - core::potentialSteps, 0) << "the charge on its pixel";
    EXPECT_EQ(int(pixels[27 * 64 + 11]) - core::potentialSteps, 6) << "phi = 500 beside it";
}

} // namespace
