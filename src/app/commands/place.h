// SPDX-License-Identifier: GPL-3.0-or-later
// Placing at a world point, as a click on empty space does and the keys at the keyboard's cursor:
// each placement one step of the history.
#pragma once

struct Program;

// Asks for a charge there (new_charge.h); a cancelled dialog places nothing.
void placeCharge(Program& program, double x, double y);
// A probe there; with the most probes a scene holds, the grid's included, warns instead.
void placeProbe(Program& program, double x, double y);
