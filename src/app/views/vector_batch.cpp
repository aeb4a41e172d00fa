// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/vector_batch.h"

#include "core/arrow.h"
#include "core/field.h"
#include "platform/kit/cpcanvas.h"

#include <vector>

namespace {

// With arrows of fixed lengths, the fields of probes first..last - 1 scaled to them, and their
// strengths for the colour.
struct ScaledFields {
    // Entry i of each array belongs to probe first + i.
    std::vector<double> ex, ey, magnitude;
};

void scaleFields(const Probes& p, std::size_t first, std::size_t last, const ArrowLengths& lengths,
                 ScaledFields& out) {
    const std::size_t n = last - first;
    out.ex.resize(n), out.ey.resize(n), out.magnitude.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double ex = p.ex[first + i], ey = p.ey[first + i];
        // of() is dereferenced unchecked and holds a value only under Rule::Fixed, so this
        // function may be called for that rule alone.
        const core::Components e = core::directionOnly(ex, ey, *lengths.of(first + i));
        // The strength is taken from the unscaled field; the scaled one would give arrows of equal
        // length the same colour.
        out.ex[i] = e.x, out.ey[i] = e.y, out.magnitude[i] = core::fieldMagnitude(ex, ey);
    }
}

// The figures of probes first..last - 1 as the segments their show calls draw.
void arrowSegments(const Probes& p, std::size_t first, std::size_t last, const ColorRule& color,
                   const ArrowLengths& lengths, platform::WorldSegments& out) {
    const std::size_t n = last - first;
    // Each thread has its own buffers, so chunks worked on at the same time do not share them.
    thread_local core::ArrowPoints a; // kept between chunks
    thread_local ScaledFields scaled;
    const bool fixed = lengths.rule == ArrowLengths::Rule::Fixed;
    if (fixed) scaleFields(p, first, last, lengths, scaled);
    // The probes' arrays are entered at first, while the scaled ones already begin there. The
    // range must hold at least one probe, since the address of its first element is taken.
    core::arrowShapes(&p.px[first], &p.py[first], fixed ? scaled.ex.data() : &p.ex[first],
                      fixed ? scaled.ey.data() : &p.ey[first], n, a);
    // arrowShapes measured the scaled vectors, so the true strengths are put back for the colour.
    // Points are passed over and keep 0, which gives them color(0) as in drawArrow.
    if (fixed)
        for (std::size_t i = 0; i < n; ++i)
            if (!a.point[i]) a.magnitude[i] = scaled.magnitude[i];
    // Probe first + i owns the slots 3i to 3i + 2, so i = 2 fills 6, 7 and 8. They follow the
    // order of drawArrow's strokes, which matters where figures overlap.
    out.resize(3 * n);
    for (std::size_t i = 0, k = 0; i < n; ++i, k += 3) {
        // barbLeft L -> T, barbRight T -> R, shaft P -> T
        out.x0[k] = a.lx[i], out.y0[k] = a.ly[i], out.x1[k] = a.tx[i], out.y1[k] = a.ty[i];
        out.x0[k + 1] = a.tx[i], out.y0[k + 1] = a.ty[i];
        out.x1[k + 1] = a.rx[i], out.y1[k + 1] = a.ry[i];
        out.x0[k + 2] = p.px[first + i], out.y0[k + 2] = p.py[first + i];
        out.x1[k + 2] = a.tx[i], out.y1[k + 2] = a.ty[i];
        out.kind[k] = out.kind[k + 1] = out.kind[k + 2] = platform::WorldSegments::Line;
        // A point turns its first slot into a pixel at the probe. The other two are marked Nothing
        // instead of being removed, which keeps three slots to a probe.
        if (a.point[i]) {
            out.x0[k] = p.px[first + i], out.y0[k] = p.py[first + i];
            out.kind[k] = platform::WorldSegments::Pixel;
            out.kind[k + 1] = out.kind[k + 2] = platform::WorldSegments::Nothing;
        }
    }
    for (std::size_t i = 0, k = 0; i < n; ++i, k += 3) // the magnitude of a point is 0
        out.color[k] = out.color[k + 1] = out.color[k + 2] = color(a.magnitude[i]);
}

void grainSegments(const Probes& p, std::size_t first, std::size_t last, double length,
                   const ColorRule& color, platform::WorldSegments& out) {
    out.resize(last - first);
    // i counts through all probes, k through this chunk: with first = 100, probe 103 goes to slot
    // 3.
    for (std::size_t i = first, k = 0; i < last; ++i, ++k) {
        const core::Segment g = core::grainShape(p.px[i], p.py[i], p.ex[i], p.ey[i], length);
        out.x0[k] = g.x0, out.y0[k] = g.y0, out.x1[k] = g.x1, out.y1[k] = g.y1;
        out.color[k] = color(core::fieldMagnitude(p.ex[i], p.ey[i]));
        out.kind[k] = platform::WorldSegments::Line;
    }
}

} // namespace

platform::StrokeBatch::Figures probeFigures(const Probes& probes, Modus mode, double grainLength,
                                            ColorRule color, const ArrowLengths& lengths) {
    // The probes are held by reference and the rest by copy, so the probes must outlive the
    // returned function and stay unchanged while it runs.
    return [&p = probes, mode, grainLength, color, lengths](std::size_t first, std::size_t last,
                                                            platform::WorldSegments& out) {
        if (mode == Modus::vector)
            arrowSegments(p, first, last, color, lengths, out);
        else
            grainSegments(p, first, last, grainLength, color, out);
    };
}

void showVectors(CPCanvas& canvas, const Probes& probes, Modus mode, double grainLength,
                 ColorRule color, const ArrowLengths& lengths) {
    // No pen width is passed, so the caller sets it on the canvas beforehand, as redrawScene does.
    canvas.drawFigures(probes.count(), probeFigures(probes, mode, grainLength, color, lengths));
}
