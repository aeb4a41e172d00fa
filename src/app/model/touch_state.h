// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's state on the canvas (app/commands/touch.h): where it came down, on which charge.
#pragma once

#include "core/lesson.h"

#include <cstddef>
#include <optional>

struct TouchState {
    // The finger is down.
    bool down = false;
    // It left its first place: no tap.
    bool moved = false;
    core::ScenePoint start;
    // The charge it came down on, while no charge has come or gone since.
    std::optional<std::size_t> charge;
    unsigned long chargeIn = 0; // the charges' generation then
};
