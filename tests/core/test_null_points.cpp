// SPDX-License-Identifier: GPL-3.0-or-later
// The null points of the field: two charges on a line against the closed form, scenes of equal
// charges against their symmetry, and the Jacobian against differences of the field.
#include "core/null_points.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using core::ChargeArray;
using core::NullPoint;
using named_rows::PrintTo; // rows print as their names

constexpr core::WorldRect world{0, 140, 0, 100};
constexpr double close = 1e-6; // world units

bool near(const NullPoint& a, const NullPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < close;
}

// q1 at (60, 50), q2 at distance d from it in the direction of `degrees`.
struct PairRow {
    const char* name;
    double q1, q2, d, degrees;
    bool expected; // a null point in the world, off the charges
};

// Like charges: between them, d sqrt|q1| / (sqrt|q1| + sqrt|q2|) from q1. Unlike: outside the
// pair, beyond the smaller, d sqrt|qs| / (sqrt|qb| - sqrt|qs|) from it.
NullPoint closedForm(const PairRow& r) {
    const double a = std::sqrt(std::fabs(r.q1)), b = std::sqrt(std::fabs(r.q2));
    const double ux = std::cos(r.degrees * std::numbers::pi / 180);
    const double uy = std::sin(r.degrees * std::numbers::pi / 180);
    double t = r.d * a / (a + b); // along the line from q1
    if (r.q1 * r.q2 < 0) t = a < b ? -r.d * a / (b - a) : r.d + r.d * b / (a - b);
    return {60 + t * ux, 50 + t * uy};
}

class NullPointOfTwo : public ::testing::TestWithParam<PairRow> {};

