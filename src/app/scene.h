// SPDX-License-Identifier: GPL-3.0-or-later
// The standing picture: probe vectors in the current display mode, charges on top.
#pragma once

class CPWindow;

// Redraws the whole scene into the frozen picture and shows it in one go.
void update(CPWindow& window);
// The length of a grain: the vertical spacing of the field grid.
double grainLength();
// Deletes every probe vector, newest first.
void doClearField();
// Deletes every charge, newest first.
void deleteCharges();
// Deletes every charge, newest first, then every probe vector.
void doClearFieldAndCharges();
