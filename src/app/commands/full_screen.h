// SPDX-License-Identifier: GPL-3.0-or-later
// View > Full Screen: the canvas fills the screen, and the world follows the canvas's size.
#pragma once

struct Program;

// Between the window's size and full screen; in full screen, Escape on the canvas returns too,
// when it has no selection to end (app/commands/keyboard.h).
void doFullScreen(Program& program);

// After the canvas took a new size: the world is fitted to it (its height kept, its width the
// canvas's aspect), a field grid laid anew over it, and everything recomputed. Charges and probes
// placed by hand keep their world positions.
void fitSceneToCanvas(Program& program);
