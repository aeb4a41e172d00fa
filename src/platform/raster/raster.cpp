// SPDX-License-Identifier: GPL-3.0-or-later
// The rasteriser: strokes drawn whole or one band of rows at a time, and the image they go into
// (raster.h).
#include "platform/raster/raster.h"

#include "platform/raster/line_walk.h"

#include <algorithm>

namespace platform {

namespace {

// Whether short lines come from their table (short_lines.h).
enum class ShortLinesFrom { Table, Walk };

// A whole stroke one pixel wide, walked.
[[gnu::noinline]] void walkedStroke(const Scanlines& s, const PixelStroke st) {
    walk(lineOf(s.row(st.y0) + st.x0, st.x1 - st.x0, st.y1 - st.y0, s.stride).walk, st.color);
}

// A whole stroke one pixel wide. A short one from the table is inline, in the loop over a band's
// strokes, with no call (bench_main_loop BM_Update/vector).
[[gnu::always_inline]] inline void wholeStroke(const Scanlines& s, const PixelStroke st,
                                               ShortLinesFrom from) {
    const int dx = st.x1 - st.x0, dy = st.y1 - st.y0;
    if (from == ShortLinesFrom::Walk || !ShortLines::holds(dx, dy)) return walkedStroke(s, st);
    std::uint32_t* const p = s.row(st.y0) + st.x0;
    const std::int32_t* offset = s.shortLines->pattern(dx, dy).offset;
    for (int i = 0; i < ShortLines::entries; ++i)
        p[offset[i]] = st.color;
}

// Steps i whose pixel's coordinate start + sign i lies in [lo, hi], within [0, n].
Steps stepsAlong(int start, int sign, int lo, int hi, int n) {
    const std::int64_t a = sign > 0 ? lo - start : start - hi;
    const std::int64_t b = sign > 0 ? hi - start : start - lo;
    return {std::max<std::int64_t>(a, 0), std::min<std::int64_t>(b, n)};
}

// The steps of a stroke from (x0, y0) whose pixels lie in the rows; with a wide pen, also those
// whose neighbours above or below do (a thin pen has none, and its side does not matter). Along
// x these are the steps whose pixel's minor coordinate y0 + sign k(i) lies in the reach of the
// rows; k(i) grows from 0 to m, so this is a run of steps: from the first with k(i) >= kLo to the
// last with k(i) <= kHi. Inlined: the line stays in registers, where a reference to it would put
// it on the stack (bench_main_loop BM_Update/vector).
[[gnu::always_inline]] inline Steps stepsInRows(const Line& l, int y0, Rows rows, int beside,
                                                Side side) {
    if (l.major == Axis::Y) return stepsAlong(y0, l.majorSign, rows.first, rows.last, l.walk.count);
    const bool above = side == Side::Above;
    const Steps k = stepsAlong(y0, l.minorSign, rows.first - (above ? 0 : beside),
                               rows.last + (above ? beside : 0), l.across);
    if (k.first > k.last) return k;
    const Walk& w = l.walk;
    return {k.first > 0 ? w.firstWithCarries(k.first) : 0,
            k.last >= l.across ? w.count : w.firstWithCarries(k.last + 1) - 1};
}

// The walk's neighbours on `side`, within the rows and the image's columns. Above and left are
// counted in -y and -x, so that the k-th neighbour still lies at across + k.
Neighbour neighbourOf(const Scanlines& s, Side side, int across, int minorSign, Rows rows,
                      int beside) {
    switch (side) {
    case Side::Below:
        return {s.stride, across, minorSign, rows.first, rows.last, beside};
    case Side::Above:
        return {-s.stride, -across, -minorSign, -rows.last, -rows.first, beside};
    case Side::Right:
        return {1, across, minorSign, 0, s.width - 1, beside};
    case Side::Left:
        break;
    }
    return {-1, -across, -minorSign, 1 - s.width, 0, beside};
}

// Whether a stroke lies wholly within the rows, as most do: then it needs no search for its first
// and last steps.
enum class InRows { Within, Cut };

// A stroke of a wide pen: its pixels and their neighbours in the rows (raster.h sideOf). Out of
// the thin pen's way.
[[gnu::noinline]] void wideStrokeRows(const Scanlines& s, const PixelStroke st, PenWidth width,
                                      Rows rows, InRows in) {
    const int x0 = st.x0, y0 = st.y0, beside = pixelsBeside(width);
    const Line l = lineOf(s.row(y0) + x0, st.x1 - x0, st.y1 - y0, s.stride);
    const Side side = sideOf(st);
    const Steps steps =
        in == InRows::Within ? Steps{0, l.walk.count} : stepsInRows(l, y0, rows, beside, side);
    if (steps.first > steps.last) return;
    const int across = int(l.walk.carries(steps.first)) * l.minorSign;
    const int minorAt = (l.major == Axis::X ? y0 : x0) + across;
    walkWide(l.walk.part(steps), st.color,
             neighbourOf(s, side, minorAt, l.minorSign, rows, beside));
}

// A thin stroke cut by the rows' edge: the steps that lie in them.
[[gnu::noinline]] void cutStrokeRows(const Scanlines& s, const PixelStroke st, Rows rows) {
    const int x0 = st.x0, y0 = st.y0;
    const Line l = lineOf(s.row(y0) + x0, st.x1 - x0, st.y1 - y0, s.stride);
    const Steps steps = stepsInRows(l, y0, rows, 0, Side::Below);
    if (steps.first <= steps.last) walk(l.walk.part(steps), st.color);
}

// The stroke's pixels in rows [rows.first, rows.last]; with a wide pen, the neighbours in those
// rows too. Only the choice is inline, in the loop over a band's strokes: the thin pen, which
// draws the probes, takes no side, and a stroke within the rows goes straight to its pixels,
// without the registers that a cut stroke's search saves and restores (bench_main_loop
// BM_Update/vector).
[[gnu::always_inline]] inline void strokeRows(const Scanlines& s, const PixelStroke st,
                                              PenWidth width, Rows rows) {
    if (st.x1 < 0) { // a single pixel
        if (st.y0 >= rows.first && st.y0 <= rows.last) s.row(st.y0)[st.x0] = st.color;
        return;
    }
    const Rows own = rowsOf(st, width);
    const InRows in =
        own.first >= rows.first && own.last <= rows.last ? InRows::Within : InRows::Cut;
    if (width != PenWidth::One) return wideStrokeRows(s, st, width, rows, in);
    if (in == InRows::Within) return wholeStroke(s, st, ShortLinesFrom::Table);
    cutStrokeRows(s, st, rows);
}

} // namespace

Raster::Raster(QImage* image) {
    Q_ASSERT(image->isNull() || image->format() == QImage::Format_RGB32 ||
             image->format() == QImage::Format_ARGB32 ||
             image->format() == QImage::Format_ARGB32_Premultiplied);
    Q_ASSERT(image->width() <= 32767 && image->height() <= 32767);
    if (image->isNull()) return;
    image->detach();
    _s.bits = reinterpret_cast<std::uint32_t*>(image->bits());
    _s.stride = image->bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t));
    _s.width = image->width();
    _s.height = image->height();
    _visible = VisibleRange(_s.width, _s.height);
    _shortLines = std::make_shared<const ShortLines>(_s.stride);
    _s.shortLines = _shortLines.get();
}

PixelStroke Raster::clippedStroke(PixelSegment s, QRgb color) const {
    return _visible.clip(s) ? toStroke(s, color) : PixelStroke{};
}

void Raster::strokes(const PixelStroke* first, const PixelStroke* last, PenWidth width, Rows rows) {
    rows = _s.clamped(rows);
    for (; first != last; ++first)
        strokeRows(_s, *first, width, rows);
}

void Raster::line(double u0, double v0, double u1, double v1, QRgb color, PenWidth width) {
    const PixelStroke s = lineStroke(u0, v0, u1, v1, color);
    if (!s) return;
    if (width == PenWidth::One)
        wholeStroke(_s, s, ShortLinesFrom::Walk);
    else
        strokeRows(_s, s, width, {0, _s.height - 1});
}

void Raster::pixel(double u, double v, QRgb color) {
    if (const PixelStroke s = pixelStroke(u, v, color)) _s.row(s.y0)[s.x0] = s.color;
}

} // namespace platform
