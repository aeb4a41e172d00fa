// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/steps.h"

#include "app/model/program.h"
#include "app/model/scene_state.h"

// Carries the recorded edits of a scene backward and forward. undo and redo pass a direction to
// the apply of the step's own kind, then mark the program for recomputing. Steps name charges by
// place and a probe by being the tail, so each must run when the scene stands as it did just after
// the edit, or for redo just before it.
void Step::undo() {
    apply(Way::back);
    _program.markForRecompute();
}

void Step::redo() {
    if (_next == Redo::found) {
        _next = Redo::toApply;
        return;
    }
    apply(Way::forward);
    _program.markForRecompute();
}

void ChargePlacedOrDeleted::apply(Way way) {
    // Undoing a deletion compares false with false, which is equal, so the charge is inserted;
    // undoing a placement compares true with false and deletes it.
    const bool there = (_edit == Edit::placed) == (way == Way::forward);
    if (there)
        insertCharge(_index, _charge, _program);
    else
        deleteCharge(_index, _program);
}

void ChargeMoved::apply(Way way) {
    const core::ScenePoint p = way == Way::forward ? _to : _from;
    _program.charges.moveTo(_index, p.x, p.y);
}

void ChargeAmountChanged::apply(Way way) {
    _program.charges.setAmount(_index, way == Way::forward ? _to : _from);
}

void ProbePlaced::apply(Way way) {
    if (way == Way::forward) {
        newProbe(_at.x, _at.y, _program);
        return;
    }
    _program.probes.removeTail();
}

void SceneReplaced::apply(Way way) {
    const SceneAndLines& to = way == Way::forward ? _after : _before;
    _program.asked.inOrder = to.lines;
    applyScene(to.scene, _program);
}

namespace {
std::size_t bytesOf(const core::Scene& scene) {
    // Capacity rather than size, since spare room in a vector takes memory too.
    return scene.charges.capacity() * sizeof(core::SceneCharge) +
           scene.probes.capacity() * sizeof(core::ScenePoint);
}
} // namespace

std::size_t SceneReplaced::sceneBytes() const {
    return bytesOf(_before.scene) + bytesOf(_after.scene) +
           (_before.lines.capacity() + _after.lines.capacity()) * sizeof(LinesAsked);
}

std::size_t keptBytes(const QUndoCommand& step) {
    std::size_t bytes = sizeof(SceneReplaced);
    if (const auto* s = dynamic_cast<const Step*>(&step)) bytes += s->sceneBytes();
    for (int i = 0; i < step.childCount(); ++i)
        bytes += keptBytes(*step.child(i));
    return bytes;
}
