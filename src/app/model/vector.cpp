// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/vector.h"

#include "core/arrow.h"
#include "core/field.h"
#include "platform/kit/cpcanvas.h"

// The four arrays stay equally long, so one index names one probe in all of them; the zero field
// holds its place until recomputeField.
void Probes::append(double x, double y) {
    px.push_back(x);
    py.push_back(y);
    ex.push_back(0.0);
    ey.push_back(0.0);
}

// Needs at least one probe, since pop_back on an empty vector is undefined behaviour.
void Probes::removeTail() {
    px.pop_back();
    py.pop_back();
    ex.pop_back();
    ey.pop_back();
}

void Probes::clear() {
    px.clear();
    py.clear();
    ex.clear();
    ey.clear();
}

namespace {

void drawArrow(CPCanvas& pen, const ColorRule& color, const Vector& p) {
    const core::ArrowShape a = core::arrowShape(p.xPos(), p.yPos(), p.xComp(), p.yComp());
    // A shape of kind Point has no lines to stroke, so one pixel in the colour of field 0 marks
    // the probe.
    if (a.kind == core::ArrowShape::Kind::Point) {
        pen.putPixel(p.xPos(), p.yPos(), color(0));
        return;
    }
    pen.penColor(color(a.magnitude));
    pen.move(a.barbLeft.x0, a.barbLeft.y0);
    pen.draw(a.barbLeft.x1, a.barbLeft.y1);
    // No move comes before this: the second barb goes on from where the first ended, so both form
    // one stroke.
    pen.draw(a.barbRight.x1, a.barbRight.y1);
    pen.move(a.shaft.x0, a.shaft.y0);
    pen.draw(a.shaft.x1, a.shaft.y1);
}

void drawGrain(CPCanvas& pen, const ColorRule& color, const Vector& p, double length) {
    const core::Segment g = core::grainShape(p.xPos(), p.yPos(), p.xComp(), p.yComp(), length);
    // The length is the same whatever the field, so only the colour tells its strength.
    pen.penColor(color(core::fieldMagnitude(p.xComp(), p.yComp())));
    pen.move(g.x0, g.y0);
    pen.draw(g.x1, g.y1);
}

} // namespace

void Vector::show(CPCanvas& canvas, const ColorRule& color) const {
    drawArrow(canvas, color, *this);
}

void Vector::show(CPCanvas& canvas, const ColorRule& color, double length) const {
    drawGrain(canvas, color, *this, length);
}
