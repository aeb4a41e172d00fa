// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_table.h"

#include "app/commands/change_charge.h"
#include "app/commands/commands.h"
#include "app/commands/examples.h"
#include "app/commands/full_screen.h"
#include "app/commands/history.h"
#include "app/commands/option_commands.h"
#include "app/commands/recent_menu.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/views/scene.h"
#include "platform/picture/picture_commands.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Busy = Command::WhileBusy;
using Undo = Command::UndoStep;
constexpr CPMenuBase::GrayFlag gray = CPMenuBase::grayWhileRunning;
constexpr CPMenuBase::GrayFlag keep = CPMenuBase::keepState;

// The kit's picture commands on the program's items.
void print(Program& program) {
    // Dereferences the window without a check, so the command needs an open one, as it has when
    // chosen from that window's menu.
    platform::printPicture(*program.window());
}
void savePictureAs(Program& program) {
    platform::savePicture(*program.window());
}
void copy(Program& program) {
    platform::copyPicture(*program.window());
}

// The clears end the lines the long commands were asked for.
void clearField(Program& program) {
    // With Live Lines a pass draws the lines asked for, so any left here could come back after the
    // clear. The row is Recorded, so run() has opened the step before this line.
    program.asked = {};
    doClearField(program);
}
void clearFieldAndCharges(Program& program) {
    program.asked = {};
    doClearFieldAndCharges(program);
}

// The array's size is deduced, so a new row needs no count changed. Undo and Redo are None because
// they move through the history and must not add a step to it.
constexpr std::array fixedRows{
    Command{MenuId::exitCommand, doExit, gray, Busy::Allowed, Undo::None},
    Command{MenuId::fieldAsVectors, doFieldAsVector, keep, Busy::Refused, Undo::None},
    Command{MenuId::showField, doShowField, gray, Busy::Refused, Undo::Recorded},
    Command{MenuId::clearFieldAndCharges, clearFieldAndCharges, gray, Busy::Refused,
            Undo::Recorded},
    Command{MenuId::showFieldLines, doFieldLines, gray, Busy::Refused, Undo::None},
    Command{MenuId::about, doAbout, gray, Busy::Allowed, Undo::None},
    Command{MenuId::fieldAsGrains, doFieldAsGrain, keep, Busy::Refused, Undo::None},
    Command{MenuId::clearField, clearField, gray, Busy::Refused, Undo::Recorded},
    Command{MenuId::showEquipotentials, doEquipotentials, gray, Busy::Refused, Undo::None},
    Command{MenuId::exportToMathematica, doExport, gray, Busy::Allowed, Undo::None},
    Command{MenuId::helpContents, doHelpContents, gray, Busy::Allowed, Undo::None},
    Command{MenuId::switchLanguage, doSwitchLanguage, gray, Busy::Allowed, Undo::None},
    Command{MenuId::openLesson, doOpenLesson, gray, Busy::Refused, Undo::ByHandler},
    Command{MenuId::saveLessonAs, doSaveLessonAs, gray, Busy::Refused, Undo::None},
    Command{MenuId::saveLesson, doSaveLesson, gray, Busy::Refused, Undo::None},
    // Submenus: their handlers fill them as they open; their items open lessons.
    Command{MenuId::openRecent, fillRecentMenu, keep, Busy::Refused, Undo::ByHandler},
    Command{MenuId::openExample, fillExampleMenu, keep, Busy::Refused, Undo::ByHandler},
    Command{MenuId::exportProbeValues, doExportProbeValues, gray, Busy::Refused, Undo::None},
    Command{MenuId::undoCommand, doUndo, keep, Busy::Refused, Undo::None},
    Command{MenuId::redoCommand, doRedo, keep, Busy::Refused, Undo::None},
    Command{MenuId::changeCharge, doChangeCharge, keep, Busy::Refused, Undo::ByHandler},
    Command{MenuId::printPicture, print, gray, Busy::Refused, Undo::None},
    Command{MenuId::savePicture, savePictureAs, gray, Busy::Refused, Undo::None},
    Command{MenuId::copyPicture, copy, gray, Busy::Refused, Undo::None},
    Command{MenuId::fullScreen, doFullScreen, gray, Busy::Refused, Undo::None},
};

// An option's command, from its row.
template <std::size_t row> constexpr Command optionCommand() {
    // The row is a template argument because the handler is a plain function pointer with no room
    // for an index: each option gets its own instance of toggleOptionRow.
    const OptionRow& o = optionRows[row];
    // An option that affects just the readout may be switched during long work; one with another
    // effect is refused until the work ends.
    return {o.item, toggleOptionRow<row>, gray,
            o.effect == OptionEffect::Readout ? Busy::Allowed : Busy::Refused, Undo::None};
}

// The index pack makes one command for each option row, placed after the fixed ones. With 25 fixed
// rows and 3 options the result has 28 entries, the options at 25 to 27.
template <std::size_t... row> constexpr auto withOptions(std::index_sequence<row...>) {
    std::array<Command, fixedRows.size() + sizeof...(row)> all{};
    std::copy(fixedRows.begin(), fixedRows.end(), all.begin());
    const std::array<Command, sizeof...(row)> options{optionCommand<row>()...};
    std::copy(options.begin(), options.end(), all.begin() + fixedRows.size());
    return all;
}

// Built at compile time and kept for the whole run, which the span from commands() and the
// references held by the menu's callbacks rely on.
constexpr auto table = withOptions(std::make_index_sequence<optionCount>());

void run(Program& program, const Command& c) {
    // A ByHandler command records its own steps, so wrapping it here as well would record the same
    // change twice.
    if (c.undoStep != Undo::Recorded) return c.handler(program);
    // The step must exist before the handler runs and be recorded after it, so that it spans the
    // whole change.
    SceneStep step(program);
    c.handler(program);
    step.record();
}

} // namespace

std::span<const Command> commands() {
    return table;
}

void registerCommands(Program& program, CPMenuBase& menu) {
    // `c` must stay a reference: the callback captures it and runs long after this loop, so it has
    // to refer to the table's own row. With a copy for each turn it would dangle. `program` is
    // captured by reference too and must outlive the callbacks.
    for (const Command& c : table)
        menu.registerMenuItem(
            c.id, [&program, &c] { run(program, c); }, c.gray);
}
