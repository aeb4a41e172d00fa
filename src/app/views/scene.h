// SPDX-License-Identifier: GPL-3.0-or-later
// The standing picture: probe vectors in the current display mode, charges on top.
#pragma once

struct Program;

// Redraws the whole scene into the frozen picture and shows it in one go.
void redrawScene(Program& program);
// The length of a grain: the vertical spacing of the field grid.
double grainLength(const Program& program);
