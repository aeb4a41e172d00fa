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

#include <functional>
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
// Whether the line ended at a positive charge.
bool endsAtPositive(const core::ChargeArray& c, const LineEnd& end);

// How lines from these starts end, traced and not kept.
using ProbeLines = std::function<std::vector<LineEnd>(const std::vector<core::LineStarts::Start>&)>;
// The lines the negative charges start themselves when they count arrivals, from `due`, the
// count of every charge, and `ends`, those of the lines traced from the positive charges. A
// charge due more lines than arrive puts the rest in the gaps between the arrivals
// (core::ownLineAngles): a probe from the middle of each gap tells which are open, and then, a
// few times, the own lines are tried and the part of a gap beyond one that runs back to a
// positive charge closed (core::closeGapPart); one that still runs back is not drawn.
core::LineStarts ownNegativeLines(const core::ChargeArray& c, const std::vector<int>& due,
                                  const std::vector<LineEnd>& ends, const ProbeLines& probe);

// Appends the head's two segments to a drawn line traced in direction `dir`, on the step that
// carries it (the middle one, core::arrowStep) and in its colour; drawn with the line, after it,
// with the line's pen.
void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir);
