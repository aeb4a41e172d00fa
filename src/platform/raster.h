// The canvas's own rasteriser: lines, pixels, filled ellipses and rectangles written straight
// into the backing QImage's scanlines.
//
// One QPainter call per segment is an order of magnitude too slow for a field of 90 000 arrows,
// so the kit draws the few shapes it needs itself. Coordinates are the continuous pixel
// coordinates (u, v) of core::WorldMapping: a point lies on pixel (trunc(u), trunc(v)), so the
// visible range is -1 < u < width, -1 < v < height.
//
// Lines are clipped to that range in double precision before any integer conversion, then drawn
// between the end pixels as Bresenham's algorithm draws them: with n = max(|dx|, |dy|) and
// m = min(|dx|, |dy|), pixel i (0 <= i <= n) lies i pixels along the major axis and round(i m / n)
// across it, halves rounded towards the first pixel. A line is first reduced to a PixelStroke,
// which can then be drawn one band of rows at a time (the canvas draws many strokes band by band
// on several cores); the bands together set exactly the pixels the whole stroke sets.
//
// The image must be Format_RGB32 or Format_ARGB32(_Premultiplied) and must outlive the Raster.
// Its scanlines are taken once, in the constructor: while the Raster draws, the image must not be
// shared with another QImage (a copy would see the drawing, or detach it away from us): take
// deep copies (QImage::copy) of the picture. Painting from it with QPainter::drawImage does not
// share it. All drawing is opaque.
#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

enum class PenWidth { One = 1, Two = 2 };

// A segment reduced to what the rasteriser draws of it: its end pixels after clipping, both inside
// the image (which therefore has at most 32 767 pixels a side), and its opaque colour. A single
// pixel, which the pen width does not widen, has x1 = -1.
struct PixelStroke {
    std::int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::uint32_t color = 0; // 0: no stroke
    explicit operator bool() const { return color != 0; }
};

// The pixels x0..x1 by y0..y1, both corners included (x0 <= x1, y0 <= y1).
struct PixelBox {
    int x0, y0, x1, y1;
};

// Image rows first..last, both included.
struct Rows {
    int first, last;
};

// The pixels of every line of up to `shortLength` + 1 pixels, as offsets from its first pixel
// for one row stride: pattern (dx, dy) holds the line from (0, 0) to (dx, dy), its last pixel
// repeated up to `entries` entries. Drawing one is a fixed run of stores with no branch: the
// length of a short line is a coin toss, and a mispredicted loop exit costs as much as the line.
class ShortLines {
public:
    // The arrows' barbs are 7 to 10 pixels long.
    static constexpr int shortLength = 9, entries = shortLength + 1;
    struct Pattern {
        std::int32_t offset[entries];
    };

    explicit ShortLines(std::ptrdiff_t stride);
    const Pattern& pattern(int dx, int dy) const {
        return _patterns[std::size_t((dy + shortLength) * side + dx + shortLength)];
    }

private:
    static constexpr int side = 2 * shortLength + 1;
    std::unique_ptr<Pattern[]> _patterns;
};

// The image memory the rasteriser writes: 32-bit pixels, rows `stride` pixels apart.
struct Scanlines {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0, height = 0;
    const ShortLines* shortLines = nullptr; // for this stride
    std::uint32_t* row(int y) const { return bits + std::ptrdiff_t(y) * stride; }
};

// The rows a stroke can set: with width two, the row below its last one too (which may lie below
// the image, where nothing is drawn).
inline Rows rowsOf(const PixelStroke& s, PenWidth width) {
    return {std::min(s.y0, s.y1), std::max(s.y0, s.y1) + (width == PenWidth::Two ? 1 : 0)};
}

// Whether a point lies in the visible range of a width x height image. & rather than &&: no
// branch, so that a loop of it runs in vector registers.
inline bool visible(double u, double v, double width, double height) {
    return (u > -1.0) & (u < width) & (v > -1.0) & (v < height);
}

class Raster {
public:
    explicit Raster(QImage* image);

    // Segment between two points, both end pixels included; a segment with a NaN coordinate
    // draws nothing. Width Two also sets the neighbour across the line's minor direction (the
    // row below for a mostly horizontal line, the column to the right for a mostly vertical one).
    void line(double u0, double v0, double u1, double v1, QRgb color, PenWidth width);
    // One pixel, nothing when the point lies outside the visible range.
    void pixel(double u, double v, QRgb color);

    // What line() and pixel() draw, in two steps: the stroke (with colour 0 when no pixel is
    // visible: a stroke's colour is always opaque), then the pixels of the stroke that lie in the
    // given rows. Drawing a stroke row band by row band sets exactly the pixels that drawing it at
    // once sets. Returned by value, in registers.
    PixelStroke lineStroke(double u0, double v0, double u1, double v1, QRgb color) const {
        const double w = _s.width, h = _s.height;
        if (_s.bits && (visible(u0, v0, w, h) & visible(u1, v1, w, h)))
            return toStroke(u0, v0, u1, v1, color);
        return clippedStroke(u0, v0, u1, v1, color);
    }
    // The same for a segment whose ends `visible` finds both visible at this image's size: nothing
    // to clip.
    PixelStroke visibleStroke(double u0, double v0, double u1, double v1, QRgb color) const {
        return toStroke(u0, v0, u1, v1, color);
    }
    PixelStroke pixelStroke(double u, double v, QRgb color) const {
        if (!_s.bits || !(u > -1.0 && u < _s.width && v > -1.0 && v < _s.height)) return {};
        PixelStroke s = toStroke(u, v, u, v, color);
        s.x1 = -1;
        return s;
    }
    void stroke(const PixelStroke& s, PenWidth width, Rows rows) {
        strokes(&s, &s + 1, width, rows);
    }
    // Strokes [first, last) in order.
    void strokes(const PixelStroke* first, const PixelStroke* last, PenWidth width, Rows rows);
    // Figures in the pixel box between two corner points (any order, both corner pixels
    // included): outline one pixel wide in the pen colour, interior in the fill colour;
    // std::nullopt for either leaves those pixels alone.
    void ellipse(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                 std::optional<QRgb> fill);
    void rectangle(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                   std::optional<QRgb> fill);
    // The whole image, or the given rows of it.
    void fill(QRgb color);
    void fill(QRgb color, Rows rows);
    // The box's pixels that lie in the image.
    void fillBox(QRgb color, const PixelBox& box);

    int width() const { return _s.width; }
    int height() const { return _s.height; }

private:
    static PixelStroke toStroke(double u0, double v0, double u1, double v1, QRgb color) {
        return {std::int16_t(u0), std::int16_t(v0), std::int16_t(u1), std::int16_t(v1),
                color | 0xff000000u};
    }
    // The part of a segment that is not all inside the image; a null image shows nothing.
    PixelStroke clippedStroke(double u0, double v0, double u1, double v1, QRgb color) const;

    // Row y of a figure: outline pixels [l, r] minus the interior [il, ir] (empty when il > ir).
    struct RowSpan {
        int l, r, il, ir;
    };

    void paintRow(int y, RowSpan span, std::optional<QRgb> pen, std::optional<QRgb> fill);
    void hline(int y, int l, int r, std::uint32_t color);

    Scanlines _s;
    std::shared_ptr<const ShortLines> _shortLines;
};

} // namespace platform
