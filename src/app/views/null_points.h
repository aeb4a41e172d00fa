// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Show Null Points: a small upright cross in the foreground colour at every null point
// of the field in the world (core/null_points.h), found afresh in every pass, so that it follows
// a dragged charge. The readout near one says the field is zero.
#pragma once

#include "core/null_points.h"

#include <vector>

class CPCanvas;
class QPainter;
struct Program;

// Half the cross's width, in logical pixels.
inline constexpr int nullCrossArm = 3;

// The null points of the scene; none with the option off.
std::vector<core::NullPoint> shownNullPoints(const Program& program);
// Draws their crosses on the main window's canvas with the pen as it is.
void showNullPoints(const Program& program);
// The same crosses onto a page of the canvas (scene_picture.h).
void paintNullPoints(const Program& program, QPainter& painter);
// A null point is shown within `reach` world units of (x, y).
bool isNearNullPoint(const Program& program, double x, double y, double reach);
