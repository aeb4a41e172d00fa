// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu command in one table: its id, its handler, how the menu treats its item, whether
// long work refuses it, and whether it is an undo step. The menu registration, the busy handling
// and the tests all read it; a new command is a new row. The options' rows come from the option
// table (option_table.h).
#pragma once

#include "app/commands/menu_ids.h"
#include "platform/kit/cpmenu.h"

#include <span>

struct Program;

struct Command {
    // Long work (busy.h) grays the item: it would change the charges or clear the picture under
    // the work, take a picture half drawn, or hold the work up behind its dialog.
    enum class WhileBusy { Refused, Allowed };
    // Recorded: the command's change of the scene becomes one step of the history around the
    // handler. ByHandler: the handler records its own steps. None: no edit of the scene.
    enum class UndoStep { Recorded, ByHandler, None };

    MenuId id;
    void (*handler)(Program& program);
    // keepState for items whose state the program sets: the display mode's, whose grayed item
    // marks the mode, and Undo and Redo, grayed when there is nothing to undo or redo.
    CPMenuBase::GrayFlag gray;
    WhileBusy whileBusy;
    UndoStep undoStep;
};

std::span<const Command> commands();

// Connects every command of the table to its menu item.
void registerCommands(Program& program, CPMenuBase& menu);
