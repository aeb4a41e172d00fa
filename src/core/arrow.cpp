// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arrow.h"

#include "core/field.h"
#include "core/simd.h"

#include <cmath>
#include <numbers>

namespace core {

namespace {

// One arrow per lane (vector instructions: simd.h). Written once for a single arrow and for the
// lanes of a vector register alike, so that both give the same bits: the same operations in the
// same order, with selects instead of branches.
template <class L> struct ArrowLanes {
    typename L::mask_type point; // a zero field: both components exactly 0
    L magnitude, lx, ly, tx, ty, rx, ry;
};

template <class L> ArrowLanes<L> arrowLanes(L xPos, L yPos, L xComp, L yComp) {
    ArrowLanes<L> a;
    a.point = xComp == 0.0 && yComp == 0.0;
    // (cos alpha, sin alpha) without trigonometry: alpha = atan(Ey / Ex) is the direction of E, or
    // of -E when E points left. Scaled by the larger component first, so huge fields stay finite.
    const L ax = stdx::abs(xComp), ay = stdx::abs(yComp);
    L s = ax;
    where(ax < ay, s) = ay;
    const L u = xComp / s, v = yComp / s, n = stdx::sqrt(u * u + v * v);
    L sign = -1.0, ca = 0.0, sa = 1.0;
    where(xComp > 0.0, sign) = 1.0;
    where(xComp != 0.0, ca) = sign * u / n;
    where(xComp != 0.0, sa) = sign * v / n;
    // beta = pi/6, or 5pi/6 when E points right or straight up.
    const L sb = 0.5;
    L cb = std::numbers::sqrt3 / 2;
    where(xComp > 0.0 || (xComp == 0.0 && yComp > 0.0), cb) = -(std::numbers::sqrt3 / 2);
    a.tx = xPos + xComp, a.ty = yPos + yComp;
    a.lx = a.tx + (ca * cb + sa * sb), a.ly = a.ty + (sa * cb - ca * sb);
    a.rx = a.tx + (ca * cb - sa * sb), a.ry = a.ty + (sa * cb + ca * sb);
    a.magnitude = fieldMagnitude(xComp, yComp);
    return a;
}

} // namespace

ArrowShape arrowShape(double xPos, double yPos, double xComp, double yComp) {
    const ArrowLanes<OneDouble> a = arrowLanes<OneDouble>(xPos, yPos, xComp, yComp);
    if (stdx::all_of(a.point)) {
        const Segment p{xPos, yPos, xPos, yPos};
        return {ArrowShape::Kind::Point, 0.0, p, p, p};
    }
    const double tx = a.tx[0], ty = a.ty[0];
    return {ArrowShape::Kind::Arrow,
            a.magnitude[0],
            {a.lx[0], a.ly[0], tx, ty},
            {tx, ty, a.rx[0], a.ry[0]},
            {xPos, yPos, tx, ty}};
}

void arrowShapes(const double* xPos, const double* yPos, const double* xComp, const double* yComp,
                 std::size_t n, ArrowPoints& out) {
    constexpr std::size_t w = DoubleLanes::size();
    out.resize(n);
    std::size_t i = 0;
    const auto put = [&out](std::size_t at, const auto& a, std::size_t lanes) {
        for (std::size_t j = 0; j < lanes; ++j) {
            out.point[at + j] = a.point[j];
            out.magnitude[at + j] = a.magnitude[j];
            out.lx[at + j] = a.lx[j], out.ly[at + j] = a.ly[j];
            out.tx[at + j] = a.tx[j], out.ty[at + j] = a.ty[j];
            out.rx[at + j] = a.rx[j], out.ry[at + j] = a.ry[j];
        }
    };
    for (; i + w <= n; i += w) {
        const auto a = arrowLanes(DoubleLanes(xPos + i, stdx::element_aligned),
                                  DoubleLanes(yPos + i, stdx::element_aligned),
                                  DoubleLanes(xComp + i, stdx::element_aligned),
                                  DoubleLanes(yComp + i, stdx::element_aligned));
        put(i, a, w);
    }
    for (; i < n; ++i)
        put(i, arrowLanes<OneDouble>(xPos[i], yPos[i], xComp[i], yComp[i]), 1);
}

void ArrowPoints::resize(std::size_t n) {
    point.resize(n), magnitude.resize(n);
    lx.resize(n), ly.resize(n), tx.resize(n), ty.resize(n), rx.resize(n), ry.resize(n);
}

Components directionOnly(double xComp, double yComp, double length) {
    const double m = fieldMagnitude(xComp, yComp);
    if (!(m > 0) || !std::isfinite(m)) return {xComp, yComp};
    return {xComp * (length / m), yComp * (length / m)};
}

Segment grainShape(double xPos, double yPos, double xComp, double yComp, double length) {
    const double m = fieldMagnitude(xComp, yComp);
    double dx = length, dy = 0.0;
    if (m != 0.0) {
        dx = xComp * length / m;
        dy = yComp * length / m;
    }
    return {xPos - dx / 2, yPos - dy / 2, xPos + dx / 2, yPos + dy / 2};
}

} // namespace core
