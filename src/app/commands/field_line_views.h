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

// Appends the head's two segments to a drawn line traced in direction `dir`, in the colour of the
// step that carries it; drawn with the line, after it, with the line's pen. A line without steps
// gets none.
void addArrowhead(LineSegments& line, core::LineDirection dir);
