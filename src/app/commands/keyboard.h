// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the canvas, all of them consumed (commands.h: evKey). F1 opens the manual. The
// others act at the keyboard's cursor: the arrows move it (Shift finely, Ctrl and Page Up and
// Page Down far), Home and End take it to the world's left and right edges; Insert or N asks for
// a charge there, P places a probe; Tab and Shift+Tab select the next and the previous charge and
// put the cursor on it, Escape ends the selection. A selected charge moves with the cursor, a run
// of moves one step of the history as a drag is; Delete removes it. Ignored while busy or while
// the mouse drags a charge.
#pragma once

struct Program;

// The mouse was used: the keyboard's cursor goes, and its run of moves becomes a step.
void mouseUsed(Program& program);
