// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vector.h"

#include "app/charge.h"
#include "app/color.h"
#include "app/globals.h"
#include "app/probe_arrays.h"
#include "core/arrow.h"
#include "core/field.h"
#include "platform/cpwindow.h"

// Computes the field at the probes and draws single probes from it. A probe holds its place and a
// slot number, while the field values lie in arrays shared by all probes: recomputeField fills
// them in one go, and the show calls read them back when drawing. Placing a probe sets recalc, so
// that the main loop computes its field.
Vector::Vector(double xPos, double yPos, CPWindow& window)
    : _xPos(xPos), _yPos(yPos), _theWnd(window) {}

double Vector::xComp() const {
    const ProbeArrays& p = ProbeArrays::current();
    // noSlot is the largest size_t, so this one comparison also covers a probe that has no slot
    // yet.
    return _slot < p.size() ? p.ex[_slot] : 0.0;
}

double Vector::yComp() const {
    const ProbeArrays& p = ProbeArrays::current();
    return _slot < p.size() ? p.ey[_slot] : 0.0;
}

namespace {

void drawArrow(CPCanvas& pen, double xPos, double yPos, double xComp, double yComp) {
    const core::ArrowShape a = core::arrowShape(xPos, yPos, xComp, yComp);
    // Without a direction there is no arrow to draw, so a single pixel marks the probe.
    if (a.kind == core::ArrowShape::Kind::Point) {
        pen.putPixel(xPos, yPos, calcColor(0));
        return;
    }
    pen.penColor(calcColor(a.magnitude));
    pen.move(a.barbLeft.x0, a.barbLeft.y0);
    pen.draw(a.barbLeft.x1, a.barbLeft.y1);
    // Goes on from where the left barb ended, so the two barbs must meet at that point.
    pen.draw(a.barbRight.x1, a.barbRight.y1);
    pen.move(a.shaft.x0, a.shaft.y0);
    pen.draw(a.shaft.x1, a.shaft.y1);
}

void drawGrain(CPCanvas& pen, double xPos, double yPos, double xComp, double yComp, double length) {
    const core::Segment g = core::grainShape(xPos, yPos, xComp, yComp, length);
    // The length is the caller's, so only the colour tells the field's strength.
    pen.penColor(calcColor(core::fieldMagnitude(xComp, yComp)));
    pen.move(g.x0, g.y0);
    pen.draw(g.x1, g.y1);
}

} // namespace

void Vector::show() {
    drawArrow(_theWnd.canvas(), _xPos, _yPos, xComp(), yComp());
}

void Vector::show(double length) {
    drawGrain(_theWnd.canvas(), _xPos, _yPos, xComp(), yComp(), length);
}

void newVector(double x, double y, CPWindow& window) {
    vectors.append(new Vector(x, y, window));
    recalc = 1;
}

void recomputeField() {
    // Static, so its storage can be reused from call to call; two calls must therefore not run at
    // the same time.
    static core::ChargeArray q;
    ProbeArrays& p = ProbeArrays::current();
    // Gathered anew on each call, so charges moved or removed since the last one are accounted
    // for.
    gatherCharges(q);
    core::fieldAtAll(q, {p.px.data(), p.py.data(), p.ex.data(), p.ey.data(), p.size()});
}
