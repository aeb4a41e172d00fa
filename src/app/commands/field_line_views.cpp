// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/field_line_views.h"

#include "app/model/options.h"
#include "core/line_arrow.h"

#include <optional>

core::LineShare lineShare(const Options& options) {
    return options.isInProportion ? core::LineShare::InProportion : core::LineShare::Even;
}

LineArrows lineArrows(const Options& options) {
    return options.isLineArrowed ? LineArrows::AtTheMiddle : LineArrows::None;
}

core::LineTracing lineTracing(const Options& options) {
    return options.isLineExact ? core::LineTracing::Exact : core::LineTracing::Euler;
}

NegativeLines negativeLines(const Options& options) {
    return options.isLineExact && options.isInProportion ? NegativeLines::CountingArrivals
                                                         : NegativeLines::EscapingShare;
}

std::vector<core::LineStarts::Start> ownNegativeStarts(const core::ChargeArray& c,
                                                       const std::vector<int>& due,
                                                       const std::vector<LineEnd>& ends) {
    std::vector<std::vector<double>> arrivals(c.size());
    for (const LineEnd& e : ends) {
        if (e.end != core::TraceEnd::Arrived) continue;
        if (const std::optional<core::Arrival> a = core::arrivalAt(c, e.x, e.y))
            arrivals[a->charge].push_back(a->angle);
    }
    std::vector<core::LineStarts::Start> starts;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!(c.q[i] < 0)) continue;
        for (const double angle : core::ownLineAngles(arrivals[i], due[i]))
            starts.push_back({i, angle});
    }
    return starts;
}

void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir) {
    const LineSegment s = carrier; // line may move as it grows
    const core::Arrowhead head = core::lineArrowhead({s.x0, s.y0, s.x1, s.y1}, dir);
    const core::Segment& l = head.barbLeft;
    const core::Segment& r = head.barbRight;
    line.push_back({l.x0, l.y0, l.x1, l.y1, s.color});
    line.push_back({r.x0, r.y0, r.x1, r.y1, s.color});
}
