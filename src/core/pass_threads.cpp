// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pass_threads.h"

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

namespace {

// The processors this process may run on, in order.
std::vector<int> allowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cpus.push_back(c);
    return cpus;
}

cpu_set_t setOf(const std::vector<int>& cpus, int except = -1) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int c : cpus)
        if (c != except) CPU_SET(c, &set);
    return set;
}

// For the pass, the calling thread stays on the processor it runs on, and the worker may run on
// any other; afterwards the calling thread, and a worker as it leaves the arena, may go anywhere
// again: a worker left kept off the pass's processor shared the other one with the long
// commands' thread (BM_Equipotentials/after_pass). The scheduler still chooses the worker's
// processor, so a busy one is avoided. Only the workers inside the arena are kept, so a pass
// costs the same system calls however often they came and went before.
class Placement : public tbb::task_scheduler_observer {
public:
    Placement(tbb::task_arena& arena, std::vector<int> cpus)
        : tbb::task_scheduler_observer(arena), _cpus(std::move(cpus)), _all(setOf(_cpus)) {
        _built.store(true, std::memory_order_release);
        observe(true);
    }

    void on_scheduler_entry(bool worker) override {
        // TBB hands the observer over inside its own, uninstrumented code; this pair makes the
        // order of construction and use one that the thread sanitizer sees too.
        if (!_built.load(std::memory_order_acquire)) return;
        const std::lock_guard<std::mutex> lock(_mutex);
        if (worker) {
            _workers.push_back(pthread_self());
            if (_passCpu >= 0) keepOff(pthread_self(), _passCpu);
            return;
        }
        const int here = sched_getcpu();
        if (here < 0) return;
        const cpu_set_t one = setOf({here});
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        _passCpu = here;
        for (const pthread_t w : _workers)
            keepOff(w, here);
    }
    void on_scheduler_exit(bool worker) override {
        if (!_built.load(std::memory_order_acquire)) return;
        const std::lock_guard<std::mutex> lock(_mutex);
        if (worker) {
            std::erase_if(_workers, [](pthread_t w) { return pthread_equal(w, pthread_self()); });
            pthread_setaffinity_np(pthread_self(), sizeof _all, &_all);
            return;
        }
        if (_passCpu < 0) return;
        pthread_setaffinity_np(pthread_self(), sizeof _all, &_all);
        _passCpu = -1;
    }

private:
    void keepOff(pthread_t worker, int cpu) const {
        const cpu_set_t others = setOf(_cpus, cpu);
        pthread_setaffinity_np(worker, sizeof others, &others);
    }

    const std::vector<int> _cpus;
    const cpu_set_t _all;
    std::atomic<bool> _built{false};
    std::mutex _mutex;
    std::vector<pthread_t> _workers; // inside the arena now
    int _passCpu = -1;               // the calling thread's processor while a pass runs
};

struct PassThreads {
    std::vector<int> cpus = allowedProcessors();
    tbb::task_arena arena{int(std::clamp<std::size_t>(cpus.size(), 1, 2))};
    std::unique_ptr<Placement> placement =
        cpus.size() >= 2 ? std::make_unique<Placement>(arena, cpus) : nullptr;
};

} // namespace

void runPass(const std::function<void()>& pass) {
    // Kept until the process ends, never destroyed: at exit a worker may still be leaving the
    // arena, and TBB frees the observer's record of it only when that worker is done.
    static PassThreads* const threads = new PassThreads;
    threads->arena.execute(pass);
}

void runOnEveryProcessor(const std::function<void()>& work) {
    // Kept until the process ends, as the pass's threads are.
    static tbb::task_arena* const arena = new tbb::task_arena;
    arena->execute(work);
}

} // namespace core
