// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/probe_view.h"

#include "core/arrow.h"
#include "core/field.h"
#include "platform/kit/cpcanvas.h"

namespace {

// Draws one probe with the canvas's pen: drawProbe chooses arrow or grain by the mode, and the
// helper gets the end points from the core in world coordinates, sets the colour by the field's
// strength and strokes the lines.
void drawArrow(CPCanvas& pen, const ColorRule& color, const Probe& p,
               std::optional<double> length) {
    const core::Components e =
        length ? core::directionOnly(p.ex(), p.ey(), *length) : core::Components{p.ex(), p.ey()};
    const core::ArrowShape a = core::arrowShape(p.x(), p.y(), e.x, e.y);
    if (a.kind == core::ArrowShape::Kind::Point) {
        pen.putPixel(p.x(), p.y(), color(0));
        return;
    }
    // a.magnitude measures the vector handed to arrowShape. With a fixed length that vector is
    // scaled, so the strength comes from the probe's own field.
    pen.penColor(color(length ? core::fieldMagnitude(p.ex(), p.ey()) : a.magnitude));
    pen.move(a.barbLeft.x0, a.barbLeft.y0);
    // Both barbs are one stroke: the second draw goes on from the tip.
    pen.draw(a.barbLeft.x1, a.barbLeft.y1);
    pen.draw(a.barbRight.x1, a.barbRight.y1);
    pen.move(a.shaft.x0, a.shaft.y0);
    pen.draw(a.shaft.x1, a.shaft.y1);
}

void drawGrain(CPCanvas& pen, const ColorRule& color, const Probe& p, double length) {
    const core::Segment g = core::grainShape(p.x(), p.y(), p.ex(), p.ey(), length);
    pen.penColor(color(core::fieldMagnitude(p.ex(), p.ey())));
    pen.move(g.x0, g.y0);
    pen.draw(g.x1, g.y1);
}

} // namespace

void drawProbe(CPCanvas& canvas, const Probe& probe, Modus mode, double grainLength,
               const ColorRule& color, std::optional<double> arrowLength) {
    if (mode == Modus::vector)
        drawArrow(canvas, color, probe, arrowLength);
    else
        drawGrain(canvas, color, probe, grainLength);
}
