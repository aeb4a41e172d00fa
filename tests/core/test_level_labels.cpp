// SPDX-License-Identifier: GPL-3.0-or-later
// The equipotentials' labels: each on its own piece at the piece's potential, clear of the
// charges, the other labels and the picture's edges; the zero level traced on request; and a
// contour as the scan's marks.
#include "core/contour_marks.h"
#include "core/equipotential_lines.h"
#include "core/level_labels.h"
#include "core/potential.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

// A canvas of 400 x 300 pixels: a grid step of a third of a world unit.
constexpr int widthPx = 400, heightPx = 300;
// A label of three letters and one of two, as the screen's might be, in world units.
core::LabelSize sizeOf(double level) {
    return {std::fabs(level) >= 10 ? 4.0 : 3.0, 1.5};
}
constexpr double discRadius = 1.3, spacing = 0.25;

struct SceneRow {
    const char* name;
    core::ChargeArray charges;
};

class LevelLabels : public ::testing::TestWithParam<SceneRow> {};

TEST_P(LevelLabels, EachOnItsPieceClearOfChargesEdgesAndEachOther) {
    const core::ChargeArray& c = GetParam().charges;
    const core::WorldRect world = core::worldFor(widthPx, heightPx);
    const core::ScanGrid grid = core::scanGrid(world, widthPx, heightPx, 1);
    const auto pieces = core::levelPieces(c, grid, 50, 5, core::ZeroLevel::Traced);
    ASSERT_TRUE(pieces && !pieces->empty());
    const std::vector<core::LevelLabel> labels =
        core::placeLevelLabels(*pieces, sizeOf, {c, discRadius, world}, spacing);
    ASSERT_FALSE(labels.empty());
    std::map<double, int> labelsOf, piecesOf;
    for (const core::LevelPiece& p : *pieces)
        ++piecesOf[p.level];
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const core::LevelLabel& a = labels[i];
        SCOPED_TRACE(testing::Message()
                     << "label " << a.level << " at " << a.at.x << ", " << a.at.y);
        ++labelsOf[a.level];
        EXPECT_EQ(a.size.width, sizeOf(a.level).width);
        // On a line of its level: within a hundredth of D of it, a tenth of a grid step.
        EXPECT_NEAR(core::potentialAt(c, a.at.x, a.at.y), a.level, 0.05);
        EXPECT_GE(a.at.x - a.size.width / 2, world.xmin);
        EXPECT_LE(a.at.x + a.size.width / 2, world.xmax);
        EXPECT_GE(a.at.y - a.size.height / 2, world.ymin);
        EXPECT_LE(a.at.y + a.size.height / 2, world.ymax);
        for (std::size_t k = 0; k < c.size(); ++k) {
            // The box's nearest point to the charge lies outside the disc.
            const double dx = std::max(std::fabs(c.x[k] - a.at.x) - a.size.width / 2, 0.0);
            const double dy = std::max(std::fabs(c.y[k] - a.at.y) - a.size.height / 2, 0.0);
            EXPECT_GE(std::hypot(dx, dy), discRadius) << "charge " << k;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const core::LevelLabel& b = labels[j];
            const bool apart = std::fabs(a.at.x - b.at.x) >= (a.size.width + b.size.width) / 2 ||
                               std::fabs(a.at.y - b.at.y) >= (a.size.height + b.size.height) / 2;
            EXPECT_TRUE(apart) << "overlaps the label " << b.level;
        }
    }
    for (const auto& [level, count] : labelsOf)
        EXPECT_LE(count, piecesOf[level]) << "at most one label a piece, level " << level;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelLabels,
                         ::testing::Values(SceneRow{"one_charge", charges({{66, 50, 1000}})},
                                           SceneRow{"dipole",
                                                    charges({{46, 50, 1000}, {86, 50, -1000}})},
                                           SceneRow{"ten_charges", charges({{20, 20, 1000},
                                                                            {40, 80, -800},
                                                                            {60, 30, 600},
                                                                            {80, 70, -400},
                                                                            {100, 20, 200},
                                                                            {120, 80, -100},
                                                                            {30, 50, 300},
                                                                            {70, 55, -500},
                                                                            {110, 45, 700},
                                                                            {90, 90, -900}})}),
                         [](const auto& info) { return std::string(info.param.name); });

