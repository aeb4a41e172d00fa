// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows of a full field: 90 000 probe vectors (a 300 x 300 grid) drawn into a frozen
// 1163 x 838 canvas. The redraw draws them as one batch (BM_CanvasFigures, CPCanvas::drawFigures
// on every core); the others draw them one arrow at a time, the way drawProbe does for a single
// probe: per arrow one pen change, then barb, barb and shaft through CPCanvas::move/draw in world
// coordinates. These time the calls every figure drawn on its own goes through, and the
// rasteriser's line walk on one core. The arrows are those of the first charges of the benchmark
// scene (field E = sum k q (P - c) / |P - c|^3, one world unit of arrow per unit of field), shapes
// and colours worked out before the clock starts. The argument is the number of charges: 3, or all
// 10 of the main-loop scene. Reference: the same segments with one QPainter::drawLine each and a
// setPen per arrow, on a QImage of the same size. Split: the bare rasteriser.
#include "bench_support.h"

#include "core/arrow.h"
#include "core/color_scale.h"
#include "core/field.h"
#include "platform/kit/cpcanvas.h"
#include "platform/raster/raster.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double worldRight = bench::canvasWidth * (100.0 / bench::canvasHeight);
constexpr double worldTop = 100.0;

struct Arrow {
    core::ArrowShape shape;
    CPColor pen;
};

std::vector<Arrow> fieldArrows(std::size_t chargeCount) {
    const std::vector<bench::PlacedCharge> placed = bench::teacherCharges(worldRight, worldTop);
    core::ChargeArray charges;
    for (std::size_t i = 0; i < std::min(chargeCount, placed.size()); ++i)
        charges.push(placed[i].x, placed[i].y, placed[i].q);
    std::vector<Arrow> arrows;
    for (const bench::Point& p : bench::probeGrid(worldRight, worldTop)) {
        const core::FieldVec e = core::fieldAt(charges, p.x, p.y);
        const core::ArrowShape a = core::arrowShape(p.x, p.y, e.x, e.y);
        arrows.push_back({a, CPColor::fromValue(core::fieldColorValue(a.magnitude))});
    }
    return arrows;
}

const std::vector<Arrow>& arrows(const benchmark::State& state) {
    static std::map<std::int64_t, std::vector<Arrow>> fields;
    auto [it, added] = fields.try_emplace(state.range(0));
    if (added) it->second = fieldArrows(std::size_t(state.range(0)));
    return it->second;
}

const core::WorldMapping& mapping() {
    static const core::WorldMapping map(bench::canvasWidth, bench::canvasHeight,
                                        {0, worldRight, 0, worldTop});
    return map;
}

std::array<QLineF, 3> pixelSegments(const core::ArrowShape& a) {
    const core::WorldMapping& m = mapping();
    const auto line = [&m](const core::Segment& s) {
        return QLineF(m.u(s.x0), m.v(s.y0), m.u(s.x1), m.v(s.y1));
    };
    return {line(a.barbLeft), line(a.barbRight), line(a.shaft)};
}

// Pixels along the major axis of the part of the segment inside the canvas (Liang-Barsky).
double visiblePixels(const QLineF& s) {
    const double du = s.dx(), dv = s.dy();
    double enter = 0, leave = 1;
    const auto keep = [&](double p, double q) { // the part with p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!keep(-du, s.x1() + 1) || !keep(du, bench::canvasWidth - s.x1()) ||
        !keep(-dv, s.y1() + 1) || !keep(dv, bench::canvasHeight - s.y1()))
        return 0;
    return (leave - enter) * std::max(std::fabs(du), std::fabs(dv)) + 1;
}

// Items are arrows; Mpx is the pixels one picture sets (lines clipped to the canvas).
void countArrows(benchmark::State& state) {
    double pixels = 0;
    for (const Arrow& a : arrows(state))
        for (const QLineF& s : pixelSegments(a.shape))
            pixels += visiblePixels(s);
    state.SetItemsProcessed(state.iterations() * std::int64_t(arrows(state).size()));
    state.counters["Mpx"] = pixels / 1e6;
}

