// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Null Points on the benchmark scene (ten charges, a 300 x 300 field grid in a
// 1163 x 838 window): the search alone after a charge has moved, and a whole pass with the option
// on beside the same pass with it off, the reference. Meant to run on two cores: taskset -c 0,1.
#include "bench_support.h"
#include "program_scene.h"

#include "app/start/voltaris.h"
#include "core/null_points.h"
#include "platform/kit/cpwindow.h"

#include <algorithm>
#include <vector>

namespace {

using Scene = bench::ProgramScene;

// The ten charges, or the most a lesson holds (1000, spread as in BM_LargestLesson).
void BM_NullPoints(benchmark::State& state, int columns, int rows) {
    Scene scene({Modus::vector, bench::Probes::None, columns, rows});
    const core::WorldRect world = scene.program.window()->canvas().mapping().world();
    std::size_t found = 0;
    for (auto _ : state) {
        scene.nudge();
        found = core::findNullPoints(scene.program.charges.array(), world).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["points"] = double(found);
}

void BM_PassNullPoints(benchmark::State& state, bool shown) {
    Scene scene({Modus::vector});
    scene.program.options.isNullPointShown = shown;
    for (auto _ : state) {
        scene.nudge();
        scenePass(scene.program);
    }
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly();
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace

BENCHMARK_CAPTURE(BM_NullPoints, ten, 5, 2)->Apply(timing);
BENCHMARK_CAPTURE(BM_NullPoints, largest, 40, 25)->Apply(timing);
BENCHMARK_CAPTURE(BM_PassNullPoints, off, false)->Apply(timing);
BENCHMARK_CAPTURE(BM_PassNullPoints, on, true)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_PassNullPoints/off", "BM_PassNullPoints/on"});
