// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's own rasteriser: lines, pixels, filled ellipses and rectangles written straight
// into the backing QImage's scanlines.
//
// One QPainter call per segment is an order of magnitude too slow for many thousands of lines,
// so the kit draws the few shapes it needs itself. Coordinates are the continuous pixel
// coordinates (u, v) of core::WorldMapping: a point lies on pixel (trunc(u), trunc(v)), so the
// visible range is -1 < u < width, -1 < v < height (clip.h).
//
// A line is clipped to that range, then drawn between its end pixels as Bresenham's algorithm
// draws them (line_walk.h). It is first reduced to a PixelStroke, which can then be drawn one band
// of rows at a time (the canvas draws many strokes band by band on several cores); the bands
// together set exactly the pixels the whole stroke sets. Figures: figures.h.
//
// The image must be Format_RGB32 or Format_ARGB32(_Premultiplied) and must outlive the Raster.
// Its scanlines are taken once, in the constructor: while the Raster draws, the image must not be
// shared with another QImage (a copy would see the drawing, or detach it away from us): take
// deep copies (QImage::copy) of the picture. Painting from it with QPainter::drawImage does not
// share it. All drawing is opaque.
#pragma once

#include "platform/raster/clip.h"
#include "platform/raster/figures.h"
#include "platform/raster/scanlines.h"
#include "platform/raster/short_lines.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace platform {

// Lines 1 to 4 pixels wide: thin and thick lines, at up to twice the screen's pixel density.
enum class PenWidth { One = 1, Two = 2, Three = 3, Four = 4 };

// The pixels a wide line sets beside each of its own, across its minor direction.
inline int pixelsBeside(PenWidth width) {
    return int(width) - 1;
}

// A segment reduced to what the rasteriser draws of it: its end pixels after clipping, both inside
// the image (which therefore has at most 32 767 pixels a side), and its opaque colour. A single
// pixel, which the pen width does not widen, has x1 = -1.
struct PixelStroke {
    std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::uint32_t color = 0; // 0: no stroke
    explicit operator bool() const { return color != 0; }
};

// Where a wide line sets the pixels beside its own: across its minor direction, on the right of
// the way it is drawn, so that the pen keeps to one side of a curve drawn in short segments
// (below a line drawn rightwards, left of one drawn downwards).
enum class Side { Below, Above, Left, Right };
inline Side sideOf(const PixelStroke& s) {
    const int dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? Side::Above : Side::Below;
    return dy > 0 ? Side::Left : Side::Right;
}

// The rows a stroke can set: with a wide pen, the rows beside it too (below the image they may
// lie, where nothing is drawn; above it they stop at row 0).
inline Rows rowsOf(const PixelStroke& s, PenWidth width) {
    const Rows own{std::min(s.y0, s.y1), std::max(s.y0, s.y1)};
    const int beside = pixelsBeside(width);
    if (beside == 0) return own; // the thin pen of the whole batch: no side to find
    switch (sideOf(s)) {
    case Side::Below:
        return {own.first, own.last + beside};
    case Side::Above:
        return {std::max(own.first - beside, 0), own.last};
    default:
        return own;
    }
}

class Raster {
public:
    explicit Raster(QImage* image);

    // Segment between two points, both end pixels included; a segment with a NaN coordinate
    // draws nothing. A wider pen also sets the neighbours across the line's minor direction, on
    // the side that sideOf gives.
    void line(double u0, double v0, double u1, double v1, QRgb color, PenWidth width);
    // One pixel, nothing when the point lies outside the visible range.
    void pixel(double u, double v, QRgb color);

    // What line() and pixel() draw, in two steps: the stroke (with colour 0 when no pixel is
    // visible: a stroke's colour is always opaque), then the pixels of the stroke that lie in the
    // given rows. Drawing a stroke row band by row band sets exactly the pixels that drawing it at
    // once sets. Returned by value, in registers.
    PixelStroke lineStroke(double u0, double v0, double u1, double v1, QRgb color) const {
        const PixelSegment s{u0, v0, u1, v1};
        return _visible.contains(s) ? toStroke(s, color) : clippedStroke(s, color);
    }
    // The same for a segment that visibleRange() contains: nothing to clip.
    PixelStroke visibleStroke(double u0, double v0, double u1, double v1, QRgb color) const {
        return toStroke({u0, v0, u1, v1}, color);
    }
    PixelStroke pixelStroke(double u, double v, QRgb color) const {
        if (!_visible.contains(u, v)) return {};
        PixelStroke s = toStroke({u, v, u, v}, color);
        s.x1 = -1;
        return s;
    }
    void stroke(const PixelStroke& s, PenWidth width, Rows rows) {
        strokes(&s, &s + 1, width, rows);
    }
    // Strokes [first, last) in order.
    void strokes(const PixelStroke* first, const PixelStroke* last, PenWidth width, Rows rows);

    void ellipse(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                 std::optional<QRgb> fill) {
        drawEllipse(_s, u0, v0, u1, v1, {pen, fill});
    }
    void rectangle(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                   std::optional<QRgb> fill) {
        drawRectangle(_s, u0, v0, u1, v1, {pen, fill});
    }
    // The whole image, or the given rows of it.
    void fill(QRgb color) { fillRows(_s, {0, _s.height - 1}, color); }
    void fill(QRgb color, Rows rows) { fillRows(_s, rows, color); }
    // The box's pixels that lie in the image.
    void fillBox(QRgb color, const PixelBox& box) { platform::fillBox(_s, box, color); }

    int width() const { return _s.width; }
    int height() const { return _s.height; }
    const VisibleRange& visibleRange() const { return _visible; }
    // The image's pixels, for drawing that sets each of them itself.
    const Scanlines& pixels() const { return _s; }

private:
    static PixelStroke toStroke(const PixelSegment& s, QRgb color) {
        return {std::int16_t(s.u0), std::int16_t(s.v0), std::int16_t(s.u1), std::int16_t(s.v1),
                opaque(color)};
    }
    // The part of a segment that is not all in the visible range.
    PixelStroke clippedStroke(PixelSegment s, QRgb color) const;

    Scanlines _s;
    VisibleRange _visible{0, 0};
    std::shared_ptr<const ShortLines> _shortLines;
};

} // namespace platform
