// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the main loop after a charge has moved, on a full field: 90 000 probe vectors (a
// 300 x 300 grid in the order Image > Show Field makes them) and ten charges in a 1163 x 838
// window. A pass recomputes E = sum k q (P - c) / |P - c|^3 at every probe and redraws the scene
// (arrows or grains, then the charges); and the same pass over the largest lesson. Meant to run
// on two cores: taskset -c 0,1.
// Reference: the field with pow(r2, 1.5) probe by probe on one thread, and the same picture with
// one QPainter call per segment. With View > Potential Background, the same pass over the
// coloured background; its pixels alone, against the same colours summed pixel by pixel in double
// precision with pow(r2, 0.5), on the same cores.
#include "bench_support.h"
#include "program_scene.h"

#include "app/model/charge.h"
#include "app/model/probe_field.h"
#include "app/model/probes.h"
#include "app/model/program.h"
#include "app/start/voltaris.h"
#include "app/views/potential_background.h"
#include "app/views/scene.h"
#include "core/arrow.h"
#include "core/color_scale.h"
#include "core/field.h"
#include "core/parallel_for.h"
#include "core/potential_pixels.h"
#include "core/potential_scale.h"
#include "core/scene_limits.h"
#include "core/world_mapping.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpwindow.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Scene = bench::ProgramScene;

void BM_Pass(benchmark::State& state, Modus mode) {
    Scene scene({mode});
    for (auto _ : state) {
        scene.nudge();
        scenePass(scene.program);
    }
}

// The drag's pass over the potential background.
void BM_PassPotential(benchmark::State& state, Modus mode) {
    Scene scene({mode});
    scene.program.options.isPotentialShown = true;
    for (auto _ : state) {
        scene.nudge();
        scenePass(scene.program);
    }
}

// The background's pixels alone, into a picture of the canvas's size.
class PotentialScene {
public:
    PotentialScene()
        : _map(bench::canvasWidth, bench::canvasHeight,
               core::worldFor(bench::canvasWidth, bench::canvasHeight)),
          _placed(bench::teacherCharges(_map.world().xmax, core::worldHeight)),
          _colors(stepColors(Options{})),
          _pixels(std::size_t(bench::canvasWidth) * std::size_t(bench::canvasHeight)) {
        for (const bench::PlacedCharge& c : _placed)
            _charges.push(c.x, c.y, c.q);
    }
    void nudge() {
        const bench::Point p = bench::nudged(_placed.front(), _pass++);
        _charges.x.front() = p.x;
        _charges.y.front() = p.y;
    }
    void draw() {
        core::potentialPixels(_charges, _map, _colors, _pixels.data(), bench::canvasWidth, _memo);
    }
    // Pixel by pixel in double precision, with pow, the rows shared among the cores.
    void drawReference() {
        const core::WorldRect& w = _map.world();
        core::parallelFor(tbb::blocked_range<int>(0, bench::canvasHeight), [&](const auto& rows) {
            for (int r = rows.begin(); r != rows.end(); ++r) {
                const double y = w.ymax - r * w.height() / (bench::canvasHeight - 1);
                for (int c = 0; c < bench::canvasWidth; ++c) {
                    const double x = w.xmin + c * w.width() / (bench::canvasWidth - 1);
                    double phi = 0;
                    for (std::size_t i = 0; i < _charges.size(); ++i) {
                        const double dx = x - _charges.x[i], dy = y - _charges.y[i];
                        const double distance = std::pow(dx * dx + dy * dy, 0.5);
                        if (distance != 0) phi += _charges.q[i] / distance;
                    }
                    _pixels[std::size_t(r) * bench::canvasWidth + std::size_t(c)] =
                        _colors[std::size_t(core::potentialStep(phi) + core::potentialSteps)];
                }
            }
        });
    }
    const std::vector<std::uint32_t>& pixels() const { return _pixels; }

private:
    core::WorldMapping _map;
    std::vector<bench::PlacedCharge> _placed;
    core::ChargeArray _charges;
    core::StepColors _colors;
    std::vector<std::uint32_t> _pixels;
    core::PotentialMemo _memo; // kept from pass to pass, as the redraw keeps it
    std::int64_t _pass = 0;
};

void BM_PotentialPixels(benchmark::State& state) {
    PotentialScene scene;
    for (auto _ : state) {
        scene.nudge();
        scene.draw();
        benchmark::DoNotOptimize(scene.pixels().data());
    }
}

void BM_ReferencePotentialPixels(benchmark::State& state) {
    PotentialScene scene;
    for (auto _ : state) {
        scene.nudge();
        scene.drawReference();
        benchmark::DoNotOptimize(scene.pixels().data());
    }
}

