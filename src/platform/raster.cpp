#include "platform/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

namespace {

std::uint32_t opaque(QRgb color) {
    return color | 0xff000000u;
}

struct Segment {
    double u0, v0, u1, v1;
};

// An infinite end becomes the farthest finite one, which keeps the direction of a segment with
// one infinite coordinate.
double finite(double x) {
    constexpr double largest = std::numeric_limits<double>::max();
    return std::clamp(x, -largest, largest);
}

// The visible range -1 < u < size shrunk by a hair to a closed interval: every point of it
// truncates to a pixel of the image, and the points it leaves out are not visible anyway.
constexpr double margin = 1e-6;

using Point = std::array<double, 2>; // (u, v)

struct Edge {
    int axis;     // 0: u, 1: v
    double value; // where the edge lies on that axis
};

// The point of the segment a + s d, s in [0, 2], that lies on the edge. Measured from the nearer
// end, so a near end keeps its precision when the other one is far away.
Point cross(const Point& a, const Point& b, const Point& d, Edge e) {
    const int o = 1 - e.axis;
    const double s = (e.value - a[e.axis]) / d[e.axis];
    Point p;
    p[e.axis] = e.value;
    p[o] = s <= 1.0 ? a[o] + s * d[o] : b[o] + (e.value - b[e.axis]) / d[e.axis] * d[o];
    return p;
}

// Liang-Barsky against the closed box [lo, hi] on both axes. The segment is a + s d with d half
// the difference of the ends and s in [0, 2], so d stays finite even for ends near DBL_MAX.
// The clipped ends are forced into the box so rounding can never put them outside.
bool clip(Segment& seg, double hiU, double hiV) {
    if (std::isnan(seg.u0) || std::isnan(seg.v0) || std::isnan(seg.u1) || std::isnan(seg.v1))
        return false;
    constexpr double lo = -1.0 + margin;
    const Point hi = {hiU, hiV};
    const Point a = {finite(seg.u0), finite(seg.v0)}, b = {finite(seg.u1), finite(seg.v1)};
    const Point d = {b[0] * 0.5 - a[0] * 0.5, b[1] * 0.5 - a[1] * 0.5};
    double enter = 0.0, leave = 2.0;
    Edge enterEdge{}, leaveEdge{};
    // Each edge keeps the part with p s <= q.
    for (int axis = 0; axis < 2; ++axis) {
        for (const Edge e : {Edge{axis, lo}, Edge{axis, hi[axis]}}) {
            const double p = e.value == lo ? -d[axis] : d[axis];
            const double q = e.value == lo ? a[axis] - lo : hi[axis] - a[axis];
            if (p == 0.0) {
                if (q < 0.0) return false;
                continue;
            }
            const double s = q / p;
            if (p < 0.0 && s > enter) enter = s, enterEdge = e;
            if (p > 0.0 && s < leave) leave = s, leaveEdge = e;
        }
    }
    if (enter > leave) return false;
    Point from = enter > 0.0 ? cross(a, b, d, enterEdge) : a;
    Point to = leave < 2.0 ? cross(a, b, d, leaveEdge) : b;
    for (int axis = 0; axis < 2; ++axis) {
        from[axis] = std::clamp(from[axis], lo, hi[axis]);
        to[axis] = std::clamp(to[axis], lo, hi[axis]);
    }
    seg = {from[0], from[1], to[0], to[1]};
    return true;
}

// A line of n + 1 pixels walked along its major axis, n = max(|dx|, |dy|): pixel i lies i pixels
// along and k = round(i m / n) across, m = min(|dx|, |dy|), halves rounded towards the first pixel
// as in Bresenham's rule. k counts the carries out of a 0.32 fixed-point fraction that starts at
// a half less a hair and grows by the slope m / n per pixel, so a step is a few integer operations
// and no branch: the minor step of an arrow at a random angle is a coin toss, and a mispredicted
// branch costs as much as drawing a short segment. In closed form, k = (start + i slope) / 2^32
// in 64-bit integers, which lets a walk begin at any pixel of the line.
struct Walk {
    std::uint32_t* p;                    // first pixel drawn
    int count;                           // steps after it
    std::uint32_t slope;                 // m / n, 0.32 fixed point
    std::ptrdiff_t majorStep, minorStep; // pointer steps
    std::uint32_t fraction;              // at the first pixel drawn
};

constexpr std::uint32_t startFraction = (1u << 31) - 1;

// floor((2^32 - 1) / n) for the common lengths: a look-up instead of a division per segment.
constexpr int reciprocalCount = 1024;
constexpr std::array<std::uint32_t, reciprocalCount + 1> reciprocals = [] {
    std::array<std::uint32_t, reciprocalCount + 1> r{};
    for (int n = 1; n <= reciprocalCount; ++n)
        r[n] = 0xffffffffu / std::uint32_t(n);
    return r;
}();

// The slope m / n (m <= n) below 2^32, short of m 2^32 / n by e < n + 1 units (table) or e < 1
// unit (division, exact to 2^-20 units, so truncating it floors it; a diagonal gets 2^32 - 1).
// After i <= n steps the fraction is short by less than n e units, less than the 2^31 / n units
// between a half and the nearest other multiple of 1/(2n) for n <= 1024 (table) and n <= 46 340
// (division): every pixel rounds as if computed exactly.
std::uint32_t slope(int m, int n) {
    if (n <= reciprocalCount) return std::uint32_t(m) * reciprocals[std::size_t(n)];
    return std::uint32_t(std::min(m * 4294967296.0 / n, 4294967295.0));
}

// One step of a walk: the fraction grows by the slope, and the pointer takes the diagonal step on
// a carry, the straight one otherwise. The choice must not be a branch, which mispredicts for
// lines at random angles; g++ turns every form of the select in C++ into one, so on x86-64 it is
// an add and a conditional move in assembly.
inline std::ptrdiff_t stepOf(std::uint32_t& fraction, std::uint32_t slope, std::ptrdiff_t straight,
                             std::ptrdiff_t diagonal) {
#if defined(__x86_64__) && defined(__GNUC__)
    std::ptrdiff_t step = straight;
    asm("addl %[slope], %[fraction]\n\tcmovcq %[diagonal], %[step]"
        : [fraction] "+r"(fraction), [step] "+r"(step)
        : [slope] "r"(slope), [diagonal] "r"(diagonal)
        : "cc");
    return step;
#else
    const std::uint32_t before = fraction;
    fraction += slope;
    return straight + ((diagonal - straight) & -std::ptrdiff_t(fraction < before));
#endif
}

// From this many steps on, a walk goes in two halves at once: each step waits for the one before
// it, and two chains of steps keep the core twice as busy.
constexpr int dualFrom = 32;

// The first pixel is set. The second half starts at step s in closed form; with an odd number of
// pixels the halves share one, which is set twice in the same colour.
[[gnu::noinline]] void walkInTwo(Walk w, std::uint32_t color) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    const int pixels = w.count + 1, half = (pixels + 1) / 2, s = pixels - half;
    const std::uint64_t at = w.fraction + std::uint64_t(s) * w.slope;
    std::uint32_t* a = w.p;
    std::uint32_t* b = w.p + s * w.majorStep + std::ptrdiff_t(at >> 32) * w.minorStep;
    std::uint32_t fa = w.fraction, fb = std::uint32_t(at);
    *b = color;
    for (int left = half - 1; left > 0; --left) {
        a += stepOf(fa, w.slope, straight, diagonal);
        b += stepOf(fb, w.slope, straight, diagonal);
        *a = color;
        *b = color;
    }
}

