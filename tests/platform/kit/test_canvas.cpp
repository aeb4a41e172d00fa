// SPDX-License-Identifier: GPL-3.0-or-later
// A clear of the canvas waits for the next drawing, and every drawing, and every look at the
// picture, finds it carried out first.
#include "platform/kit/cpcanvas.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using named_rows::PrintTo; // rows print as their names

constexpr CPSize size{16, 12};
const CPColor cleared = CPColor::toRGB(15), pen = CPColor::toRGB(12), fill = CPColor::toRGB(9);

// One world unit per pixel, y up.
void setUp(CPCanvas& canvas) {
    canvas.window(0, size.width - 1, 0, size.height - 1);
    canvas.penColor(pen);
    canvas.fillColor(fill);
}

struct Drawing {
    const char* name;
    // Draws on the canvas; what it gives back (a copy of pixels) is compared too.
    std::function<QImage(CPCanvas&)> draw;
};

QImage block() {
    QImage pixels(3, 2, QImage::Format_RGB32);
    pixels.fill(pen.rgb());
    return pixels;
}

const Drawing drawings[] = {
    {"put_pixel", [](CPCanvas& c) { return c.putPixel(4, 5, pen), QImage(); }},
    {"ellipse", [](CPCanvas& c) { return c.ellipse(2, 9, 8, 3), QImage(); }},
    {"rectangle", [](CPCanvas& c) { return c.rectangle(2, 9, 8, 3), QImage(); }},
    {"draw", [](CPCanvas& c) { return c.move(1, 1), c.draw(12, 9), QImage(); }},
    {"fill_boxes",
     [](CPCanvas& c) {
         const platform::PixelBox box{3, 2, 6, 7};
         return c.fillBoxes(&box, 1, pen), QImage();
     }},
    {"put_pixels",
     [](CPCanvas& c) {
         return c.putPixels({5, 4}, block()), QImage();
     }},
    {"copy_pixels", [](CPCanvas& c) { return c.copyPixels(QRect(2, 2, 5, 4)); }},
    {"draw_figures",
     [](CPCanvas& c) {
         c.drawFigures(1, [](std::size_t, std::size_t, platform::WorldSegments& out) {
             out.resize(1);
             out.x0[0] = 1, out.y0[0] = 10, out.x1[0] = 14, out.y1[0] = 2;
             out.color[0] = pen;
             out.kind[0] = platform::WorldSegments::Line;
         });
         return QImage();
     }},
};

class PendingClear : public ::testing::TestWithParam<Drawing> {};

TEST_P(PendingClear, IsCarriedOutBeforeTheDrawing) {
    const Drawing& d = GetParam();
    // The clear looked at before the drawing.
    CPCanvas settled(size);
    setUp(settled);
    settled.clear(cleared);
    const QImage plain = settled.image().copy();
    const QImage expectedCopy = d.draw(settled);
    // The clear still pending when the drawing comes.
    CPCanvas pending(size);
    setUp(pending);
    pending.clear(cleared);
    const QImage copy = d.draw(pending);
    EXPECT_TRUE(pending.image() == settled.image());
    EXPECT_TRUE(copy == expectedCopy);
    EXPECT_TRUE(settled.image() != plain || !expectedCopy.isNull()) << "the drawing shows";
}

INSTANTIATE_TEST_SUITE_P(Drawings, PendingClear, ::testing::ValuesIn(drawings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
