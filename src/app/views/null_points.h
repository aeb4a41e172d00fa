// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Null Points: a small ring in the foreground colour at every null point
// of the field in the world (core/null_points.h), found afresh by every redraw, so that it follows
// a dragged charge. The vector picture and the readout take the points the redraw found.
#pragma once

#include "core/null_points.h"

#include <vector>

class CPCanvas;
class QPainter;
struct Options;

// The ring's radius, in logical pixels. A ring, not a cross, so that no one reads it as a "+".
inline constexpr int nullRingRadius = 4;

// The null points of the charges in the world that the option shows: none with it off.
std::vector<core::NullPoint> shownNullPoints(const core::ChargeArray& charges,
                                             const Options& options, const core::WorldRect& world);
// Their crosses on the canvas.
void drawNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                    CPCanvas& canvas);
// The same crosses onto a page of the canvas (scene_picture.h).
void paintNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                     const CPCanvas& canvas, QPainter& painter);
// One of the points lies within `reach` world units of (x, y).
bool isNearNullPoint(const std::vector<core::NullPoint>& points, double x, double y, double reach);
