// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/history.h"

#include "app/commands/document.h"
#include "app/commands/menu_ids.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/model/steps.h"
#include "platform/kit/cpmenu.h"

namespace {

// Turns edits of the scene into steps for a bounded undo stack, which takes each step over; with
// no stack the step is deleted at once. A drag stays open in program.history.drag from its first
// move and becomes a step only when it is closed. The recorders of other edits close it first, or
// fold it into their own step when the dragged charge is deleted, so the steps keep the order of
// the edits. Changes of the stack and of the open drag refresh the menu and the modified mark.
void push(Program& program, QUndoCommand* made) {
    std::unique_ptr<QUndoCommand> step(made);
    if (program.history.stack) program.history.stack->push(std::move(step), keptBytes(*made));
}

// The open drag's move to `to`, a step of its own or a part of `parent`; none if it went nowhere.
ChargeMoved* dragMove(Program& program, const core::ScenePoint& to, QUndoCommand* parent) {
    const HistoryState::OpenDrag& drag = *program.history.drag;
    return drag.from == to ? nullptr : new ChargeMoved(program, drag.index, drag.from, to, parent);
}

// The menu's Undo and Redo, and the window's modified mark.
void historyChanged(Program& program) {
    showHistoryStates(program);
    showDocument(program);
}

} // namespace

void showHistoryStates(Program& program) {
    const HistoryState& h = program.history;
    if (program.busy || !h.menu || !h.stack) return;
    // An open drag is not on the stack yet, but it already counts as something to undo.
    const bool undoable = h.stack->canUndo() || h.drag.has_value();
    h.menu->setMenuItemState(MenuId::undoCommand,
                             undoable ? CPMenuBase::enabled : CPMenuBase::grayed);
    h.menu->setMenuItemState(MenuId::redoCommand,
                             h.stack->canRedo() ? CPMenuBase::enabled : CPMenuBase::grayed);
}

void startHistory(Program& program, CPMenuBase& menu) {
    HistoryState& h = program.history;
    h.stack = std::make_unique<BoundedHistory>(historyBound);
    h.menu = &menu;
    h.stack->onChange([&program] { historyChanged(program); });
}

void endHistory(Program& program) {
    HistoryState& h = program.history;
    h.drag.reset();
    // With its callback gone, the stack can be destroyed without calling historyChanged.
    if (h.stack) h.stack->onChange({});
    h.stack.reset();
    h.menu = nullptr;
}

int undoableSteps(const Program& program) {
    return program.history.stack ? int(program.history.stack->index()) : 0;
}

void recordChargePlaced(Program& program) {
    recordDragEnd(program);
    push(program,
         new ChargePlacedOrDeleted(program, ChargePlacedOrDeleted::Edit::placed,
                                   program.charges.count() - 1, stateOf(program.charges.tail())));
}

void recordProbePlaced(Program& program) {
    recordDragEnd(program);
    const Probe p = program.probes.tail();
    push(program, new ProbePlaced(program, {p.x(), p.y()}));
}

void recordDragMove(Program& program, std::size_t index) {
    // Later moves of the same drag stop here, so the step keeps the position from before the first
    // one.
    if (program.history.drag) return;
    const Charge c = program.charges.at(index);
    program.history.drag = HistoryState::OpenDrag{index, {c.x(), c.y()}};
    historyChanged(program);
}

void recordDragEnd(Program& program) {
    HistoryState& h = program.history;
    if (!h.drag) return;
    // A charge deleted without a step (a clear called directly) ends its drag unrecorded.
    if (h.drag->index < program.charges.count()) {
        const Charge c = program.charges.at(h.drag->index);
        if (ChargeMoved* moved = dragMove(program, {c.x(), c.y()}, nullptr)) push(program, moved);
    }
    // A drag that ended where it began has pushed nothing, so the closing itself must refresh the
    // menu.
    h.drag.reset();
    historyChanged(program);
}

void recordChargeDeleted(Program& program, std::size_t index, const core::SceneCharge& charge) {
    HistoryState& h = program.history;
    if (h.drag && h.drag->index != index) recordDragEnd(program);
    auto* step = new QUndoCommand;
    // The move goes into the parent step before the deletion. Undo takes children in reverse: the
    // charge comes back where it was deleted, then returns to where the drag began.
    if (h.drag) dragMove(program, {charge.x, charge.y}, step);
    new ChargePlacedOrDeleted(program, ChargePlacedOrDeleted::Edit::deleted, index, charge, step);
    h.drag.reset();
    push(program, step);
}

void recordAmountChanged(Program& program, std::size_t index, double from) {
    recordDragEnd(program);
    push(program, new ChargeAmountChanged(program, index, from, program.charges.at(index).q()));
}

SceneStep::SceneStep(Program& program) : _program(program) {
    // Closed before the scene is copied, so that the drag is a step of its own and not part of
    // this one.
    recordDragEnd(program);
    _before = {currentScene(program), program.asked.inOrder};
}

void SceneStep::record() {
    SceneAndLines after{currentScene(_program), _program.asked.inOrder};
    // Asked lines alone make a step only while they are shown live: without Live Lines they are
    // gone from the picture either way, and Undo would seem to do nothing.
    const bool linesChanged = linesAreLive(_program) && after.lines != _before.lines;
    // Both states are moved into the step, so record() is good for one call.
    if (after.scene != _before.scene || linesChanged)
        push(_program, new SceneReplaced(_program, std::move(_before), std::move(after)));
}
