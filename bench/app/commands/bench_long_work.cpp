// SPDX-License-Identifier: GPL-3.0-or-later
// The long drawing commands on the benchmark scene: ten charges in a 1163 x 838 window, meant to
// run on two cores (taskset -c 0,1).
//   BM_Equipotentials/full: one whole scan with H = 50 and D = 5, step 1, into the frozen
//   picture, with its progress dialog, the worker that scans and the wait for it; /preview the
//   same with step 7; /after_pass the full scan over the probe grid, each after a pass of the
//   main loop (not timed) has moved a charge and drawn the arrows on the pass's threads.
//   /labelled and /labelled_preview: /full and /preview with Label Equipotentials, the zero level
//   and the labels included (the reference: /full and /preview of the same run).
//   BM_FieldLines/N: Show Field Lines with N lines per charge, traced on the worker and drawn into
//   the frozen picture, with its progress dialog.
//   BM_FieldLinesViews/arrows/N: the same with Arrows on Field Lines; /proportion_and_arrows/N
//   with Lines in Proportion to Charge too; /exact/N with Exact Field Lines;
//   /exact_in_proportion/N with Exact Field Lines and Lines in Proportion to Charge.
//   BM_LikeChargeLines/N: Show Field Lines with N lines per charge over 1000 like charges that
//   fill the window, whose lines all run out past its edges: the command stops where the kept
//   drawing would pass core::maxKeptBytes. Counters: MB_peak, the process's peak resident memory
//   (run it alone for the command's own); MB_before, resident memory before the first run;
//   MB_kept, the kept drawing; lines, those drawn of the lines asked for.
//   BM_StatusDialog: that dialog alone.
// References, on one thread: the point-by-point scan with four evaluations at each even point,
// and the line-by-line trace with pow and one QPainter call per segment.
#include "bench_support.h"
#include "program_scene.h"
#include "resident.h"

#include "app/commands/equipotentials.h"
#include "app/commands/field_lines.h"
#include "app/commands/status.h"
#include "app/model/charge.h"
#include "app/model/kept_drawing.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/start/voltaris.h"
#include "app/views/scene.h"
#include "core/color_scale.h"
#include "core/field.h"
#include "core/field_line.h"
#include "core/potential.h"
#include "core/world_mapping.h"
#include "platform/kit/cpwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <vector>

namespace {

// The window and the ten charges, without probes unless asked.
class Scene : public bench::ProgramScene {
public:
    explicit Scene(bench::Probes probes = bench::Probes::None)
        : ProgramScene({Modus::vector, probes}) {}
};

// The window paints the finished picture when events are next dispatched, as after a pass of
// the main loop; that copy to the window system is left out, as in bench_main_loop's BM_Pass.
void showOutsideTheTiming(benchmark::State& state) {
    state.PauseTiming();
    // The window system's events (activation, expose) come in on their own time.
    for (int i = 0; i < 3; ++i) {
        CP::dispatchPending();
        QThread::msleep(1);
    }
    state.ResumeTiming();
}

void BM_Equipotentials(benchmark::State& state, int step) {
    Scene scene;
    for (auto _ : state) {
        drawEquipotentials(scene.program, 50, 5, step);
        showOutsideTheTiming(state);
    }
}

// With Label Equipotentials; the kept layers are dropped between runs, as a redraw drops them.
void BM_LabelledEquipotentials(benchmark::State& state, int step) {
    Scene scene;
    scene.program.options.isEquipotentialLabelled = true;
    for (auto _ : state) {
        drawEquipotentials(scene.program, 50, 5, step);
        showOutsideTheTiming(state);
        state.PauseTiming();
        scene.program.kept.clear();
        state.ResumeTiming();
    }
}

// As the user meets the command: the main loop's passes ran just before it.
void BM_EquipotentialsAfterPass(benchmark::State& state) {
    Scene scene(bench::Probes::Grid);
    for (auto _ : state) {
        state.PauseTiming();
        scene.nudge();
        mainLoopPass(scene.program, Wait::No);
        state.ResumeTiming();
        drawEquipotentials(scene.program, 50, 5, 1);
        showOutsideTheTiming(state);
    }
}

void BM_FieldLines(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        drawFieldLines(scene.program, int(state.range(0)));
        showOutsideTheTiming(state);
    }
}

// Which teaching views of the field lines are on.
enum class LineViews { Arrows, ProportionAndArrows, Exact, ExactInProportion };

