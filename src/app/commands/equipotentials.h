// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Equipotentials: the lines of equal potential at the multiples of a difference D up
// to a highest potential H, drawn over the picture in the foreground colour.
#pragma once

#include "app/model/asked_lines.h"
#include "core/scene_limits.h"

#include <cstddef>

class CPCanvas;
struct Program;

enum class ScanOutcome { Completed, Cancelled };

// One scan of the whole window with a step of `step` pixels: single pixels for a step of 1,
// filled cells of step x step pixels otherwise. Where the kept drawing (program.kept) would pass
// keptLimit bytes, the scan stops at a column: the marks of those before it are drawn and kept,
// as marks only, and a message says so.
ScanOutcome drawEquipotentials(Program& program, double highest, double difference, int step,
                               std::size_t keptLimit = core::maxKeptBytes);
// The same scan drawn and kept without the progress dialog, on the calling thread's parallel
// loops (a pass's, for Live Lines): where the kept drawing is full, it stops without a message.
// The charges are left to the caller.
void scanEquipotentialsHere(Program& program, double highest, double difference, int step,
                            std::size_t keptLimit = core::maxKeptBytes);
// The step of a scan of single pixels, or of the preview's cells on this canvas.
int scanStep(const CPCanvas& canvas, ScanDetail detail);
