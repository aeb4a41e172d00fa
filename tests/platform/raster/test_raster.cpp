// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's rasteriser: which pixels lines, pixels, ellipses and rectangles set.
#include "platform/raster/raster.h"

#include "platform/raster/exact_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using platform::PenWidth;
using platform::Raster;

namespace {

using Pixels = std::set<std::pair<int, int>>; // (column, row)

// Background, pen and inside must differ from each other, or the sets read back from an image
// could not tell outline, interior and untouched pixels apart. qRgb sets the alpha to 255, which
// is also what QImage::pixel returns for an RGB32 image, so the values compare equal.
constexpr QRgb background = qRgb(0, 0, 0);
constexpr QRgb pen = qRgb(255, 0, 0);
constexpr QRgb inside = qRgb(0, 0, 255);
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A new QImage holds uninitialised memory, so the fill is what makes the later comparisons against
// the background meaningful.
QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Reads the picture back as the set of pixels of exactly this colour. It suits tests that draw in
// two colours and check each one on its own.
Pixels pixelsOf(const QImage& image, QRgb color) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) out.insert({x, y});
    return out;
}

// Takes any colour other than the background, unlike pixelsOf, so a pixel set in an unexpected
// colour also shows up as a difference.
Pixels drawn(const QImage& image) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) out.insert({x, y});
    return out;
}

// Both ends are included, so rowOf(4, 2, 6) is five pixels; with x1 below x0 the set is empty.
Pixels rowOf(int y, int x0, int x1) {
    Pixels out;
    for (int x = x0; x <= x1; ++x)
        out.insert({x, y});
    return out;
}

Pixels columnOf(int x, int y0, int y1) {
    Pixels out;
    for (int y = y0; y <= y1; ++y)
        out.insert({x, y});
    return out;
}

Pixels diagonal(int from, int to) {
    Pixels out;
    for (int i = from; i <= to; ++i)
        out.insert({i, i});
    return out;
}

// The first set is taken by value and extended, so the caller's set stays as it was. Pixels in
// both sets count once, which lets sides that share a corner be joined freely.
Pixels join(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The pixels moved by (dx, dy), those that leave the 20 x 10 image dropped.
Pixels shifted(const Pixels& pixels, int dx, int dy) {
    // The bounds repeat the size of the image the line cases draw on. Without them the expected
    // set would name pixels that the image does not have.
    Pixels out;
    for (const auto& [x, y] : pixels)
        if (x + dx >= 0 && x + dx < 20 && y + dy >= 0 && y + dy < 10) out.insert({x + dx, y + dy});
    return out;
}

// The result is not clipped. Either both ends lie in the image, or the caller drops what falls
// outside, as it must once a wide pen adds pixels beside the line.
Pixels exactLine(int x0, int y0, int x1, int y1) {
    return exact::line(x0, y0, x1, y1);
}

// The order of the two ends matters: with a pen wider than one pixel it decides on which side the
// extra pixels lie.
struct LineCase {
    std::string name;
    double u0, v0, u1, v1;
    PenWidth width;
    Pixels expected;
};

} // namespace

