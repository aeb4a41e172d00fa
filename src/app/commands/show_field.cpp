// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field: the grid's size asked for, then the grid built.
#include "app/commands/ask.h"
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

namespace {

// Asks for the grid size; nothing on Cancel.
std::optional<short> askGridWidth(CPWindow& window) {
    CPModalDialog dialog(FieldDialog::templateName, CPSize{0, 0});
    CPEdit edit(dialog, FieldDialog::gridWidth);
    const std::optional<double> width =
        askUntilAccepted(dialog, window, [&] { return readField(edit, NumberField::GridPoints); });
    if (!width) return std::nullopt;
    return short(*width);
}

} // namespace

void doShowField(Program& program) {
    const std::optional<short> width = askGridWidth(*program.window());
    if (!width) return;
    program.gridWidth = *width;
    buildFieldGrid(program);
}
