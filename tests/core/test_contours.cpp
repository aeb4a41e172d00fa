// SPDX-License-Identifier: GPL-3.0-or-later
// Marching squares on small grids, and the equipotentials' lines about one charge against the
// circles phi = q / r and against the scan's marks.
#include "core/contours.h"
#include "core/equipotential_lines.h"
#include "core/equipotential_scan.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

using Ends = std::set<std::pair<double, double>>;

// A line's points as (column, row) pairs.
std::vector<std::pair<double, double>> pointsOf(const core::Contour& line) {
    std::vector<std::pair<double, double>> points;
    for (const core::ContourPoint& p : line)
        points.emplace_back(p.column, p.row);
    return points;
}

struct CellRow {
    const char* name;
    int columns, rows;
    std::vector<double> values; // a column's rows side by side
    double level;
    std::vector<std::vector<std::pair<double, double>>> lines;
};

class Cells : public testing::TestWithParam<CellRow> {};

TEST_P(Cells, SegmentsJoinedIntoLines) {
    const CellRow& r = GetParam();
    const double levels[] = {r.level};
    const auto traced = core::traceContours(r.values.data(), r.columns, r.rows, levels, 100);
    ASSERT_TRUE(traced);
    ASSERT_EQ(traced->size(), 1u);
    std::vector<std::vector<std::pair<double, double>>> lines;
    for (const core::Contour& line : traced->front())
        lines.push_back(pointsOf(line));
    EXPECT_EQ(lines, r.lines);
}

// Corners: v(0, 0), v(0, 1), v(1, 0), v(1, 1).
INSTANTIATE_TEST_SUITE_P(
    Grids, Cells,
    testing::Values(CellRow{"saddle_centre_on_the_level_joins_the_corners_above",
                            2,
                            2,
                            {1, 0, 0, 1},
                            0.5,
                            {{{0.5, 0}, {1, 0.5}}, {{0.5, 1}, {0, 0.5}}}},
                    CellRow{"saddle_centre_below_parts_them",
                            2,
                            2,
                            {1, 0, 0, 1},
                            0.6,
                            {{{0, 0.4}, {0.4, 0}}, {{1, 0.6}, {0.6, 1}}}},
                    CellRow{"border_to_border",
                            2,
                            3,
                            {0, 0, 0, 1, 1, 1},
                            0.25,
                            {{{0.25, 0}, {0.25, 1}, {0.25, 2}}}},
                    CellRow{"closed_round_a_peak",
                            3,
                            3,
                            {0, 0, 0, 0, 1, 0, 0, 0, 0},
                            0.5,
                            {{{1, 0.5}, {0.5, 1}, {1, 1.5}, {1.5, 1}, {1, 0.5}}}},
                    CellRow{"all_above", 2, 2, {1, 1, 1, 1}, 0.5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contours, NoneBeyondTheSegmentBound) {
    const std::vector<double> peak = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    const double levels[] = {0.25, 0.5};
    EXPECT_FALSE(core::traceContours(peak.data(), 3, 3, levels, 7)); // 8 segments
    EXPECT_TRUE(core::traceContours(peak.data(), 3, 3, levels, 8));
}

struct LevelsRow {
    const char* name;
    double highest, difference, largest;
    std::vector<double> levels;
};

class MarkedLevels : public testing::TestWithParam<LevelsRow> {};

TEST_P(MarkedLevels, TheEdgesOfEvenBandsBelowN) {
    const LevelsRow& r = GetParam();
    EXPECT_EQ(core::markedLevels(r.highest, r.difference, r.largest), r.levels);
}

constexpr double anyPotential = 1e9;

INSTANTIATE_TEST_SUITE_P(
    Values, MarkedLevels,
    testing::Values(LevelsRow{"n_even_stops_a_level_below_h",
                              50,
                              5,
                              anyPotential,
                              {5, 10, 15, 20, 25, 30, 35, 40, 45}},
                    LevelsRow{"n_odd_reaches_it", 21, 7, anyPotential, {7, 14, 21}},
                    LevelsRow{"h_between_multiples", 23, 7, anyPotential, {7, 14, 21}},
                    LevelsRow{"one", 5, 5, anyPotential, {5}},
                    LevelsRow{"h_below_d", 4, 5, anyPotential, {}},
                    LevelsRow{"up_to_the_largest_potential", 50, 5, 17, {5, 10, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// One charge in a world of 140 x 100 scanned at 280 x 200 pixels (a step of 0.5).
struct ChargeRow {
    const char* name;
    double q, highest, difference;
    std::set<int> drawn; // the k of the lines at kD that lie in the grid
};

constexpr core::WorldRect world{0, 140, 0, 100};
constexpr double cx = 60.1, cy = 48.2; // on no grid point, where phi would be 0

class OneCharge : public testing::TestWithParam<ChargeRow> {
protected:
    const core::ScanGrid grid = core::scanGrid(world, 280, 200, 1);
};

// Every point of a line lies on a circle r = q / (kD), within four times the bound of
// core/equipotential_lines.h; each line lies on one, and these are the circles the scan marks.
TEST_P(OneCharge, LinesOnTheCirclesOfTheMarks) {
    const ChargeRow& row = GetParam();
    const core::ChargeArray c = charges({{cx, cy, row.q}});
    const double step = grid.dx, q = std::fabs(row.q), d = row.difference;
    const auto lines = core::equipotentialLines(c, grid, row.highest, d);
    ASSERT_TRUE(lines);
    std::set<int> traced;
    for (const core::WorldLine& line : *lines) {
        ASSERT_GE(line.size(), 2u);
        const int k = int(std::lround(q / d / std::hypot(line[0].x - cx, line[0].y - cy)));
        traced.insert(k);
        const double radius = q / (k * d), tolerance = step * step / radius;
        for (const core::WorldPoint& p : line)
            ASSERT_NEAR(std::hypot(p.x - cx, p.y - cy), radius, tolerance) << "k = " << k;
        const bool inside =
            cx - radius > 0 && cx + radius < 140 && cy - radius > 0 && cy + radius < 100;
        if (inside) {
            EXPECT_EQ(line.front().x, line.back().x) << "closed, k = " << k;
            EXPECT_EQ(line.front().y, line.back().y) << "closed, k = " << k;
        }
    }
    EXPECT_EQ(traced, row.drawn);

    core::EquipotentialScan scan(c, grid, row.highest, d);
    scan.scan(0, grid.columns());
    std::set<int> marked;
    for (int col = 0; col < grid.columns(); ++col)
        for (const int r : scan.marks(col)) {
            const double at =
                std::hypot(grid.xs[std::size_t(col)] - cx, grid.ys[std::size_t(r)] - cy);
            const int k = int(std::lround(q / d / at));
            EXPECT_LT(std::fabs(at - q / (k * d)), 1.5 * step) << "mark off the lines";
            marked.insert(k);
        }
    EXPECT_EQ(marked, row.drawn);
}

// H = 50, D = 7: N = 7, odd, so 49 is drawn too (radius 20.4); 1000 / 7 = 143 lies outside.
// H = 50, D = 5: N = 10, so 50 is not (radius 12); 120 / 2 = 60 crosses the border.
INSTANTIATE_TEST_SUITE_P(
    Charges, OneCharge,
    testing::Values(ChargeRow{"positive_n_odd", 1000, 50, 7, {2, 3, 4, 5, 6, 7}},
                    ChargeRow{"negative_n_even", -600, 50, 5, {2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
