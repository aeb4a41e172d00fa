// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing one field line through the field of the charges.
//
// A trace starts at a point and steps along the direction field: the field E(P) of all charges
// (the rule of field.h, charges summed in array order) for a line that runs with the field, -E(P)
// for one that runs against it, each term subtracted in turn. With m = |E(P)|, a step moves P to
// P + (step / m) E(P): exactly `lineStep` world units. The trace stops after a step whose new point
// lies not strictly inside the area (escaped) or closer than 1 to a charge (arrived), in that
// order. It also ends before a step where m is 0 or not finite (no direction: on a null point of
// the field, such as the midpoint of two equal charges, which a line along their axis runs into),
// and after a bound on its steps, which only a line that oscillates about a null point reaches.
// The caller may end it after any step (stopped).
#pragma once

#include "core/field.h"
#include "core/scene_limits.h"
#include "core/world_mapping.h"

#include <cmath>
#include <type_traits>

namespace core {

inline constexpr double lineStep = 0.5; // world units
// The squared distance from a charge that ends a trace.
inline constexpr double arrivalRadius2 = chargeRadius * chargeRadius;

// An open rectangle: a point on its edge is outside.
struct OpenRect {
    double xmin, xmax, ymin, ymax;
    bool contains(double x, double y) const { return xmin < x && x < xmax && ymin < y && y < ymax; }
};

// Where traces go on: the world enlarged by twice its width to the left and to the right, and by
// twice its height below and above.
OpenRect traceArea(const WorldRect& world);

// Four times the area's perimeter in steps. Field lines of point charges neither close nor wind
// about anything, so an ordinary line crosses the area at most a few times its size before it
// arrives or escapes; a trace that runs this far oscillates about a null point.
int maxTraceSteps(const OpenRect& area);

enum class LineDirection { WithField, AgainstField };
enum class TraceEnd { Arrived, Escaped, NoDirection, StepLimit, Stopped, AtNullPoint };
// What a caller's onStep may answer.
enum class TraceGo { On, Stop };

namespace detail {

struct Probe {
    FieldVec direction;
    bool nearCharge;
};

// The direction field at P, and whether P lies within the arrival radius of a charge: one pass
// over the charges serves the arrival test of a step and the direction of the next.
inline Probe probe(const ChargeArray& c, LineDirection dir, double x, double y) {
    Probe p{{}, false};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i], r2 = dx * dx + dy * dy;
        p.nearCharge |= r2 < arrivalRadius2;
        const double f = chargeFactor(c.q[i] * fieldConstant, r2);
        if (dir == LineDirection::WithField) {
            p.direction.x += f * dx;
            p.direction.y += f * dy;
        } else {
            p.direction.x -= f * dx;
            p.direction.y -= f * dy;
        }
    }
    return p;
}

} // namespace detail

// Traces from (x, y), calling onStep(x0, y0, x1, y1, m) for every step, where m is the strength
// at the step's first point. An onStep that answers TraceGo::Stop ends the trace after that step.
template <class OnStep>
TraceEnd traceFieldLine(const ChargeArray& c, LineDirection dir, double x, double y,
                        const OpenRect& area, int maxSteps, OnStep&& onStep) {
    FieldVec e = detail::probe(c, dir, x, y).direction;
    for (int step = 0; step < maxSteps; ++step) {
        const double m = fieldMagnitude(e.x, e.y);
        if (!(m > 0) || !std::isfinite(m)) return TraceEnd::NoDirection;
        const double s = lineStep / m;
        const double nx = x + s * e.x, ny = y + s * e.y;
        if constexpr (std::is_same_v<decltype(onStep(x, y, nx, ny, m)), TraceGo>) {
            if (onStep(x, y, nx, ny, m) == TraceGo::Stop) return TraceEnd::Stopped;
        } else {
            onStep(x, y, nx, ny, m);
        }
        x = nx;
        y = ny;
        if (!area.contains(x, y)) return TraceEnd::Escaped;
        const detail::Probe p = detail::probe(c, dir, x, y);
        if (p.nearCharge) return TraceEnd::Arrived;
        e = p.direction;
    }
    return TraceEnd::StepLimit;
}

} // namespace core
