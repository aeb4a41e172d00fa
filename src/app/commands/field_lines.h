// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field Lines: lines traced from every charge along the field, coloured by its
// strength.
#pragma once

#include "core/scene_limits.h"

#include <cstddef>

struct Program;

enum class LinesOutcome { Completed, Cancelled };

// The lines of every charge, perCharge of them each (1 to 360), or each charge's share of them
// with Lines in Proportion to Charge, after the count is known. Where the kept drawing
// (program.kept) would pass keptLimit bytes, the lines stop: those traced before are drawn and
// kept, and a message says so.
LinesOutcome drawFieldLines(Program& program, int perCharge,
                            std::size_t keptLimit = core::maxKeptBytes);
// The same lines drawn and kept without the progress dialog, traced by the calling thread's
// parallel loops (a pass's, for Live Lines): where the kept drawing is full, the lines stop
// without a message. The charges are left to the caller.
void traceFieldLinesHere(Program& program, int perCharge,
                         std::size_t keptLimit = core::maxKeptBytes);
