// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/world_mapping.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(WindowGeometry, ClientSizeAndWorldRight) {
    struct Row {
        const char* name;
        int maxw, maxh, width, height;
        double xmax;
    };
    const Row rows[] = {
        {"vga", 640, 461, 581, 419, 138.663},
        // The divisor is the double nearest 1.1, a hair above it: 770 / 1.1 truncates to 699.
        {"just below a whole", 770, 770, 699, 699, 100.0},
        {"square", 1100, 1100, 999, 999, 100.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const core::PixelSize s = core::clientSize(r.maxw, r.maxh);
        EXPECT_EQ(s.width, r.width);
        EXPECT_EQ(s.height, r.height);
        // The rows give xmax to three decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(core::worldRight(s.width, s.height, 100.0), r.xmax, 5e-4);
    }
    EXPECT_DOUBLE_EQ(core::worldRight(581, 400, 100.0), 145.25);
}

class Mapping : public ::testing::Test {
protected:
    // 581 columns and 419 rows make 580 and 418 steps between the edge pixels, the divisors used
    // in the tests below.
    core::WorldMapping map{581, 419, {0, core::worldRight(581, 419, 100), 0, 100}};
};

// worldX(c) is the very point where column c begins, so the smallest rounding error downwards
// would return c - 1. The first, last and middle pixels are tried, with the edges' neighbours.
TEST_F(Mapping, PixelWorldRoundTrip) {
    for (int c : {0, 1, 290, 579, 580})
        EXPECT_EQ(map.column(map.worldX(c)), c) << c;
    for (int r : {0, 1, 209, 417, 418})
        EXPECT_EQ(map.row(map.worldY(r)), r) << r;
}

TEST_F(Mapping, WorldCornersLandOnEdgePixels) {
    EXPECT_EQ(map.column(0.0), 0);
    EXPECT_EQ(map.column(map.world().xmax), 580);
    // Rows count downwards, so the top of the world is row 0.
    EXPECT_EQ(map.row(100.0), 0);
    EXPECT_EQ(map.row(0.0), 418);
}

TEST_F(Mapping, LeftColumnAndTopRowLieHalfAPixelOutside) {
    const double px = map.world().xmax / 580, py = 100.0 / 418;
    EXPECT_DOUBLE_EQ(map.worldX(0), -0.5 * px);
    EXPECT_DOUBLE_EQ(map.worldY(0), 100.0 + 0.5 * py);
    EXPECT_LT(map.worldX(0), 0.0);
    // 0.49 + 0.5 is cut to 0, and 0.51 + 0.5 to 1.
    EXPECT_GT(map.worldY(0), 100.0);
    // Half a pixel is where rounding changes columns.
    EXPECT_EQ(map.column(0.49 * px), 0);
    EXPECT_EQ(map.column(0.51 * px), 1);
}

// Converting a double outside int's range is undefined in C++, so the result has to be limited to
// int's ends.
TEST(MappingDegenerate, FarPointsDoNotOverflow) {
    const core::WorldMapping map(100, 100, {0, 100, 0, 100});
    EXPECT_EQ(map.column(1e300), INT_MAX);
    EXPECT_EQ(map.column(-1e300), INT_MIN);
}

} // namespace

namespace {

// A span of 3 pixels over 9 world units: a cached scale of 1/3 would be rounded, the formula
// itself is exact here.
TEST(MappingExactness, HalfPixelPointsLandWhereTheFormulaPutsThem) {
    const core::WorldMapping map(4, 4, {0, 9, 0, 9});
    EXPECT_EQ(map.column(4.5), 2); // 4.5 * 3 / 9 + 0.5 = 2 exactly
    EXPECT_EQ(map.row(4.5), 2);
    EXPECT_EQ(map.worldX(2), 4.5); // 0 + 1.5 * 9 / 3
    // Measured down from the top: 9 - 1.5 * 9 / 3.
    EXPECT_EQ(map.worldY(2), 4.5);
    // Just below the boundary: 4.4999999 * 3 / 9 + 0.5 falls short of 2 and is cut to 1.
    EXPECT_EQ(map.column(4.4999999), 1);
}

} // namespace
