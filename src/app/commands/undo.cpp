// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo.
#include "app/commands/commands.h"
#include "app/commands/history.h"
#include "app/commands/mouse.h"
#include "app/model/program.h"

namespace {

// Undo or redo, after the drag so far has become a step of its own.
void travel(Program& program, bool (BoundedHistory::*can)() const, void (BoundedHistory::*go)()) {
    recordDragEnd(program);
    BoundedHistory* stack = program.history.stack.get();
    if (!stack || !(stack->*can)()) return;
    (stack->*go)();
    if (CPMouse* mouse = program.objects.mouse.get()) forgetHoverAndDrag(program, *mouse);
}

} // namespace

void doUndo(Program& program) {
    travel(program, &BoundedHistory::canUndo, &BoundedHistory::undo);
}

void doRedo(Program& program) {
    travel(program, &BoundedHistory::canRedo, &BoundedHistory::redo);
}
