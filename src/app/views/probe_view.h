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

#include <cstddef>
#include <optional>

class CPCanvas;

// The length an arrow is drawn at: the field's own, or with Arrows Show Direction Only one length
// for the field grid's probes (the first gridProbes) and one for those placed by hand.
struct ArrowLengths {
    enum class Rule { Field, Fixed } rule = Rule::Field;
    std::size_t gridProbes = 0;
    double grid = 0, handPlaced = 0; // in world units
    std::optional<double> of(std::size_t probe) const {
        if (rule == Rule::Field) return std::nullopt;
        return probe < gridProbes ? grid : handPlaced;
    }
};

// As an arrow, or as a grain: a segment of `grainLength` along the field, centred on the probe.
// An arrow of a fixed length points along the field and keeps the colour of its strength.
void drawProbe(CPCanvas& canvas, const Probe& probe, Modus mode, double grainLength,
               const ColorRule& color, std::optional<double> arrowLength = std::nullopt);
