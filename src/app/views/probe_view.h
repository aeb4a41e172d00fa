// SPDX-License-Identifier: GPL-3.0-or-later
// A probe as drawn: an arrow (the field vector itself, one world unit per unit of field, with
// barbs of length 1) or a grain, in the colour of its field's strength.
//
// Two ways to draw probes. drawProbe draws one probe through the canvas's move, draw and putPixel
// calls: the figure of a probe as the program defines it, easy to read and to change.
// showVectors (vector_batch.h) draws all probes at once, on every core; the scene redraw
// (redrawScene) uses it, since drawing 90 000 probes one by one takes far too long. The batch must
// leave exactly the picture of the drawProbe calls made one after the other, and the app tests hold
// the two equal; a change to a probe's figure is made in core/arrow.h, which both use.
#pragma once

#include "app/model/color.h"
#include "app/model/probes.h"

class CPCanvas;

// As an arrow, or as a grain: a segment of `grainLength` along the field, centred on the probe.
void drawProbe(CPCanvas& canvas, const Probe& probe, Modus mode, double grainLength,
               const ColorRule& color);
