// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Live Lines while a charge is dragged: the whole main-loop pass after each move of the
// first charge, with the button held, over the benchmark scene, with the live field lines (30 per
// charge) and the equipotentials (H = 50, D = 5) traced again, and as the reference the same pass
// without live lines (live:0). BM_LiveRelease is the pass after the button is let go, which draws
// the full picture whatever the drag drew. Meant to run on two cores: taskset -c 0,1.
#include "bench_support.h"
#include "program_scene.h"

#include "app/commands/live_lines.h"

namespace {

void askLiveLines(Program& program) {
    keepAsked(program.asked, FieldLinesAsked{30});
    keepAsked(program.asked, EquipotentialsAsked{50, 5, ScanDetail::Full});
    program.options.isLiveLines = true;
}

// One move of the first charge under the held button, and the main loop's pass after it.
void move(bench::ProgramScene& scene) {
    scene.nudge();
    scene.program.markForRecompute();
    mainLoopPass(scene.program, Wait::No);
}

void BM_LiveDrag(benchmark::State& state) {
    bench::ProgramScene scene;
    if (state.range(0) == 1) askLiveLines(scene.program);
    scene.program.mouse.grab = true;
    for (auto _ : state)
        move(scene);
    state.counters["coarse"] = scene.program.asked.drawnCoarse ? 1 : 0;
    state.counters["layers"] = double(scene.program.kept.size());
    scene.program.mouse.grab = false;
}

void BM_LiveRelease(benchmark::State& state) {
    bench::ProgramScene scene;
    askLiveLines(scene.program);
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

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly()->UseRealTime();
}

} // namespace

BENCHMARK(BM_LiveDrag)->ArgName("live")->Arg(0)->Arg(1)->Apply(timing)->Iterations(20);
BENCHMARK(BM_LiveRelease)->Apply(timing)->Iterations(10);

VOLTARIS_BENCH_MAIN({"BM_LiveDrag/live:0", "BM_LiveDrag/live:1"});
