// SPDX-License-Identifier: GPL-3.0-or-later
// Colours of the kit: the palette indices, and the word a colour is stored in.
#include "platform/raster/cpcolor.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, PaletteIndices) {
    struct Row {
        int index;
        CPColor rgb;
    };
    const Row rows[] = {{0, {0, 0, 0}},       {15, {255, 255, 255}}, {7, {192, 192, 192}},
                        {8, {128, 128, 128}}, {1, {0, 0, 191}},      {4, {191, 0, 0}},
                        {6, {191, 191, 0}},   {12, {255, 0, 0}},     {9, {0, 0, 255}}};
    for (const Row& r : rows)
        EXPECT_EQ(CPColor::toRGB(r.index), r.rgb) << r.index;
    // An index of -1 selects no palette entry and gives the transparent colour.
    EXPECT_TRUE(CPColor::toRGB(-1).isTransparent());
}

// Red fills bits 0 to 7, green 8 to 15 and blue 16 to 23, so (1, 2, 3) is stored as 0x030201. A
// QRgb has red and blue the other way round.
TEST(Colors, WordHasRedInTheLowestByte) {
    const CPColor c(1, 2, 3);
    EXPECT_EQ(c.value(), 0x030201u);
    EXPECT_EQ(CPColor::fromValue(0x030201u), c);
    EXPECT_EQ(CPColor::fromValue(0xFF030201u), c) << "the top byte is no part of the colour";
    // A word with all bits set reads as opaque white.
    EXPECT_FALSE(CPColor::fromValue(0xFFFFFFFFu).isTransparent());
    EXPECT_EQ(c.rgb(), qRgb(1, 2, 3));
}

} // namespace
