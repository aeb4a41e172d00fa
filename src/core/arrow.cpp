#include "core/arrow.h"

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
    const double pi = std::numbers::pi;
    const double alpha = xComp == 0.0 ? pi / 2 : std::atan(yComp / xComp);
    double beta = pi / 6;
    // atan folds left-pointing fields onto the right half; turn the barbs for the other half.
    if (xComp > 0.0 || (xComp == 0.0 && yComp > 0.0)) beta = pi - beta;
    const double tx = xPos + xComp, ty = yPos + yComp;
    return {ArrowShape::Kind::Arrow,
            magnitudeOf(xComp, yComp),
            {tx + std::cos(alpha - beta), ty + std::sin(alpha - beta), tx, ty},
            {tx, ty, tx + std::cos(alpha + beta), ty + std::sin(alpha + beta)},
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
