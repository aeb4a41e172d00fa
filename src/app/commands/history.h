// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the scene's edits, for Edit > Undo and Redo. Every edit is recorded as one step
// when it has been made; undoing a step puts the scene back as it was before it. The options and
// the display mode are settings, not edits, and are not recorded. The history keeps at most
// historyBound: the oldest steps go first.
#pragma once

#include "app/model/history_state.h"
#include "app/model/steps.h"
#include "core/lesson.h"
#include "core/scene_limits.h"

#include <cstddef>
#include <memory>
#include <optional>

class Charge;
class CPMenuBase;
struct Program;

// From start-up on, with the menu whose Undo and Redo items it grays when there is nothing to
// undo or redo; ended before the menu goes. Without it nothing is recorded.
void startHistory(Program& program, CPMenuBase& menu);
void endHistory(Program& program);
// Steps that can be undone now.
int undoableSteps(const Program& program);
// Undo and Redo grayed when there is nothing to undo or redo, unless long work runs.
void showHistoryStates(Program& program);

// The mouse's edits, recorded by its handler as they happen.
void recordChargePlaced(Program& program); // the tail charge
void recordProbePlaced(Program& program);  // the tail probe
// Before the charge at `index` moves under the pointer: the first move of a drag opens it.
void recordDragMove(Program& program, std::size_t index);
// The drag so far, as one step.
void recordDragEnd(Program& program);
// Before the charge at `index` is deleted; a drag that led to it is part of the same step.
void recordChargeDeleted(Program& program, std::size_t index, const core::SceneCharge& charge);

// After the amount of the charge at `index` changed from `from`.
void recordAmountChanged(Program& program, std::size_t index, double from);

// An edit of the whole scene: the scene when it starts, and the step at record(), if the scene
// then differs.
class SceneStep {
public:
    explicit SceneStep(Program& program);
    void record();

private:
    Program& _program;
    SceneAndLines _before;
};
