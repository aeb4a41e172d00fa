// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas given a world mapping held elsewhere draws through that one, as it stands at each
// drawing, until window() gives it its own again.
#include "platform/kit/cpcanvas.h"

#include <gtest/gtest.h>

namespace {

constexpr CPSize size{16, 12};
const CPColor pen = CPColor::toRGB(12);

TEST(CanvasMapping, DrawsThroughTheMappingHeldElsewhere) {
    CPCanvas canvas(size);
    core::WorldMapping held(canvas.width(), canvas.height(), {0, 30, 0, 22});
    canvas.useMapping(held);
    EXPECT_EQ(&canvas.mapping(), &held);
    canvas.putPixel(15, 11, pen);
    EXPECT_EQ(canvas.image().pixel(8, 6), pen.rgb()) << "the middle of the held world";

    held = core::WorldMapping(canvas.width(), canvas.height(), {0, 15, 0, 11});
    canvas.putPixel(15, 11, pen);
    EXPECT_EQ(canvas.image().pixel(15, 0), pen.rgb()) << "the held world changed: its corner";

    canvas.window(0, 60, 0, 44);
    EXPECT_NE(&canvas.mapping(), &held);
    EXPECT_DOUBLE_EQ(canvas.mapping().world().xmax, 60);
}

} // namespace