// The largest scene a lesson holds: the most charges, spread over the world, and the most probes,
// the 300 x 300 grid and probes placed by hand after it; with the heavy views (Potential
// Background and Show Null Points) on, or off.
enum class HeavyViews { Off, On };

void BM_LargestLesson(benchmark::State& state, Modus mode, HeavyViews views) {
    constexpr int columns = 40, rows = core::maxCharges / columns;
    constexpr int handProbes = core::maxProbes - bench::gridSize * bench::gridSize;
    static_assert(columns * rows == core::maxCharges && handProbes >= 0);
    Scene scene({mode, bench::Probes::Grid, columns, rows, handProbes});
    scene.program.options.isPotentialShown = views == HeavyViews::On;
    scene.program.options.isNullPointShown = views == HeavyViews::On;
    for (auto _ : state) {
        scene.nudge();
        scenePass(scene.program);
    }
}

// The same through mainLoopPass, which first dispatches the events pending since the last pass:
// among them the paint of the last picture onto the window.
void BM_MainLoopPass(benchmark::State& state, Modus mode) {
    Scene scene({mode});
    for (auto _ : state) {
        scene.nudge();
        scene.program.markForRecompute();
        mainLoopPass(scene.program, Wait::No);
    }
}

// BM_MainLoopPass on a canvas of range(0) x range(1) device pixels at the screen's pixel ratio
// (QT_SCALE_FACTOR=2 for a 4K screen at 200 %): the drag of a full screen, with Projector Colors
// when range(2) is 1. 1163 x 838 is the window's pass in the same run.
void BM_ScreenPass(benchmark::State& state) {
    const double ratio = CPWindow::screenPixelRatio();
    const CPSize logical{int(std::lround(double(state.range(0)) / ratio)),
                         int(std::lround(double(state.range(1)) / ratio))};
    Scene scene({Modus::vector, bench::Probes::Grid, 5, 2, 0, logical});
    scene.program.options.isForProjector = state.range(2) == 1;
    const CPCanvas& canvas = scene.program.window()->canvas();
    state.counters["device_w"] = canvas.width();
    state.counters["device_h"] = canvas.height();
    state.counters["ratio"] = canvas.pixelRatio();
    for (auto _ : state) {
        scene.nudge();
        scene.program.markForRecompute();
        mainLoopPass(scene.program, Wait::No);
    }
}

void BM_RecomputeField(benchmark::State& state) {
    Scene scene({Modus::vector});
    for (auto _ : state) {
        scene.nudge();
        recomputeField(scene.program);
    }
}

void BM_Update(benchmark::State& state, Modus mode) {
    Scene scene({mode});
    for (auto _ : state)
        redrawScene(scene.program);
}

// The reference: the same scene in plain arrays, drawn with QPainter into its own picture.
class ReferenceScene {
public:
    ReferenceScene()
        : _xmax(core::worldFor(bench::canvasWidth, bench::canvasHeight).xmax),
          _map(bench::canvasWidth, bench::canvasHeight,
               core::worldFor(bench::canvasWidth, bench::canvasHeight)),
          _probes(bench::probeGrid(_xmax, core::worldHeight)),
          _placed(bench::teacherCharges(_xmax, core::worldHeight)), _field(_probes.size()),
          _image(bench::canvasWidth, bench::canvasHeight, QImage::Format_RGB32) {
        for (const bench::PlacedCharge& c : _placed)
            _charges.push(c.x, c.y, c.q);
    }

    void nudge() {
        const bench::Point p = bench::nudged(_placed.front(), _pass++);
        _charges.x.front() = p.x;
        _charges.y.front() = p.y;
    }

    void computeField() {
        for (std::size_t i = 0; i < _probes.size(); ++i)
            _field[i] = core::fieldAtPow(_charges, _probes[i].x, _probes[i].y);
    }

    void draw(Modus mode) {
        _image.fill(Qt::black);
        QPainter painter(&_image);
        QPen pen(Qt::white, 1);
        const double grainLength = core::worldHeight / (bench::gridSize - 1);
        for (std::size_t i = 0; i < _probes.size(); ++i) {
            const bench::Point p = _probes[i];
            const core::FieldVec e = _field[i];
            if (mode == Modus::vector)
                drawArrow(painter, pen, core::arrowShape(p.x, p.y, e.x, e.y));
            else
                drawGrain(painter, pen, core::grainShape(p.x, p.y, e.x, e.y, grainLength),
                          core::fieldMagnitude(e.x, e.y));
        }
        drawCharges(painter);
    }

private:
    static QColor colorOf(double magnitude) {
        return QColor::fromRgb(CPColor::fromValue(core::fieldColorValue(magnitude)).rgb());
    }
    QPointF pixel(double x, double y) const { return {_map.u(x), _map.v(y)}; }
    QLineF line(const core::Segment& s) const { return {pixel(s.x0, s.y0), pixel(s.x1, s.y1)}; }

