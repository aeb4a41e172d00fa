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
