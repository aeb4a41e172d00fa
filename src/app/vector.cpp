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

void Vector::show() {
    CPCanvas& canvas = _theWnd.canvas();
    const core::ArrowShape a = core::arrowShape(_xPos, _yPos, _xComp, _yComp);
    if (a.kind == core::ArrowShape::Kind::Point) {
        canvas.putPixel(_xPos, _yPos, calcColor(0));
        return;
    }
    canvas.penColor(calcColor(a.magnitude));
    canvas.move(a.barbLeft.x0, a.barbLeft.y0);
    canvas.draw(a.barbLeft.x1, a.barbLeft.y1);
    canvas.draw(a.barbRight.x1, a.barbRight.y1);
    canvas.move(a.shaft.x0, a.shaft.y0);
    canvas.draw(a.shaft.x1, a.shaft.y1);
}

void Vector::show(double length) {
    CPCanvas& canvas = _theWnd.canvas();
    const core::Segment g = core::grainShape(_xPos, _yPos, _xComp, _yComp, length);
    canvas.penColor(calcColor(std::sqrt(_xComp * _xComp + _yComp * _yComp)));
    canvas.move(g.x0, g.y0);
    canvas.draw(g.x1, g.y1);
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

} // namespace

void recomputeField() {
    static core::ChargeArray q;
    static ProbeArrays p;
    q.clear();
    for (CPPtrListIterator<Charge> it(charges, CPPtrListIterator<Charge>::Registration::Unregistered);
         it.hasCurrent(); it.next())
        q.push(it.current()->xPos(), it.current()->yPos(), it.current()->getQ());
    p.refresh();
    core::fieldAtAll(q, p.px.data(), p.py.data(), p.ex.data(), p.ey.data(), p.probes.size());
    for (std::size_t i = 0; i < p.probes.size(); ++i) p.probes[i]->setComps(p.ex[i], p.ey[i]);
}
