// SPDX-License-Identifier: GPL-3.0-or-later
// Every bound the program puts on a scene and on what it computes and reads: the amount and the
// size of a charge, the size of the field grid, how many charges and probes a scene holds, a
// charge's field factor, the values the long commands accept and the memory of what they keep, the
// history of edits, the canvas of a picture drawn from the command line and the size of a lesson
// and of the settings file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

// An amount is not 0 and its magnitude is at most this.
inline constexpr double maxChargeAmount = 100000;

// A charge is a disc of this radius in world units: drawn so, found under the pointer within it,
// ending the field lines that reach it and keeping null points off it.
inline constexpr double chargeRadius = 1.0;

// Grid points per row and column of the field grid, and the size before any is chosen.
inline constexpr int minGridWidth = 2, maxGridWidth = 300;
inline constexpr int defaultGridWidth = 15;

// Charges and probes (the field grid's included) in one scene: a pass over the largest scene
// stays under a tenth of a second on 2 cores (bench_main_loop BM_LargestLesson).
inline constexpr int maxCharges = 1000;
inline constexpr int maxProbes = 100000;

// The upper bound of one charge's field factor k q / r^3 (core/field.h); a charge on the point
// itself gives this factor.
inline constexpr double maxFactor = 1e10;

// Field lines per charge (Show Field Lines).
inline constexpr int minLinesPerCharge = 1, maxLinesPerCharge = 360;

// The highest potential and the difference of Show Equipotentials are whole numbers from 1 to
// this.
inline constexpr long long maxScanValue = 1000000;
// The segments of the equipotentials' lines in a vector picture (some 20 MB of SVG); a scan whose
// lines take more, such as levels a pixel apart about a charge, keeps its marks as an image.
inline constexpr std::size_t maxEquipotentialSegments = std::size_t{1} << 20;
// What the long commands keep for the vector pictures until the next scene redraw: the field
// lines' segments and the equipotentials' marks and levels, all commands' together
// (app/model/kept_drawing.h). A command that would keep more stops there and keeps what it drew.
inline constexpr std::size_t maxKeptBytes = std::size_t{256} << 20;

// The history of edits keeps at most this many steps and this much memory of scene states: some
// twenty Open Lessons of the largest scene.
inline constexpr int maxHistorySteps = 1000;
inline constexpr std::int64_t maxHistoryBytes = std::int64_t{64} << 20;

// A larger lesson file is not read.
inline constexpr std::int64_t maxLessonBytes = std::int64_t{10} * 1024 * 1024;
// A larger settings file is neither read nor rewritten: the defaults apply.
inline constexpr std::int64_t maxSettingsBytes = std::int64_t{1024} * 1024;

// The canvas of a picture drawn from the command line, in pixels a side.
inline constexpr int minPictureSide = 16, maxPictureSide = 16384;

} // namespace core
