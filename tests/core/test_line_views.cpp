// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views of Show Field Lines: how many lines each charge sends out, and the
// arrowhead on a line, against counts and barbs worked out by hand.
#include "core/line_arrow.h"
#include "core/line_counts.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

// One scene's amounts with the lines expected for each. The entries of lines stand in the order of
// q, with a 0 for a charge that sends out none, so both lists have the same length.
struct CountRow {
    const char* name;
    std::vector<double> q;
    int perCharge;
    core::LineShare share;
    std::vector<int> lines;
};

class LineCounts : public ::testing::TestWithParam<CountRow> {};

TEST_P(LineCounts, EachChargeItsShare) {
    const CountRow& r = GetParam();
    EXPECT_EQ(core::linesPerCharge(r.q, r.perCharge, r.share), r.lines);
}

constexpr auto even = core::LineShare::Even, shared = core::LineShare::InProportion;

// In proportion, the largest magnitude gets perCharge lines and the others perCharge * |q| /
// largest, with halves rounded up: 250 beside 1000 at 10 lines gives 2.5 and so 3, while 249 gives
// 2.49 and so 2. A charge that isn't zero gets at least one line, a charge of zero none. An even
// share gives perCharge to each charge, even one of zero.
INSTANTIATE_TEST_SUITE_P(
    Scenes, LineCounts,
    ::testing::Values(CountRow{"HalfAsLarge", {1000, -500}, 10, shared, {10, 5}},
                      CountRow{"LargestNegative", {-800, 200, 400}, 8, shared, {8, 2, 4}},
                      CountRow{"HalvesRoundUp", {1000, 250, -150, 350}, 10, shared, {10, 3, 2, 4}},
                      CountRow{"BelowAHalfRoundsDown", {1000, 249, -449}, 10, shared, {10, 2, 4}},
                      CountRow{"OddCountHalf", {1000, 500}, 3, shared, {3, 2}},
                      CountRow{"TinyChargeGetsOne", {100000, 1, -0.001}, 360, shared, {360, 1, 1}},
                      CountRow{"ChargeOfZeroGetsNone", {1000, 0, -1000}, 7, shared, {7, 0, 7}},
                      CountRow{"EqualMagnitudes", {-300, 300, 300}, 30, shared, {30, 30, 30}},
                      CountRow{"OneLineEach", {1000, 1}, 1, shared, {1, 1}},
                      CountRow{"NoCharges", {}, 10, shared, {}},
                      CountRow{"EvenAsAsked", {1000, -500, 0}, 10, even, {10, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Charge by charge, skipping a charge without lines, each from angle 0 in equal turns.
TEST(LineStarts, NumberTheLinesChargeByCharge) {
    const core::LineStarts starts({3, 0, 2});
    // Fatal, so that the loop doesn't index starts beyond its count.
    ASSERT_EQ(starts.count(), 5u);
    const double third = 2 * std::numbers::pi / 3;
    // The second pair of each kind keeps the charge's own index: the last two lines belong to
    // charge 2, although charge 1 has none. Its two lines are half a turn apart, the three of
    // charge 0 a third.
    const std::pair<std::size_t, double> want[] = {
        {0, 0}, {0, third}, {0, 2 * third}, {2, 0}, {2, std::numbers::pi}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(starts[i].charge, want[i].first) << i;
        EXPECT_DOUBLE_EQ(starts[i].angle, want[i].second) << i;
    }
}

// A negative charge's own lines in the gaps between the lines that arrive: the widest gap once
// shared takes the next line, and a gap's lines divide it evenly.
struct OwnRow {
    const char* name;
    std::vector<double> arrivals; // degrees
    int own;
    std::vector<double> angles; // degrees, gap by gap from the first arrival after 0
};

class OwnLineAngles : public ::testing::TestWithParam<OwnRow> {};

TEST_P(OwnLineAngles, FillTheWidestGaps) {
    const OwnRow& r = GetParam();
    std::vector<double> arrivals;
    for (const double a : r.arrivals)
        arrivals.push_back(a * std::numbers::pi / 180);
    const std::vector<double> got = core::ownLineAngles(core::arrivalGaps(arrivals), r.own);
    ASSERT_EQ(got.size(), r.angles.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i] * 180 / std::numbers::pi, r.angles[i], 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, OwnLineAngles,
    ::testing::Values(OwnRow{"none_arrive", {}, 4, {0, 90, 180, 270}},
                      OwnRow{"one_arrives", {90}, 3, {180, 270, 360}},
                      OwnRow{"widest_gap_first", {0, 60, 90}, 1, {225}},
                      OwnRow{"widest_gap_shared", {0, 60, 90}, 3, {157.5, 225, 292.5}},
                      OwnRow{"shares_then_the_next", {0, 100, 120}, 3, {50, 200, 280}},
                      OwnRow{"tie_takes_the_first", {10, 190}, 1, {100}},
                      OwnRow{"angles_beyond_a_turn", {-90, 450}, 2, {180, 360}},
                      OwnRow{"as_many_as_due", {0, 120}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gap whose probe ran elsewhere, and a line in it at 40 degrees that ran back to a positive
// charge: the part from the arrival at 0 to 40 is closed, the rest open; the lines go there.
TEST(OwnLineAngles, ClosedPartOfAGapTakesNone) {
    std::vector<core::ArrivalGap> gaps = core::arrivalGaps({0, std::numbers::pi});
    core::closeGapPart(gaps, 40 * std::numbers::pi / 180);
    ASSERT_EQ(gaps.size(), 3U);
    EXPECT_FALSE(gaps[0].open);
    EXPECT_TRUE(gaps[1].open);
    gaps[2].open = false; // the gap from 180 back to 0 runs back too
    const std::vector<double> got = core::ownLineAngles(gaps, 1);
    ASSERT_EQ(got.size(), 1U);
    EXPECT_NEAR(got[0] * 180 / std::numbers::pi, 110, 1e-9);
    for (core::ArrivalGap& g : gaps)
        g.open = false;
    EXPECT_TRUE(core::ownLineAngles(gaps, 2).empty()) << "no open gap, no line";
}

// The charge whose arrival radius holds a point, the nearest if two do, and the angle about it.
TEST(ArrivalAt, NearestChargeWithinTheRadius) {
    core::ChargeArray c;
    c.push(0, 0, -100), c.push(1.5, 0, -100);
    const std::optional<core::Arrival> a = core::arrivalAt(c, 0.7, 0.1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->charge, 0U);
    EXPECT_DOUBLE_EQ(a->angle, std::atan2(0.1, 0.7));
    EXPECT_EQ(core::arrivalAt(c, 0.8, 0.1)->charge, 1U);
    EXPECT_FALSE(core::arrivalAt(c, 0, 1.0)) << "the radius's edge is outside";
}

struct HeadRow {
    const char* name;
    core::Segment step;
    core::LineDirection dir;
    double fieldAngle; // of E at the step's first point, in degrees
};

class LineArrowhead : public ::testing::TestWithParam<HeadRow> {};

// The tip at the step's first point, and the barbs' free ends at 150 degrees either side of E.
TEST_P(LineArrowhead, PointsAlongTheFieldAtTheStepsStart) {
    const HeadRow& r = GetParam();
    const core::Arrowhead h = core::lineArrowhead(r.step, r.dir);
    constexpr double eps = 1e-12;
    // The barbs form one stroke from the left end to the tip to the right end, so the tip is the
    // last point of barbLeft but the first of barbRight.
    for (const auto& [x, y] :
         {std::pair{h.barbLeft.x1, h.barbLeft.y1}, std::pair{h.barbRight.x0, h.barbRight.y0}}) {
        EXPECT_NEAR(x, r.step.x0, eps);
        EXPECT_NEAR(y, r.step.y0, eps);
    }
    // Barbs are 1 long. For a field at 0 degrees and a tip at (10, 20), the free ends lie at about
    // (9.134, 19.5) and (9.134, 20.5).
    const double a = r.fieldAngle * std::numbers::pi / 180, turn = 5 * std::numbers::pi / 6;
    std::vector<std::pair<double, double>> want, got;
    for (const double b : {a - turn, a + turn})
        want.emplace_back(r.step.x0 + std::cos(b), r.step.y0 + std::sin(b));
    got = {{h.barbLeft.x0, h.barbLeft.y0}, {h.barbRight.x1, h.barbRight.y1}};
    // Either barb may be on either side. If the first doesn't match, the wanted ends change
    // places, and both must still be met, so two barbs on the same side fail.
    if (std::hypot(got[0].first - want[0].first, got[0].second - want[0].second) > 1e-9)
        std::swap(want[0], want[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << "barb " << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << "barb " << i;
    }
}

constexpr auto with = core::LineDirection::WithField, against = core::LineDirection::AgainstField;
const double d = 0.5 / std::numbers::sqrt2; // a diagonal step of 0.5

// A line traced against the field steps opposite to E, so its angle is the step's plus 180: down
// is -90 and gives 90, and the last row's step at 135 gives 315, the same as -45.
INSTANTIATE_TEST_SUITE_P(
    Steps, LineArrowhead,
    ::testing::Values(HeadRow{"RightWithTheField", {10, 20, 10.5, 20}, with, 0},
                      HeadRow{"RightAgainstTheField", {10, 20, 10.5, 20}, against, 180},
                      HeadRow{"UpWithTheField", {10, 20, 10, 20.5}, with, 90},
                      HeadRow{"UpAgainstTheField", {10, 20, 10, 20.5}, against, 270},
                      HeadRow{"LeftWithTheField", {100, 50, 99.5, 50}, with, 180},
                      HeadRow{"DownAgainstTheField", {100, 50, 100, 49.5}, against, 90},
                      HeadRow{"DiagonalWithTheField", {30, 40, 30 + d, 40 - d}, with, -45},
                      HeadRow{"DiagonalAgainstTheField", {30, 40, 30 - d, 40 + d}, against, -45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineArrowhead, OnTheMiddleStep) {
    // The index is half the number of steps, rounded down: 5 steps give 2, the exact middle, and 6
    // give 3, the later of the two middle ones.
    for (const auto& [steps, middle] : {std::pair{1, 0}, {2, 1}, {5, 2}, {6, 3}})
        EXPECT_EQ(core::arrowStep(std::size_t(steps)), std::size_t(middle)) << steps;
}

} // namespace
