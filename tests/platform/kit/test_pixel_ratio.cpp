// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of twice the pixel density the canvas draws into the device's pixels: the world
// mapping spans them, and pens are twice as wide, so the drawing keeps its size and is sharp.
#include "platform/kit/cpcanvas.h"

#include "platform/raster/exact_line.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Pixels = std::set<exact::Pixel>;

constexpr CPSize logical{40, 30};
const CPColor background = CPColor::toRGB(0), pen = CPColor::toRGB(12);

Pixels drawn(const QImage& image) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb()) out.insert({x, y});
    return out;
}

// The mostly horizontal line's pixels as the mapping puts its ends, and `beside` rows below.
Pixels mappedLine(const core::WorldMapping& map, double x0, double y0, double x1, double y1,
                  int beside) {
    Pixels out;
    for (const auto& [x, y] : exact::line(map.column(x0), map.row(y0), map.column(x1), map.row(y1)))
        for (int k = 0; k <= beside; ++k)
            out.insert({x, y + k});
    return out;
}

struct Ratio2 : ::testing::Test {
    CPCanvas canvas{logical, 2.0};
    void SetUp() override {
        canvas.window(0, logical.width - 1, 0, logical.height - 1);
        canvas.clear(background);
        canvas.penColor(pen);
    }
};

} // namespace

TEST_F(Ratio2, PictureHasTheDevicePixelsAndTheWindowItsLogicalSize) {
    EXPECT_EQ(canvas.width(), 80);
    EXPECT_EQ(canvas.height(), 60);
    EXPECT_EQ(canvas.mapping().width(), 80);
    EXPECT_EQ(canvas.mapping().height(), 60);
    EXPECT_EQ(canvas.logicalSize().width, logical.width);
    EXPECT_EQ(canvas.logicalSize().height, logical.height);
    EXPECT_EQ(canvas.image().deviceIndependentSize(), QSizeF(40, 30));
    // The world's far corner lands on the last device pixel.
    EXPECT_EQ(canvas.mapping().column(logical.width - 1), 79);
    EXPECT_EQ(canvas.mapping().row(0), 59);
}

TEST_F(Ratio2, LinesLandOnTheMappedDevicePixelsAtTwiceTheWidth) {
    struct Case {
        const char* name;
        int penWidth, beside;
    } cases[] = {{"thin", 1, 1}, {"thick", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.clear(background);
        canvas.penWidthM(c.penWidth);
        canvas.move(3.2, 20.7);
        canvas.draw(35.6, 12.1);
        EXPECT_EQ(drawn(canvas.image()),
                  mappedLine(canvas.mapping(), 3.2, 20.7, 35.6, 12.1, c.beside));
        EXPECT_EQ(canvas.penWidth(), c.penWidth); // the program's own width is unchanged
    }
}

TEST_F(Ratio2, APixelIsOneDevicePixel) {
    canvas.putPixel(10.3, 5.6, pen);
    const core::WorldMapping& map = canvas.mapping();
    EXPECT_EQ(drawn(canvas.image()), (Pixels{{map.column(10.3), map.row(5.6)}}));
}

TEST(Ratio1, CanvasIsTheLogicalSize) {
    const CPCanvas canvas(logical);
    EXPECT_EQ(canvas.width(), logical.width);
    EXPECT_EQ(canvas.height(), logical.height);
    EXPECT_EQ(canvas.image().devicePixelRatio(), 1.0);
}

// A canvas given a new size (full screen) keeps the device's pixels: the new picture has twice
// the logical size, cleared as the last clear was, drawn through the canvas's own mapping again.
TEST_F(Ratio2, ResizeKeepsTheDevicePixelsAndTheLastClear) {
    const core::WorldMapping held(80, 60, {0, 10, 0, 10});
    canvas.useMapping(held);
    canvas.clear(pen);
    ASSERT_EQ(canvas.resize(CPSize{64, 36}), CPCanvas::Resized::Yes);
    EXPECT_EQ(canvas.width(), 128);
    EXPECT_EQ(canvas.height(), 72);
    EXPECT_EQ(canvas.image().deviceIndependentSize(), QSizeF(64, 36));
    EXPECT_NE(&canvas.mapping(), &held);
    EXPECT_EQ(canvas.mapping().width(), 128);
    EXPECT_EQ(canvas.mapping().column(127), 127);
    EXPECT_EQ(canvas.image().pixel(127, 71), pen.rgb());
    EXPECT_EQ(canvas.resize(CPSize{64, 36}), CPCanvas::Resized::Unchanged);
}
