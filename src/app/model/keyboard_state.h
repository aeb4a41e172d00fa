// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's state on the canvas (app/commands/keyboard.h): its cursor, the charge it has
// selected, and whether it or the mouse was used last.
#pragma once

#include "app/model/charge.h"
#include "core/lesson.h"

#include <cstddef>
#include <optional>

enum class LastUsed { Mouse, Keyboard };

struct KeyboardState {
    // The cursor in world units; none until a key first needs it (then the world's middle).
    std::optional<core::ScenePoint> cursor;
    LastUsed lastUsed = LastUsed::Mouse;
    // The selected charge, while no charge has come or gone since it was selected.
    std::optional<std::size_t> selected;
    unsigned long selectedIn = 0; // the charges' generation then

    // The selected charge's index, if it still holds.
    std::optional<std::size_t> selectedCharge(const Charges& charges) const {
        if (selected && selectedIn == charges.generation() && *selected < charges.count())
            return selected;
        return std::nullopt;
    }
};
