// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's marks over the canvas, on the screen only: a ring round the selected charge and,
// while the keyboard was used last, the cursor's crosshair (app/model/keyboard_state.h).
#pragma once

struct Program;

// Gives the view the marks of the keyboard's state now.
void showKeyboardMarks(Program& program);
