// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/bounded_history.h"

// Keeps a row of steps in which the index counts those now done: the ones before it can be undone,
// the ones from it on redone. A push runs the step, drops the redoable ones, appends it, then
// drops the oldest while over either bound, though the newest step stays even if it alone is too
// large.
void BoundedHistory::push(std::unique_ptr<QUndoCommand> step, std::size_t bytes) {
    step->redo();
    dropFrom(_index);
    _steps.push_back({std::move(step), bytes});
    _bytes += bytes;
    _index = _steps.size();
    while (_steps.size() > 1 && (_steps.size() > _bound.steps || _bytes > _bound.bytes))
        dropOldest();
    changed();
}

// The index moves only once the step has returned: a step that draws may dispatch events.
void BoundedHistory::undo() {
    if (!canUndo()) return;
    _steps[_index - 1].step->undo();
    --_index;
    changed();
}

void BoundedHistory::redo() {
    if (!canRedo()) return;
    _steps[_index].step->redo();
    ++_index;
    changed();
}

void BoundedHistory::dropFrom(std::size_t first) {
    // A saved index beyond the cut can no longer be reached: cutting at 3 loses a saved 5 but
    // keeps a saved 3.
    if (_saved && *_saved > first) _saved.reset();
    while (_steps.size() > first) {
        _bytes -= _steps.back().bytes;
        _steps.pop_back();
    }
}

void BoundedHistory::dropOldest() {
    _bytes -= _steps.front().bytes;
    _steps.pop_front();
    --_index;
    // The saved index shifts with the steps, 4 becoming 3; a saved 0 lay before the dropped step
    // and is lost.
    if (_saved) _saved = *_saved == 0 ? std::nullopt : std::optional(*_saved - 1);
}
