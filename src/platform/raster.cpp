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

// A line walked along its major axis. Pixel i lies k = round(i minor / major) pixels across, halves
// rounded down as in Bresenham's rule (step across when 2 i minor - major > 2 k major). k counts
// the carries out of a 0.32 fixed-point fraction advanced by the slope minor / major, so each step
// is a select rather than a branch (the minor step of an arrow at a random angle is a coin toss).
// The fixed-point error stays below the distance to a half for every line shorter than 46 000 px.
struct Walk {
    std::uint32_t* p;                  // first pixel
    int count;                         // pixels after the first
    std::uint32_t slope;               // minor / major, 0.32 fixed point, a diagonal just below 1
    std::ptrdiff_t straight, diagonal; // pointer steps without and with a step across
};

constexpr std::uint32_t startFraction = (1u << 31) - 1; // a half less a hair: halves round down

void walk(const Walk& w, std::uint32_t color) {
    std::uint32_t* p = w.p;
    std::uint32_t fraction = startFraction;
    *p = color;
#pragma GCC unroll 2
    for (int i = 0; i < w.count; ++i) {
        const std::uint32_t before = fraction;
        fraction += w.slope;
        p += fraction < before ? w.diagonal : w.straight;
        *p = color;
    }
}

// Where the second pixel of a wide line goes: `offset` from each pixel, while the minor
// coordinate, starting at `first` and moving by `sign` per step across, is below `last`.
struct Neighbour {
    std::ptrdiff_t offset;
    int first, sign, last;
};

void walkWide(const Walk& w, std::uint32_t color, const Neighbour& n) {
    std::uint32_t* p = w.p;
    std::uint32_t fraction = startFraction;
    int across = n.first;
    for (int i = 0;; ++i) {
        *p = color;
        if (across < n.last) p[n.offset] = color;
        if (i == w.count) break;
        const std::uint32_t before = fraction;
        fraction += w.slope;
        const bool step = fraction < before;
        p += step ? w.diagonal : w.straight;
        across += step ? n.sign : 0;
    }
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
    const auto inside = [&](long long x) { return double(x) * double(x) * h * h <= limit; };
    // X runs over the values of the parity of the box width minus one.
    const long long parity = (b.x1 - b.x0) & 1;
    long long k = std::min((long long)(std::sqrt(std::max(limit, 0.0)) / h), (long long)a - 1);
    if ((k - parity) & 1) --k;
    while (k >= 0 && !inside(k))
        k -= 2;
    while (k + 2 <= (long long)a - 1 && inside(k + 2))
        k += 2;
    if (k < 0) return none;
    const long long sum = (long long)b.x0 + b.x1;
    return {int((sum - k) / 2), int((sum + k) / 2)};
}

} // namespace

Raster::Raster(QImage* image) {
    Q_ASSERT(image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
             image->format() == QImage::Format_ARGB32_Premultiplied);
    if (image->isNull()) return;
    image->detach();
    _bits = reinterpret_cast<std::uint32_t*>(image->bits());
    _stride = image->bytesPerLine() / std::ptrdiff_t(sizeof(std::uint32_t));
    _width = image->width();
    _height = image->height();
}

void Raster::line(double u0, double v0, double u1, double v1, QRgb color, PenWidth width) {
    const double w = _width, h = _height;
    if (u0 > -1.0 && u0 < w && v0 > -1.0 && v0 < h && u1 > -1.0 && u1 < w && v1 > -1.0 && v1 < h)
        bresenham(int(u0), int(v0), int(u1), int(v1), opaque(color), width);
    else
        clippedLine(u0, v0, u1, v1, opaque(color), width);
}

void Raster::clippedLine(double u0, double v0, double u1, double v1, std::uint32_t color,
                         PenWidth width) {
    Segment seg{u0, v0, u1, v1};
    if (!_bits || !clip(seg, _width - margin, _height - margin)) return;
    bresenham(int(seg.u0), int(seg.v0), int(seg.u1), int(seg.v1), color, width);
}

void Raster::bresenham(int x0, int y0, int x1, int y1, std::uint32_t color, PenWidth width) {
    // Masks rather than branches: the direction and major axis of an arrow are coin tosses, and
    // a mispredicted branch costs as much as drawing a short segment.
    const int dx = x1 - x0, dy = y1 - y0, ax = std::abs(dx), ay = std::abs(dy);
    const std::ptrdiff_t sx = (dx >> 31) | 1, sy = ((dy >> 31) | 1) * _stride;
    const std::ptrdiff_t xMajor = -std::ptrdiff_t(ax >= ay); // all ones when x is the major axis
    const int major = std::max(ax, ay), minor = std::min(ax, ay);
    // Exact floor: the quotient is an integer or at least 1/major away from one.
    const double slope = double(minor) * 4294967296.0 / double(std::max(major, 1));
    const std::ptrdiff_t majorStep = (sx & xMajor) | (sy & ~xMajor);
    const Walk w{row(y0) + x0, major, std::uint32_t(std::min(slope, 4294967295.0)), majorStep,
                 sx + sy};
    if (width == PenWidth::One) return walk(w, color);
    if (xMajor)
        walkWide(w, color, {_stride, y0, (dy >> 31) | 1, _height - 1});
    else
        walkWide(w, color, {1, x0, (dx >> 31) | 1, _width - 1});
}

void Raster::pixel(double u, double v, QRgb color) {
    if (!_bits) return;
    if (!(u > -1.0 && u < _width && v > -1.0 && v < _height)) return;
    row(int(v))[int(u)] = opaque(color);
}

void Raster::hline(int y, int l, int r, std::uint32_t color) {
    l = std::max(l, 0), r = std::min(r, _width - 1);
    if (l <= r) std::fill(row(y) + l, row(y) + r + 1, color);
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
    if (!_bits || !box) return;
    const int top = std::max(box->y0, 0), bottom = std::min(box->y1, _height - 1);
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
    if (!_bits || !box) return;
    const int top = std::max(box->y0, 0), bottom = std::min(box->y1, _height - 1);
    for (int y = top; y <= bottom; ++y) {
        const bool edge = y == box->y0 || y == box->y1;
        const Interval inner = edge ? none : Interval{box->x0 + 1, box->x1 - 1};
        paintRow(y, {box->x0, box->x1, inner.l, inner.r}, pen, fill);
    }
}

void Raster::fill(QRgb color) {
    for (int y = 0; y < _height; ++y)
        std::fill(row(y), row(y) + _width, opaque(color));
}

} // namespace platform