    void drawArrow(QPainter& painter, QPen& pen, const core::ArrowShape& a) const {
        pen.setColor(colorOf(a.magnitude));
        painter.setPen(pen);
        if (a.kind == core::ArrowShape::Kind::Point) {
            painter.drawPoint(pixel(a.shaft.x0, a.shaft.y0));
            return;
        }
        painter.drawLine(line(a.barbLeft));
        painter.drawLine(line(a.barbRight));
        painter.drawLine(line(a.shaft));
    }

    void drawGrain(QPainter& painter, QPen& pen, const core::Segment& g, double magnitude) const {
        pen.setColor(colorOf(magnitude));
        painter.setPen(pen);
        painter.drawLine(line(g));
    }

    void drawCharges(QPainter& painter) const {
        painter.setPen(QPen(Qt::black, 1));
        for (std::size_t i = 0; i < _charges.size(); ++i) {
            const double x = _charges.x[i], y = _charges.y[i];
            painter.setBrush(QColor::fromRgb(CPColor::toRGB(_charges.q[i] > 0 ? 4 : 1).rgb()));
            painter.drawEllipse(QRectF(pixel(x - 1, y + 1), pixel(x + 1, y - 1)));
        }
    }

    double _xmax;
    core::WorldMapping _map;
    std::vector<bench::Point> _probes;
    std::vector<bench::PlacedCharge> _placed;
    core::ChargeArray _charges;
    std::vector<core::FieldVec> _field;
    QImage _image;
    std::int64_t _pass = 0;
};

void BM_ReferencePass(benchmark::State& state, Modus mode) {
    ReferenceScene scene;
    for (auto _ : state) {
        scene.nudge();
        scene.computeField();
        scene.draw(mode);
    }
}

void BM_ReferenceField(benchmark::State& state) {
    ReferenceScene scene;
    for (auto _ : state) {
        scene.nudge();
        scene.computeField();
    }
}

// The field is computed on TBB's worker threads: wall-clock time, not the main thread's CPU time.
// The minimum is reported beside the median: on a shared machine it is the steadier of the two
// for comparing two builds.
void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly();
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK_CAPTURE(BM_Pass, vector, Modus::vector)->Apply(timing);
BENCHMARK_CAPTURE(BM_Pass, grain, Modus::grain)->Apply(timing);
BENCHMARK_CAPTURE(BM_PassPotential, vector, Modus::vector)->Apply(timing);
BENCHMARK(BM_PotentialPixels)->Apply(timing);
BENCHMARK(BM_ReferencePotentialPixels)->Apply(timing);
BENCHMARK_CAPTURE(BM_LargestLesson, vector, Modus::vector, HeavyViews::Off)->Apply(timing);
BENCHMARK_CAPTURE(BM_LargestLesson, grain, Modus::grain, HeavyViews::Off)->Apply(timing);
BENCHMARK_CAPTURE(BM_LargestLesson, views, Modus::vector, HeavyViews::On)->Apply(timing);
BENCHMARK_CAPTURE(BM_MainLoopPass, vector, Modus::vector)->Apply(timing);
BENCHMARK_CAPTURE(BM_MainLoopPass, grain, Modus::grain)->Apply(timing);
BENCHMARK(BM_ScreenPass)
    ->Args({1163, 838, 0})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Args({1920, 1080, 1})
    ->ArgNames({"w", "h", "projector"})
    ->Apply(timing);
BENCHMARK(BM_RecomputeField)->Apply(timing);
BENCHMARK_CAPTURE(BM_Update, vector, Modus::vector)->Apply(timing);
BENCHMARK_CAPTURE(BM_Update, grain, Modus::grain)->Apply(timing);
BENCHMARK_CAPTURE(BM_ReferencePass, vector, Modus::vector)->Apply(timing);
BENCHMARK_CAPTURE(BM_ReferencePass, grain, Modus::grain)->Apply(timing);
BENCHMARK(BM_ReferenceField)->Apply(timing);

VOLTARIS_BENCH_MAIN(
    {"BM_ReferencePass/vector", "BM_Pass/vector"}, {"BM_ReferencePass/grain", "BM_Pass/grain"},
    {"BM_ReferenceField", "BM_RecomputeField"},
    {"BM_ReferencePotentialPixels", "BM_PotentialPixels"},
    {"BM_ScreenPass/w:1920/h:1080/projector:0", "BM_ScreenPass/w:1163/h:838/projector:0"},
    {"BM_ScreenPass/w:3840/h:2160/projector:0", "BM_ScreenPass/w:1163/h:838/projector:0"},
    {"BM_ScreenPass/w:1920/h:1080/projector:1", "BM_ScreenPass/w:1920/h:1080/projector:0"});
