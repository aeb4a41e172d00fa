// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given each pass, beside the whole pass it rides on: the charges as the
// canvas's children (each named by its amount and place) while one charge is dragged. With the
// most charges a scene holds (1000) and with the ten of a lesson.
// Meant to run on two cores: taskset -c 0,1.
#include "bench_support.h"
#include "program_scene.h"

#include "app/views/scene_access.h"

namespace {

bench::SceneLayout layout(benchmark::State& state) {
    return state.range(0) == 1000 ? bench::SceneLayout{.columns = 40, .rows = 25}
                                  : bench::SceneLayout{};
}

// The reference: a move of the first charge and the main loop's pass after it, the children's
// update included.
void BM_DragPass(benchmark::State& state) {
    bench::ProgramScene scene(layout(state));
    for (auto _ : state) {
        scene.nudge();
        scene.program.markForRecompute();
        mainLoopPass(scene.program, Wait::No);
    }
}

// The children's update alone, after such a move.
void BM_ChargeAccess(benchmark::State& state) {
    bench::ProgramScene scene(layout(state));
    for (auto _ : state) {
        scene.nudge();
        showChargeAccess(scene.program);
    }
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly()->ArgName("charges");
}

} // namespace

BENCHMARK(BM_DragPass)->Arg(10)->Arg(1000)->Apply(timing);
BENCHMARK(BM_ChargeAccess)->Arg(10)->Arg(1000)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_DragPass/charges:1000", "BM_ChargeAccess/charges:1000"});