TEST_P(NullPointOfTwo, LiesWhereTheClosedFormPutsIt) {
    const PairRow& r = GetParam();
    ChargeArray c;
    c.push(60, 50, r.q1);
    c.push(60 + r.d * std::cos(r.degrees * std::numbers::pi / 180),
           50 + r.d * std::sin(r.degrees * std::numbers::pi / 180), r.q2);
    const std::vector<NullPoint> found = core::findNullPoints(c, world);
    ASSERT_EQ(found.size(), r.expected ? 1U : 0U);
    if (!r.expected) return;
    const NullPoint want = closedForm(r);
    EXPECT_NEAR(found[0].x, want.x, close);
    EXPECT_NEAR(found[0].y, want.y, close);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NullPointOfTwo,
    ::testing::Values(PairRow{"equal_like", 1000, 1000, 20, 0, true},
                      PairRow{"like_one_to_four", 1000, 4000, 30, 0, true},
                      PairRow{"negative_like_tilted", -500, -2000, 30, 30, true},
                      PairRow{"like_steep", 300, 700, 25, 115, true},
                      PairRow{"like_close_together", 1000, 1000, 3, 45, true},
                      PairRow{"unlike_smaller_first", 1000, -4000, 20, 0, true},
                      PairRow{"unlike_smaller_second", -9000, 1000, 20, 60, true},
                      PairRow{"equal_unlike_none", 1000, -1000, 20, 0, false},
                      PairRow{"inside_the_small_charge_none", 1, 10000, 50, 0, false},
                      PairRow{"beyond_the_window_none", 1000, -1100, 10, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

using Map = std::function<NullPoint(const NullPoint&)>;

// Every point's image is a point of the set.
bool invariantUnder(const std::vector<NullPoint>& points, const Map& map) {
    for (const NullPoint& p : points) {
        bool hit = false;
        for (const NullPoint& q : points)
            hit |= near(map(p), q);
        if (!hit) return false;
    }
    return true;
}

Map rotation(NullPoint centre, double degrees) {
    const double c = std::cos(degrees * std::numbers::pi / 180);
    const double s = std::sin(degrees * std::numbers::pi / 180);
    return [=](const NullPoint& p) {
        const double x = p.x - centre.x, y = p.y - centre.y;
        return NullPoint{centre.x + c * x - s * y, centre.y + s * x + c * y};
    };
}

Map mirrorX(double x0) {
    return [=](const NullPoint& p) { return NullPoint{2 * x0 - p.x, p.y}; };
}

int countNear(const std::vector<NullPoint>& points, NullPoint at) {
    int n = 0;
    for (const NullPoint& p : points)
        n += near(p, at) ? 1 : 0;
    return n;
}

// Three equal charges on an equilateral triangle: the centroid, and a saddle on each mirror
// line between it and an edge.
TEST(NullPoints, EquilateralTriangleHasItsCentroidAndThreeSaddles) {
    const NullPoint centre{70, 50};
    ChargeArray c;
    for (const double degrees : {90.0, 210.0, 330.0})
        c.push(centre.x + 20 * std::cos(degrees * std::numbers::pi / 180),
               centre.y + 20 * std::sin(degrees * std::numbers::pi / 180), 500);
    const std::vector<NullPoint> found = core::findNullPoints(c, world);
    ASSERT_EQ(found.size(), 4U);
    EXPECT_EQ(countNear(found, centre), 1);
    EXPECT_TRUE(invariantUnder(found, rotation(centre, 120)));
    EXPECT_TRUE(invariantUnder(found, mirrorX(centre.x)));
    for (const NullPoint& p : found) // inside the inscribed circle
        EXPECT_LT(std::hypot(p.x - centre.x, p.y - centre.y), 10);
}

// Four equal charges on a square: the centre and a saddle between it and each edge (the indices
// add up to that at infinity: 4 charges + 1 - 4 saddles = 1).
TEST(NullPoints, SquareHasItsCentreAndFourSaddles) {
    const NullPoint centre{70, 50};
    ChargeArray c;
    for (const double degrees : {45.0, 135.0, 225.0, 315.0})
        c.push(centre.x + 20 * std::cos(degrees * std::numbers::pi / 180),
               centre.y + 20 * std::sin(degrees * std::numbers::pi / 180), -800);
    const std::vector<NullPoint> found = core::findNullPoints(c, world);
    EXPECT_EQ(countNear(found, centre), 1);
    EXPECT_EQ(found.size(), 5U);
    EXPECT_TRUE(invariantUnder(found, rotation(centre, 90)));
    EXPECT_TRUE(invariantUnder(found, mirrorX(centre.x)));
}

TEST(NullPoints, NoneWithoutTwoCharges) {
    ChargeArray c;
    EXPECT_TRUE(core::findNullPoints(c, world).empty());
    c.push(70, 50, 1000);
    EXPECT_TRUE(core::findNullPoints(c, world).empty());
}

// Every point found is a zero of field.h's field itself, not only of the search's own sum.
TEST(NullPoints, FieldVanishesAtEveryPointFound) {
    ChargeArray c;
    c.push(30, 30, 800), c.push(50, 70, 300), c.push(90, 40, 600), c.push(110, 75, -200);
    const std::vector<NullPoint> found = core::findNullPoints(c, world);
    ASSERT_FALSE(found.empty());
    for (const NullPoint& p : found) {
        const core::FieldVec e = core::fieldAt(c, p.x, p.y);
        EXPECT_LT(core::fieldMagnitude(e.x, e.y), 1e-9) << p.x << ", " << p.y;
    }
}

// Each cell's search stays near its cell, so the points come column by column from the left: one
// lies at most two cells left of the one before it, and is found by the cells around it. In these
// scenes a search that strayed from an earlier column would find a point far to the right first.
TEST(NullPoints, ComeInTheOrderOfTheirCells) {
    const ChargeArray scenes[] = {
        charges({{82, 25, 1400}, {56, 98, 1700}, {112, 72, 900}}),
        charges({{140, 100, -1100}, {102, 32, 800}, {84, 32, -1800}}),
        charges({{53, 96, -1000}, {63, 24, -1000}, {8, 43, -1500}, {16, 67, 200}}),
    };
    for (const ChargeArray& c : scenes) {
        const std::vector<NullPoint> found = core::findNullPoints(c, world);
        ASSERT_GE(found.size(), 2U);
        for (std::size_t i = 1; i < found.size(); ++i)
            EXPECT_GT(found[i].x, found[i - 1].x - 2 * core::nullSearchCell)
                << "point " << i << " of " << found.size() << " at " << found[i].x << ", "
                << found[i].y;
    }
}

// The world is closed on all four sides: a null point exactly on an edge is found. Two equal
// charges mirrored about the edge put one there.
struct EdgeRow {
    const char* name;
    double x1, y1, x2, y2; // the charges, both 1000
    NullPoint expected;
};

class NullPointOnEdge : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(NullPointOnEdge, IsFound) {
    const EdgeRow& r = GetParam();
    const ChargeArray c = charges({{r.x1, r.y1, 1000}, {r.x2, r.y2, 1000}});
    const std::vector<NullPoint> found = core::findNullPoints(c, world);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_TRUE(near(found[0], r.expected)) << found[0].x << ", " << found[0].y;
}

INSTANTIATE_TEST_SUITE_P(Edges, NullPointOnEdge,
                         ::testing::Values(EdgeRow{"left", -10, 50, 10, 50, {0, 50}},
                                           EdgeRow{"right", 130, 50, 150, 50, {140, 50}},
                                           EdgeRow{"bottom", 60, -10, 60, 10, {60, 0}},
                                           EdgeRow{"top", 60, 90, 60, 110, {60, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct JacobianRow {
    const char* name;
    double x, y;
};

class FieldJacobian : public ::testing::TestWithParam<JacobianRow> {};

// Against central differences of fieldAt, with a step whose error is far below the tolerance.
TEST_P(FieldJacobian, MatchesDifferencesOfTheField) {
    ChargeArray c;
    c.push(30, 30, 800), c.push(50, 70, -300), c.push(90, 40, 600);
    const JacobianRow& r = GetParam();
    const core::FieldJacobian j = core::fieldJacobianAt(c, r.x, r.y);
    const core::FieldVec e = core::fieldAt(c, r.x, r.y);
    EXPECT_DOUBLE_EQ(j.e.x, e.x);
    EXPECT_DOUBLE_EQ(j.e.y, e.y);
    constexpr double h = 1e-5;
    const core::FieldVec px = core::fieldAt(c, r.x + h, r.y), mx = core::fieldAt(c, r.x - h, r.y);
    const core::FieldVec py = core::fieldAt(c, r.x, r.y + h), my = core::fieldAt(c, r.x, r.y - h);
    const double scale = std::fabs(j.xx) + std::fabs(j.xy) + std::fabs(j.yy);
    EXPECT_NEAR(j.xx, (px.x - mx.x) / (2 * h), 1e-6 * scale);
    EXPECT_NEAR(j.xy, (py.x - my.x) / (2 * h), 1e-6 * scale);
    EXPECT_NEAR(j.xy, (px.y - mx.y) / (2 * h), 1e-6 * scale);
    EXPECT_NEAR(j.yy, (py.y - my.y) / (2 * h), 1e-6 * scale);
}

INSTANTIATE_TEST_SUITE_P(Points, FieldJacobian,
                         ::testing::Values(JacobianRow{"between", 45, 45},
                                           JacobianRow{"near_a_charge", 31.5, 29},
                                           JacobianRow{"far_out", 130, 95}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
