// SPDX-License-Identifier: GPL-3.0-or-later
// The pass's threads: each pass places them with the same few system calls, however often the
// worker left the arena and came back before (as it does in the pauses of a drag).
#include "core/parallel_for.h"
#include "core/pass_threads.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/blocked_range.h>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {
std::atomic<int> placements{0};
}

// Every placement of a thread passes through here on its way to the C library.
extern "C" int pthread_setaffinity_np(pthread_t thread, size_t size, const cpu_set_t* set) {
    using Real = int (*)(pthread_t, size_t, const cpu_set_t*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "pthread_setaffinity_np"));
    placements.fetch_add(1, std::memory_order_relaxed);
    return real(thread, size, set);
}

TEST(PassThreads, EachPassPlacesItsThreadsWithTheSameFewCalls) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor: nothing is placed";

    std::mutex mutex;
    std::set<std::thread::id> ran;
    std::vector<int> calls;
    for (int pass = 0; pass < 100; ++pass) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the worker leaves the arena
        const int before = placements.load();
        core::runPass([&] {
            core::parallelFor(tbb::blocked_range<int>(0, 64, 1), [&](const auto&) {
                volatile double x = 1;
                for (int i = 0; i < 20000; ++i)
                    x = std::sqrt(x + i);
                const std::lock_guard<std::mutex> lock(mutex);
                ran.insert(std::this_thread::get_id());
            });
        });
        calls.push_back(placements.load() - before);
    }
    if (ran.size() < 2) GTEST_SKIP() << "the worker never joined a pass";
    // The calling thread placed and freed, and the worker placed as it joins and left; on a busy
    // machine the worker may join and leave several times in one pass, so a single pass proves
    // nothing. A count that grew with every pass before would put the median near fifty.
    std::vector<int> sorted = calls;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_LE(sorted[sorted.size() / 2], 6) << ::testing::PrintToString(calls);
}
