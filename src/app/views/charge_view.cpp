// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/charge_view.h"

#include "app/model/charge.h"
#include "core/scene_limits.h"
#include "platform/kit/cpcanvas.h"

CPColor chargeColor(double q) {
    return CPColor::toRGB(q > 0 ? 4 : 1);
}

void drawCharge(CPCanvas& canvas, const Charge& charge) {
    const double x = charge.x(), y = charge.y(), r = core::chargeRadius;
    canvas.penColor(CPColor::toRGB(0));
    canvas.fillColor(chargeColor(charge.q()));
    canvas.ellipse(x - r, y + r, x + r, y - r);
}

void drawCharges(CPCanvas& canvas, const Charges& charges) {
    for (std::size_t i = 0; i < charges.count(); ++i)
        drawCharge(canvas, charges.at(i));
}