TEST(RasterLine, SetsThePixelsOfTheSegment) {
    // From (1, 0) to (4, 9) the longer way is 9 steps, and the column moves by i/3 after step i:
    // 1/3 rounds to 0 at step 1, 2/3 to 1 at step 2, 5/3 to 2 at step 5. No step falls on an exact
    // half, so the line drawn backwards has the same pixels.
    const Pixels steep = {{1, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4},
                          {3, 5}, {3, 6}, {3, 7}, {4, 8}, {4, 9}};
    // Ends are truncated towards zero: -0.5 lands on pixel 0, while -1 is already outside. A far
    // or infinite end still draws the part inside the image, and a NaN end draws nothing. In the
    // wide shallow case the line lies on row 9 for columns 0 to 2, row 8 for 3 to 6 and row 7 for
    // 7 to 9; its second row is one lower, so the first three pixels fall off the bottom and rows
    // 9 and 8 remain for the others.
    const std::vector<LineCase> cases = {
        {"horizontal", 2.3, 4.7, 6.9, 4.2, PenWidth::One, rowOf(4, 2, 6)},
        {"vertical", 3.5, 1.2, 3.1, 5.9, PenWidth::One, columnOf(3, 1, 5)},
        {"diagonal", 1.5, 1.5, 4.5, 4.5, PenWidth::One, diagonal(1, 4)},
        {"steep", 1.0, 0.0, 4.0, 9.0, PenWidth::One, steep},
        {"steep backwards", 4.2, 9.9, 1.7, 0.1, PenWidth::One, steep},
        {"ends on one pixel", 7.2, 3.3, 7.8, 3.9, PenWidth::One, {{7, 3}}},
        {"negative fraction lands on pixel 0", -0.5, -0.5, -0.2, -0.9, PenWidth::One, {{0, 0}}},
        {"across the image, outside to outside", -50, 5.5, 70, 5.5, PenWidth::One, rowOf(5, 0, 19)},
        {"diagonal through the corner", -5, -5, 25, 25, PenWidth::One, diagonal(0, 9)},
        {"end at 1e12", 5.5, 2.5, 1e12, 2.5, PenWidth::One, rowOf(2, 5, 19)},
        {"slanted to 1e12", 3.5, 3.5, 1e12, 1e12, PenWidth::One, diagonal(3, 9)},
        {"both ends far away", -1e12, -1e12 + 0.5, 1e12, 1e12 + 0.5, PenWidth::One, diagonal(0, 9)},
        {"end at -inf", -inf, 4.5, 3.5, 4.5, PenWidth::One, rowOf(4, 0, 3)},
        {"end at +inf", 12.5, 6.5, 12.5, inf, PenWidth::One, columnOf(12, 6, 9)},
        {"NaN start", notANumber, 3, 5, 3, PenWidth::One, {}},
        {"NaN end", 3, 3, 5, notANumber, PenWidth::One, {}},
        {"wholly above", -10, -5, 30, -2, PenWidth::One, {}},
        {"on the invisible left border", -1, 2, -1, 8, PenWidth::One, {}},
        {"right of the image", 20, 0, 25, 9, PenWidth::One, {}},
        {"wide rightwards adds the row below", 2.5, 4.5, 5.5, 4.5, PenWidth::Two,
         join(rowOf(4, 2, 5), rowOf(5, 2, 5))},
        {"wide leftwards adds the row above", 5.5, 4.5, 2.5, 4.5, PenWidth::Two,
         join(rowOf(4, 2, 5), rowOf(3, 2, 5))},
        {"wide upwards adds the column right", 6.5, 3.5, 6.5, 1.5, PenWidth::Two,
         join(columnOf(6, 1, 3), columnOf(7, 1, 3))},
        {"wide downwards adds the column left", 6.5, 1.5, 6.5, 3.5, PenWidth::Two,
         join(columnOf(6, 1, 3), columnOf(5, 1, 3))},
        {"wide on the bottom row", 2.5, 9.5, 5.5, 9.5, PenWidth::Two, rowOf(9, 2, 5)},
        {"wide leftwards on the top row", 5.5, 0.5, 2.5, 0.5, PenWidth::Two, rowOf(0, 2, 5)},
        {"wide upwards on the right column", 19.5, 3.5, 19.5, 1.5, PenWidth::Two,
         columnOf(19, 1, 3)},
        {"wide downwards on the left column", 0.5, 1.5, 0.5, 3.5, PenWidth::Two, columnOf(0, 1, 3)},
        {"wide single pixel", 7.5, 3.5, 7.5, 3.5, PenWidth::Two, {{7, 3}, {7, 4}}},
        {"wide steep downwards from the right column", 19.5, 0.5, 17.5, 9.5, PenWidth::Two,
         join(exactLine(19, 0, 17, 9), shifted(exactLine(19, 0, 17, 9), -1, 0))},
        {"wide shallow upwards from the bottom row", 0.5, 9.5, 9.5, 7.5, PenWidth::Two,
         join(exactLine(0, 9, 9, 7), join(rowOf(9, 3, 6), rowOf(8, 7, 9)))},
        {"four wide rightwards adds three rows below", 2.5, 4.5, 5.5, 4.5, PenWidth::Four,
         join(join(rowOf(4, 2, 5), rowOf(5, 2, 5)), join(rowOf(6, 2, 5), rowOf(7, 2, 5)))},
        {"four wide downwards adds three columns left", 6.5, 1.5, 6.5, 2.5, PenWidth::Four,
         join(join(columnOf(6, 1, 2), columnOf(5, 1, 2)),
              join(columnOf(4, 1, 2), columnOf(3, 1, 2)))},
        {"four wide cut by the bottom edge", 2.5, 8.5, 5.5, 8.5, PenWidth::Four,
         join(rowOf(8, 2, 5), rowOf(9, 2, 5))},
        {"four wide leftwards cut by the top edge", 5.5, 1.5, 2.5, 1.5, PenWidth::Four,
         join(rowOf(1, 2, 5), rowOf(0, 2, 5))},
        {"four wide upwards cut by the right edge", 18.5, 2.5, 18.5, 1.5, PenWidth::Four,
         join(columnOf(18, 1, 2), columnOf(19, 1, 2))},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case keeps the pixels of one case out of the next.
        QImage image = blank(20, 10);
        Raster(&image).line(c.u0, c.v0, c.u1, c.v1, pen, c.width);
        EXPECT_EQ(drawn(image), c.expected);
    }
}

