#include "core/arrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

double magnitudeOf(double xComp, double yComp) {
    return std::sqrt(xComp * xComp + yComp * yComp);
}

} // namespace

ArrowShape arrowShape(double xPos, double yPos, double xComp, double yComp) {
    if (xComp == 0.0 && yComp == 0.0) {
        const Segment p{xPos, yPos, xPos, yPos};
        return {ArrowShape::Kind::Point, 0.0, p, p, p};
    }
    // (cos alpha, sin alpha) without trigonometry: alpha = atan(Ey / Ex) is the direction of E, or
    // of -E when E points left. Scaled by the larger component first, so huge fields stay finite.
    const double s = std::max(std::fabs(xComp), std::fabs(yComp));
    const double u = xComp / s, v = yComp / s, n = std::sqrt(u * u + v * v);
    double ca = 0.0, sa = 1.0;
    if (xComp != 0.0) {
        const double sign = xComp > 0.0 ? 1.0 : -1.0;
        ca = sign * u / n;
        sa = sign * v / n;
    }
    // beta = pi/6, or 5pi/6 when E points right or straight up.
    const double sb = 0.5;
    double cb = std::numbers::sqrt3 / 2;
    if (xComp > 0.0 || (xComp == 0.0 && yComp > 0.0)) cb = -cb;
    const double tx = xPos + xComp, ty = yPos + yComp;
    return {ArrowShape::Kind::Arrow,
            magnitudeOf(xComp, yComp),
            {tx + (ca * cb + sa * sb), ty + (sa * cb - ca * sb), tx, ty},
            {tx, ty, tx + (ca * cb - sa * sb), ty + (sa * cb + ca * sb)},
            {xPos, yPos, tx, ty}};
}

Segment grainShape(double xPos, double yPos, double xComp, double yComp, double length) {
    const double m = magnitudeOf(xComp, yComp);
    double dx = length, dy = 0.0;
    if (m != 0.0) {
        dx = xComp * length / m;
        dy = yComp * length / m;
    }
    return {xPos - dx / 2, yPos - dy / 2, xPos + dx / 2, yPos + dy / 2};
}

} // namespace core
