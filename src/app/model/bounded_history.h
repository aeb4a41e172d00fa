// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the undo history, oldest first, within a bound on their number and on the memory
// of the scene states they keep. QUndoStack bounds only the number, and only when that is set on
// an empty stack; here the oldest steps also go once what they keep passes the byte bound, so a
// run of Open Lessons of a large scene cannot grow the history without end. Undo then reaches
// back as far as the bound allows.
#pragma once

#include <QUndoCommand>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class BoundedHistory {
public:
    struct Bound {
        std::size_t steps;
        std::size_t bytes;
    };
    explicit BoundedHistory(Bound bound) : _bound(bound) {}

    // A step that has been made: redo runs once at once, as QUndoStack::push does. The steps that
    // could be redone go, then the oldest ones while the bound is passed; the newest stays.
    void push(std::unique_ptr<QUndoCommand> step, std::size_t bytes);

    bool canUndo() const { return _index > 0; }
    bool canRedo() const { return _index < _steps.size(); }
    void undo();
    void redo();

    // Steps that can be undone now.
    std::size_t index() const { return _index; }
    std::size_t count() const { return _steps.size(); }
    std::size_t bytes() const { return _bytes; }

    // The saved state: the index now. isSaved while the index is there again; never once the
    // steps to it have gone.
    void markSaved() {
        _saved = _index;
        changed();
    }
    bool isSaved() const { return _saved == _index; }

    // Called after every change of index or count.
    void onChange(std::function<void()> changed) { _changed = std::move(changed); }

private:
    struct Kept {
        std::unique_ptr<QUndoCommand> step;
        std::size_t bytes;
    };
    void dropFrom(std::size_t first); // the steps from `first` on
    void dropOldest();
    void changed() const {
        if (_changed) _changed();
    }

    Bound _bound;
    std::deque<Kept> _steps;
    std::size_t _index = 0, _bytes = 0;
    std::optional<std::size_t> _saved = 0;
    std::function<void()> _changed;
};
