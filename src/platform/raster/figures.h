// SPDX-License-Identifier: GPL-3.0-or-later
// Filled figures in an image's scanlines: discs inscribed in a box, rectangles, boxes of whole
// pixels and whole rows, each drawn as runs of pixels in a row.
//
// A figure is given by two corner points in continuous pixel coordinates, in any order; its box
// runs from the pixel of one to the pixel of the other, both included. The outline is one pixel
// wide in the pen colour, the interior in the fill colour; std::nullopt for either leaves those
// pixels alone. Only the pixels that lie in the image are set, all of them opaque.
#pragma once

#include "platform/raster/scanlines.h"

#include <QRgb>

#include <optional>

namespace platform {

struct FigureColors {
    std::optional<QRgb> pen, fill;
};

// The disc inscribed in the box: the pixels whose centres lie in the ellipse through the middles
// of the box's sides.
void drawEllipse(const Scanlines& s, double u0, double v0, double u1, double v1, FigureColors c);
void drawRectangle(const Scanlines& s, double u0, double v0, double u1, double v1, FigureColors c);
// The box's pixels, in one colour.
void fillBox(const Scanlines& s, const PixelBox& box, QRgb color);
// Whole rows.
void fillRows(const Scanlines& s, Rows rows, QRgb color);

} // namespace platform
