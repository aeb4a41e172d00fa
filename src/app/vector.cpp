#include "app/vector.h"

#include "app/charge.h"
#include "app/color.h"
#include "app/globals.h"
#include "core/arrow.h"
#include "core/field.h"
#include "platform/cpwindow.h"

#include <cmath>
#include <vector>

Vector::Vector(double xPos, double yPos, CPWindow& window)
    : _xPos(xPos), _yPos(yPos), _theWnd(window) {}

namespace {

// One probe's figure, on the canvas or on a batch's pen (the same calls either way).
template <class Pen>
void drawArrow(Pen& pen, double xPos, double yPos, double xComp, double yComp) {
    const core::ArrowShape a = core::arrowShape(xPos, yPos, xComp, yComp);
    if (a.kind == core::ArrowShape::Kind::Point) {
        pen.putPixel(xPos, yPos, calcColor(0));
        return;
    }
    pen.penColor(calcColor(a.magnitude));
    pen.move(a.barbLeft.x0, a.barbLeft.y0);
    pen.draw(a.barbLeft.x1, a.barbLeft.y1);
    pen.draw(a.barbRight.x1, a.barbRight.y1);
    pen.move(a.shaft.x0, a.shaft.y0);
    pen.draw(a.shaft.x1, a.shaft.y1);
}

template <class Pen>
void drawGrain(Pen& pen, double xPos, double yPos, double xComp, double yComp, double length) {
    const core::Segment g = core::grainShape(xPos, yPos, xComp, yComp, length);
    pen.penColor(calcColor(std::sqrt(xComp * xComp + yComp * yComp)));
    pen.move(g.x0, g.y0);
    pen.draw(g.x1, g.y1);
}

} // namespace

void Vector::show() { drawArrow(_theWnd.canvas(), _xPos, _yPos, _xComp, _yComp); }

void Vector::show(double length) {
    drawGrain(_theWnd.canvas(), _xPos, _yPos, _xComp, _yComp, length);
}

void newVector(double x, double y, CPWindow& window) {
    vectors.append(new Vector(x, y, window));
    recalc = 1;
}

namespace {

// The probes as contiguous arrays, rebuilt only when probes come or go (their positions never
// change).
struct ProbeArrays {
    unsigned long generation = ~0UL;
    std::vector<Vector*> probes;
    std::vector<double> px, py, ex, ey;

    void refresh() {
        if (generation == vectors.generation()) return;
        generation = vectors.generation();
        const std::size_t n = vectors.count();
        probes.clear();
        px.clear();
        py.clear();
        for (vectors.restartAtHead(); vectors.hasCurrent(); vectors.next()) {
            probes.push_back(vectors.current());
            px.push_back(vectors.current()->xPos());
            py.push_back(vectors.current()->yPos());
        }
        ex.resize(n);
        ey.resize(n);
    }
};

ProbeArrays& probeArrays() {
    static ProbeArrays p;
    p.refresh();
    return p;
}

} // namespace

void recomputeField() {
    static core::ChargeArray q;
    ProbeArrays& p = probeArrays();
    q.clear();
    for (CPPtrListIterator<Charge> it(charges, CPPtrListIterator<Charge>::Registration::Unregistered);
         it.hasCurrent(); it.next())
        q.push(it.current()->xPos(), it.current()->yPos(), it.current()->getQ());
    core::fieldAtAll(q, p.px.data(), p.py.data(), p.ex.data(), p.ey.data(), p.probes.size());
    for (std::size_t i = 0; i < p.probes.size(); ++i) p.probes[i]->setComps(p.ex[i], p.ey[i]);
}

void showVectors(CPCanvas& canvas, Modus mode, double grainLength) {
    const std::vector<Vector*>& probes = probeArrays().probes;
    canvas.drawFigures(probes.size(), [&](std::size_t first, std::size_t last,
                                          platform::StrokePen& pen) {
        for (std::size_t i = first; i < last; ++i) {
            const Vector& p = *probes[i];
            if (mode == vector)
                drawArrow(pen, p.xPos(), p.yPos(), p.xComp(), p.yComp());
            else
                drawGrain(pen, p.xPos(), p.yPos(), p.xComp(), p.yComp(), grainLength);
        }
    });
}
