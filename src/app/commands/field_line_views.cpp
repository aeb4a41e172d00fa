// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/field_line_views.h"

#include "app/model/options.h"
#include "core/line_arrow.h"

core::LineShare lineShare(const Options& options) {
    return options.isInProportion ? core::LineShare::InProportion : core::LineShare::Even;
}

LineArrows lineArrows(const Options& options) {
    return options.isLineArrowed ? LineArrows::AtTheMiddle : LineArrows::None;
}

void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir) {
    const LineSegment s = carrier; // line may move as it grows
    const core::Arrowhead head = core::lineArrowhead({s.x0, s.y0, s.x1, s.y1}, dir);
    const core::Segment& l = head.barbLeft;
    const core::Segment& r = head.barbRight;
    line.push_back({l.x0, l.y0, l.x1, l.y1, s.color});
    line.push_back({r.x0, r.y0, r.x1, r.y1, s.color});
}
