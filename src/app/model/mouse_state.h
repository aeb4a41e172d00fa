// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handler's state (app/commands/mouse.h).
#pragma once

#include <cstddef>
#include <optional>

// Idle (arrow cursor), hovering over a charge (pointing hand) or dragging it (no cursor).
struct MouseState {
    bool mouseOver = false;
    bool grab = false;
    // The charge under the pointer, while no charge has come or gone since it was found.
    std::optional<std::size_t> designated;
    unsigned long designatedIn = 0; // the charges' generation then
};
