// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry of a probe vector: the arrow's shaft and barbs in every direction, and the grain.
#include "core/arrow.h"
#include "support/named_rows.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::ArrowShape;
using core::Segment;
using named_rows::PrintTo; // rows print as their names

void expectSegment(const Segment& got, const Segment& want) {
    constexpr double tol = 1e-12;
    EXPECT_NEAR(got.x0, want.x0, tol);
    EXPECT_NEAR(got.y0, want.y0, tol);
    EXPECT_NEAR(got.x1, want.x1, tol);
    EXPECT_NEAR(got.y1, want.y1, tol);
}

struct ArrowCase {
    const char* name;
    double xComp, yComp;
    double leftDegrees, rightDegrees; // direction from the tip to each barb's free end
};

// (25, 0) has barbs at the tip + (-0.866, -+0.5); down (0, -5) has them pointing up at 30 degrees
// from the vertical, up (0, 5) pointing down.
const ArrowCase arrowCases[] = {
    {"Right", 25, 0, -150, 150}, {"Left", -25, 0, -30, 30},      {"Down", 0, -5, 60, 120},
    {"Up", 0, 5, -60, 240},      {"UpRight", 3, 3, -105, 195},   {"DownLeft", -3, -3, 15, 75},
    {"UpLeft", -2, 2, -75, -15}, {"DownRight", 2, -2, 165, 105}, {"Weak", 0.1, 0, -150, 150},
};

class Arrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(Arrow, BarbsOfUnitLengthPointBack) {
    const ArrowCase& c = GetParam();
    const double px = 10, py = 20, tx = px + c.xComp, ty = py + c.yComp;
    const ArrowShape a = core::arrowShape(px, py, c.xComp, c.yComp);
    const auto end = [&](double degrees) {
        const double rad = degrees * std::numbers::pi / 180;
        return std::pair{tx + std::cos(rad), ty + std::sin(rad)};
    };
    const auto [lx, ly] = end(c.leftDegrees);
    const auto [rx, ry] = end(c.rightDegrees);
    EXPECT_EQ(a.kind, ArrowShape::Kind::Arrow);
    EXPECT_DOUBLE_EQ(a.magnitude, std::hypot(c.xComp, c.yComp));
    expectSegment(a.barbLeft, {lx, ly, tx, ty});
    expectSegment(a.barbRight, {tx, ty, rx, ry});
    expectSegment(a.shaft, {px, py, tx, ty});
}

INSTANTIATE_TEST_SUITE_P(Directions, Arrow, testing::ValuesIn(arrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Arrow, ZeroFieldIsAPoint) {
    for (const double xComp : {0.0, -0.0}) {
        const ArrowShape a = core::arrowShape(3, 4, xComp, 0.0);
        EXPECT_EQ(a.kind, ArrowShape::Kind::Point);
        EXPECT_EQ(a.magnitude, 0.0);
        expectSegment(a.shaft, {3, 4, 3, 4});
    }
}

// Many arrows at once: the direction table plus a point, huge and tiny fields, an odd count so
// that the last lies outside every full register of lanes. Each as arrowShape gives it, bit for
// bit.
TEST(Arrow, ManyAtOnceEqualOneByOne) {
    std::vector<double> px, py, ex, ey;
    for (const ArrowCase& c : arrowCases)
        ex.push_back(c.xComp), ey.push_back(c.yComp);
    ex.insert(ex.end(), {0.0, 1e300, -4.5, 1e-200}); // the last: |E| = 0, still an arrow
    ey.insert(ey.end(), {0.0, -1e300, 0.25, 0.0});
    for (std::size_t i = 0; i < ex.size(); ++i)
        px.push_back(10.0 + double(i)), py.push_back(20.0 - double(i));
    ASSERT_EQ(ex.size() % 2, 1u);
    core::ArrowPoints out;
    core::arrowShapes(px.data(), py.data(), ex.data(), ey.data(), ex.size(), out);
    for (std::size_t i = 0; i < ex.size(); ++i) {
        SCOPED_TRACE(i);
        const ArrowShape a = core::arrowShape(px[i], py[i], ex[i], ey[i]);
        EXPECT_EQ(out.point[i] != 0, a.kind == ArrowShape::Kind::Point);
        EXPECT_EQ(out.magnitude[i], a.magnitude);
        if (a.kind == ArrowShape::Kind::Point) continue;
        EXPECT_EQ(out.lx[i], a.barbLeft.x0);
        EXPECT_EQ(out.ly[i], a.barbLeft.y0);
        EXPECT_EQ(out.tx[i], a.shaft.x1);
        EXPECT_EQ(out.ty[i], a.shaft.y1);
        EXPECT_EQ(out.rx[i], a.barbRight.x1);
        EXPECT_EQ(out.ry[i], a.barbRight.y1);
    }
}

struct GrainCase {
    const char* name;
    double xComp, yComp, length;
    Segment expected; // about the probe (10, 20)
};

const GrainCase grainCases[] = {
    {"ZeroFieldHorizontal", 0, 0, 8, {6, 20, 14, 20}},
    {"AlongField", 3, 4, 10, {7, 16, 13, 24}},
    {"LengthIndependentOfStrength", 3000, 4000, 10, {7, 16, 13, 24}},
    {"Reversed", -3, -4, 10, {13, 24, 7, 16}},
    {"Vertical", 0, -1e-9, 2, {10, 21, 10, 19}},
};

class Grain : public testing::TestWithParam<GrainCase> {};

TEST_P(Grain, CentredOnTheProbe) {
    const GrainCase& c = GetParam();
    expectSegment(core::grainShape(10, 20, c.xComp, c.yComp, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Grain, testing::ValuesIn(grainCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
