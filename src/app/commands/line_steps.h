// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of one field line as they are drawn and kept. A trace that oscillates about a null
// point comes back, exactly, to a step it took a few steps before; from there on it repeats those
// steps until its step limit, since each step follows from the point where it begins. So the trace
// ends there, and the cycle's steps are kept once, in the order of the last round the trace would
// have drawn: the pixels are the same, as a later copy of a step covers every pixel of an earlier
// one.
#pragma once

#include "app/model/kept_drawing.h"
#include "core/field_line.h"

#include <array>
#include <cstddef>
#include <optional>

enum class StepShows { No, Yes };

class LineSteps {
public:
    // The steps shown go into `out`, which is cleared; the trace takes at most maxSteps.
    LineSteps(LineSegments& out, int maxSteps);

    // The next step of the trace; Stop once the steps repeat.
    core::TraceGo add(const LineSegment& step, StepShows shows);
    // After the trace: the cycle's steps in the order of its last round. Returns the shown step at
    // the middle of all that the trace would have drawn, which carries an arrowhead; none when it
    // draws none.
    std::optional<LineSegment> finish();

private:
    void startCycle(std::size_t period);

    static constexpr std::size_t longestCycle = 8; // steps looked back for a repeat
    struct Recent {
        LineSegment step;
        StepShows shows;
    };
    LineSegments& _out;
    const std::size_t _maxSteps;
    std::array<Recent, longestCycle> _recent{};
    std::size_t _steps = 0; // taken
    // Once the steps repeat: the cycle's first step and its steps, whether each shows, and where
    // the shown ones begin in _out.
    std::size_t _cycleStart = 0, _period = 0, _cycleKeptAt = 0;
    std::array<StepShows, longestCycle> _cycleShows{};
};
