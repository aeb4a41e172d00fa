// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Equipotentials: the lines of equal potential at the multiples of a difference D up
// to a highest potential H, drawn over the picture in the foreground colour.
#pragma once

struct Program;

enum class ScanOutcome { Completed, Cancelled };

// One scan of the whole window with a step of `step` pixels: single pixels for a step of 1,
// filled cells of step x step pixels otherwise.
ScanOutcome drawEquipotentials(Program& program, double highest, double difference, int step);
