// SPDX-License-Identifier: GPL-3.0-or-later
// The event pump in a tight loop: CP::yield() called back to back with nothing pending, as every
// canvas operation calls it. Between dispatches it only reads the coarse clock, so a call should
// cost a few nanoseconds; the occasional dispatch (at most one per clock tick) is included.
// Reference: QCoreApplication::processEvents() on every call, which an unthrottled pump would do.
#include "bench_support.h"

#include "platform/kit/cp.h"

#include <QCoreApplication>

#include <ctime>

namespace {

void BM_Yield(benchmark::State& state) {
    for (auto _ : state)
        CP::yield();
}

// While a handler runs (and during a redraw) yield returns before reading the clock. Nothing in
// the loop writes the suspension count, so without the clobber the compiler would read it once
// and drop the loop.
void BM_YieldSuspended(benchmark::State& state) {
    CP::SuspendEvents suspend;
    for (auto _ : state) {
        benchmark::ClobberMemory();
        CP::yield();
    }
}

// The floor: one read of the clock yield consults.
void BM_CoarseClock(benchmark::State& state) {
    timespec ts;
    for (auto _ : state) {
        clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
        benchmark::DoNotOptimize(ts);
    }
}

void BM_ProcessEvents(benchmark::State& state) {
    for (auto _ : state)
        QCoreApplication::processEvents();
}

} // namespace

BENCHMARK(BM_Yield)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_YieldSuspended)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_CoarseClock)->Repetitions(10)->ReportAggregatesOnly();
BENCHMARK(BM_ProcessEvents)->Repetitions(10)->ReportAggregatesOnly();

VOLTARIS_BENCH_MAIN({"BM_ProcessEvents", "BM_Yield"});
