// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handler: hover, create, drag and delete charges; place probe vectors. Each edit is
// recorded in the history as it happens; a whole drag is one step.
#pragma once

class CPMouse;

void evMouse(CPMouse& mouse);

// Back to idle, with the arrow cursor; the next move runs the hover test. After an undo or redo,
// which may have taken away or moved the charge under the pointer.
void forgetHoverAndDrag(CPMouse& mouse);

// Forgets the hover and drag state and the charge iterator (for a fresh start).
void resetMouseState();
