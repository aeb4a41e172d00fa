// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of a full field: 90 000 probe vectors (a 300 x 300 grid made with newProbe) over the
// ten charges of the main-loop benchmark. Counters, in MB, of the memory the program holds from
// the allocator (mallinfo2), which every repetition measures alike:
//   MB          after the probes, one recomputeField and one redrawScene (the field's gathered
//               arrays and the drawing's strokes included)
//   MB_probes   after the probes alone
//   MB_field    after the probes and the recomputation
// and MB_resident, the growth of VmRSS over the same steps. Each repetition deletes its probes
// again. The first one, the default run, is what a fresh program takes, scratch memory that the
// field and the drawing keep for their next pass included; later repetitions reuse that scratch
// (MB is then the probes, their arrays and the strokes alone) and the pages the first one made
// resident (MB_resident is then near 0).
#include "bench_support.h"
#include "resident.h"

#include "app/model/charge.h"
#include "app/model/probe_field.h"
#include "app/model/probes.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/views/scene.h"
#include "core/world_mapping.h"
#include "platform/kit/cpwindow.h"

#include <malloc.h>

#include <vector>

namespace {

// What the program holds from the allocator, small blocks and mapped ones, in kB.
long long heldKb() {
    const struct mallinfo2 m = mallinfo2();
    return (long long)((m.uordblks + m.hblkhd) / 1024);
}

double megabytes(long long kb) {
    return double(kb) / 1024.0;
}

void BM_ProbeMemory(benchmark::State& state) {
    Program program;
    program.objects.window = std::make_unique<CPWindow>(
        QStringLiteral("Voltaris"), nullptr, CPSize{bench::canvasWidth, bench::canvasHeight});
    fitWorld(program);
    const core::WorldRect world = program.mapping.world();
    const std::vector<bench::Point> grid = bench::probeGrid(world.xmax, world.ymax);
    // The charges of the main-loop benchmark, so that the arrows are drawn at their real lengths.
    for (const bench::PlacedCharge& c : bench::teacherCharges(world.xmax, world.ymax))
        program.charges.append(Charge(c.x, c.y, c.q));
    for (auto _ : state) {
        const long long before = heldKb(), residentBefore = bench::residentKb();
        for (const bench::Point& p : grid)
            newProbe(p.x, p.y, program);
        const long long withProbes = heldKb();
        recomputeField(program);
        const long long withField = heldKb();
        redrawScene(program);
        const long long drawn = heldKb();
        state.counters["MB"] = megabytes(drawn - before);
        state.counters["MB_probes"] = megabytes(withProbes - before);
        state.counters["MB_field"] = megabytes(withField - before);
        state.counters["MB_resident"] = megabytes(bench::residentKb() - residentBefore);
        state.counters["probes"] = double(program.probes.count());
        state.PauseTiming();
        doClearField(program);
        recomputeField(program);
        redrawScene(program);
        state.ResumeTiming();
    }
    doClearFieldAndCharges(program);
    program.objects.window.reset();
}

} // namespace

BENCHMARK(BM_ProbeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

VOLTARIS_BENCH_MAIN();