// A line of width w is its one-pixel line and the w - 1 lines beside it, on the right of the way
// it is drawn: below a mostly horizontal line drawn rightwards, above one drawn leftwards, left of
// a mostly vertical one drawn downwards, right of one drawn upwards; cut where the image ends.
TEST(RasterLine, WidePensRepeatTheLineBesideItself) {
    const int w = 13, h = 11;
    QImage image = blank(w, h);
    for (const PenWidth width : {PenWidth::Two, PenWidth::Three, PenWidth::Four}) {
        // Pixels are numbered row by row, so 17 is column 4 of row 1. The steps 5 and 3 share no
        // factor with the width 13, so the sampled ends move through all columns while the number
        // of lines stays small.
        for (int from = 0; from < w * h; from += 5) {
            for (int to = 0; to < w * h; to += 3) {
                const int x0 = from % w, y0 = from / w, x1 = to % w, y1 = to / w;
                // An exact diagonal counts as horizontal, and so does a single pixel, whose two
                // differences are both 0.
                const bool horizontal = std::abs(x1 - x0) >= std::abs(y1 - y0);
                // A single pixel has x1 equal to x0 and therefore gets side 1: its extra pixels
                // lie below it. In the vertical branch y1 and y0 always differ, since the rows
                // differ by more than the columns.
                const int side = horizontal ? (x1 < x0 ? -1 : 1) : (y1 > y0 ? -1 : 1);
                Pixels expected;
                for (const auto& [x, y] : exactLine(x0, y0, x1, y1)) {
                    // k = 0 is the line itself. The cast takes the value of the width as its
                    // number of pixels.
                    for (int k = 0; k < int(width); ++k) {
                        const int bx = horizontal ? x : x + side * k;
                        const int by = horizontal ? y + side * k : y;
                        if (bx >= 0 && bx < w && by >= 0 && by < h) expected.insert({bx, by});
                    }
                }
                image.fill(background);
                // Adding 0.5 puts both ends in the middle of their pixels, so truncation gives
                // back exactly x0, y0, x1 and y1.
                Raster(&image).line(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, pen, width);
                ASSERT_EQ(drawn(image), expected)
                    << x0 << "," << y0 << " to " << x1 << "," << y1 << " width " << int(width);
            }
        }
    }
}

