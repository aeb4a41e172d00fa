// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Readout: a note beside the pointer over the canvas with the field's strength and
// direction (degrees from the positive x axis) and the potential there, by the rules the picture
// is drawn by. Over a charge it gives the charge's amount, over a probe vector the probe's own
// values. The note is the view's, never the picture's.
#pragma once

#include "core/field.h"

#include <QString>

struct Program;

// What the note gives at a point, in one system of units: the potential phi, the sum of q / r,
// and the field E = -grad phi, which is the arrows' field without the field constant k.
struct ReadoutValues {
    double ex, ey, phi;
};
ReadoutValues readoutValuesAt(const core::ChargeArray& charges, double x, double y);
// The same at a probe from the field its arrow was drawn by.
ReadoutValues probeReadoutValues(const core::ChargeArray& charges, double x, double y,
                                 core::FieldVec arrowField);

// The note's text for the pointer at (x, y).
QString readoutText(const Program& program, double x, double y);
// The note's lines for a field (ex, ey) and a potential phi (ReadoutValues): |E| and phi to four
// significant digits (in exponent form from 10 000 on and below 0.0001), the direction to a tenth
// of a degree in [0, 360), none for a field of 0. Numbers in the interface's form (QLocale's
// default). Near a null point shown (Show Null Points) the field's line reads "E = 0".
enum class NullPointNear { No, Yes };
QString fieldReadoutText(double ex, double ey, double phi, NullPointNear near = NullPointNear::No);

// The note's lines joined into one, as a screen reader is told them.
QString oneLine(const QString& note);

// Shows or hides the note by the option; called at start and when it changes.
void applyReadout(Program& program);
// The note again: beside the keyboard's cursor, for it, while the keyboard was used last, else
// for the pointer. The values at the cursor, on one line, are the canvas's accessible value.
void refreshReadout(Program& program);
