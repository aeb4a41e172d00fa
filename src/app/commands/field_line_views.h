// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching views of Show Field Lines: Lines in Proportion to Charge (how many lines each
// charge sends out, core/line_counts.h), Arrows on Field Lines (an arrowhead on each drawn
// line, core/line_arrow.h) and Exact Field Lines (the tracer, core/exact_field_line.h; with
// Lines in Proportion to Charge too, negative charges show their share counting the lines that
// arrive, core::ownLineAngles).
#pragma once

#include "app/model/kept_drawing.h"
#include "core/exact_field_line.h"
#include "core/field_line.h"
#include "core/line_counts.h"

#include <vector>

struct Options;

enum class LineArrows { None, AtTheMiddle };

// What a negative charge's lines are: its share, traced against the field and drawn where they
// escape (a line that arrives is drawn from the other end); or, counting the lines that arrive
// at it, the rest of its share, started in the gaps between them and always drawn.
enum class NegativeLines { EscapingShare, CountingArrivals };

core::LineShare lineShare(const Options& options);
LineArrows lineArrows(const Options& options);
core::LineTracing lineTracing(const Options& options);
NegativeLines negativeLines(const Options& options);

// How a traced line ended, and its last point.
struct LineEnd {
    core::TraceEnd end = core::TraceEnd::Stopped;
    double x = 0, y = 0;
};
// The lines the negative charges start themselves when they count arrivals: with `due` the
// count of every charge, and `ends` those of the lines traced from the positive charges.
std::vector<core::LineStarts::Start> ownNegativeStarts(const core::ChargeArray& c,
                                                       const std::vector<int>& due,
                                                       const std::vector<LineEnd>& ends);

// Appends the head's two segments to a drawn line traced in direction `dir`, on the step that
// carries it (the middle one, core::arrowStep) and in its colour; drawn with the line, after it,
// with the line's pen.
void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir);
