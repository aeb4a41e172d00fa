// SPDX-License-Identifier: GPL-3.0-or-later
// A charge as drawn: a disc of core::chargeRadius, red when positive, blue when negative,
// outlined in black.
#pragma once

#include "platform/raster/cpcolor.h"

class CPCanvas;
class Charge;
class Charges;

// The fill of a charge's disc; its outline is black.
CPColor chargeColor(double q);
void drawCharge(CPCanvas& canvas, const Charge& charge);
// Every charge, oldest first.
void drawCharges(CPCanvas& canvas, const Charges& charges);