// Exactly the strokes of drawProbe.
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

void BM_CanvasArrows(benchmark::State& state) {
    CPCanvas canvas(CPSize{bench::canvasWidth, bench::canvasHeight});
    canvas.window(0, worldRight, 0, worldTop);
    canvas.freeze(true);
    const std::vector<Arrow>& field = arrows(state);
    for (auto _ : state) {
        for (const Arrow& a : field)
            drawArrow(canvas, a);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state);
}

// Split: the same segments in pixel coordinates straight into the rasteriser; the difference to
// the canvas is the canvas's own work (mapping, pen, current point).
void BM_RasterSegments(benchmark::State& state) {
    struct Stroke {
        std::array<QLineF, 3> segments;
        QRgb color;
    };
    std::vector<Stroke> strokes;
    for (const Arrow& a : arrows(state))
        strokes.push_back({pixelSegments(a.shape), a.pen.rgb()});
    QImage image(bench::canvasWidth, bench::canvasHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    platform::Raster raster(&image);
    for (auto _ : state) {
        for (const Stroke& s : strokes)
            for (const QLineF& l : s.segments)
                raster.line(l.x1(), l.y1(), l.x2(), l.y2(), s.color, platform::PenWidth::One);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state);
}

// The same arrows as one batch, as the redraw draws them: the segments of each arrow handed to
// drawFigures, which maps, clips and walks them on every core.
void BM_CanvasFigures(benchmark::State& state) {
    CPCanvas canvas(CPSize{bench::canvasWidth, bench::canvasHeight});
    canvas.window(0, worldRight, 0, worldTop);
    canvas.freeze(true);
    const std::vector<Arrow>& field = arrows(state);
    const auto figures = [&field](std::size_t first, std::size_t last,
                                  platform::WorldSegments& out) {
        out.resize(3 * (last - first));
        for (std::size_t i = first, k = 0; i < last; ++i) {
            const core::ArrowShape& a = field[i].shape;
            const bool point = a.kind == core::ArrowShape::Kind::Point;
            for (const core::Segment& g : {a.barbLeft, a.barbRight, a.shaft}) {
                out.x0[k] = g.x0, out.y0[k] = g.y0, out.x1[k] = g.x1, out.y1[k] = g.y1;
                out.color[k] = field[i].pen;
                out.kind[k++] =
                    point ? platform::WorldSegments::Nothing : platform::WorldSegments::Line;
            }
            if (point) out.kind[k - 3] = platform::WorldSegments::Pixel; // as putPixel
        }
    };
    for (auto _ : state) {
        canvas.drawFigures(field.size(), figures);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state);
}

void BM_QPainterArrows(benchmark::State& state) {
    QImage image(bench::canvasWidth, bench::canvasHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::vector<Arrow>& field = arrows(state);
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen(Qt::white, 1);
        for (const Arrow& a : field) {
            pen.setColor(QColor::fromRgb(a.pen.rgb()));
            painter.setPen(pen);
            if (a.shape.kind == core::ArrowShape::Kind::Point) {
                const core::WorldMapping& m = mapping();
                painter.drawPoint(QPointF(m.u(a.shape.shaft.x0), m.v(a.shape.shaft.y0)));
                continue;
            }
            for (const QLineF& s : pixelSegments(a.shape))
                painter.drawLine(s);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    countArrows(state);
}

void timing(benchmark::internal::Benchmark* b) {
    b->ArgName("charges")->Arg(3)->Arg(10);
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK(BM_CanvasArrows)->Apply(timing);
BENCHMARK(BM_CanvasFigures)->Apply(timing);
BENCHMARK(BM_RasterSegments)->Apply(timing);
BENCHMARK(BM_QPainterArrows)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_QPainterArrows/charges:3", "BM_CanvasArrows/charges:3"},
                    {"BM_QPainterArrows/charges:10", "BM_CanvasArrows/charges:10"});
