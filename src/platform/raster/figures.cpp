// SPDX-License-Identifier: GPL-3.0-or-later
// Discs, rectangles and boxes as runs of pixels in each row of their box (figures.h).
#include "platform/raster/figures.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Coordinates are held to +-2^24 so a far-away corner cannot overflow the integer conversion (a
// box that large is far bigger than any image anyway).
constexpr double boxReach = 1 << 24;

std::optional<PixelBox> pixelBox(double u0, double v0, double u1, double v1) {
    if (std::isnan(u0) || std::isnan(v0) || std::isnan(u1) || std::isnan(v1)) return std::nullopt;
    const auto grid = [](double u) { return int(std::clamp(u, -boxReach, boxReach)); };
    const int x0 = grid(u0), y0 = grid(v0), x1 = grid(u1), y1 = grid(v1);
    return PixelBox{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

struct Interval {
    int l, r; // empty when l > r
};

constexpr Interval none{1, 0};

Interval intersect(Interval a, Interval b) {
    return {std::max(a.l, b.l), std::min(a.r, b.r)};
}

// Row y of the disc inscribed in the box. With A x B the box size in pixels and X = 2x - x0 - x1,
// Y = 2y - y0 - y1 the doubled offsets of a pixel centre from the box centre, pixel (x, y) lies
// in the disc when X^2 B^2 + Y^2 A^2 <= A^2 B^2 (exact in doubles for boxes below 8192 pixels).
Interval discRow(const PixelBox& b, int y) {
    if (y < b.y0 || y > b.y1) return none;
    const double a = double(b.x1) - b.x0 + 1, h = double(b.y1) - b.y0 + 1;
    const double yy = 2.0 * y - b.y0 - b.y1;
    const double limit = a * a * h * h - yy * yy * a * a;
    const auto inside = [&](std::int64_t x) { return double(x) * double(x) * h * h <= limit; };
    // X runs over the values of the parity of the box width minus one.
    const std::int64_t parity = (b.x1 - b.x0) & 1, widest = std::int64_t(a) - 1;
    std::int64_t k = std::min(std::int64_t(std::sqrt(std::max(limit, 0.0)) / h), widest);
    if ((k - parity) & 1) --k;
    while (k >= 0 && !inside(k))
        k -= 2;
    while (k + 2 <= widest && inside(k + 2))
        k += 2;
    if (k < 0) return none;
    const std::int64_t sum = std::int64_t(b.x0) + b.x1;
    return {int((sum - k) / 2), int((sum + k) / 2)};
}

void hline(const Scanlines& s, int y, Interval x, QRgb color) {
    const int l = std::max(x.l, 0), r = std::min(x.r, s.width - 1);
    if (l <= r) std::fill(s.row(y) + l, s.row(y) + r + 1, opaque(color));
}

// Row y of a figure: the outline's pixels `span` less the interior `inner` (empty when
// inner.l > inner.r).
void paintRow(const Scanlines& s, int y, Interval span, Interval inner, FigureColors c) {
    if (inner.l > inner.r) {
        if (c.pen) hline(s, y, span, *c.pen);
        return;
    }
    if (c.pen) {
        hline(s, y, {span.l, inner.l - 1}, *c.pen);
        hline(s, y, {inner.r + 1, span.r}, *c.pen);
    }
    if (c.fill) hline(s, y, inner, *c.fill);
}

// The box's rows that lie in the image.
Rows rowsOf(const Scanlines& s, const PixelBox& box) {
    return s.clamped({box.y0, box.y1});
}

} // namespace

void drawEllipse(const Scanlines& s, double u0, double v0, double u1, double v1, FigureColors c) {
    const std::optional<PixelBox> box = pixelBox(u0, v0, u1, v1);
    if (!s.bits || !box) return;
    const Rows rows = rowsOf(s, *box);
    for (int y = rows.first; y <= rows.last; ++y) {
        const Interval span = discRow(*box, y);
        if (span.l > span.r) continue;
        // Interior: not on the row's ends and with the pixels above and below in the disc.
        const Interval inner = intersect(intersect({span.l + 1, span.r - 1}, discRow(*box, y - 1)),
                                         discRow(*box, y + 1));
        paintRow(s, y, span, inner, c);
    }
}

void drawRectangle(const Scanlines& s, double u0, double v0, double u1, double v1, FigureColors c) {
    const std::optional<PixelBox> box = pixelBox(u0, v0, u1, v1);
    if (!s.bits || !box) return;
    if (c.pen && c.fill && opaque(*c.pen) == opaque(*c.fill)) return fillBox(s, *box, *c.fill);
    const Rows rows = rowsOf(s, *box);
    for (int y = rows.first; y <= rows.last; ++y) {
        const bool edge = y == box->y0 || y == box->y1;
        paintRow(s, y, {box->x0, box->x1}, edge ? none : Interval{box->x0 + 1, box->x1 - 1}, c);
    }
}

void fillBox(const Scanlines& s, const PixelBox& box, QRgb color) {
    const Rows rows = rowsOf(s, box);
    for (int y = rows.first; y <= rows.last; ++y)
        hline(s, y, {box.x0, box.x1}, color);
}

void fillRows(const Scanlines& s, Rows rows, QRgb color) {
    rows = s.clamped(rows);
    for (int y = rows.first; y <= rows.last; ++y)
        std::fill(s.row(y), s.row(y) + s.width, opaque(color));
}

} // namespace platform
