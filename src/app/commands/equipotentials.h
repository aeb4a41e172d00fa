// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Equipotentials: the lines of equal potential at the multiples of a difference D up
// to a highest potential H, drawn over the picture in the foreground colour.
#pragma once

#include "core/scene_limits.h"

#include <cstddef>

struct Program;

enum class ScanOutcome { Completed, Cancelled };

// One scan of the whole window with a step of `step` pixels: single pixels for a step of 1,
// filled cells of step x step pixels otherwise. Where the kept drawing (program.kept) would pass
// keptLimit bytes, the scan stops at a column: the marks of those before it are drawn and kept,
// as marks only, and a message says so.
ScanOutcome drawEquipotentials(Program& program, double highest, double difference, int step,
                               std::size_t keptLimit = core::maxKeptBytes);
