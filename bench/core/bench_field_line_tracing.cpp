// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing the field lines of the benchmark scene, ten charges in the world of a 1163 x 838
// window, 30 lines each from one unit off every charge, on every core as Show Field Lines and
// live lines trace them (run on two cores: taskset -c 0,1); each line's segments kept as the
// command keeps them. Nothing is drawn.
//   BM_TraceLines/euler: the fixed steps of 0.5 (core/field_line.h), the reference.
//   BM_TraceLines/exact: Exact Field Lines (core/exact_field_line.h).
// Counter: segments, of all lines.
// TBB's headers before Qt's, which make `emit` a word of their own.
#include "core/parallel_for.h"
#include <oneapi/tbb/blocked_range.h>

#include "bench_support.h"
#include "core/exact_field_line.h"
#include "core/field_line.h"
#include "core/line_counts.h"
#include "core/world_mapping.h"

#include <cmath>
#include <vector>

namespace {

constexpr int linesPerCharge = 30;

struct Segment {
    double x0, y0, x1, y1, m;
};

void BM_TraceLines(benchmark::State& state, core::LineTracing tracing) {
    const core::WorldMapping map(bench::canvasWidth, bench::canvasHeight,
                                 core::worldFor(bench::canvasWidth, bench::canvasHeight));
    core::ChargeArray c;
    for (const bench::PlacedCharge& p : bench::teacherCharges(map.world().xmax, map.world().ymax))
        c.push(p.x, p.y, p.q);
    const core::LineStarts starts(std::vector<int>(c.size(), linesPerCharge));
    const core::OpenRect area = core::traceArea(map.world());
    const int maxSteps = core::maxTraceSteps(area);
    std::vector<std::vector<Segment>> lines(starts.count());
    for (auto _ : state) {
        core::parallelFor(tbb::blocked_range<std::size_t>(0, lines.size(), 1), [&](const auto& r) {
            for (std::size_t i = r.begin(); i != r.end(); ++i) {
                const auto [source, a] = starts[i];
                const auto dir = c.q[source] > 0 ? core::LineDirection::WithField
                                                 : core::LineDirection::AgainstField;
                lines[i].clear();
                core::traceLine(tracing, c, dir, c.x[source] + std::cos(a),
                                c.y[source] + std::sin(a), area, maxSteps, map.unitsPerPixel(),
                                [&](double x0, double y0, double x1, double y1, double m) {
                                    lines[i].push_back({x0, y0, x1, y1, m});
                                });
            }
        });
        benchmark::DoNotOptimize(lines.data());
    }
    double segments = 0;
    for (const std::vector<Segment>& l : lines)
        segments += double(l.size());
    state.counters["segments"] = segments;
}

void timing(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK_CAPTURE(BM_TraceLines, euler, core::LineTracing::Euler)->Apply(timing);
BENCHMARK_CAPTURE(BM_TraceLines, exact, core::LineTracing::Exact)->Apply(timing);

VOLTARIS_BENCH_MAIN({"BM_TraceLines/euler", "BM_TraceLines/exact"});
