// SPDX-License-Identifier: GPL-3.0-or-later
// Change Charge: the New Electrical Charge dialog titled "Change Charge" and filled with a
// charge's amount; accepting changes the amount as one step of the history. Return on the
// selected charge, a long press on a charge, and Edit > Change Charge open it.
#pragma once

#include <cstddef>
#include <optional>

struct Program;

// Asks for the new amount of the charge at `index`; Cancel changes nothing.
void changeCharge(Program& program, std::size_t index);

// The charge Edit > Change Charge acts on: the keyboard's selected charge, else the one under
// the pointer.
std::optional<std::size_t> chargeToChange(const Program& program);
// Edit > Change Charge.
void doChangeCharge(Program& program);
// Edit > Change Charge grayed while there is no charge to act on.
void showChangeChargeState(Program& program);
