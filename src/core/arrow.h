// SPDX-License-Identifier: GPL-3.0-or-later
// How a probe vector is drawn, in world units.
//
// Arrow: the shaft runs from the probe P to the tip T = P + E, one world unit per field unit; two
// barbs of length 1 leave T at 150 degrees either side of E. With alpha = atan(Ey / Ex) (pi/2 when
// Ex = 0) and beta = pi/6, or 5pi/6 when E points right or straight up, the barbs end at
// T + (cos(alpha -+ beta), sin(alpha -+ beta)).
// Grain: a segment of length L centred on P along E, horizontal for a zero field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct Segment {
    double x0, y0, x1, y1;
};

// Segments in drawing order: barbLeft from its free end to T, barbRight from T to its free end,
// then the shaft from P to T. A zero field (both components exactly 0) is a Point at P, whose
// segments all collapse onto P.
struct ArrowShape {
    enum class Kind { Point, Arrow } kind;
    double magnitude; // |E|, for the colour
    Segment barbLeft, barbRight, shaft;
};

ArrowShape arrowShape(double xPos, double yPos, double xComp, double yComp);

// The arrows of many probes as columns: the free barb ends L and R, the tip T, |E| and whether
// the arrow is a point. Each entry has the bits arrowShape gives for its probe.
struct ArrowPoints {
    std::vector<std::uint8_t> point;
    std::vector<double> magnitude, lx, ly, tx, ty, rx, ry;
    void resize(std::size_t n);
};

// Probes 0..n - 1, in vector registers.
void arrowShapes(const double* xPos, const double* yPos, const double* xComp, const double* yComp,
                 std::size_t n, ArrowPoints& out);

// The field (xComp, yComp) scaled to `length`, for an arrow that shows only the field's direction
// (its colour still gives the strength). A zero or infinite field stays as it is.
struct Components {
    double x, y;
};
Components directionOnly(double xComp, double yComp, double length);

// Grain of length L = `length`: from P - (L/2) E/|E| to P + (L/2) E/|E|.
Segment grainShape(double xPos, double yPos, double xComp, double yComp, double length);

} // namespace core