// By value: stores through the pixel pointer could otherwise alias the walk's own fields. Four
// pixels per round. Inlined, so that the walk's fields stay in registers: passed through memory,
// they cost a failed store forwarding per stroke.
[[gnu::always_inline]] inline void walk(Walk w, std::uint32_t color) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    std::uint32_t* p = w.p;
    const auto step = [&] {
        p += stepOf(fraction, w.slope, straight, diagonal);
        *p = color;
    };
    *p = color;
    if (w.count >= dualFrom) return walkInTwo(w, color);
    int left = w.count;
    for (; left >= 4; left -= 4) {
        step();
        step();
        step();
        step();
    }
    for (; left > 0; --left)
        step();
}

// Width two: the minor coordinate `across` moves by `sign` per step across. The line's own pixel
// is set while across >= mainFrom, the pixel `offset` away while across < neighbourTo.
struct Neighbour {
    std::ptrdiff_t offset;
    int across, sign, mainFrom, neighbourTo;
};

void walkWide(Walk w, std::uint32_t color, Neighbour n) {
    const std::ptrdiff_t straight = w.majorStep, diagonal = w.majorStep + w.minorStep;
    std::uint32_t fraction = w.fraction;
    for (int i = 0;; ++i) {
        if (n.across >= n.mainFrom) *w.p = color;
        if (n.across < n.neighbourTo) w.p[n.offset] = color;
        if (i == w.count) return;
        const std::ptrdiff_t step = stepOf(fraction, w.slope, straight, diagonal);
        w.p += step;
        n.across += step == diagonal ? n.sign : 0; // the minor step is never 0
    }
}

