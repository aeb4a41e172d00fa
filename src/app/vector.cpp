#include "app/vector.h"

#include "app/charge.h"
#include "app/color.h"
#include "app/globals.h"
#include "core/arrow.h"
#include "core/field.h"
#include "core/parallel_for.h"
#include "platform/cpwindow.h"

#include <oneapi/tbb/blocked_range.h>

#include <cmath>
#include <vector>

Vector::Vector(double xPos, double yPos, CPWindow& window)
    : _xPos(xPos), _yPos(yPos), _theWnd(window) {}

namespace {

// One probe's figure on the canvas. showVectors below draws the same figures as segments.
void drawArrow(CPCanvas& pen, double xPos, double yPos, double xComp, double yComp) {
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

void drawGrain(CPCanvas& pen, double xPos, double yPos, double xComp, double yComp, double length) {
    const core::Segment g = core::grainShape(xPos, yPos, xComp, yComp, length);
    pen.penColor(calcColor(std::sqrt(xComp * xComp + yComp * yComp)));
    pen.move(g.x0, g.y0);
    pen.draw(g.x1, g.y1);
}

} // namespace

void Vector::show() {
    drawArrow(_theWnd.canvas(), _xPos, _yPos, _xComp, _yComp);
}

void Vector::show(double length) {
    drawGrain(_theWnd.canvas(), _xPos, _yPos, _xComp, _yComp, length);
}

void newVector(double x, double y, CPWindow& window) {
    vectors.append(new Vector(x, y, window));
    recalc = 1;
}

namespace {

// The probes as contiguous arrays, rebuilt only when probes come or go (their positions never
// change). The field is set only by recomputeField, which keeps both copies equal.
struct ProbeArrays {
    unsigned long generation = ~0UL;
    std::vector<Vector*> probes;
    std::vector<double> px, py, ex, ey;

    void refresh() {
        if (generation == vectors.generation()) return;
        generation = vectors.generation();
        probes.clear();
        px.clear();
        py.clear();
        ex.clear();
        ey.clear();
        for (vectors.restartAtHead(); vectors.hasCurrent(); vectors.next()) {
            const Vector* v = vectors.current();
            probes.push_back(vectors.current());
            px.push_back(v->xPos()), py.push_back(v->yPos());
            ex.push_back(v->xComp()), ey.push_back(v->yComp());
        }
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
    gatherCharges(q);
    core::fieldAtAll(q, {p.px.data(), p.py.data(), p.ex.data(), p.ey.data(), p.probes.size()});
    // The probes lie all over the heap: one cache miss each, shared among the cores.
    core::parallelFor(tbb::blocked_range<std::size_t>(0, p.probes.size(), 4096),
                      [&p](const auto& range) {
                          for (std::size_t i = range.begin(); i != range.end(); ++i)
                              p.probes[i]->setComps(p.ex[i], p.ey[i]);
                      });
}

namespace {

// The figures of probes first..last - 1 as the segments their show calls draw.
void arrowSegments(const ProbeArrays& p, std::size_t first, std::size_t last,
                   platform::WorldSegments& out) {
    const std::size_t n = last - first;
    thread_local core::ArrowPoints a; // kept between chunks
    core::arrowShapes(&p.px[first], &p.py[first], &p.ex[first], &p.ey[first], n, a);
    out.resize(3 * n);
    for (std::size_t i = 0, k = 0; i < n; ++i, k += 3) {
        // barbLeft L -> T, barbRight T -> R, shaft P -> T
        out.x0[k] = a.lx[i], out.y0[k] = a.ly[i], out.x1[k] = a.tx[i], out.y1[k] = a.ty[i];
        out.x0[k + 1] = a.tx[i], out.y0[k + 1] = a.ty[i];
        out.x1[k + 1] = a.rx[i], out.y1[k + 1] = a.ry[i];
        out.x0[k + 2] = p.px[first + i], out.y0[k + 2] = p.py[first + i];
        out.x1[k + 2] = a.tx[i], out.y1[k + 2] = a.ty[i];
        out.kind[k] = out.kind[k + 1] = out.kind[k + 2] = platform::WorldSegments::Line;
        if (a.point[i]) {
            out.x0[k] = p.px[first + i], out.y0[k] = p.py[first + i];
            out.kind[k] = platform::WorldSegments::Pixel;
            out.kind[k + 1] = out.kind[k + 2] = platform::WorldSegments::Nothing;
        }
    }
    for (std::size_t i = 0, k = 0; i < n; ++i, k += 3) // the magnitude of a point is 0
        out.color[k] = out.color[k + 1] = out.color[k + 2] = calcColor(a.magnitude[i]);
}

void grainSegments(const ProbeArrays& p, std::size_t first, std::size_t last, double length,
                   platform::WorldSegments& out) {
    out.resize(last - first);
    for (std::size_t i = first, k = 0; i < last; ++i, ++k) {
        const core::Segment g = core::grainShape(p.px[i], p.py[i], p.ex[i], p.ey[i], length);
        out.x0[k] = g.x0, out.y0[k] = g.y0, out.x1[k] = g.x1, out.y1[k] = g.y1;
        out.color[k] = calcColor(std::sqrt(p.ex[i] * p.ex[i] + p.ey[i] * p.ey[i]));
        out.kind[k] = platform::WorldSegments::Line;
    }
}

} // namespace

void showVectors(CPCanvas& canvas, Modus mode, double grainLength) {
    const ProbeArrays& p = probeArrays();
    canvas.drawFigures(p.probes.size(),
                       [&](std::size_t first, std::size_t last, platform::WorldSegments& out) {
                           if (mode == vector)
                               arrowSegments(p, first, last, out);
                           else
                               grainSegments(p, first, last, grainLength, out);
                       });
}
