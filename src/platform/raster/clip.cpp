// SPDX-License-Identifier: GPL-3.0-or-later
// Clipping of a segment to an image's visible range: Liang-Barsky in double precision, with ends
// far away, infinite or NaN taken care of (clip.h).
#include "platform/raster/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

namespace {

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

// Liang-Barsky against the closed box [lo, hi] on both axes (empty when hi < lo). The segment is
// a + s d with d half the difference of the ends and s in [0, 2], so d stays finite even for ends
// near DBL_MAX. The clipped ends are forced into the box so rounding can never put them outside.
bool clipToBox(PixelSegment& seg, const Point& hi) {
    if (std::isnan(seg.u0) || std::isnan(seg.v0) || std::isnan(seg.u1) || std::isnan(seg.v1))
        return false;
    constexpr double lo = -1.0 + margin;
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

} // namespace

bool VisibleRange::clip(PixelSegment& s) const {
    // Wholly beyond one edge, as most short lines that are not wholly inside are: nothing to clip
    // (bench_main_loop BM_Update/vector). NaN ends fail these tests and go on to be dropped.
    if (((s.u0 <= -1.0) & (s.u1 <= -1.0)) | ((s.u0 >= _width) & (s.u1 >= _width)) |
        ((s.v0 <= -1.0) & (s.v1 <= -1.0)) | ((s.v0 >= _height) & (s.v1 >= _height)))
        return false;
    return clipToBox(s, {_width - margin, _height - margin});
}

} // namespace platform
