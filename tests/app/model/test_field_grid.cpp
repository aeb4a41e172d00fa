// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field and the drawing of probe vectors.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/views/scene.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks the Show Field dialog, the grid of probes it builds and how probes are drawn on the
// canvas. The GridDialog rows feed scripted answers to the dialog and compare the grid width, the
// number of showings and the probe count afterwards. The Grid tests check the order and spacing of
// the probes, and the Drawing tests read the canvas pixel by pixel. In those, a probe without
// charges has zero field, which gives a known shape and colour.
struct GridRow {
    const char* name;
    std::deque<DialogAnswer> answers;
    int gridWidth; // afterwards
    int showings;
    bool built;
};

class GridDialog : public AppTest, public ::testing::WithParamInterface<GridRow> {};

TEST_P(GridDialog, ReadsAWholeNumberInRange) {
    start();
    const GridRow& r = GetParam();
    // Differs from the widths the accepted rows end with, so a refused or cancelled entry is seen
    // to keep the old size.
    gridWidth = 20; // a previous accepted size
    // A single probe tells the outcomes apart: a built grid replaces it, while a cancelled dialog
    // leaves the count at 1.
    newProbe(1, 1, program());
    DialogScript script(r.answers);
    doShowField(program());
    EXPECT_EQ(script.shown(), r.showings);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(gridWidth, r.gridWidth);
    // The width is squared because the grid has as many rows as columns: 300 gives 90000 probes.
    EXPECT_EQ(probes.count(), r.built ? std::size_t(r.gridWidth) * r.gridWidth : 1u);
}

const DialogAnswer cancelIt{std::nullopt, cancel};

// The reading itself is core::readTypedNumber's (its own table); these rows are the dialog's rules
// around it: the range, and text without a number refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, GridDialog,
    ::testing::Values(GridRow{"lower_limit", {{"2"}}, 2, 1, true},
                      GridRow{"below_range", {{"1"}, cancelIt}, 20, 2, false},
                      GridRow{"upper_limit", {{"300"}}, 300, 1, true},
                      GridRow{"above_range", {{"301"}, cancelIt}, 20, 2, false},
                      GridRow{"letters_refused", {{"abc"}, cancelIt}, 20, 2, false},
                      GridRow{"retry_then_accept", {{"400"}, {"3"}}, 3, 2, true},
                      GridRow{"400_then_cancel", {{"400"}, cancelIt}, 20, 2, false},
                      GridRow{"template_text", {{std::nullopt}}, 15, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

class Grid : public AppTest {};

TEST_F(Grid, TwoGivesTheFourCornersInColumnOrder) {
    start();
    DialogScript script({{"2"}});
    doShowField(program());
    std::vector<std::pair<double, double>> at;
    for (std::size_t i = 0; i < probes.count(); ++i)
        at.emplace_back(probes.at(i).x(), probes.at(i).y());
    // y runs fastest: a column is filled from bottom to top before x moves on.
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{world().xmin, world().ymin},
                                                          {world().xmin, world().ymax},
                                                          {world().xmax, world().ymin},
                                                          {world().xmax, world().ymax}}));
    EXPECT_TRUE(recalc);
}

TEST_F(Grid, FifteenStepsAcrossTheWorld) {
    start();
    DialogScript script({{"15"}});
    doShowField(program());
    ASSERT_EQ(probes.count(), 225u);
    // 15 probes a side leave 14 gaps, so one step is 100 / 14, about 7.14. Probe 1 is one step up
    // the first column, and probe 15 is the foot of the second.
    EXPECT_DOUBLE_EQ(probes.at(1).y(), 100.0 / 14);
    EXPECT_DOUBLE_EQ(probes.at(15).x(), world().xmax / 14);
    EXPECT_DOUBLE_EQ(probes.at(15).y(), 0);
    EXPECT_NEAR(probes.tail().x(), world().xmax, 1e-12);
    EXPECT_NEAR(probes.tail().y(), world().ymax, 1e-12);
}

class Drawing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // Pixels of the canvas that are not background.
    std::vector<std::pair<QPoint, QRgb>> inked() {
        std::vector<std::pair<QPoint, QRgb>> out;
        const QImage& img = wnd().canvas().image();
        // Rows from the top, each from left to right, so for a single horizontal line the first
        // and last entries are its two ends.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != bkColor().rgb()) out.push_back({{x, y}, img.pixel(x, y)});
        return out;
    }
};

TEST_F(Drawing, ZeroFieldArrowIsOnePixelInTheColourOfZero) {
    newProbe(40, 40, program());
    pass();
    const auto px = inked();
    ASSERT_EQ(px.size(), 1u);
    EXPECT_EQ(px[0].first, QPoint(map().column(40), map().row(40)));
    EXPECT_EQ(px[0].second, qRgb(255, 0, 255));
}

TEST_F(Drawing, ZeroFieldGrainIsHorizontal) {
    modus = Modus::grain;
    // The grain's length follows the grid's step. With 15 it is about 7.14 units, so around x = 40
    // the grain runs from about 36.43 to 43.57.
    gridWidth = 15;
    newProbe(40, 40, program());
    pass();
    const auto px = inked();
    ASSERT_GT(px.size(), 10u);
    for (const auto& [p, c] : px) {
        // Every inked pixel must lie in the probe's own row, so a slope of even one pixel fails.
        EXPECT_EQ(p.y(), map().row(40));
        EXPECT_EQ(c, qRgb(255, 0, 255));
    }
    // Length L = 100 / 14 world units, centred on the probe.
    EXPECT_EQ(px.front().first.x(), map().column(40 - 50.0 / 14));
    EXPECT_EQ(px.back().first.x(), map().column(40 + 50.0 / 14));
}

TEST_F(Drawing, ColoursOffDrawsInTheForegroundColour) {
    // With colours off the probe is drawn in white; the dark red also allowed below belongs to the
    // charge.
    colors = 0;
    addCharge(50, 50, 1000);
    newProbe(40, 50, program());
    pass();
    for (const auto& [p, c] : inked())
        EXPECT_TRUE(c == qRgb(255, 255, 255) || c == qRgb(191, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(Drawing, ChargeDraggedOverAProbeIsDrawnOnTop) {
    // The probe is created before the charge and lies exactly where the charge will be moved, so
    // the two compete for the same pixel.
    newProbe(40, 50, program());
    addCharge(60, 50, 1000);
    pass();
    charges.moveTo(0, 40, 50);
    // The charge is moved directly and not by the mouse, so the test raises the flag itself before
    // the next drawing.
    recalc = true;
    pass();
    EXPECT_EQ(pixelAt(40, 50), qRgb(191, 0, 0));
}

} // namespace