void BM_FieldLinesViews(benchmark::State& state, LineViews views) {
    Scene scene;
    scene.program.options.isInProportion =
        views == LineViews::ProportionAndArrows || views == LineViews::ExactInProportion;
    scene.program.options.isLineArrowed =
        views == LineViews::Arrows || views == LineViews::ProportionAndArrows;
    scene.program.options.isLineExact =
        views == LineViews::Exact || views == LineViews::ExactInProportion;
    for (auto _ : state) {
        drawFieldLines(scene.program, int(state.range(0)));
        showOutsideTheTiming(state);
    }
}

// 1000 charges of 1 to 7 units in 40 x 25 cells 3.1 by 3.8 units wide, over the window's world.
class LikeCharges : public bench::ProgramScene {
public:
    LikeCharges() : ProgramScene({Modus::vector, bench::Probes::None}) {
        doClearFieldAndCharges(program);
        for (int i = 0; i < core::maxCharges; ++i)
            program.charges.append(Charge(2 + 3.1 * (i % 40), 3 + 3.8 * (i / 40), 1 + i % 7));
        mainLoopPass(program, Wait::No);
    }
};

// Closes the message that the command stopped, as the user would.
class MessageCloser {
public:
    MessageCloser() {
        QObject::connect(&_timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        _timer.start(10);
    }

private:
    QTimer _timer;
};

double peakResidentMb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kB on Linux
}

void BM_LikeChargeLines(benchmark::State& state) {
    const double before = double(bench::residentKb()) / 1024.0;
    LikeCharges scene;
    const MessageCloser closer;
    for (auto _ : state) {
        drawFieldLines(scene.program, int(state.range(0)));
        showOutsideTheTiming(state);
        state.PauseTiming();
        const KeptLines& kept = std::get<KeptLines>(scene.program.kept.back());
        state.counters["MB_kept"] = double(keptLayerBytes(scene.program.kept)) / (1 << 20);
        state.counters["lines"] = double(kept.lines.size());
        redrawScene(scene.program); // drops the kept drawing
        state.ResumeTiming();
    }
    state.counters["MB_peak"] = peakResidentMb();
    state.counters["MB_before"] = before;
}

// The progress dialog alone, as each command builds, shows, paints and closes it: the part of the
// commands' times that is Qt's. The command's wait dispatches the events that paint it.
void BM_StatusDialog(benchmark::State& state) {
    Scene scene;
    scene.program.window()->freeze(true); // as the commands freeze it first
    for (auto _ : state) {
        Status status(*scene.program.window());
        status.setText("Calculating Equipotentials...");
        status.setPercent(0);
        QCoreApplication::processEvents();
    }
}

// ---- references ------------------------------------------------------------------------------

// The world of the program's window: from 0 to xmax across, 0 to YMAX up.
constexpr double XMIN = 0, YMIN = 0, YMAX = core::worldHeight;

struct ReferenceScene {
    double xmax = core::worldRight(bench::canvasWidth, bench::canvasHeight, YMAX);
    core::WorldMapping map{bench::canvasWidth, bench::canvasHeight, {XMIN, xmax, YMIN, YMAX}};
    std::vector<bench::PlacedCharge> placed = bench::teacherCharges(xmax, YMAX);
    core::ChargeArray charges;
    QImage image{bench::canvasWidth, bench::canvasHeight, QImage::Format_RGB32};

    ReferenceScene() {
        for (const bench::PlacedCharge& c : placed)
            charges.push(c.x, c.y, c.q);
    }
    void setPixel(double x, double y) {
        const int c = map.column(x), r = map.row(y);
        if (image.rect().contains(c, r)) image.setPixel(c, r, qRgb(255, 255, 255));
    }
};

int levelAt(const core::ChargeArray& c, double x, double y, double d) {
    return core::levelIndex(core::potentialAt(c, x, y), d);
}

void BM_ReferenceEquipotentials(benchmark::State& state) {
    ReferenceScene s;
    const double d = 5, top = 50 / 5;
    const double dx = (s.xmax - XMIN) / bench::canvasWidth,
                 dy = (YMAX - YMIN) / bench::canvasHeight;
    for (auto _ : state) {
        s.image.fill(Qt::black);
        for (double x = XMIN; x <= s.xmax; x += dx) {
            int previous = levelAt(s.charges, x, YMIN - dy, d);
            for (double y = YMIN; y <= YMAX; y += dy) {
                const int n0 = levelAt(s.charges, x, y, d);
                if (n0 % 2 == 0) {
                    const int n1 = levelAt(s.charges, x + dx, y, d);
                    const int n2 = levelAt(s.charges, x, y + dy, d);
                    const int n3 = levelAt(s.charges, x - dx, y, d);
                    if (n0 < top && (n1 != n0 || n2 != n0 || n3 != n0 || previous != n0))
                        s.setPixel(x, y);
                }
                previous = n0;
            }
        }
        benchmark::DoNotOptimize(s.image.constBits());
    }
}