// About one charge of 1000 the circles phi = 1000 / r of radius 22 to 40 lie wholly in the
// picture: each gets one label, at the circle's radius.
TEST(LevelLabelsOfOneCharge, OneOnEachCircleAtItsPotential) {
    const core::ChargeArray c = charges({{66, 50, 1000}});
    const core::WorldRect world = core::worldFor(widthPx, heightPx);
    const auto pieces = core::levelPieces(c, core::scanGrid(world, widthPx, heightPx, 1), 50, 5,
                                          core::ZeroLevel::Left);
    ASSERT_TRUE(pieces);
    const auto labels = core::placeLevelLabels(*pieces, sizeOf, {c, discRadius, world}, spacing);
    std::map<double, int> labelled;
    for (const core::LevelLabel& label : labels) {
        const double r = std::hypot(label.at.x - 66, label.at.y - 50);
        EXPECT_NEAR(1000 / r, label.level, 0.02) << "r = " << r;
        ++labelled[label.level];
    }
    for (const double level : {25.0, 30.0, 35.0, 40.0, 45.0})
        EXPECT_EQ(labelled[level], 1) << level;
}

// A piece too short for its label, or whose every point is too near a charge, has none.
TEST(LevelLabelsOfOneCharge, NoneWhereTheLabelCannotLie) {
    const core::ChargeArray c = charges({{10, 10, 1}});
    const core::WorldRect world{0, 20, 0, 20};
    const std::vector<core::LevelPiece> pieces{
        {5, {}, {{1, 1}, {3, 1}}},         // 2 long: shorter than its label
        {6, {}, {{8, 10}, {12, 10}}},      // over the charge
        {7, {}, {{0.5, 15}, {19.5, 15}}}}; // room enough from x = 2 to 18
    const auto labels = core::placeLevelLabels(pieces, sizeOf, {c, discRadius, world}, spacing);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].level, 7);
    EXPECT_NEAR(labels[0].at.x, 1.5, spacing) << "the first point from its left end, its highest, "
                                                 "where the label lies within the picture";
}

// A dipole's zero level is its symmetry line, x = 66, within a grid step (a pixel); it is
// traced only on request.
TEST(ZeroLevel, ADipolesLiesOnItsSymmetryLine) {
    const core::ChargeArray c = charges({{46, 50, 1000}, {86, 50, -1000}});
    const core::ScanGrid grid =
        core::scanGrid(core::worldFor(widthPx, heightPx), widthPx, heightPx, 1);
    for (const core::ZeroLevel zero : {core::ZeroLevel::Left, core::ZeroLevel::Traced}) {
        const auto pieces = core::levelPieces(c, grid, 50, 5, zero);
        ASSERT_TRUE(pieces);
        std::size_t points = 0;
        double low = 1e9, high = -1e9;
        for (const core::LevelPiece& piece : *pieces) {
            if (piece.level != 0) continue;
            for (const core::WorldPoint& p : piece.world) {
                EXPECT_NEAR(p.x, 66, grid.dx);
                low = std::min(low, p.y), high = std::max(high, p.y);
                ++points;
            }
        }
        if (zero == core::ZeroLevel::Left) {
            EXPECT_EQ(points, 0u);
        } else {
            EXPECT_GT(points, 0u);
            EXPECT_LE(low, grid.ys.front() + grid.dy) << "from the bottom edge";
            EXPECT_GE(high, grid.ys.back() - grid.dy) << "to the top edge";
        }
    }
}

// Pixels: the nearest pixels (a world unit a pixel here), those between filled in, the one
// outside the 7 x 3 picture left out. Cells: the cell of each segment, none repeated.
TEST(ContourMarks, AsTheScanMarksItsLines) {
    const core::WorldMapping map(7, 3, {0, 6, 0, 2});
    EXPECT_EQ(
        core::linePixels({{0.2, 1.7}, {6.6, -0.1}}, map),
        (std::vector<core::GridMark>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}}));
    EXPECT_EQ(
        core::contourCells({{0.2, 0.3}, {0.9, 0.6}, {1.0, 0.8}, {1.5, 0.9}, {2.2, 1.4}}, 7, 3),
        (std::vector<core::GridMark>{{0, 0}, {1, 0}, {1, 1}}));
}

} // namespace
