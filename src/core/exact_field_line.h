// SPDX-License-Identifier: GPL-3.0-or-later
// Exact Field Lines: a field line traced by an adaptive integrator that follows the field to
// within a tenth of a pixel, instead of the fixed steps of field_line.h.
//
// The line is the curve whose tangent is the unit direction u = +-E / |E| (field.h's field, the
// sign that of the line's direction), parametrised by its length. Dormand and Prince's embedded
// pair of orders 5 and 4 takes each step; the difference of the two solutions estimates the
// step's error, and a step is kept only when that error is at most `exactDriftRate` pixels per
// world unit of the step's length. The step then grows or shrinks by the usual rule
// (0.9 (tolerance / error)^(1/4), between a fifth and five times). A kept step is drawn as chords
// through points of the pair's dense output: as many as make the middle's distance from its
// chord, which shrinks with the square of the chords' count, at most `exactChordSag` pixels.
//
// The bound, 0.1 px of the true line wherever the line keeps more than 1 unit from a null point:
// the error estimate is that of the embedded fourth-order solution, and the fifth-order one that
// is kept errs less still. A step's error displaces the traced point, and later steps carry the
// displacement along as the field carries a neighbouring line. Away from null points
// neighbouring lines spread apart by a bounded factor G over the length a line shows in the
// window, at most L = 300 world units (the world, 140 x 100, crossed twice). So the drift stays
// below G L exactDriftRate = G x 0.0075 px, and the chords add at most exactChordSag = 0.02 px:
// within 0.1 px for G up to 10. Lines that pass 1 unit from a null point spread most; against an
// independent integration with a tiny fixed step (tests/core/test_exact_field_line.cpp) the
// drift stays below 0.05 px, and below 0.26 px with the rate a hundred times as large: G < 1.
//
// The stop rules of field_line.h keep their meaning, checked after each kept step: outside the
// trace area (escaped), closer than 1 to a charge (arrived), and the bound on steps, here on the
// chords drawn and on the length as maxSteps steps of lineStep would have. No step is longer
// than the nearest charge's distance less half the arrival radius, a bound never below
// lineStep, so that it cannot step over a charge, nor longer than `exactMaxStep`.
//
// A line that runs into a null point: beyond the null point u turns back, so every step that
// reaches past it shows a large error and is refused; the steps shrink towards it. The direction
// field is smooth everywhere but at null points and charges, so a step refused below
// `exactMinStep` can only be one at a null point (within a few such steps of it): the trace ends
// there (TraceEnd::AtNullPoint), after the last kept step, and no step repeats.
#pragma once

#include "core/field.h"
#include "core/field_line.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace core {

inline constexpr double exactDriftRate = 2.5e-5; // pixels of error per world unit of length
inline constexpr double exactChordSag = 0.02;    // pixels between a chord and the line
inline constexpr double exactMaxStep = 10;       // world units
inline constexpr double exactMinStep = 1e-5;     // world units: shorter means a null point

// A point of a traced line and the strength of the field there.
struct LinePoint {
    double x, y, m;
};

// The integrator of one line, from its start to each kept step.
class ExactStepper {
public:
    static constexpr std::size_t maxChords = 32; // per step

    ExactStepper(const ChargeArray& c, LineDirection dir, double x, double y, double unitsPerPixel);

    // Whether the field has a direction at the current point.
    bool hasDirection() const;
    // Whether the current point lies within the arrival radius of a charge.
    bool nearCharge() const;
    const LinePoint& point() const { return _points[_chords]; }

    enum class Advance { Moved, AtNullPoint };
    // Takes one kept step; after Moved, points()[0..chords()] are the chords' ends, the first
    // the point before the step, the last the new current point.
    Advance advance();
    std::size_t chords() const { return _chords; }
    const std::array<LinePoint, maxChords + 1>& points() const { return _points; }
    // The length of the last kept step.
    double stepLength() const { return _h; }

private:
    struct Sample {
        double ux, uy, m, nearest2; // unit direction, strength, squared distance to a charge
    };
    Sample sample(double x, double y) const;
    void chordPoints(const double (&k)[7][2], double x1, double y1, const Sample& s1, double h);

    const ChargeArray& _c;
    const LineDirection _dir;
    const double _pixel; // world units
    double _x, _y, _next = lineStep, _h = 0;
    Sample _s;
    std::array<LinePoint, maxChords + 1> _points{};
    std::size_t _chords = 0;
};

// Traces from (x, y) like traceFieldLine, with the integrator above; onStep(x0, y0, x1, y1, m)
// for every chord, m the strength at its first point. unitsPerPixel sets the tolerances.
template <class OnStep>
TraceEnd traceExactFieldLine(const ChargeArray& c, LineDirection dir, double x, double y,
                             const OpenRect& area, int maxSteps, double unitsPerPixel,
                             OnStep&& onStep) {
    ExactStepper stepper(c, dir, x, y, unitsPerPixel);
    if (!stepper.hasDirection()) return TraceEnd::NoDirection;
    const double maxLength = maxSteps * lineStep;
    double length = 0;
    for (int chords = 0; chords < maxSteps;) {
        if (stepper.advance() == ExactStepper::Advance::AtNullPoint) return TraceEnd::AtNullPoint;
        const auto& p = stepper.points();
        for (std::size_t i = 0; i < stepper.chords() && chords < maxSteps; ++i, ++chords) {
            const LinePoint &a = p[i], &b = p[i + 1];
            if constexpr (std::is_same_v<decltype(onStep(a.x, a.y, b.x, b.y, a.m)), TraceGo>) {
                if (onStep(a.x, a.y, b.x, b.y, a.m) == TraceGo::Stop) return TraceEnd::Stopped;
            } else {
                onStep(a.x, a.y, b.x, b.y, a.m);
            }
        }
        const LinePoint& now = stepper.point();
        if (!area.contains(now.x, now.y)) return TraceEnd::Escaped;
        if (stepper.nearCharge()) return TraceEnd::Arrived;
        if (!stepper.hasDirection()) return TraceEnd::NoDirection;
        length += stepper.stepLength();
        if (length >= maxLength) break;
    }
    return TraceEnd::StepLimit;
}

// How lines are traced: fixed Euler steps (field_line.h) or the integrator above.
enum class LineTracing { Euler, Exact };

template <class OnStep>
TraceEnd traceLine(LineTracing tracing, const ChargeArray& c, LineDirection dir, double x, double y,
                   const OpenRect& area, int maxSteps, double unitsPerPixel, OnStep&& onStep) {
    if (tracing == LineTracing::Exact)
        return traceExactFieldLine(c, dir, x, y, area, maxSteps, unitsPerPixel, onStep);
    return traceFieldLine(c, dir, x, y, area, maxSteps, onStep);
}

} // namespace core
