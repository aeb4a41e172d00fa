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

void recomputeField() {
    // Gathered into contiguous arrays once per pass, kept between passes to spare the allocations.
    static core::ChargeArray q;
    static std::vector<double> px, py, ex, ey;
    q.clear();
    for (CPPtrListIterator<Charge> it(charges, CPPtrListIterator<Charge>::Registration::Unregistered);
         it.hasCurrent(); it.next())
        q.push(it.current()->xPos(), it.current()->yPos(), it.current()->getQ());
    const std::size_t n = vectors.count();
    px.resize(n);
    py.resize(n);
    ex.resize(n);
    ey.resize(n);
    std::size_t i = 0;
    for (vectors.restartAtHead(); vectors.hasCurrent(); vectors.next(), ++i) {
        px[i] = vectors.current()->xPos();
        py[i] = vectors.current()->yPos();
    }
    core::fieldAtAll(q, px.data(), py.data(), ex.data(), ey.data(), n);
    i = 0;
    for (vectors.restartAtHead(); vectors.hasCurrent(); vectors.next(), ++i)
        vectors.current()->setComps(ex[i], ey[i]);
}
