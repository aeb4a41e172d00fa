// SPDX-License-Identifier: GPL-3.0-or-later
// What of a segment lies in an image: the visible range, and clipping to it in double precision.
//
// Coordinates are continuous pixel coordinates (u, v): a point lies on pixel (trunc(u), trunc(v)),
// so the visible range of a width x height image is -1 < u < width, -1 < v < height. A segment is
// clipped to that range before any integer conversion, so that ends far away, infinite or NaN
// never reach one; the clipped ends truncate to pixels of the image.
#pragma once

namespace platform {

struct PixelSegment {
    double u0, v0, u1, v1;
};

class VisibleRange {
public:
    // An image without pixels (width or height 0) shows nothing.
    VisibleRange(int width, int height) {
        if (width > 0 && height > 0) _width = width, _height = height;
    }

    // & rather than &&: no branch, so that a loop of it runs in vector registers.
    bool contains(double u, double v) const {
        return (u > -1.0) & (u < _width) & (v > -1.0) & (v < _height);
    }
    bool contains(const PixelSegment& s) const {
        return contains(s.u0, s.v0) & contains(s.u1, s.v1);
    }

    // The part of the segment in the range, or false when none is (a NaN end shows nothing).
    bool clip(PixelSegment& s) const;

private:
    double _width = -1.0, _height = -1.0; // empty
};

} // namespace platform
