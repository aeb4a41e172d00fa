// SPDX-License-Identifier: GPL-3.0-or-later
// View > Potential Background: the picture's background coloured by the potential at every
// device pixel (core/potential_pixels.h) on its scale (core/potential_scale.h), under the probes,
// the field lines and the charges, and a legend of the scale in the bottom right corner, over
// them. With the option off, the background colour alone and no legend.
#pragma once

#include "core/potential_pixels.h"

#include <QImage>

class CPCanvas;
class QPainter;
struct Options;

// The whole picture in the background colour, or in the potential's colours, keeping from the
// memo what the last picture summed.
void drawBackground(const core::ChargeArray& charges, const Options& options,
                    core::PotentialMemo& memo, CPCanvas& canvas);
// The legend into the picture, when the option is on.
void drawPotentialLegend(const Options& options, CPCanvas& canvas);

// The same for the vector picture (scene_picture.h), on its page of the canvas's pixels: the
// background as an image at the canvas's resolution, and the legend as the same image as on screen.
void paintBackground(const core::ChargeArray& charges, const Options& options,
                     const core::WorldMapping& map, QPainter& painter);
void paintPotentialLegend(const Options& options, const CPCanvas& canvas, QPainter& painter);

// The pixel word of each step on the options' background.
core::StepColors stepColors(const Options& options);
// The legend as a picture of its own in device pixels, for a canvas of that pixel ratio: the
// steps from the highest down, their limits beside them in the interface's number form.
QImage potentialLegend(const Options& options, double pixelRatio);