// A thick curve drawn as short segments, now mostly horizontal, now mostly vertical, keeps its
// pen on one side of the way it is drawn; a pen that changed sides left a hook at every join.
// Row by row, the pixels beside then extend the thin curve's pixels on one side only.
TEST(RasterLine, ThickCurveKeepsItsPenOnOneSide) {
    // The side of the thin curve, seen along a row, on which a thick pen may add pixels.
    enum class Extends { Left, Right };
    struct CurveCase {
        const char* name;
        std::vector<std::pair<double, double>> points;
        Extends extends;
    };
    // The steps between points alternate between 4 across with 3 down and 3 across with 4 down, so
    // consecutive segments switch between mostly horizontal and mostly vertical. The joins between
    // them are where a change of side would show.
    const std::vector<std::pair<double, double>> falling = {
        {2.5, 2.5}, {6.5, 5.5}, {9.5, 9.5}, {13.5, 12.5}, {16.5, 16.5}};
    const std::vector<std::pair<double, double>> rising = {
        {2.5, 16.5}, {6.5, 13.5}, {9.5, 9.5}, {13.5, 6.5}, {16.5, 2.5}};
    const auto reversed = [](std::vector<std::pair<double, double>> p) {
        std::reverse(p.begin(), p.end());
        return p;
    };
    // Falling to the right and drawn downwards, the flat segments add rows below and the steep
    // ones add columns to the left. Below a falling line is also left of it within a row, so both
    // kinds extend to the left. Reversing the points turns both around.
    const CurveCase cases[] = {
        {"falling to the right, drawn downwards", falling, Extends::Left},
        {"falling to the right, drawn upwards", reversed(falling), Extends::Right},
        {"rising to the right, drawn upwards", rising, Extends::Right},
        {"rising to the right, drawn downwards", reversed(rising), Extends::Left},
    };
    // Each row's leftmost and rightmost pixel.
    const auto ends = [](const Pixels& pixels) {
        std::map<int, std::pair<int, int>> rows;
        for (const auto& [x, y] : pixels) {
            // try_emplace leaves a row that is already there untouched and returns its iterator
            // either way, so the next line can widen old and new rows alike.
            const auto [it, added] = rows.try_emplace(y, x, x);
            it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
        }
        return rows;
    };
    for (const CurveCase& c : cases) {
        const auto draw = [&](PenWidth width) {
            QImage image = blank(24, 24);
            // Starts at 1 because each segment joins point i - 1 to point i; all are drawn in the
            // same direction along the curve.
            for (std::size_t i = 1; i < c.points.size(); ++i)
                Raster(&image).line(c.points[i - 1].first, c.points[i - 1].second,
                                    c.points[i].first, c.points[i].second, pen, width);
            return ends(drawn(image));
        };
        // The thin curve is the reference: its end in a row has to stay the thick curve's end on
        // the side that must not grow.
        const auto thin = draw(PenWidth::One);
        for (const PenWidth width : {PenWidth::Two, PenWidth::Four}) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(int(width)));
            for (const auto& [row, thick] : draw(width)) {
                const auto own = thin.find(row);
                if (own == thin.end()) continue; // a row of pixels beside only
                // With the pen extending to the left, the rightmost pixel of the row must not
                // move; the left end is free to. The other branch mirrors this.
                if (c.extends == Extends::Left) {
                    EXPECT_EQ(thick.second, own->second.second) << "row " << row;
                } else {
                    EXPECT_EQ(thick.first, own->second.first) << "row " << row;
                }
            }
        }
    }
}

// Every line of up to 17 pixels each way, drawn at once and as a stroke within its rows: walked,
// and for the short ones also from their table.
TEST(RasterLine, EverySegmentOfASmallImageRoundsExactly) {
    // 17 x 17 pixels give 289 ends and 83521 ordered pairs, so one image and one raster serve them
    // all, with the image cleared before each drawing. Both directions of a segment are covered,
    // which matters because halves round towards the first pixel.
    constexpr int side = 17;
    QImage image = blank(side, side);
    Raster raster(&image);
    for (int a = 0; a < side * side; ++a) {
        for (int b = 0; b < side * side; ++b) {
            const int x0 = a % side, y0 = a / side, x1 = b % side, y1 = b / side;
            const double u0 = x0 + 0.5, v0 = y0 + 0.5, u1 = x1 + 0.5, v1 = y1 + 0.5;
            const Pixels expected = exactLine(x0, y0, x1, y1);
            image.fill(background);
            raster.line(u0, v0, u1, v1, pen, PenWidth::One);
            ASSERT_EQ(drawn(image), expected) << x0 << "," << y0 << " to " << x1 << "," << y1;
            image.fill(background);
            // The row range includes both ends, so 0 to side - 1 takes in the whole image and the
            // stroke must match the line drawn at once.
            raster.stroke(raster.lineStroke(u0, v0, u1, v1, pen), PenWidth::One, {0, side - 1});
            ASSERT_EQ(drawn(image), expected)
                << x0 << "," << y0 << " to " << x1 << "," << y1 << " as a stroke";
        }
    }
}

