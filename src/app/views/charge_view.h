// SPDX-License-Identifier: GPL-3.0-or-later
// A charge as drawn: a disc of core::chargeRadius, red when positive, blue when negative,
// outlined in black; with Projector Colors in colours of at least 4 : 1 against the background.
// With Show Charge Signs a "+" or "\u2212" in the disc, in black or white, whichever stands
// further from the disc; with Show Charge Amounts the amount beside the disc in the foreground
// colour. Signs and amounts are text, on screen and in pictures alike.
#pragma once

#include "platform/raster/cpcolor.h"

class CPCanvas;
class Charge;
class Charges;
class QPainter;
struct Options;

namespace core {
class WorldMapping;
}

// The fill of a charge's disc; its outline is black.
CPColor chargeColor(double q, const Options& options);
// The colour of the sign in a disc of that fill.
CPColor signColor(CPColor disc);
void drawCharge(CPCanvas& canvas, const Charge& charge, const Options& options);
// Every charge, oldest first.
void drawCharges(CPCanvas& canvas, const Charges& charges, const Options& options);
// The same as vectors, on the page of the canvas's pixels (scene_picture.h).
void paintCharges(QPainter& painter, const CPCanvas& canvas, const Charges& charges,
                  const Options& options);
