// SPDX-License-Identifier: GPL-3.0-or-later
// A charge placed by a right click: its amount asked for in the "New Electrical Charge" dialog.
#pragma once

struct Program;

// Asks for the amount and places the charge at (x, y); with the most charges a scene holds, warns
// instead and places nothing.
void newCharge(double x, double y, Program& program);
