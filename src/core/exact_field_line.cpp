// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exact_field_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// Dormand and Prince's pair: the stages' weights, the fifth order's (the last row, which is also
// the seventh stage's, evaluated at the new point), the difference of the fourth order's from it,
// and the dense output's weights (Hairer, Norsett and Wanner, Solving ODEs I, II.6).
constexpr double a[7][6] = {
    {},
    {1.0 / 5},
    {3.0 / 40, 9.0 / 40},
    {44.0 / 45, -56.0 / 15, 32.0 / 9},
    {19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729},
    {9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656},
    {35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84},
};
// The weights sum to zero, so a straight line in a uniform direction, where all seven stages
// agree, shows no error beyond rounding.
constexpr double e[7] = {71.0 / 57600,      0,          -71.0 / 16695, 71.0 / 1920,
                         -17253.0 / 339200, 22.0 / 525, -1.0 / 40};
constexpr double d[7] = {-12715105075.0 / 11282082432.0,  0,
                         87487479700.0 / 32700410799.0,   -10690763975.0 / 1880347072.0,
                         701980252875.0 / 199316789632.0, -1453857185.0 / 822651844.0,
                         69997945.0 / 29380423.0};

constexpr double smallestFactor = 0.2, largestFactor = 5, safety = 0.9;

double stepFactor(double tolerance, double error) {
    // Zero error would divide by zero below; it allows the largest growth instead.
    if (!(error > 0)) return largestFactor;
    // An error 16 times the tolerance gives 0.9 / 2 = 0.45, one 16 times smaller gives 0.9 x 2 =
    // 1.8.
    return std::clamp(safety * std::pow(tolerance / error, 0.25), smallestFactor, largestFactor);
}

} // namespace

// sample() reads _c and _dir, so _s must stay declared after them. With _chords still 0,
// _points[0] makes point() return the start.
ExactStepper::ExactStepper(const ChargeArray& c, LineDirection dir, double x, double y,
                           double unitsPerPixel)
    : _c(c), _dir(dir), _pixel(unitsPerPixel), _x(x), _y(y), _s(sample(x, y)) {
    _points[0] = {x, y, _s.m};
}

ExactStepper::Sample ExactStepper::sample(double x, double y) const {
    double ex = 0, ey = 0, nearest2 = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < _c.size(); ++i) {
        const double dx = x - _c.x[i], dy = y - _c.y[i], r2 = dx * dx + dy * dy;
        nearest2 = std::min(nearest2, r2);
        const double f = chargeFactor(_c.q[i] * fieldConstant, r2);
        ex += f * dx;
        ey += f * dy;
    }
    const double m = fieldMagnitude(ex, ey);
    const double sign = _dir == LineDirection::WithField ? 1.0 : -1.0;
    // Where m is 0 these divisions give NaN, so m has to be tested before the direction is relied
    // on.
    return {sign * ex / m, sign * ey / m, m, nearest2};
}

bool ExactStepper::hasDirection() const {
    return _s.m > 0 && std::isfinite(_s.m);
}

bool ExactStepper::nearCharge() const {
    return _s.nearest2 < arrivalRadius2;
}

