// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handler: hover, create, drag and delete charges; place probe vectors. Each edit is
// recorded in the history as it happens; a whole drag is one step.
#pragma once

#include "app/model/mouse_state.h"

class CPMouse;
struct Program;

void evMouse(Program& program, CPMouse& mouse);

// Back to idle, with the arrow cursor; the next move runs the hover test. After an undo or redo,
// which may have taken away or moved the charge under the pointer.
void forgetHoverAndDrag(Program& program, CPMouse& mouse);