struct Steps {
    std::int64_t first, last; // empty when first > last
};

// Steps i whose pixel's major coordinate start + sign i lies in [lo, hi], within [0, n].
Steps stepsAlong(int start, int sign, int lo, int hi, int n) {
    const std::int64_t a = sign > 0 ? lo - start : start - hi;
    const std::int64_t b = sign > 0 ? hi - start : start - lo;
    return {std::max<std::int64_t>(a, 0), std::min<std::int64_t>(b, n)};
}

// Steps i whose pixel's minor coordinate start + sign k(i) lies in [lo, hi]. k(i) grows from 0 to
// m, so this is a run of steps: from the first with k(i) >= kLo to the last with k(i) <= kHi.
Steps stepsAcross(int start, int sign, int lo, int hi, int n, int m, std::uint32_t slope) {
    const Steps k = stepsAlong(start, sign, lo, hi, m);
    if (k.first > k.last) return k;
    // The first step with start + i slope >= k 2^32 (k >= 1 implies m >= 1, so slope > 0).
    const auto firstWith = [slope](std::int64_t k) -> std::int64_t {
        if (k <= 0) return 0;
        const std::uint64_t target = (std::uint64_t(k) << 32) - startFraction;
        return std::int64_t((target + slope - 1) / slope);
    };
    return {firstWith(k.first), k.last >= m ? n : firstWith(k.last + 1) - 1};
}

// The walk of a stroke from (0, 0) to (dx, dy). Masks, not comparisons, pick the major axis: the
// compiler turns those into a branch, which is a coin toss for arrows.
Walk walkOf(std::uint32_t* first, int dx, int dy, std::ptrdiff_t stride) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    const int xMajor = ~((ax - ay) >> 31); // all ones when |dx| >= |dy|
    const int major = ay + ((ax - ay) & xMajor), minor = ax + ay - major;
    const std::ptrdiff_t sx = (dx >> 31) | 1, sy = ((dy >> 31) | 1) * stride, mask = xMajor;
    return {first,
            major,
            slope(minor, major),
            (sx & mask) | (sy & ~mask),
            (sy & mask) | (sx & ~mask),
            startFraction};
}

// Whether short lines come from their table. It pays where many strokes are drawn into one band
// of rows, which stays in the core's cache; lines drawn one by one all over the picture push the
// table out of the first-level cache, and there the walk is faster (both measured).
enum class ShortLinesFrom { Table, Walk };

// A whole stroke one pixel wide.
void wholeStroke(const Scanlines& s, const PixelStroke st, ShortLinesFrom from) {
    const int dx = st.x1 - st.x0, dy = st.y1 - st.y0;
    std::uint32_t* const p = s.row(st.y0) + st.x0;
    // Unsigned: one comparison for both bounds of each component.
    constexpr unsigned reach = 2 * ShortLines::shortLength;
    if (from == ShortLinesFrom::Table && (unsigned(dx + ShortLines::shortLength) <= reach) &
                                             (unsigned(dy + ShortLines::shortLength) <= reach)) {
        const std::int32_t* offset = s.shortLines->pattern(dx, dy).offset;
        for (int i = 0; i < ShortLines::entries; ++i)
            p[offset[i]] = st.color;
        return;
    }
    walk(walkOf(p, dx, dy, s.stride), st.color);
}

