// SPDX-License-Identifier: GPL-3.0-or-later
// How the program chooses vector instructions: one way, written down here.
//
// Code is built for the baseline of the architecture (on x86-64 SSE2: two doubles or four floats a
// register). A function whose benchmark shows a gain from AVX2 is also built for AVX2, and the
// loader picks the build the processor can run: it is marked VOLTARIS_ALSO_AVX2 (g++'s
// target_clones), and its loops are plain loops that g++ vectorises on its own, since only those
// widen with the target. Today those are the recording of strokes
// (platform/raster/stroke_batch.cpp, bench_main_loop BM_Update/vector and BM_Update/grain) and the
// field at the probes (core/field_tiles.cpp, BM_RecomputeField and BM_LargestLesson) and the
// potential background's sums (core/potential_pixels.cpp, BM_PotentialPixels), whose files are
// built without errno from sqrt and without trapping maths so that g++ vectorises their loops.
// Other loops that g++ cannot vectorise are written with std::experimental::simd in the baseline's
// lanes below, with selects instead of branches: with the default -fmath-errno sqrt is a call that
// may set errno, and with -ftrapping-math a division stays behind the branch that guards it. No FMA
// in either build, so a value computed in lanes has the bits of the same value computed alone.
//
// Processors that split AVX2 in two halves gain little from it in the field's loop, bound by
// division and square root; the others run it nearly twice as fast (bench/README.md).
#pragma once

#include "core/parallel_for.h" // VOLTARIS_TSAN

#include <experimental/simd>

// Not under the thread sanitizer: the clones' resolver runs while the program is loaded, before
// the sanitizer's run-time is set up, and its instrumented entry crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(VOLTARIS_TSAN)
#define VOLTARIS_ALSO_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define VOLTARIS_ALSO_AVX2
#endif

namespace core {

namespace stdx = std::experimental;

using DoubleLanes = stdx::native_simd<double>;
using FloatLanes = stdx::native_simd<float>;
// One value in the same types, for code written once for a single value and for lanes alike.
using OneDouble = stdx::simd<double, stdx::simd_abi::scalar>;

} // namespace core
