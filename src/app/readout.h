// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Show Readout: a note beside the pointer over the canvas with the field's strength and
// direction (degrees from the positive x axis) and the potential there, by the rules the picture
// is drawn by. Over a charge it gives the charge's amount, over a probe vector the probe's own
// values. The note is the view's, never the picture's.
#pragma once

#include <QString>

// The note's text for the pointer at (x, y).
QString readoutText(double x, double y);

// Shows or hides the note by the option; called at start and when it changes.
void applyReadout();
