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
// any other; afterwards the calling thread may go anywhere again. The scheduler still chooses the
// worker's processor, so a busy one is avoided.
class Placement : public tbb::task_scheduler_observer {
public:
    Placement(tbb::task_arena& arena, std::vector<int> cpus)
        : tbb::task_scheduler_observer(arena), _cpus(std::move(cpus)), _all(setOf(_cpus)) {
        _built.store(true, std::memory_order_release);
        observe(true);
    }
    ~Placement() override {
        observe(false);
        const std::lock_guard<std::mutex> lock(_mutex); // the workers' last entries before ours
    }

    void on_scheduler_entry(bool worker) override {
        // TBB hands the observer over inside its own, uninstrumented code; this pair makes the
        // order of construction and use one that the thread sanitizer sees too.
        if (!_built.load(std::memory_order_acquire)) return;
        if (worker) {
            const std::lock_guard<std::mutex> lock(_mutex);
            _workers.push_back(pthread_self());
            return;
        }
        const int here = sched_getcpu();
        if (here < 0) return;
        const cpu_set_t one = setOf({here}), others = setOf(_cpus, here);
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        const std::lock_guard<std::mutex> lock(_mutex);
        for (const pthread_t w : _workers)
            pthread_setaffinity_np(w, sizeof others, &others);
    }
    void on_scheduler_exit(bool worker) override {
        if (!worker) pthread_setaffinity_np(pthread_self(), sizeof _all, &_all);
    }

private:
    const std::vector<int> _cpus;
    const cpu_set_t _all;
    std::atomic<bool> _built{false};
    std::mutex _mutex;
    std::vector<pthread_t> _workers;
};

struct PassThreads {
    std::vector<int> cpus = allowedProcessors();
    tbb::task_arena arena{int(std::clamp<std::size_t>(cpus.size(), 1, 2))};
    std::unique_ptr<Placement> placement =
        cpus.size() >= 2 ? std::make_unique<Placement>(arena, cpus) : nullptr;
};

} // namespace

void runPass(const std::function<void()>& pass) {
    // Kept for the life of the process, never destroyed: at exit TBB's workers may still hold the
    // observer, and TBB frees its record of it only when they let go.
    static PassThreads& threads = *new PassThreads;
    threads.arena.execute(pass);
}

} // namespace core
