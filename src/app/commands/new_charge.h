// SPDX-License-Identifier: GPL-3.0-or-later
// A charge placed by a right click: its amount asked for in the "New Electrical Charge" dialog.
// The same dialog, titled "Change Charge" and filled with a charge's amount, changes it.
#pragma once

#include <optional>

struct Program;

// Asks for the amount and places the charge at (x, y); with the most charges a scene holds, warns
// instead and places nothing.
void newCharge(double x, double y, Program& program);

// Asks for an amount until one is acceptable: for a new charge with the dialog as it comes, or
// for a charge of this amount in "Change Charge", filled with it. None on Cancel.
std::optional<double> askChargeAmount(Program& program, std::optional<double> current);