// The stroke's pixels in rows [rows.first, rows.last]; with width two, the neighbours in those
// rows too. The neighbour of a mostly horizontal line lies in the row below its pixel.
void strokeRows(const Scanlines& s, const PixelStroke st, PenWidth width, Rows rows) {
    const int x0 = st.x0, y0 = st.y0;
    if (st.x1 < 0) { // a single pixel
        if (y0 >= rows.first && y0 <= rows.last) s.row(y0)[x0] = st.color;
        return;
    }
    const bool wide = width == PenWidth::Two;
    // Most strokes lie within the rows, and need no search for their first and last steps.
    const bool within = std::min(y0, int(st.y1)) >= rows.first &&
                        std::max(y0, int(st.y1)) + (wide ? 1 : 0) <= rows.last;
    if (within && !wide) return wholeStroke(s, st, ShortLinesFrom::Table);
    const int dx = st.x1 - x0, dy = st.y1 - y0, ax = std::abs(dx), ay = std::abs(dy);
    const bool xMajor = ax >= ay;
    const int n = std::max(ax, ay), m = std::min(ax, ay);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const std::uint32_t sl = slope(m, n);
    const Steps steps = within ? Steps{0, n}
                        : xMajor
                            ? stepsAcross(y0, sy, rows.first - (wide ? 1 : 0), rows.last, n, m, sl)
                            : stepsAlong(y0, sy, rows.first, rows.last, n);
    if (steps.first > steps.last) return;
    const std::uint64_t at = startFraction + std::uint64_t(steps.first) * sl;
    const int k = int(at >> 32), i = int(steps.first);
    const int x = x0 + sx * (xMajor ? i : k), y = y0 + sy * (xMajor ? k : i);
    const std::ptrdiff_t stepX = sx, stepY = sy * s.stride;
    const Walk w{s.row(y) + x,           int(steps.last - steps.first), sl,
                 xMajor ? stepX : stepY, xMajor ? stepY : stepX,        std::uint32_t(at)};
    if (!wide) return walk(w, st.color);
    if (xMajor)
        walkWide(w, st.color, {s.stride, y, sy, rows.first, rows.last});
    else
        walkWide(w, st.color, {1, x, sx, 0, s.width - 1});
}

// Corner pixels of a figure's box; coordinates are held to +-2^24 so a far-away corner cannot
// overflow the integer conversion (a box that large is far bigger than any image anyway).
struct Box {
    int x0, y0, x1, y1; // x0 <= x1, y0 <= y1
};

constexpr double boxReach = 1 << 24;

std::optional<Box> pixelBox(double u0, double v0, double u1, double v1) {
    if (std::isnan(u0) || std::isnan(v0) || std::isnan(u1) || std::isnan(v1)) return std::nullopt;
    const auto grid = [](double u) { return int(std::clamp(u, -boxReach, boxReach)); };
    const int x0 = grid(u0), y0 = grid(v0), x1 = grid(u1), y1 = grid(v1);
    return Box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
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
Interval discRow(const Box& b, int y) {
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

} // namespace

ShortLines::ShortLines(std::ptrdiff_t stride) : _patterns(new Pattern[std::size_t(side * side)]) {
    for (int dy = -shortLength; dy <= shortLength; ++dy) {
        for (int dx = -shortLength; dx <= shortLength; ++dx) {
            // The walk's own steps, from the closed form of its fraction.
            const Walk w = walkOf(nullptr, dx, dy, stride);
            std::int32_t* offset =
                _patterns[std::size_t((dy + shortLength) * side + dx + shortLength)].offset;
            for (int i = 0; i < entries; ++i) {
                const std::int64_t along = std::min(i, w.count);
                const std::int64_t across = (startFraction + std::uint64_t(along) * w.slope) >> 32;
                offset[i] = std::int32_t(along * w.majorStep + across * w.minorStep);
            }
        }
    }
}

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
    _shortLines = std::make_shared<const ShortLines>(_s.stride);
    _s.shortLines = _shortLines.get();
}

