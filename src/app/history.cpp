// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history.h"

#include "app/bounded_history.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/menu_ids.h"
#include "app/mouse.h"
#include "app/scene_state.h"
#include "app/steps.h"
#include "app/vector.h"
#include "app/voltaris.h"
#include "platform/cpmenu.h"

#include <memory>
#include <optional>

namespace {

std::unique_ptr<BoundedHistory> stack;

// A drag is recorded from its first move until it ends; its charge is the one at `index`.
struct OpenDrag {
    std::size_t index;
    core::ScenePoint from;
};
std::optional<OpenDrag> drag;

void push(QUndoCommand* made) {
    std::unique_ptr<QUndoCommand> step(made);
    if (stack) stack->push(std::move(step), keptBytes(*made));
}

CPMenuBase* historyMenu = nullptr;

// Undo and Redo grayed when there is nothing to undo or redo; an open drag can be undone. While
// long work runs they stay grayed; setBusy gives them their state back.
void showStates() {
    if (busy || !historyMenu || !stack) return;
    const bool undoable = stack->canUndo() || drag.has_value();
    historyMenu->setMenuItemState(undoCommand, undoable ? CPMenuBase::enabled : CPMenuBase::grayed);
    historyMenu->setMenuItemState(redoCommand,
                                  stack->canRedo() ? CPMenuBase::enabled : CPMenuBase::grayed);
}

// The open drag's move to `to`, a step of its own or a part of `parent`; none if it went nowhere.
ChargeMoved* dragMove(const core::ScenePoint& to, QUndoCommand* parent) {
    return drag->from == to ? nullptr : new ChargeMoved(drag->index, drag->from, to, parent);
}

// Undo or redo, after the drag so far has become a step of its own.
void travel(bool (BoundedHistory::*can)() const, void (BoundedHistory::*go)()) {
    recordDragEnd();
    if (!stack || !(stack.get()->*can)()) return;
    (stack.get()->*go)();
    if (CPMouse* mouse = mainMouse()) forgetHoverAndDrag(*mouse);
}

} // namespace

void startHistory(CPMenuBase& menu) {
    stack = std::make_unique<BoundedHistory>(historyBound);
    historyMenu = &menu;
    stack->onChange(showStates);
}

void endHistory() {
    drag.reset();
    if (stack) stack->onChange({});
    stack.reset();
    historyMenu = nullptr;
}

int undoableSteps() {
    return stack ? int(stack->index()) : 0;
}

void recordChargePlaced() {
    recordDragEnd();
    push(new ChargePlacedOrDeleted(ChargePlacedOrDeleted::Edit::placed, charges.count() - 1,
                                   stateOf(*charges.tail())));
}

void recordProbePlaced() {
    recordDragEnd();
    push(new ProbePlaced({vectors.tail()->xPos(), vectors.tail()->yPos()}));
}

void recordDragMove(const Charge& charge) {
    if (drag) return;
    drag = OpenDrag{indexOf(charge), {charge.xPos(), charge.yPos()}};
    showStates();
}

void recordDragEnd() {
    if (!drag) return;
    // A charge deleted without a step (a clear called directly) ends its drag unrecorded.
    if (const Charge* c = charges.at(drag->index))
        if (ChargeMoved* moved = dragMove({c->xPos(), c->yPos()}, nullptr)) push(moved);
    drag.reset();
    showStates();
}

void recordChargeDeleted(std::size_t index, const core::SceneCharge& charge) {
    if (drag && drag->index != index) recordDragEnd();
    auto* step = new QUndoCommand;
    if (drag) dragMove({charge.x, charge.y}, step);
    new ChargePlacedOrDeleted(ChargePlacedOrDeleted::Edit::deleted, index, charge, step);
    drag.reset();
    push(step);
}

SceneStep::SceneStep() {
    recordDragEnd();
    _before = currentScene();
}

void SceneStep::record() {
    core::Scene after = currentScene();
    if (after != _before) push(new SceneReplaced(std::move(_before), std::move(after)));
}

void doUndo(CPWindow&) {
    travel(&BoundedHistory::canUndo, &BoundedHistory::undo);
}

void doRedo(CPWindow&) {
    travel(&BoundedHistory::canRedo, &BoundedHistory::redo);
}
