// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views of Show Field Lines: Lines in Proportion to Charge (how many lines each
// charge sends out, core/line_counts.h) and Arrows on Field Lines (an arrowhead on each drawn
// line, core/line_arrow.h).
#pragma once

#include "app/model/kept_drawing.h"
#include "core/field_line.h"
#include "core/line_counts.h"

struct Options;

enum class LineArrows { None, AtTheMiddle };

core::LineShare lineShare(const Options& options);
LineArrows lineArrows(const Options& options);

// Appends the head's two segments to a drawn line traced in direction `dir`, on the step that
// carries it (the middle one, core::arrowStep) and in its colour; drawn with the line, after it,
// with the line's pen.
void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir);
