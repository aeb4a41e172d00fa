// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field: N x N probe vectors over the world, in column order (left to right, each
// column bottom to top), from XMIN to XMAX and YMIN to YMAX inclusive.
#include "app/field_grid.h"

#include "app/ask.h"
#include "app/commands.h"
#include "app/globals.h"
#include "app/scene.h"
#include "app/vector.h"
#include "core/numbers.h"
#include "core/scene_limits.h"
#include "platform/cpdialog.h"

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

void buildFieldGrid(CPWindow& window) {
    const int n = gridWidth;
    const double dx = (XMAX - XMIN) / (n - 1), dy = (YMAX - YMIN) / (n - 1);
    doClearField();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            newVector(XMIN + i * dx, YMIN + j * dy, window);
    fieldGrid = core::GridShown::yes;
    recalc = 1;
}

void doShowField(CPWindow& window) {
    const std::optional<short> width = askGridWidth(window, gridWidth);
    if (!width) return;
    gridWidth = *width;
    buildFieldGrid(window);
}
