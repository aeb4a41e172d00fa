// SPDX-License-Identifier: GPL-3.0-or-later
// tbb::parallel_for, with the order that TBB guarantees told to the thread sanitizer.
//
// TBB promises that what the calling thread did before parallel_for happens before every call of
// the body, and that every call of the body happens before parallel_for returns. It keeps that
// promise with atomics inside libtbb, which Debian does not build with the sanitizer; unseen, they
// make every hand-over look like a race. Under the sanitizer the two edges are drawn here, and
// nothing else: two calls of the body are not ordered, so a race between them is still reported.
#pragma once

#include <tbb/parallel_for.h>

#if defined(__SANITIZE_THREAD__)
#define VOLTARIS_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VOLTARIS_TSAN 1
#endif
#endif

#ifdef VOLTARIS_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace core {

template <class Range, class Body> void parallelFor(const Range& range, const Body& body) {
#ifdef VOLTARIS_TSAN
    char handedOut = 0, finished = 0;
    __tsan_release(&handedOut);
    tbb::parallel_for(range, [&](const Range& part) {
        __tsan_acquire(&handedOut);
        body(part);
        __tsan_release(&finished);
    });
    __tsan_acquire(&finished);
#else
    tbb::parallel_for(range, body);
#endif
}

} // namespace core