PixelStroke Raster::clippedStroke(double u0, double v0, double u1, double v1, QRgb color) const {
    // Wholly beyond one edge of the visible range, as the barbs of an arrow whose tip lies far
    // outside are: nothing to clip (NaN ends fail these tests and go on to clip, which drops them).
    const double w = _s.width, h = _s.height;
    if (((u0 <= -1.0) & (u1 <= -1.0)) | ((u0 >= w) & (u1 >= w)) | ((v0 <= -1.0) & (v1 <= -1.0)) |
        ((v0 >= h) & (v1 >= h)))
        return {};
    Segment seg{u0, v0, u1, v1};
    if (!_s.bits || !clip(seg, _s.width - margin, _s.height - margin)) return {};
    return toStroke(seg.u0, seg.v0, seg.u1, seg.v1, color);
}

void Raster::strokes(const PixelStroke* first, const PixelStroke* last, PenWidth width, Rows rows) {
    rows = {std::max(rows.first, 0), std::min(rows.last, _s.height - 1)};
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

void Raster::hline(int y, int l, int r, std::uint32_t color) {
    l = std::max(l, 0), r = std::min(r, _s.width - 1);
    if (l <= r) std::fill(_s.row(y) + l, _s.row(y) + r + 1, color);
}

void Raster::paintRow(int y, RowSpan span, std::optional<QRgb> pen, std::optional<QRgb> fill) {
    if (span.il > span.ir) {
        if (pen) hline(y, span.l, span.r, opaque(*pen));
        return;
    }
    if (pen) {
        hline(y, span.l, span.il - 1, opaque(*pen));
        hline(y, span.ir + 1, span.r, opaque(*pen));
    }
    if (fill) hline(y, span.il, span.ir, opaque(*fill));
}

void Raster::ellipse(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                     std::optional<QRgb> fill) {
    const std::optional<Box> box = pixelBox(u0, v0, u1, v1);
    if (!_s.bits || !box) return;
    const int top = std::max(box->y0, 0), bottom = std::min(box->y1, _s.height - 1);
    for (int y = top; y <= bottom; ++y) {
        const Interval span = discRow(*box, y);
        if (span.l > span.r) continue;
        // Interior: not on the row's ends and with the pixels above and below in the disc.
        const Interval inner = intersect(intersect({span.l + 1, span.r - 1}, discRow(*box, y - 1)),
                                         discRow(*box, y + 1));
        paintRow(y, {span.l, span.r, inner.l, inner.r}, pen, fill);
    }
}

void Raster::rectangle(double u0, double v0, double u1, double v1, std::optional<QRgb> pen,
                       std::optional<QRgb> fill) {
    const std::optional<Box> box = pixelBox(u0, v0, u1, v1);
    if (!_s.bits || !box) return;
    const int top = std::max(box->y0, 0), bottom = std::min(box->y1, _s.height - 1);
    if (pen && fill && opaque(*pen) == opaque(*fill)) {
        // One colour: whole rows (the cells of the equipotentials' preview).
        for (int y = top; y <= bottom; ++y)
            hline(y, box->x0, box->x1, opaque(*fill));
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        const bool edge = y == box->y0 || y == box->y1;
        const Interval inner = edge ? none : Interval{box->x0 + 1, box->x1 - 1};
        paintRow(y, {box->x0, box->x1, inner.l, inner.r}, pen, fill);
    }
}

void Raster::fill(QRgb color) {
    fill(color, {0, _s.height - 1});
}

void Raster::fillBox(QRgb color, const PixelBox& box) {
    const int top = std::max(box.y0, 0), bottom = std::min(box.y1, _s.height - 1);
    for (int y = top; y <= bottom; ++y)
        hline(y, box.x0, box.x1, opaque(color));
}

void Raster::fill(QRgb color, Rows rows) {
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, _s.height - 1); ++y)
        std::fill(_s.row(y), _s.row(y) + _s.width, opaque(color));
}

} // namespace platform