// The direction field with pow, then the arrival test: two sums over the charges per step.
bool traceReference(ReferenceScene& s, QPainter& painter, QPen& pen, const bench::PlacedCharge& src,
                    double angle, bool drawn) {
    const core::OpenRect area = core::traceArea({XMIN, s.xmax, YMIN, YMAX});
    double x = src.x + std::cos(angle), y = src.y + std::sin(angle);
    for (int step = 0; step < core::maxTraceSteps(area); ++step) {
        double ex = 0, ey = 0;
        for (const bench::PlacedCharge& c : s.placed) {
            const double dx = x - c.x, dy = y - c.y, r2 = dx * dx + dy * dy;
            double f = r2 == 0 ? 1e10 : c.q * core::fieldConstant / std::pow(r2, 1.5);
            if (f > 1e10) f = 1e10;
            ex += src.q > 0 ? f * dx : -f * dx;
            ey += src.q > 0 ? f * dy : -f * dy;
        }
        const double m = core::fieldMagnitude(ex, ey);
        if (!(m > 0)) return false;
        const double nx = x + (0.5 / m) * ex, ny = y + (0.5 / m) * ey;
        if (drawn) {
            pen.setColor(QColor::fromRgb(CPColor::fromValue(core::fieldColorValue(m)).rgb()));
            painter.setPen(pen);
            painter.drawLine(QLineF(s.map.u(x), s.map.v(y), s.map.u(nx), s.map.v(ny)));
        }
        x = nx, y = ny;
        if (!area.contains(x, y)) return true;
        for (const bench::PlacedCharge& c : s.placed)
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < 1) return false;
    }
    return false;
}

void BM_ReferenceFieldLines(benchmark::State& state) {
    ReferenceScene s;
    const int n = int(state.range(0));
    for (auto _ : state) {
        s.image.fill(Qt::black);
        QPainter painter(&s.image);
        QPen pen(Qt::white, 1);
        for (const bench::PlacedCharge& src : s.placed)
            for (int j = 0; j < n; ++j) {
                const double a = j * (6.283185307179586 / n);
                if (src.q > 0)
                    traceReference(s, painter, pen, src, a, true);
                else if (traceReference(s, painter, pen, src, a, false))
                    traceReference(s, painter, pen, src, a, true);
            }
    }
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK_CAPTURE(BM_Equipotentials, full, 1)->Apply(timing);
BENCHMARK_CAPTURE(BM_Equipotentials, preview, 7)->Apply(timing);
BENCHMARK(BM_EquipotentialsAfterPass)->Name("BM_Equipotentials/after_pass")->Apply(timing);
BENCHMARK_CAPTURE(BM_LabelledEquipotentials, labelled, 1)
    ->Name("BM_Equipotentials/labelled")
    ->Apply(timing);
BENCHMARK_CAPTURE(BM_LabelledEquipotentials, labelled_preview, 7)
    ->Name("BM_Equipotentials/labelled_preview")
    ->Apply(timing);
BENCHMARK(BM_ReferenceEquipotentials)->Apply(timing);
BENCHMARK(BM_FieldLines)->Arg(30)->Arg(360)->Apply(timing);
BENCHMARK_CAPTURE(BM_FieldLinesViews, arrows, LineViews::Arrows)->Arg(30)->Arg(360)->Apply(timing);
BENCHMARK_CAPTURE(BM_FieldLinesViews, proportion_and_arrows, LineViews::ProportionAndArrows)
    ->Arg(30)
    ->Arg(360)
    ->Apply(timing);
BENCHMARK_CAPTURE(BM_FieldLinesViews, exact, LineViews::Exact)->Arg(30)->Arg(360)->Apply(timing);
BENCHMARK_CAPTURE(BM_FieldLinesViews, exact_in_proportion, LineViews::ExactInProportion)
    ->Arg(30)
    ->Apply(timing);
BENCHMARK(BM_LikeChargeLines)
    ->Arg(2)
    ->Arg(360)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_StatusDialog)->Apply(timing);
BENCHMARK(BM_ReferenceFieldLines)->Arg(30)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_ReferenceEquipotentials", "BM_Equipotentials/full"},
                    {"BM_ReferenceFieldLines/30", "BM_FieldLines/30"});
