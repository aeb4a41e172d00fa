// SPDX-License-Identifier: GPL-3.0-or-later
// What the history of edits holds while the program runs (app/commands/history.h records and
// travels it).
#pragma once

#include "app/model/bounded_history.h"
#include "core/lesson.h"
#include "core/scene_limits.h"

#include <cstddef>
#include <memory>
#include <optional>

class CPMenuBase;

inline constexpr BoundedHistory::Bound historyBound{std::size_t(core::maxHistorySteps),
                                                    std::size_t(core::maxHistoryBytes)};

struct HistoryState {
    std::unique_ptr<BoundedHistory> stack;
    // A drag is recorded from its first move until it ends; its charge is the one at `index`.
    struct OpenDrag {
        std::size_t index;
        core::ScenePoint from;
    };
    std::optional<OpenDrag> drag;
    // The menu whose Undo and Redo items show what can be undone and redone.
    CPMenuBase* menu = nullptr;
};
