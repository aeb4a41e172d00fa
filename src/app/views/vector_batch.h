// SPDX-License-Identifier: GPL-3.0-or-later
// The probes drawn as one batch: their figures as segments, a chunk of probes at a time on every
// core, with the bits and in the order of the drawProbe calls (probe_view.h).
#pragma once

#include "app/model/color.h"
#include "app/model/probes.h"
#include "app/views/probe_view.h"
#include "platform/raster/stroke_batch.h"

class CPCanvas;

// Every probe, oldest first, as arrows or grains of the given length: the picture their drawProbe
// calls would draw, drawn on every core.
void showVectors(CPCanvas& canvas, const Probes& probes, Modus mode, double grainLength,
                 ColorRule color, const ArrowLengths& lengths = {});

// The figures of every probe, oldest first, as a batch of drawing takes them: three segments an
// arrow (a pixel for a probe without field), one a grain.
platform::StrokeBatch::Figures probeFigures(const Probes& probes, Modus mode, double grainLength,
                                            ColorRule color, const ArrowLengths& lengths = {});
