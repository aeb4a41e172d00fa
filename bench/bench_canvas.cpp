// The arrows of a full field: 90 000 probe vectors (a 300 x 300 grid) drawn into a frozen
// 1163 x 838 canvas the way Vector::show draws them: per arrow one pen change, then barb, barb and
// shaft through CPCanvas::move/draw in world coordinates. The canvas pumps events, so every
// move, draw and pen change also passes through CP::yield. The arrows are those of the ten
// charges of the benchmark scene (field E = sum k q (P - c) / |P - c|^3, one world unit of arrow
// per unit of field), shapes and colours worked out before the clock starts.
// Reference: the same segments with one QPainter::drawLine each and a setPen per arrow, on a
// QImage of the same size.
#include "bench_support.h"

#include "core/arrow.h"
#include "core/color_scale.h"
#include "core/field.h"
#include "platform/cpcanvas.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <vector>

namespace {

constexpr double worldRight = bench::canvasWidth * (100.0 / bench::canvasHeight);
constexpr double worldTop = 100.0;

struct Arrow {
    core::ArrowShape shape;
    CPColor pen;
};

std::vector<Arrow> fieldArrows() {
    core::ChargeArray charges;
    for (const bench::PlacedCharge& c : bench::teacherCharges(worldRight, worldTop))
        charges.push(c.x, c.y, c.q);
    std::vector<Arrow> arrows;
    for (const bench::Point& p : bench::probeGrid(worldRight, worldTop)) {
        const core::FieldVec e = core::fieldAt(charges, p.x, p.y);
        const core::ArrowShape a = core::arrowShape(p.x, p.y, e.x, e.y);
        const core::Rgb c = core::fieldColor(a.magnitude);
        arrows.push_back({a, CPColor(c.r, c.g, c.b)});
    }
    return arrows;
}

const std::vector<Arrow>& arrows() {
    static const std::vector<Arrow> field = fieldArrows();
    return field;
}

// Segment lengths in pixels of one field, before clipping (a shaft near a charge reaches far
// beyond the canvas): tells how much of the time is spent on long lines.
double pixelsOfField(const core::WorldMapping& map) {
    double sum = 0;
    for (const Arrow& a : arrows())
        for (const core::Segment& s : {a.shape.barbLeft, a.shape.barbRight, a.shape.shaft})
            sum += std::hypot(map.u(s.x1) - map.u(s.x0), map.v(s.y1) - map.v(s.y0));
    return sum;
}

// Exactly the strokes of Vector::show.
void drawArrow(CPCanvas& canvas, const Arrow& a) {
    const core::ArrowShape& s = a.shape;
    if (s.kind == core::ArrowShape::Kind::Point) {
        canvas.putPixel(s.shaft.x0, s.shaft.y0, a.pen);
        return;
    }
    canvas.penColor(a.pen);
    canvas.move(s.barbLeft.x0, s.barbLeft.y0);
    canvas.draw(s.barbLeft.x1, s.barbLeft.y1);
    canvas.draw(s.barbRight.x1, s.barbRight.y1);
    canvas.move(s.shaft.x0, s.shaft.y0);
    canvas.draw(s.shaft.x1, s.shaft.y1);
}

void countArrows(benchmark::State& state, const core::WorldMapping& map) {
    state.SetItemsProcessed(state.iterations() * std::int64_t(arrows().size()));
    state.counters["Mpx_unclipped"] = pixelsOfField(map) / 1e6;
}

void canvasArrows(benchmark::State& state, CPCanvas::Pump pump) {
    CPCanvas canvas(CPSize{bench::canvasWidth, bench::canvasHeight}, pump);
    canvas.window(0, worldRight, 0, worldTop);
    canvas.freeze(1);
    for (auto _ : state) {
        for (const Arrow& a : arrows()) drawArrow(canvas, a);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state, canvas.mapping());
}

void BM_CanvasArrows(benchmark::State& state) { canvasArrows(state, CPCanvas::Pump::Yield); }

// The same without the event pump: the difference is what CP::yield costs.
void BM_CanvasArrowsNoPump(benchmark::State& state) {
    canvasArrows(state, CPCanvas::Pump::Silent);
}

QLineF pixelLine(const core::WorldMapping& map, const core::Segment& s) {
    return {map.u(s.x0), map.v(s.y0), map.u(s.x1), map.v(s.y1)};
}

void BM_QPainterArrows(benchmark::State& state) {
    const core::WorldMapping map(bench::canvasWidth, bench::canvasHeight,
                                 {0, worldRight, 0, worldTop});
    QImage image(bench::canvasWidth, bench::canvasHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen(Qt::white, 1);
        for (const Arrow& a : arrows()) {
            pen.setColor(QColor::fromRgb(a.pen.rgb()));
            painter.setPen(pen);
            if (a.shape.kind == core::ArrowShape::Kind::Point) {
                painter.drawPoint(QPointF(map.u(a.shape.shaft.x0), map.v(a.shape.shaft.y0)));
                continue;
            }
            painter.drawLine(pixelLine(map, a.shape.barbLeft));
            painter.drawLine(pixelLine(map, a.shape.barbRight));
            painter.drawLine(pixelLine(map, a.shape.shaft));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state, map);
}

} // namespace

BENCHMARK(BM_CanvasArrows)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_CanvasArrowsNoPump)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();
BENCHMARK(BM_QPainterArrows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

VOLTARIS_BENCH_MAIN({"BM_QPainterArrows", "BM_CanvasArrows"},
                    {"BM_CanvasArrows", "BM_CanvasArrowsNoPump"});
