// Resident memory of a full field: 90 000 probe vectors (a 300 x 300 grid made with newVector)
// over the ten charges of the main-loop benchmark, read as VmRSS from /proc/self/status before
// and after. Counters, in MB:
//   MB          after the probes, one recomputeField and one update (the field's gathered
//               arrays and the drawing's strokes included)
//   MB_vectors  after the probes alone
//   MB_field    after the probes and the recomputation
// A single iteration: the first allocation of each page is what resident memory measures.
#include "bench_support.h"
#include "resident.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/scene.h"
#include "app/vector.h"
#include "core/world_mapping.h"
#include "platform/cpwindow.h"

#include <vector>

namespace {

double megabytes(long long kb) {
    return double(kb) / 1024.0;
}

void BM_ProbeMemory(benchmark::State& state) {
    theWnd = new CPWindow(QStringLiteral("Voltaris"), nullptr,
                          CPSize{bench::canvasWidth, bench::canvasHeight});
    XMAX = core::worldRight(bench::canvasWidth, bench::canvasHeight, YMAX);
    theWnd->canvas().window(XMIN, XMAX, YMIN, YMAX);
    const std::vector<bench::Point> grid = bench::probeGrid(XMAX, YMAX);
    // The charges of the main-loop benchmark, so that the arrows are drawn at their real lengths.
    for (const bench::PlacedCharge& c : bench::teacherCharges(XMAX, YMAX))
        charges.append(new Charge(c.x, c.y, c.q, *theWnd));
    for (auto _ : state) {
        const long long before = bench::residentKb();
        for (const bench::Point& p : grid)
            newVector(p.x, p.y, *theWnd);
        const long long withVectors = bench::residentKb();
        recomputeField();
        const long long withField = bench::residentKb();
        update(*theWnd);
        const long long drawn = bench::residentKb();
        state.counters["MB"] = megabytes(drawn - before);
        state.counters["MB_vectors"] = megabytes(withVectors - before);
        state.counters["MB_field"] = megabytes(withField - before);
        state.counters["probes"] = double(vectors.count());
    }
    doClearFieldAndCharges();
    recalc = 0;
    delete theWnd;
    theWnd = nullptr;
}

} // namespace

BENCHMARK(BM_ProbeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

VOLTARIS_BENCH_MAIN();
