// SPDX-License-Identifier: GPL-3.0-or-later
// Figures as vectors: drawn in layers of one colour that leave the picture of the figures drawn
// one by one, clipped to the page in double precision.
#include "platform/picture/vector_picture.h"
#include "support/named_rows.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

// The expected rows in the table below are worked out from this height, as 47 - y, so changing it
// moves every pixel looked at.
constexpr int width = 64, height = 48;
const CPColor red = CPColor::toRGB(12), blue = CPColor::toRGB(9), black = CPColor::toRGB(0);

struct Figure {
    double x0, y0, x1, y1;
    CPColor color;
    // A row that gives no kind is a line.
    platform::WorldSegments::Kind kind = platform::WorldSegments::Line;
};

// One world unit a pixel, y up: world y = height - 1 - row.
QImage paint(const std::vector<Figure>& figures) {
    core::WorldMapping map(width, height, {0, width - 1.0, 0, height - 1.0});
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, and the rows where nothing is drawn expect to find
    // this black.
    image.fill(black.rgb());
    QPainter painter(&image);
    platform::paintFigures(painter, map, 1, figures.size(),
                           [&](std::size_t first, std::size_t last, platform::WorldSegments& out) {
                               // The callback is asked for figures first up to, but not including,
                               // last, and fills out from 0, so figure i goes to slot i - first.
                               // The arrays must be sized before they are written.
                               out.resize(last - first);
                               for (std::size_t i = first; i < last; ++i) {
                                   const Figure& f = figures[i];
                                   const std::size_t o = i - first;
                                   out.x0[o] = f.x0, out.y0[o] = f.y0;
                                   out.x1[o] = f.x1, out.y1[o] = f.y1;
                                   out.color[o] = f.color;
                                   out.kind[o] = f.kind;
                               }
                           });
    return image;
}

struct Row {
    const char* name;
    std::vector<Figure> figures;
    // Counted from the top of the image, while the figures have y up: a line at world y 20 is
    // looked at in row 27.
    int column, row; // the pixel looked at
    CPColor expected;
};

class PaintFigures : public ::testing::TestWithParam<Row> {};

TEST_P(PaintFigures, PixelHasTheColourOfTheLastFigureThere) {
    const Row& r = GetParam();
    // The mask leaves red, green and blue to compare and drops the alpha byte.
    EXPECT_EQ(paint(r.figures).pixel(r.column, r.row) & 0xffffff, r.expected.rgb() & 0xffffff);
}

constexpr double huge = 1e12, nan = std::numeric_limits<double>::quiet_NaN();
// They cross at world (30, 20), which is column 30, row 47 - 20 = 27.
const Figure across{5, 20, 60, 20, red}, down{30, 5, 30, 40, blue};

// In the second row the last red line covers the crossing again, so merging it into the first red
// layer would leave blue on top. In the third, the later red line at y 40 ends at x 20, clear of
// the blue one at x 30, and must still appear. The ends at 1e12 lie far outside the range of a
// 32-bit int, so they can't be turned into pixel numbers before clipping. The Pixel at (10.2,
// 30.2) falls at row position 16.8, nearest to row 17.
INSTANTIATE_TEST_SUITE_P(
    Figures, PaintFigures,
    ::testing::Values(Row{"later_colour_on_top", {across, down}, 30, 27, blue},
                      Row{"colour_used_before_drawn_again_on_top",
                          {across, down, {25, 20, 35, 20, red}},
                          30,
                          27,
                          red},
                      Row{"apart_from_the_other_colour_still_drawn",
                          {across, down, {5, 40, 20, 40, red}},
                          10,
                          7,
                          red},
                      Row{"from_far_beyond_the_page", {{-huge, 20, huge, 20, red}}, 40, 27, red},
                      Row{"with_a_nan_end_nothing", {{nan, 20, 60, 20, red}}, 40, 27, black},
                      Row{"pixel_fills_its_square",
                          {{10.2, 30.2, 0, 0, red, platform::WorldSegments::Pixel}},
                          10,
                          17,
                          red},
                      Row{"nothing_draws_nothing",
                          {{10, 30, 20, 30, red, platform::WorldSegments::Nothing}},
                          15,
                          17,
                          black}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
