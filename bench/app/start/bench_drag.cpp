// SPDX-License-Identifier: GPL-3.0-or-later
// A charge dragged as a user drags it: the mouse sends a move every frame or so, and a teacher
// pauses, while the benchmarks of bench_main_loop run their passes back to back. Each move here
// follows a pause (16 ms: one move per frame; 200 ms: a pause to talk), then the whole main-loop
// pass: the field, the redraw and the copy of the picture to the window. The pause is not timed.
// Meant to run on two cores: taskset -c 0,1.
//
// cpu_ms is the process's CPU time per move, pause included: work, and threads that keep a core
// busy while they wait for more. Compare it with the move's wall time.
//
// BM_DragAfterPause tells apart two reasons why a move after a pause is slow. It times the move
// right after the pause and, as `next_ms`, a second move right after that one. If only the first
// is slow, the program's threads wake slowly; if both are, the processors themselves run slower
// after idling and take longer than one move to recover, which no placement of threads changes.
#include "bench_support.h"
#include "program_scene.h"

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace {

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One move of the first charge, and the main loop's pass after it.
void move(bench::ProgramScene& scene) {
    scene.nudge();
    scene.program.markForRecompute();
    mainLoopPass(scene.program, Wait::No);
}

// Moves of the first charge, `pauseMs` apart; with no pause, back to back.
void BM_Drag(benchmark::State& state) {
    bench::ProgramScene scene;
    const auto pause = std::chrono::milliseconds(state.range(0));
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        if (pause.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(pause);
            state.ResumeTiming();
        }
        move(scene);
    }
    state.counters["cpu_ms"] = (processCpuMs() - cpuBefore) / double(state.iterations());
}

double passMs(bench::ProgramScene& scene) {
    const auto start = std::chrono::steady_clock::now();
    move(scene);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_DragAfterPause(benchmark::State& state) {
    bench::ProgramScene scene;
    const auto pause = std::chrono::milliseconds(state.range(0));
    double next = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(pause);
        state.SetIterationTime(passMs(scene) / 1e3);
        next += passMs(scene);
    }
    state.counters["next_ms"] = next / double(state.iterations());
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();
    b->ArgName("pause_ms");
}

} // namespace

BENCHMARK(BM_Drag)->Arg(0)->Arg(16)->Arg(200)->Apply(timing)->UseRealTime()->Iterations(20);
BENCHMARK(BM_DragAfterPause)->Arg(16)->Arg(200)->Apply(timing)->UseManualTime()->Iterations(10);

VOLTARIS_BENCH_MAIN();
