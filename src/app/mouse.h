// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handler: hover, create, drag and delete charges; place probe vectors. Each edit is
// recorded in the history as it happens; a whole drag is one step.
#pragma once

#include <cstddef>
#include <optional>

class CPMouse;
struct Program;

// Idle (arrow cursor), hovering over a charge (pointing hand) or dragging it (no cursor).
struct MouseState {
    int mouseOver = 0;
    int grab = 0;
    // The charge under the pointer, while no charge has come or gone since it was found.
    std::optional<std::size_t> designated;
    unsigned long designatedIn = 0; // the charges' generation then
};

void evMouse(Program& program, CPMouse& mouse);

// Back to idle, with the arrow cursor; the next move runs the hover test. After an undo or redo,
// which may have taken away or moved the charge under the pointer.
void forgetHoverAndDrag(Program& program, CPMouse& mouse);
