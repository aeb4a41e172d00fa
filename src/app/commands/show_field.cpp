// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field: the grid's size asked for, then the grid built.
#include "app/commands/ask.h"
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "core/numbers.h"
#include "core/scene_limits.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

namespace {

// Asks for the grid size; nothing on Cancel. Text without a number means the current size.
std::optional<short> askGridWidth(CPWindow& window, short width) {
    CPModalDialog dialog(FieldDialog::templateName, CPSize{0, 0});
    CPEdit edit(dialog, FieldDialog::gridWidth);
    return askUntilAccepted(dialog, window, [&]() -> std::optional<short> {
        const long long n = core::readCInteger(edit.text()).value_or(width);
        if (n < core::minGridWidth || n > core::maxGridWidth) return std::nullopt;
        return short(n);
    });
}

} // namespace

void doShowField(Program& program) {
    const std::optional<short> width = askGridWidth(*program.window(), program.gridWidth);
    if (!width) return;
    program.gridWidth = *width;
    buildFieldGrid(program);
}
