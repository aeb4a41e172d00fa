// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the scene's edits, for Edit > Undo and Redo. Every edit is recorded as one step
// when it has been made; undoing a step puts the scene back as it was before it. The options and
// the display mode are settings, not edits, and are not recorded. The history keeps at most
// historyBound: the oldest steps go first.
#pragma once

#include "app/bounded_history.h"
#include "core/lesson.h"

#include <cstddef>
#include <type_traits>

class Charge;
class CPMenuBase;
class CPWindow;

// At most 1 000 steps and 64 MB of scene states: some twenty Open Lessons of the largest scene.
inline constexpr BoundedHistory::Bound historyBound{1000, std::size_t(64) << 20};

// From start-up on, with the menu whose Undo and Redo items it grays when there is nothing to
// undo or redo; ended before the menu goes. Without it nothing is recorded.
void startHistory(CPMenuBase& menu);
void endHistory();
// Steps that can be undone now.
int undoableSteps();

// The mouse's edits, recorded by its handler as they happen.
void recordChargePlaced(); // the tail charge
void recordProbePlaced();  // the tail probe
// Before a dragged charge moves under the pointer: the first move of a drag opens it.
void recordDragMove(const Charge& charge);
// The drag so far, as one step.
void recordDragEnd();
// Before the charge at `index` is deleted; a drag that led to it is part of the same step.
void recordChargeDeleted(std::size_t index, const core::SceneCharge& charge);

// An edit of the whole scene: the scene when it starts, and the step at record(), if the scene
// then differs.
class SceneStep {
public:
    SceneStep();
    void record();

private:
    core::Scene _before;
};

// A menu command that edits the scene, as one step.
template <auto edit> void asStep(CPWindow& window) {
    SceneStep step;
    if constexpr (std::is_invocable_v<decltype(edit), CPWindow&>)
        edit(window);
    else
        edit();
    step.record();
}

// Edit > Undo and Redo. Either ends a hover or a drag of the mouse: the charge under the pointer
// may have gone or moved.
void doUndo(CPWindow& window);
void doRedo(CPWindow& window);
