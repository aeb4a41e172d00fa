// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field: N x N probe vectors over the world, in column order (left to right, each
// column bottom to top), over the whole world, edges included.
#include "app/field_grid.h"

#include "app/ask.h"
#include "app/commands.h"
#include "app/program.h"
#include "app/scene.h"
#include "core/numbers.h"
#include "core/scene_limits.h"
#include "platform/cpdialog.h"
#include "platform/cpwindow.h"

namespace {

constexpr int sizeId = 101;

// Asks for the grid size; nothing on Cancel. Text without a number means the current size.
std::optional<short> askGridWidth(CPWindow& window, short width) {
    CPModalDialog dialog(QStringLiteral("Field"), CPSize{0, 0});
    CPEdit edit(dialog, sizeId);
    return askUntilAccepted(dialog, window, [&]() -> std::optional<short> {
        const long long n = core::readCInteger(edit.text()).value_or(width);
        if (n < core::minGridWidth || n > core::maxGridWidth) return std::nullopt;
        return short(n);
    });
}

} // namespace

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

void doShowField(Program& program) {
    const std::optional<short> width = askGridWidth(*program.window(), program.gridWidth);
    if (!width) return;
    program.gridWidth = *width;
    buildFieldGrid(program);
}
