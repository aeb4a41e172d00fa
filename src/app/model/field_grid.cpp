// SPDX-License-Identifier: GPL-3.0-or-later
// The field grid: N x N probe vectors over the world, in column order (left to right, each column
// bottom to top), edges included.
#include "app/model/field_grid.h"

#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "platform/kit/cpwindow.h"

void buildFieldGrid(Program& program) {
    const int n = program.gridWidth;
    const core::WorldRect& world = program.window()->canvas().mapping().world();
    const double dx = world.width() / (n - 1), dy = world.height() / (n - 1);
    doClearField(program);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            newVector(world.xmin + i * dx, world.ymin + j * dy, program);
    program.fieldGrid = core::GridShown::yes;
    program.markForRecompute();
}
