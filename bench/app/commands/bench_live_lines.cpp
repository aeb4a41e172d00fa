// SPDX-License-Identifier: GPL-3.0-or-later
// View > Live Lines while a charge is dragged: the whole main-loop pass after each move of the
// first charge, with the button held, over the benchmark scene, with the live field lines (30 per
// charge) and the equipotentials (H = 50, D = 5) traced again, and as the reference the same pass
// without live lines (live:0); live:2 with Exact Field Lines and Label Equipotentials on too, and
// BM_LiveRelease/exact_labelled the release's pass with them. BM_LiveRelease is the pass after the
// button is let go, which draws the full picture whatever the drag drew. BM_LiveLargestLesson is
// the pass of a drag over the largest lesson with 360 lines per charge and the equipotentials
// asked: the retrace is refused before it starts (refused = 1), so the pass costs what it costs
// without live lines. Meant to run on two cores: taskset -c 0,1.
#include "bench_support.h"
#include "program_scene.h"

#include "app/commands/live_lines.h"
#include "core/scene_limits.h"

namespace {

// What a drag traces again: nothing, the plain lines, or the lines exact and the levels labelled.
enum class Live { Off = 0, Plain = 1, ExactLabelled = 2 };

void askLiveLines(Program& program, int perCharge = 30, Live live = Live::Plain) {
    keepAsked(program.asked, FieldLinesAsked{perCharge});
    keepAsked(program.asked, EquipotentialsAsked{50, 5, ScanDetail::Full});
    program.options.isLiveLines = true;
    program.options.isLineExact = live == Live::ExactLabelled;
    program.options.isEquipotentialLabelled = live == Live::ExactLabelled;
}

// One move of the first charge under the held button, and the main loop's pass after it.
void move(bench::ProgramScene& scene) {
    scene.nudge();
    scene.program.markForRecompute();
    mainLoopPass(scene.program, Wait::No);
}

void BM_LiveDrag(benchmark::State& state) {
    bench::ProgramScene scene;
    const auto live = Live(state.range(0));
    if (live != Live::Off) askLiveLines(scene.program, 30, live);
    scene.program.mouse.grab = true;
    for (auto _ : state)
        move(scene);
    state.counters["coarse"] = scene.program.asked.drawnCoarse ? 1 : 0;
    state.counters["layers"] = double(scene.program.kept.size());
    scene.program.mouse.grab = false;
}

void releasePasses(benchmark::State& state, Live live) {
    bench::ProgramScene scene;
    askLiveLines(scene.program, 30, live);
    for (auto _ : state) {
        state.PauseTiming();
        scene.program.mouse.grab = true;
        move(scene);
        scene.program.mouse.grab = false;
        state.ResumeTiming();
        scene.program.markForRecompute(); // the release's pass, whether the drag was coarse or not
        mainLoopPass(scene.program, Wait::No);
    }
}

void BM_LiveRelease(benchmark::State& state) {
    releasePasses(state, Live::Plain);
}

void BM_LiveLargestLesson(benchmark::State& state) {
    constexpr int columns = 40, rows = core::maxCharges / columns;
    constexpr int handProbes = core::maxProbes - bench::gridSize * bench::gridSize;
    bench::ProgramScene scene({Modus::vector, bench::Probes::Grid, columns, rows, handProbes});
    askLiveLines(scene.program, core::maxLinesPerCharge);
    scene.program.mouse.grab = true;
    for (auto _ : state) {
        scene.nudge();
        scenePass(scene.program); // the pass alone: the message after it would wait for a click
    }
    state.counters["refused"] = scene.program.asked.tooLong ? 1 : 0;
    state.counters["estimate_ms"] = retraceMs(scene.program, ScanDetail::Full);
    scene.program.asked = {};
    scene.program.mouse.grab = false;
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly()->UseRealTime();
}

} // namespace

BENCHMARK(BM_LiveDrag)->ArgName("live")->Arg(0)->Arg(1)->Arg(2)->Apply(timing)->Iterations(20);
BENCHMARK(BM_LiveRelease)->Apply(timing)->Iterations(10);
BENCHMARK_CAPTURE(releasePasses, exact_labelled, Live::ExactLabelled)
    ->Name("BM_LiveRelease/exact_labelled")
    ->Apply(timing)
    ->Iterations(10);
BENCHMARK(BM_LiveLargestLesson)->Apply(timing)->Iterations(3);

VOLTARIS_BENCH_MAIN({"BM_LiveDrag/live:0", "BM_LiveDrag/live:1"},
                    {"BM_LiveDrag/live:1", "BM_LiveDrag/live:2"});
