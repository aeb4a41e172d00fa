// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/line_steps.h"

#include "core/line_arrow.h"

#include <algorithm>

namespace {

bool sameStep(const LineSegment& a, const LineSegment& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.color == b.color;
}

} // namespace

LineSteps::LineSteps(LineSegments& out, int maxSteps)
    : _out(out), _maxSteps(std::size_t(std::max(0, maxSteps))) {
    _out.clear();
}

// The search starts at the newest step, so it finds the shortest period. The repeat itself is
// neither recorded nor drawn.
core::TraceGo LineSteps::add(const LineSegment& step, StepShows shows) {
    const std::size_t back = std::min(_steps, longestCycle);
    for (std::size_t p = 1; p <= back; ++p)
        if (sameStep(_recent[(_steps - p) % longestCycle].step, step)) {
            startCycle(p);
            return core::TraceGo::Stop;
        }
    _recent[_steps % longestCycle] = {step, shows};
    ++_steps;
    if (shows == StepShows::Yes) _out.push_back(step);
    return core::TraceGo::On;
}

void LineSteps::startCycle(std::size_t period) {
    _period = period;
    // Steps are numbered from 0 and the repeat would be number _steps: with 13 taken and a period
    // of 3, the cycle is steps 10 to 12.
    _cycleStart = _steps - period;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < period; ++i) {
        _cycleShows[i] = _recent[(_cycleStart + i) % longestCycle].shows;
        shown += _cycleShows[i] == StepShows::Yes ? 1 : 0;
    }
    _cycleKeptAt = _out.size() - shown;
}

std::optional<LineSegment> LineSteps::finish() {
    const std::size_t kept = _out.size() - _cycleKeptAt, prefix = _cycleKeptAt;
    if (_period == 0 || kept == 0) {
        if (_out.empty()) return std::nullopt;
        return _out[core::arrowStep(_out.size())];
    }
    // The shown steps of the cycle's rounds up to the step limit, the last one cut short.
    const std::size_t rest = _maxSteps - _cycleStart;
    // With _maxSteps 101, _cycleStart 10 and a period of 3 that shows yes, no, yes, rest is 91: 30
    // full rounds show 60 steps and the one left over shows 1, so 61.
    std::size_t shown = rest / _period * kept;
    for (std::size_t i = 0; i < rest % _period; ++i)
        shown += _cycleShows[i] == StepShows::Yes ? 1 : 0;
    const std::size_t middle = core::arrowStep(prefix + shown);
    // Read before the rotation, which moves the entries this index refers to.
    const LineSegment carrier =
        middle < prefix ? _out[middle] : _out[prefix + (middle - prefix) % kept];
    const auto first = _out.begin() + std::ptrdiff_t(prefix);
    // In the example 61 % 2 is 1, so the cycle's first shown step moves to the end, as the last
    // drawn.
    std::rotate(first, first + std::ptrdiff_t(shown % kept), _out.end());
    return carrier;
}