ExactStepper::Advance ExactStepper::advance() {
    const double x0 = _x, y0 = _y;
    _points[0] = {x0, y0, _s.m};
    // The cap depends only on the point before the step, so it holds for every retry. With no
    // charges nearest2 is infinite and exactMaxStep decides.
    const double cap =
        std::min(exactMaxStep, std::max(lineStep, std::sqrt(_s.nearest2) - chargeRadius / 2));
    // The first stage is the direction already sampled at the current point; each try, retries
    // included, takes at most six new samples.
    double k[7][2] = {{_s.ux, _s.uy}};
    for (;;) {
        const double h = std::min(_next, cap);
        // Returning here leaves the position, its sample and _chords as the last kept step set
        // them, so point() still gives the line's end.
        if (h < exactMinStep) return Advance::AtNullPoint;
        double x = x0, y = y0;
        Sample s{};
        bool defined = true;
        // The last row of a holds the fifth-order weights, so after a full loop x, y is the new
        // point and s its sample. An undefined stage ends the loop early.
        for (int i = 1; i < 7 && defined; ++i) {
            x = x0, y = y0;
            for (int j = 0; j < i; ++j) {
                x += h * a[i][j] * k[j][0];
                y += h * a[i][j] * k[j][1];
            }
            s = sample(x, y);
            defined = s.m > 0 && std::isfinite(s.m);
            k[i][0] = s.ux, k[i][1] = s.uy;
        }
        double ex = 0, ey = 0;
        for (int i = 0; i < 7; ++i) {
            ex += e[i] * k[i][0];
            ey += e[i] * k[i][1];
        }
        const double error = h * std::hypot(ex, ey);
        // With 0.1 units per pixel and h = 2 the tolerance is 2.5e-5 x 0.1 x 2 = 5e-6 world units.
        const double tolerance = exactDriftRate * _pixel * h;
        // The negated comparison also refuses a NaN error.
        if (!defined || !(error <= tolerance)) { // refused: the next try is shorter, always
            // Without a usable error there is nothing to scale by, so h falls to a fifth.
            // Otherwise it shrinks to at most nine tenths, so the loop must end in a kept step or
            // below exactMinStep.
            const bool measured = defined && std::isfinite(error);
            _next =
                h * (measured ? std::min(safety, stepFactor(tolerance, error)) : smallestFactor);
            continue;
        }
        // This may exceed the next step's cap, which is applied when it is used.
        _next = h * stepFactor(tolerance, error);
        _h = h;
        chordPoints(k, x, y, s, h);
        _x = x, _y = y, _s = s;
        return Advance::Moved;
    }
}

// The step from _points[0] to (x1, y1) as chords through the dense output's points.
void ExactStepper::chordPoints(const double (&k)[7][2], double x1, double y1, const Sample& s1,
                               double h) {
    const LinePoint p0 = _points[0];
    double r2[2] = {x1 - p0.x, y1 - p0.y}, r3[2], r4[2], r5[2] = {0, 0};
    for (int c = 0; c < 2; ++c) {
        // r3 and r4 fit the curve's slopes at its ends to the first and last stages, h k[0] and h
        // k[6], so successive steps join without a kink.
        r3[c] = h * k[0][c] - r2[c];
        r4[c] = r2[c] - h * k[6][c] - r3[c];
        for (int i = 0; i < 7; ++i)
            r5[c] += h * d[i] * k[i][c];
    }
    // t = 0 gives p0 and t = 1 gives p0 + r2, the new point.
    const auto at = [&](double t, int c) {
        const double p = c == 0 ? p0.x : p0.y;
        return p + t * (r2[c] + (1 - t) * (r3[c] + t * (r4[c] + (1 - t) * r5[c])));
    };
    // The middle's distance from the chord; n chords leave a quarter of it per doubling.
    const double sag = std::hypot(at(0.5, 0) - (p0.x + x1) / 2, at(0.5, 1) - (p0.y + y1) / 2);
    // With 0.1 units per pixel the allowed sag is 0.002; a sag of 0.017 is 8.5 times that, the
    // root is 2.9, so 3 chords.
    const double wanted = std::ceil(std::sqrt(sag / (exactChordSag * _pixel)));
    // A straight step asks for 0 chords and gets 1; the upper limit keeps index n inside _points.
    const std::size_t n = std::clamp<std::size_t>(std::size_t(wanted), 1, maxChords);
    for (std::size_t i = 1; i < n; ++i) {
        const double t = double(i) / double(n);
        const double x = at(t, 0), y = at(t, 1);
        _points[i] = {x, y, sample(x, y).m};
    }
    // The end is stored as computed by the step, not through at(1), so the next step starts
    // exactly there, and its strength needs no new sample.
    _points[n] = {x1, y1, s1.m};
    _chords = n;
}

} // namespace core
