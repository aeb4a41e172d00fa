// How the program uses vector instructions: one way, written down here.
//
// Code is vectorised for the baseline of the architecture the program is built for (on x86-64
// SSE2: two doubles or four floats a register), chosen when it is compiled. There is no run-time
// choice of instructions and no target attribute, so every processor runs the same instructions
// and a vectorised loop needs no second copy, nor a test that both copies agree. Loops that g++
// vectorises on its own stay plain loops. Those it cannot are written with
// std::experimental::simd in the lanes below, with selects instead of branches: with the default
// -fmath-errno sqrt is a call that may set errno, and with -ftrapping-math a division stays behind
// the branch that guards it. No FMA anywhere (the baseline has none), so a value computed in lanes
// has the bits of the same value computed alone.
//
// Wider registers were measured (bench/README.md): processors that split them in two halves gain
// little from them in loops bound by division and square root, as these are.
#pragma once

#include <experimental/simd>

namespace core {

namespace stdx = std::experimental;

using DoubleLanes = stdx::native_simd<double>;
using FloatLanes = stdx::native_simd<float>;
// One value in the same types, for code written once for a single value and for lanes alike.
using OneDouble = stdx::simd<double, stdx::simd_abi::scalar>;

} // namespace core
