// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field Lines: lines traced from every charge along the field, coloured by its
// strength.
#pragma once

struct Program;

// The lines of every charge, perCharge of them each (1 to 360), or each charge's share of them
// with Lines in Proportion to Charge, after the count is known.
void drawFieldLines(Program& program, int perCharge);
