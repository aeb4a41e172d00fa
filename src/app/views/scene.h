// SPDX-License-Identifier: GPL-3.0-or-later
// The standing picture: probe vectors in the current display mode, charges on top, the
// potential's legend over all.
#pragma once

#include "app/views/probe_view.h"

struct Program;

// Redraws the whole scene into the frozen picture and shows it in one go.
void redrawScene(Program& program);
// The length of a grain: the vertical spacing of the field grid.
double grainLength(const Program& program);
// The arrows' lengths: the field's own, or with Arrows Show Direction Only the grid's spacing
// (grainLength) for the field grid and handArrowLength for probes placed by hand.
inline constexpr double handArrowLength = 5; // world units
ArrowLengths arrowLengths(const Program& program);