TEST(RasterLine, LongSegmentsRoundExactly) {
    // Lengths around the 1024 pixels where the slope stops coming from a table, and diagonals
    // of a power of two, whose slope is exactly one.
    struct Case {
        int x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {{0, 0, 1023, 1023}, {0, 0, 1024, 1024}, {1199, 0, 0, 1199},
                                     {0, 5, 1024, 700},  {3, 0, 1028, 1199}, {1199, 1199, 0, 3},
                                     {0, 0, 1199, 1},    {0, 1, 8, 9},       {7, 7, 3, 3}};
    QImage image = blank(1200, 1200);
    Raster raster(&image);
    for (const Case& c : cases) {
        raster.line(c.x0 + 0.5, c.y0 + 0.5, c.x1 + 0.5, c.y1 + 0.5, pen, PenWidth::One);
        const Pixels expected = exactLine(c.x0, c.y0, c.x1, c.y1);
        // Each expected pixel is checked and then painted back to the background. Whatever is
        // still in the pen's colour afterwards lies off the line, and a case that passes leaves
        // the image blank for the next one without another fill.
        for (const auto& [x, y] : expected) {
            ASSERT_EQ(image.pixel(x, y), pen) << c.x0 << "," << c.y0 << " to " << c.x1 << ","
                                              << c.y1 << ": missing " << x << "," << y;
            image.setPixel(x, y, background);
        }
        EXPECT_EQ(pixelsOf(image, pen).size(), 0u)
            << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1 << ": pixels off the line";
    }
}

// Band by band, a stroke sets exactly what it sets at once; with a wide pen that includes the
// rows below a mostly horizontal line, which may lie in the next bands.
TEST(RasterStroke, RowBandsTogetherDrawTheWholeStroke) {
    // The two images have the same size because a stroke is prepared by the first raster and then
    // drawn by both.
    const int w = 23, h = 17;
    QImage whole = blank(w, h), banded = blank(w, h);
    Raster a(&whole), b(&banded);
    for (const PenWidth width : {PenWidth::One, PenWidth::Two, PenWidth::Four}) {
        // The height 17 is a multiple of none of the bands above 1, so the last band reaches past
        // the image: with 5 the bands start at rows 0, 5, 10 and 15, and the last one ends at row
        // 19. Rows beyond the image have to be ignored.
        for (int band : {1, 2, 5, 16}) {
            for (int from = 0; from < w * h; from += 3) {
                for (int to = 0; to < w * h; to += 7) {
                    whole.fill(background), banded.fill(background);
                    const double u0 = from % w + 0.5, v0 = from / w + 0.5;
                    const double u1 = to % w + 0.5, v1 = to / w + 0.5;
                    const platform::PixelStroke s = a.lineStroke(u0, v0, u1, v1, pen);
                    // Both ends lie inside the image, so there must be something to draw.
                    ASSERT_TRUE(s);
                    a.stroke(s, width, {0, h - 1});
                    // Row ranges include their last row, hence the - 1: the bands neither overlap
                    // nor leave a row out.
                    for (int top = 0; top < h; top += band)
                        b.stroke(s, width, {top, top + band - 1});
                    const platform::Rows rows = platform::rowsOf(s, width);
                    ASSERT_EQ(drawn(banded), drawn(whole))
                        << u0 << "," << v0 << " to " << u1 << "," << v1 << " width " << int(width)
                        << " bands of " << band;
                    // The rows reported for a stroke must contain all it draws, the extra rows of
                    // a wide pen included. They may be more than that; a caller that picks bands
                    // by them would lose pixels if they were fewer.
                    for (const auto& [x, y] : drawn(whole))
                        ASSERT_TRUE(y >= rows.first && y <= rows.last) << x << "," << y;
                }
            }
        }
    }
}

TEST(RasterStroke, LongStrokesInBands) {
    QImage whole = blank(1200, 1200), banded = blank(1200, 1200);
    Raster a(&whole), b(&banded);
    // The four lines run rightwards, steeply upwards, leftwards and rightwards again. The images
    // are not cleared in between, so the strokes pile up in both and each comparison covers the
    // whole picture so far.
    for (const auto& [x0, y0, x1, y1] : std::vector<std::array<int, 4>>{
             {0, 0, 1199, 1}, {3, 1199, 1028, 0}, {1199, 5, 0, 700}, {0, 600, 1199, 1190}}) {
        const platform::PixelStroke s = a.lineStroke(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, pen);
        ASSERT_TRUE(s);
        a.stroke(s, PenWidth::Two, {0, 1199});
        // 1200 is not a multiple of 64, so the last band covers rows 1152 to 1215 and reaches past
        // the bottom.
        for (int top = 0; top < 1200; top += 64)
            b.stroke(s, PenWidth::Two, {top, top + 63});
        ASSERT_TRUE(banded == whole) << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

TEST(RasterPixel, TruncatesAndClips) {
    struct Case {
        std::string name;
        double u, v;
        Pixels expected;
    };
    // Truncation goes towards zero, so -0.99 still lands on pixel 0 and -1.0 does not; at the
    // other end 19.99 is column 19 and 20.0 is outside. NaN and 1e300 have no int value, and
    // converting them is undefined in C++, so they have to be ruled out before the conversion.
    const std::vector<Case> cases = {
        {"inside", 3.7, 2.2, {{3, 2}}}, {"negative fraction", -0.5, -0.99, {{0, 0}}},
        {"left border", -1.0, 2.0, {}}, {"just inside the right edge", 19.99, 9.99, {{19, 9}}},
        {"right edge", 20.0, 2.0, {}},  {"bottom edge", 2.0, 10.0, {}},
        {"NaN", notANumber, 2.0, {}},   {"far away", -1e300, 1e300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blank(20, 10);
        Raster(&image).pixel(c.u, c.v, pen);
        EXPECT_EQ(drawn(image), c.expected);
    }
}

TEST(Raster, DoesNotWriteIntoASharedCopy) {
    QImage image = blank(20, 10);
    // QImage copies share their pixel memory until one of them is written to through a call that
    // detaches. Writing to shared memory directly would change this copy as well.
    const QImage copy = image;
    Raster raster(&image);
    raster.fill(pen);
    raster.line(0, 0, 19, 9, inside, PenWidth::One);
    // All 200 pixels of the 20 x 10 copy must still be background, and all 200 of the image must
    // be in one of the two drawn colours.
    EXPECT_EQ(pixelsOf(copy, background).size(), 200u);
    EXPECT_EQ(pixelsOf(image, pen).size() + pixelsOf(image, inside).size(), 200u);
}

TEST(Raster, NullImageDrawsNothing) {
    QImage image;
    Raster raster(&image);
    // -0.5 truncates to pixel 0, so these calls aim at the place where a first pixel would be. A
    // check that looks only for negative pixel numbers would let them through.
    raster.line(-0.5, -0.5, -0.5, -0.5, pen, PenWidth::Two);
    raster.pixel(-0.5, -0.5, pen);
    raster.ellipse(-0.5, -0.5, 3, 3, pen, inside);
    raster.rectangle(-0.5, -0.5, 3, 3, pen, inside);
    raster.fill(pen);
    EXPECT_TRUE(image.isNull());
}

namespace {

// A radius-8 disc in a 17 x 17 box: columns and rows 4..20 of a 32 x 24 image.
class RasterEllipse : public ::testing::Test {
protected:
    // The image is declared before the raster because members are initialised in that order and
    // the raster is given the image's address.
    QImage image = blank(32, 24);
    Raster raster{&image};

    // Pixels outside the image count as not on the disc, so looking at the neighbours of a border
    // pixel needs no further check.
    bool onDisc(int x, int y) const { return image.valid(x, y) && image.pixel(x, y) != background; }
};

} // namespace

TEST_F(RasterEllipse, IsASymmetricDiscWithAClosedOutline) {
    // The corners come in reverse order and with uneven fractions; they truncate to 20 and 4, so
    // the box is the same as from (4, 4) to (20, 20).
    raster.ellipse(20.6, 20.1, 4.2, 4.9, pen, inside);
    const Pixels disc = drawn(image);
    const Pixels outline = pixelsOf(image, pen);
    // The centre is pixel (12, 12), so the mirror image of column x is 24 - x, and likewise for
    // rows. Swapping x and y checks the diagonal, which holds because the box is square.
    for (const auto& [x, y] : disc) {
        EXPECT_TRUE(x >= 4 && x <= 20 && y >= 4 && y <= 20) << x << "," << y;
        EXPECT_TRUE(disc.count({24 - x, y}) && disc.count({x, 24 - y}) && disc.count({y, x}))
            << "asymmetric at " << x << "," << y;
        // A disc pixel belongs to the outline exactly when one of its four direct neighbours is
        // off the disc. Comparing both ways catches gaps in the outline as well as outline pixels
        // inside.
        const bool edge =
            !onDisc(x - 1, y) || !onDisc(x + 1, y) || !onDisc(x, y - 1) || !onDisc(x, y + 1);
        EXPECT_EQ(outline.count({x, y}) == 1, edge) << x << "," << y;
    }
    // Touches every side of the box in its middle, not in its corners.
    for (const auto& p : Pixels{{4, 12}, {20, 12}, {12, 4}, {12, 20}, {12, 12}})
        EXPECT_TRUE(disc.count(p)) << p.first << "," << p.second;
    for (const auto& p : Pixels{{4, 4}, {20, 4}, {4, 20}, {20, 20}})
        EXPECT_FALSE(disc.count(p)) << p.first << "," << p.second;
    EXPECT_EQ(image.pixel(12, 12), inside);
    // The box is 17 pixels wide, so the disc's radius measured in pixel areas is 8.5 and its area
    // about 227; the tolerance of 12 allows for the stepped edge.
    EXPECT_NEAR(double(disc.size()), std::numbers::pi * 8.5 * 8.5, 12.0);

    // The outline is one 8-connected ring.
    Pixels reached = {*outline.begin()}, todo = reached;
    while (!todo.empty()) {
        const auto [x, y] = *todo.begin();
        todo.erase(todo.begin());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (outline.count({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second)
                    todo.insert({x + dx, y + dy});
    }
    EXPECT_EQ(reached, outline);
}

TEST_F(RasterEllipse, TransparentColoursLeaveTheirPixelsAlone) {
    raster.ellipse(4.5, 4.5, 20.5, 20.5, pen, inside);
    // The disc drawn in both colours gives the reference sets. The two partial drawings are then
    // read with drawn, which would also notice a pixel set where the missing colour belongs.
    const Pixels outline = pixelsOf(image, pen), interior = pixelsOf(image, inside);

    QImage hollow = blank(32, 24);
    Raster(&hollow).ellipse(4.5, 4.5, 20.5, 20.5, pen, std::nullopt);
    EXPECT_EQ(drawn(hollow), outline);

    QImage bare = blank(32, 24);
    Raster(&bare).ellipse(4.5, 4.5, 20.5, 20.5, std::nullopt, inside);
    EXPECT_EQ(drawn(bare), interior);
}

TEST_F(RasterEllipse, ClippedAtTheEdgeLikeTheWholeDisc) {
    // The same box drawn whole 10 pixels further in (pixels -6..10 and -3..13 become 4..20 and
    // 7..23) must agree on every pixel of the image.
    raster.ellipse(-6.5, -3.5, 10.5, 13.5, pen, inside);
    // 10 pixels larger each way than the 32 x 24 image, so x + 10 and y + 10 stay valid for every
    // pixel compared.
    QImage whole = blank(42, 34);
    Raster(&whole).ellipse(4.5, 7.5, 20.5, 23.5, pen, inside);
    // Two pictures without any disc would agree too, so the clipped one must have drawn something.
    ASSERT_FALSE(drawn(image).empty());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), whole.pixel(x + 10, y + 10)) << x << "," << y;
}

TEST_F(RasterEllipse, DegenerateAndFarBoxes) {
    struct Case {
        std::string name;
        double u0, v0, u1, v1;
        Pixels outline, interior;
    };
    Pixels everything;
    for (int y = 0; y < 24; ++y)
        everything.merge(rowOf(y, 0, 31));
    // A box one pixel wide or high is all outline, with no interior. The box around everything has
    // its outline far outside the image, so the whole image is interior. Corners at 1e12 do not
    // fit a 32-bit int.
    const std::vector<Case> cases = {
        {"one pixel", 5.2, 6.7, 5.9, 6.1, {{5, 6}}, {}},
        {"one row", 3.5, 7.5, 9.5, 7.5, rowOf(7, 3, 9), {}},
        {"one column", 3.5, 2.5, 3.5, 8.5, columnOf(3, 2, 8), {}},
        {"far away", 1e12, 1e12, 1e12 + 16, 1e12 + 16, {}, {}},
        {"NaN corner", notANumber, 2, 8, 8, {}, {}},
        {"covering everything", -1e12, -1e12, 1e12, 1e12, {}, everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all cases, so it is cleared before each.
        image.fill(background);
        raster.ellipse(c.u0, c.v0, c.u1, c.v1, pen, inside);
        EXPECT_EQ(pixelsOf(image, pen), c.outline);
        EXPECT_EQ(pixelsOf(image, inside), c.interior);
    }
}

TEST(RasterRectangle, OutlineAndFillIncludeBothCorners) {
    struct Case {
        std::string name;
        double u0, v0, u1, v1;
        std::optional<QRgb> fill;
        Pixels outline, interior;
    };
    // The box spans columns 2 to 6 and rows 1 to 4: 14 outline pixels, which leaves columns 3 to 5
    // of rows 2 and 3 as the interior.
    Pixels box =
        join(join(rowOf(1, 2, 6), rowOf(4, 2, 6)), join(columnOf(2, 1, 4), columnOf(6, 1, 4)));
    // For a box from -3 to 4 the top and left sides lie outside the image. Row 4 and column 4
    // remain as outline, and the interior is cut to columns and rows 0 to 3.
    Pixels clippedBox = join(rowOf(4, 0, 4), columnOf(4, 0, 4));
    Pixels clippedInside;
    for (int y = 0; y <= 3; ++y)
        clippedInside.merge(rowOf(y, 0, 3));
    // When the fill equals the pen, the two cannot be told apart by colour: the expected outline
    // then holds the interior as well, and the set in the inside colour is empty.
    const std::vector<Case> cases = {
        {"corners in any order", 6.2, 4.9, 2.5, 1.5, inside, box,
         join(rowOf(2, 3, 5), rowOf(3, 3, 5))},
        {"transparent fill", 2.5, 1.5, 6.2, 4.9, std::nullopt, box, {}},
        {"clipped at the top left", -3, -3, 4.5, 4.5, inside, clippedBox, clippedInside},
        {"one pixel", 7.5, 3.5, 7.5, 3.5, inside, {{7, 3}}, {}},
        {"two rows", 1.5, 1.5, 4.5, 2.5, inside, join(rowOf(1, 1, 4), rowOf(2, 1, 4)), {}},
        {"NaN corner", 1, notANumber, 4, 4, inside, {}, {}},
        {"fill like the pen",
         6.2,
         4.9,
         2.5,
         1.5,
         pen,
         join(box, join(rowOf(2, 3, 5), rowOf(3, 3, 5))),
         {}},
        {"fill like the pen, clipped", -3, -3, 4.5, 4.5, pen, join(clippedBox, clippedInside), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = blank(20, 10);
        Raster(&image).rectangle(c.u0, c.v0, c.u1, c.v1, pen, c.fill);
        EXPECT_EQ(pixelsOf(image, pen), c.outline);
        EXPECT_EQ(pixelsOf(image, inside), c.interior);
    }
}
