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
// Whether the line ended at a positive charge.
bool endsAtPositive(const core::ChargeArray& c, const LineEnd& end);

// When negative charges count arrivals: a negative charge due more lines than arrive, the gaps
// between the arrivals, and how many lines it starts itself.
struct NegativeGaps {
    std::size_t charge;
    int own;
    std::vector<core::ArrivalGap> gaps;
};
// Every such charge, from `due`, the count of every charge, and `ends`, those of the lines
// traced from the positive charges.
std::vector<NegativeGaps> negativeGaps(const core::ChargeArray& c, const std::vector<int>& due,
                                       const std::vector<LineEnd>& ends);
// A probe line from the middle of every gap, in order. A gap whose probe ends at a positive
// charge is closed (closeGaps): the lines there run back to it.
std::vector<core::LineStarts::Start> gapProbes(const std::vector<NegativeGaps>& negatives);
void closeGaps(const core::ChargeArray& c, std::vector<NegativeGaps>& negatives,
               const std::vector<LineEnd>& probeEnds);
// After the own lines at `starts` are traced, to `ends`: closes the part of a gap beyond each
// that ends at a positive charge (core::closeGapPart). Returns whether one did.
bool closeGapParts(const core::ChargeArray& c, std::vector<NegativeGaps>& negatives,
                   const std::vector<core::LineStarts::Start>& starts,
                   const std::vector<LineEnd>& ends);
// The negative charges' own lines in their open gaps (core::ownLineAngles).
std::vector<core::LineStarts::Start> ownNegativeStarts(const std::vector<NegativeGaps>& negatives);

// Appends the head's two segments to a drawn line traced in direction `dir`, on the step that
// carries it (the middle one, core::arrowStep) and in its colour; drawn with the line, after it,
// with the line's pen.
void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir);
