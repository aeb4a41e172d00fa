// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field.h"

#include <cmath>

namespace core {

// Stores charges as three arrays in step with each other and sums their fields at a point. Both
// field functions share one loop and differ only in the factor passed as a template argument.
void ChargeArray::clear() {
    x.clear();
    y.clear();
    q.clear();
}

void ChargeArray::push(double cx, double cy, double cq) {
    x.push_back(cx);
    y.push_back(cy);
    q.push_back(cq);
}

namespace {

double factorPow(double kq, double r2) {
    // At zero distance the cap stands in for a division by zero; the caller multiplies it by a
    // zero offset, so the charge adds nothing.
    double f = r2 == 0.0 ? maxFactor : kq / std::pow(r2, 1.5);
    if (f > maxFactor) f = maxFactor;
    return f;
}

template <double (*Factor)(double, double)>
FieldVec sumOverCharges(const ChargeArray& c, double px, double py) {
    FieldVec e;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = px - c.x[i], dy = py - c.y[i];
        const double f = Factor(fieldConstant * c.q[i], dx * dx + dy * dy);
        e.x += f * dx;
        e.y += f * dy;
    }
    return e;
}

} // namespace

FieldVec fieldAt(const ChargeArray& c, double px, double py) {
    return sumOverCharges<chargeFactor>(c, px, py);
}

FieldVec fieldAtPow(const ChargeArray& c, double px, double py) {
    return sumOverCharges<factorPow>(c, px, py);
}

} // namespace core
