// SPDX-License-Identifier: GPL-3.0-or-later
// The potential background's pixels against the potential summed point by point in double
// precision with pow at every pixel's centre: never more than one step apart, and rarely one;
// also along drags, which exchange the moved charges' terms in the last picture's sums.
#include "core/potential_memo.h"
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

enum class Compare { Yes, No };

// The picture of the case, every pixel within one step of the reference and at most a thousandth
// one step apart; returns how many pixels were summed in double precision.
std::size_t drawAndCompare(const PictureCase& p, core::PotentialMemo& memo,
                           Compare compare = Compare::Yes) {
    const core::WorldMapping map(p.width, p.height, p.world);
    core::StepColors colors{}; // each step's word is its index
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = std::uint32_t(i);
    const std::ptrdiff_t stride = p.width + 3;
    constexpr std::uint32_t untouched = 0xDEADBEEF;
    std::vector<std::uint32_t> pixels(std::size_t(stride * p.height), untouched);

    const std::size_t inDouble =
        core::potentialPixels(p.charges, map, colors, pixels.data(), stride, memo);
    if (compare == Compare::No) return inDouble;

    int apart = 0;
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < stride; ++c) {
            const std::uint32_t word = pixels[std::size_t(r * stride + c)];
            if (c >= p.width) {
                EXPECT_EQ(word, untouched) << "beyond the row at " << c << ", " << r;
                continue;
            }
            EXPECT_LT(word, colors.size()) << c << ", " << r;
            const int step = int(word) - core::potentialSteps, expected = referenceStep(p, c, r);
            EXPECT_LE(std::abs(step - expected), 1) << "pixel " << c << ", " << r;
            apart += step != expected;
            if (testing::Test::HasFailure()) return inDouble;
        }
    }
    EXPECT_LE(apart, p.width * p.height / 1000) << "pixels one step apart";
    return inDouble;
}

class PotentialPixels : public testing::TestWithParam<PictureCase> {};

TEST_P(PotentialPixels, WithinOneStepOfTheDoubleSum) {
    const PictureCase& p = GetParam();
    core::PotentialMemo fresh;
    EXPECT_GE(drawAndCompare(p, fresh), p.leastInDouble);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PotentialPixels, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest lesson's layout: 1000 charges of 100 to 1000, signs alternating, one in each of
// 40 x 25 cells over the middle of the world.
core::ChargeArray largestLesson(const core::WorldRect& world) {
    std::mt19937 rng(11);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; };
    constexpr int columns = 40, rows = 25;
    const double cellW = 0.8 * world.xmax / columns, cellH = 0.8 * world.ymax / rows;
    core::ChargeArray c;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col)
            c.push(0.1 * world.xmax + (col + 0.2 + 0.6 * unit()) * cellW,
                   0.1 * world.ymax + (r + 0.2 + 0.6 * unit()) * cellH,
                   ((r + col) % 2 == 0 ? 1 : -1) * (100 + 900 * unit()));
    return c;
}

// A drag: the pictures after each step keep what the last one summed and exchange the moved
// charges' terms; each must stay within the bound of the exact sum as a full sum does.
struct DragCase {
    const char* name;
    PictureCase scene;
    std::size_t moved; // charges moved together at each step
};

const DragCase dragCases[] = {
    {"TwoHundredCharges", pictureCases[2], 1},
    {"LargestLesson", {"LargestLesson", 146, 105, benchWorld, largestLesson(benchWorld), 0}, 3},
};

class DraggedCharges : public testing::TestWithParam<DragCase> {};

TEST_P(DraggedCharges, StayWithinOneStepOfTheDoubleSum) {
    PictureCase p = GetParam().scene;
    core::PotentialMemo memo; // one for the whole drag, as the redraw keeps it
    drawAndCompare(p, memo);
    constexpr int steps = 60;
    for (int step = 1; step <= steps; ++step) {
        for (std::size_t i = 0; i < GetParam().moved; ++i) {
            // Back and forth over a few pixels, and at the end onto another charge's place.
            const double way = step % 20 < 10 ? 0.37 : -0.41;
            p.charges.x[i] += way;
            p.charges.y[i] += 0.5 * way;
            if (step == steps) {
                p.charges.x[i] = p.charges.x[i + 3] + 0.01;
                p.charges.y[i] = p.charges.y[i + 3];
            }
        }
        drawAndCompare(p, memo, step % 20 == 0 ? Compare::Yes : Compare::No);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, DraggedCharges, testing::ValuesIn(dragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PotentialMemo, KeepsThePictureWhileFewChargesChanged) {
    const core::WorldMapping map(40, 30, {0, 40, 0, 30});
    core::ChargeArray c = charges({{5, 5, 10}, {20, 15, -30}, {30, 25, 50}});
    core::PotentialMemo memo;
    EXPECT_FALSE(memo.changed(c, map, 3)) << "nothing summed yet";
    memo.startOver(c, map);
    memo.phi.assign(memo.phi.size(), 1.0); // as if summed
    ASSERT_TRUE(memo.changed(c, map, 0));
    EXPECT_TRUE(memo.changed(c, map, 0)->empty());
    c.q[1] = -31;
    c.x[2] = 31;
    EXPECT_EQ(memo.changed(c, map, 2), (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(memo.changed(c, map, 1)) << "more changed than allowed";
    EXPECT_FALSE(memo.changed(c, core::WorldMapping(40, 30, {0, 41, 0, 30}), 3)) << "another world";
    EXPECT_FALSE(memo.changed(c, core::WorldMapping(41, 30, {0, 40, 0, 30}), 3)) << "another size";
    c.push(1, 1, 1);
    EXPECT_FALSE(memo.changed(c, map, 3)) << "another charge";
}

TEST(PotentialPixels, CentreOnAChargeSkipsIt) {
    const core::WorldMapping map(64, 48, {0, 63, 0, 47});
    core::StepColors colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = std::uint32_t(i);
    std::vector<std::uint32_t> pixels(64 * 48);
    // Pixel (10, 27) has its centre on the charge: the single sum is not finite there.
    core::PotentialMemo fresh;
    EXPECT_EQ(
        core::potentialPixels(charges({{10, 20, 500}}), map, colors, pixels.data(), 64, fresh), 1u);
    EXPECT_EQ(int(pixels[27 * 64 + 10]) - core::potentialSteps, 0) << "the charge on its pixel";
    EXPECT_EQ(int(pixels[27 * 64 + 11]) - core::potentialSteps, 6) << "phi = 500 beside it";
}

} // namespace
