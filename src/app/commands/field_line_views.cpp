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

bool endsAtPositive(const core::ChargeArray& c, const LineEnd& end) {
    if (end.end != core::TraceEnd::Arrived) return false;
    const std::optional<core::Arrival> a = core::arrivalAt(c, end.x, end.y);
    return a && c.q[a->charge] > 0;
}

namespace {

// A negative charge due more lines than arrive: the gaps between the arrivals, and how many
// lines it starts itself.
struct NegativeGaps {
    std::size_t charge;
    int own;
    std::vector<core::ArrivalGap> gaps;
};

// Every such charge, from the ends of the positive charges' lines.
std::vector<NegativeGaps> negativeGaps(const core::ChargeArray& c, const std::vector<int>& due,
                                       const std::vector<LineEnd>& ends) {
    std::vector<std::vector<double>> arrivals(c.size());
    for (const LineEnd& e : ends) {
        if (e.end != core::TraceEnd::Arrived) continue;
        if (const std::optional<core::Arrival> a = core::arrivalAt(c, e.x, e.y))
            arrivals[a->charge].push_back(a->angle);
    }
    std::vector<NegativeGaps> negatives;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const int own = due[i] - int(arrivals[i].size());
        if (c.q[i] < 0 && own > 0) negatives.push_back({i, own, core::arrivalGaps(arrivals[i])});
    }
    return negatives;
}

// A probe from the middle of every gap, in order.
std::vector<core::LineStarts::Start> gapProbes(const std::vector<NegativeGaps>& negatives) {
    std::vector<core::LineStarts::Start> probes;
    for (const NegativeGaps& n : negatives)
        for (const core::ArrivalGap& g : n.gaps)
            probes.push_back({n.charge, g.from + g.width / 2});
    return probes;
}

// A gap whose probe ran back to a positive charge is closed.
void closeGaps(const core::ChargeArray& c, std::vector<NegativeGaps>& negatives,
               const std::vector<LineEnd>& probeEnds) {
    std::size_t probe = 0;
    for (NegativeGaps& n : negatives)
        for (core::ArrivalGap& g : n.gaps)
            g.open = !endsAtPositive(c, probeEnds[probe++]);
}

// The part of a gap beyond each own line that ran back to a positive charge is closed; whether
// one did.
bool closeGapParts(const core::ChargeArray& c, std::vector<NegativeGaps>& negatives,
                   const std::vector<core::LineStarts::Start>& starts,
                   const std::vector<LineEnd>& ends) {
    bool closed = false;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (!endsAtPositive(c, ends[i])) continue;
        for (NegativeGaps& n : negatives)
            if (n.charge == starts[i].charge) core::closeGapPart(n.gaps, starts[i].angle);
        closed = true;
    }
    return closed;
}

// The own lines in the open gaps.
std::vector<core::LineStarts::Start> ownNegativeStarts(const std::vector<NegativeGaps>& negatives) {
    std::vector<core::LineStarts::Start> starts;
    for (const NegativeGaps& n : negatives)
        for (const double angle : core::ownLineAngles(n.gaps, n.own))
            starts.push_back({n.charge, angle});
    return starts;
}

} // namespace

core::LineStarts ownNegativeLines(const core::ChargeArray& c, const std::vector<int>& due,
                                  const std::vector<LineEnd>& ends, const ProbeLines& probe) {
    constexpr int tries = 3;
    std::vector<NegativeGaps> negatives = negativeGaps(c, due, ends);
    closeGaps(c, negatives, probe(gapProbes(negatives)));
    std::vector<core::LineStarts::Start> own = ownNegativeStarts(negatives);
    for (int i = 0; i < tries; ++i) {
        if (!closeGapParts(c, negatives, own, probe(own))) break;
        own = ownNegativeStarts(negatives);
    }
    return core::LineStarts(own);
}

void addArrowhead(LineSegments& line, const LineSegment& carrier, core::LineDirection dir) {
    const LineSegment s = carrier; // line may move as it grows
    const core::Arrowhead head = core::lineArrowhead({s.x0, s.y0, s.x1, s.y1}, dir);
    const core::Segment& l = head.barbLeft;
    const core::Segment& r = head.barbRight;
    line.push_back({l.x0, l.y0, l.x1, l.y1, s.color});
    line.push_back({r.x0, r.y0, r.x1, r.y1, s.color});
}
