// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Show Null Points: a small upright cross in the foreground colour at every null point
// of the field in the world (core/null_points.h), found afresh by every redraw, so that it follows
// a dragged charge. The vector picture and the readout take the points the redraw found.
#pragma once

class CPCanvas;
class QPainter;
struct Program;

// Half the cross's width, in logical pixels.
inline constexpr int nullCrossArm = 3;

// Finds the scene's null points (none with the option off) into program.nullPoints and draws
// their crosses on the main window's canvas.
void drawNullPoints(Program& program);
// The same crosses onto a page of the canvas (scene_picture.h).
void paintNullPoints(const Program& program, QPainter& painter);
// A null point is shown within `reach` world units of (x, y).
bool isNearNullPoint(const Program& program, double x, double y, double reach);
