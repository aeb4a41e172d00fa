// SPDX-License-Identifier: GPL-3.0-or-later
// View > Live Lines: the last Show Field Lines and Show Equipotentials stay shown, each with
// what its dialog was given (app/model/asked_lines.h), traced again in every pass after a change:
// a drag, a charge placed or deleted, Undo and Redo, an option toggled, a lesson opened. The
// retrace runs on the pass's threads without the progress dialog, and draws as the commands draw:
// over the finished scene, in the order the commands were last run, the charges on top after
// each. With the option off, the picture is as without it.
//
// While a charge is dragged, the equipotentials are scanned in the preview's cells when the whole
// retrace would not fit in a frame (liveFrameMs); the pass after the button is let go scans them
// in full. A retrace that would take several frames over (liveLimitMs: the largest lesson, or 360
// lines per charge over many charges) is not started: one message says so and turns the option
// off, and the lines of that moment are drawn once by their commands, under the progress dialog.
// Both are judged from an estimate of the work, before it starts. A window not shown (a picture
// drawn from the command line) draws every retrace in full.
#pragma once

#include "app/model/asked_lines.h"

struct Program;

// The time a drag's retrace may take within a frame, and the most any retrace may take.
inline constexpr double liveFrameMs = 10;
inline constexpr double liveLimitMs = 64;

// The estimated time of drawing the asked lines at this detail of the equipotentials, in
// milliseconds on two cores.
double retraceMs(const Program& program, ScanDetail equipotentials);

// In the pass, after the scene's redraw, on its threads: the live lines, as their commands draw
// them.
void drawLiveLines(Program& program);
// After the pass: a retrace refused as too long is told and turns the option off, and a lesson's
// lines shown once (without Live Lines) are drawn by their commands, with the progress dialog.
void afterLiveLines(Program& program);
