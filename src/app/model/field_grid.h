// SPDX-License-Identifier: GPL-3.0-or-later
// The field grid of Image > Show Field.
#pragma once

struct Program;

// Replaces every probe vector by the grid of gridWidth x gridWidth probes over the world.
void buildFieldGrid(Program& program);
