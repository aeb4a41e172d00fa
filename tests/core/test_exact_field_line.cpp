// SPDX-License-Identifier: GPL-3.0-or-later
// Exact Field Lines against an independent reference: the true line by the classical Runge-Kutta
// rule with a tiny fixed step, written out here. The drift of the drawn line from it, mirror
// symmetry, lines into a null point, and the stop rules.
#include "core/exact_field_line.h"
#include "core/null_points.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::ChargeArray;
using core::LineDirection;
using core::TraceEnd;
using named_rows::PrintTo; // rows print as their names

constexpr core::WorldRect world{0, 140, 0, 100};
constexpr double pixel = 100.0 / 837; // world units: the usual canvas, 838 pixels high

struct Point {
    double x, y;
};

struct Line {
    TraceEnd end;
    std::vector<Point> points; // the first chord's start, then every chord's end
};

Line exactLine(const ChargeArray& c, LineDirection dir, Point start, int maxSteps = 0) {
    const core::OpenRect area = core::traceArea(world);
    Line line{TraceEnd::Stopped, {start}};
    line.end = core::traceExactFieldLine(c, dir, start.x, start.y, area,
                                         maxSteps > 0 ? maxSteps : core::maxTraceSteps(area), pixel,
                                         [&](double x0, double y0, double x1, double y1, double) {
                                             EXPECT_EQ(x0, line.points.back().x);
                                             EXPECT_EQ(y0, line.points.back().y);
                                             line.points.push_back({x1, y1});
                                         });
    return line;
}

// The unit direction of the field, written out: E = sum k q d / |d|^3.
Point direction(const ChargeArray& c, LineDirection dir, Point p) {
    double ex = 0, ey = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = p.x - c.x[i], dy = p.y - c.y[i], r = std::sqrt(dx * dx + dy * dy);
        ex += 2.5 * c.q[i] * dx / (r * r * r);
        ey += 2.5 * c.q[i] * dy / (r * r * r);
    }
    const double m = std::sqrt(ex * ex + ey * ey) * (dir == LineDirection::WithField ? 1 : -1);
    return {ex / m, ey / m};
}

// The reference: steps of 0.002 by the classical Runge-Kutta rule, its error some 1e-11 per
// unit of length, until the line is 1 from a charge, leaves the world by 10, turns back (at a
// null point) or is 600 long.
std::vector<Point> referenceLine(const ChargeArray& c, LineDirection dir, Point p) {
    constexpr double h = 0.002;
    std::vector<Point> line{p};
    const auto near = [&c](Point q) {
        for (std::size_t i = 0; i < c.size(); ++i)
            if (std::hypot(q.x - c.x[i], q.y - c.y[i]) < 1) return true;
        return false;
    };
    for (int step = 0; step < int(600 / h); ++step) {
        const Point k1 = direction(c, dir, p);
        const Point k2 = direction(c, dir, {p.x + h / 2 * k1.x, p.y + h / 2 * k1.y});
        const Point k3 = direction(c, dir, {p.x + h / 2 * k2.x, p.y + h / 2 * k2.y});
        const Point k4 = direction(c, dir, {p.x + h * k3.x, p.y + h * k3.y});
        if (k1.x * k4.x + k1.y * k4.y < 0) break;
        p = {p.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x),
             p.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y)};
        line.push_back(p);
        if (near(p) || p.x < world.xmin - 10 || p.x > world.xmax + 10 || p.y < world.ymin - 10 ||
            p.y > world.ymax + 10)
            break;
    }
    return line;
}

double segmentDistance(Point p, Point a, Point b) {
    const double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

double polylineDistance(Point p, const std::vector<Point>& line) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, segmentDistance(p, line[i - 1], line[i]));
    return best;
}

// Every n-th point of the line that lies in the world, more than 1 from every null point and
// charge (where the lines end, the reference at its first point inside), and before the line
// first leaves the world by 5 (the reference goes no farther).
std::vector<Point> measured(const std::vector<Point>& line, const ChargeArray& c,
                            const std::vector<core::NullPoint>& nulls, std::size_t every) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < line.size(); i += every) {
        const Point p = line[i];
        if (p.x < world.xmin - 5 || p.x > world.xmax + 5 || p.y < world.ymin - 5 ||
            p.y > world.ymax + 5)
            break;
        const bool nearNull = std::any_of(nulls.begin(), nulls.end(), [p](const auto& n) {
            return std::hypot(p.x - n.x, p.y - n.y) <= 1;
        });
        bool nearCharge = false;
        for (std::size_t i = 0; i < c.size(); ++i)
            nearCharge |= std::hypot(p.x - c.x[i], p.y - c.y[i]) <= 1;
        if (world.contains(p.x, p.y) && !nearNull && !nearCharge) out.push_back(p);
    }
    return out;
}

// The farthest either line lies from the other, in pixels, where it is measured.
double driftInPixels(const std::vector<Point>& drawn, const std::vector<Point>& reference,
                     const ChargeArray& c, const std::vector<core::NullPoint>& nulls) {
    double worst = 0;
    for (const Point& p : measured(drawn, c, nulls, 1))
        worst = std::max(worst, polylineDistance(p, reference));
    for (const Point& p : measured(reference, c, nulls, 25)) // every 0.05
        worst = std::max(worst, polylineDistance(p, drawn));
    return worst / pixel;
}

struct DriftRow {
    const char* name;
    ChargeArray charges;
    std::size_t source; // the charge the lines start from
};

std::vector<DriftRow> driftRows() {
    ChargeArray capacitor;
    for (int i = 0; i < 7; ++i) {
        capacitor.push(40 + 10 * i, 60, 300);
        capacitor.push(40 + 10 * i, 40, -300);
    }
    return {
        {"dipole", charges({{50, 50, 1000}, {90, 50, -1000}}), 0},
        {"like_charges", charges({{50, 50, 1000}, {90, 50, 1000}}), 0},
        {"quadrupole", charges({{50, 30, 1000}, {90, 30, -1000}, {90, 70, 1000}, {50, 70, -1000}}),
         0},
        {"capacitor_end", capacitor, 0},
        {"capacitor_middle", capacitor, 6},
    };
}

class ExactDrift : public ::testing::TestWithParam<DriftRow> {};

// Sixteen lines from the charge, each within 0.1 px of the true line.
TEST_P(ExactDrift, StaysWithinATenthOfAPixel) {
    const DriftRow& r = GetParam();
    const ChargeArray& c = r.charges;
    const std::vector<core::NullPoint> nulls = core::findNullPoints(c, {-100, 240, -100, 200});
    const LineDirection dir =
        c.q[r.source] > 0 ? LineDirection::WithField : LineDirection::AgainstField;
    for (int j = 0; j < 16; ++j) {
        const double a = j * std::numbers::pi / 8 + 0.1;
        const Point start{c.x[r.source] + std::cos(a), c.y[r.source] + std::sin(a)};
        const Line drawn = exactLine(c, dir, start);
        const std::vector<Point> reference = referenceLine(c, dir, start);
        EXPECT_LT(driftInPixels(drawn.points, reference, c, nulls), 0.1) << "line " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ExactDrift, ::testing::ValuesIn(driftRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene that a mirror maps onto itself gives mirrored lines, within 0.5 px: the dipole and the
// like charges about their axis y = 50, the quadrupole about its diagonal y = x - 20.
TEST(ExactFieldLine, MirrorSceneGivesMirrorLines) {
    struct Mirror {
        ChargeArray charges;
        Point (*map)(Point);
        double (*angle)(double); // the mirrored direction's
    };
    const auto axis = [](Point p) { return Point{p.x, 100 - p.y}; };
    const auto diagonal = [](Point p) { return Point{p.y + 20, p.x - 20}; };
    const Mirror mirrors[] = {
        {charges({{50, 50, 1000}, {90, 50, -1000}}), axis, [](double a) { return -a; }},
        {charges({{50, 50, 1000}, {90, 50, 1000}}), axis, [](double a) { return -a; }},
        {charges({{50, 30, 1000}, {90, 30, -1000}, {90, 70, 1000}, {50, 70, -1000}}), diagonal,
         [](double a) { return std::numbers::pi / 2 - a; }}};
    for (const Mirror& m : mirrors) {
        const ChargeArray& c = m.charges;
        for (int j = 0; j < 12; ++j) {
            const double a = j * std::numbers::pi / 6 + 0.05, b = m.angle(a);
            const Line one = exactLine(c, LineDirection::WithField,
                                       {c.x[0] + std::cos(a), c.y[0] + std::sin(a)});
            Line other = exactLine(c, LineDirection::WithField,
                                   {c.x[0] + std::cos(b), c.y[0] + std::sin(b)});
            for (Point& p : other.points)
                p = m.map(p);
            double worst = 0;
            for (const Point& p : measured(one.points, c, {}, 1))
                worst = std::max(worst, polylineDistance(p, other.points));
            EXPECT_LT(worst / pixel, 0.5) << "line " << j;
        }
    }
}

struct NullRow {
    const char* name;
    ChargeArray charges;
    Point start;
    Point nullPoint;
};

class ExactIntoNullPoint : public ::testing::TestWithParam<NullRow> {};

// The line ends at the null point, its last chord within a step of it, and no chord repeats.
TEST_P(ExactIntoNullPoint, EndsThereWithNoRepeatedChord) {
    const NullRow& r = GetParam();
    const Line line = exactLine(r.charges, LineDirection::WithField, r.start);
    EXPECT_EQ(line.end, TraceEnd::AtNullPoint);
    ASSERT_GE(line.points.size(), 2U);
    const Point last = line.points.back();
    EXPECT_LT(std::hypot(last.x - r.nullPoint.x, last.y - r.nullPoint.y), 0.1 * pixel);
    std::set<std::pair<double, double>> seen;
    for (const Point& p : line.points)
        EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "a point twice: " << p.x << ", " << p.y;
    EXPECT_LT(line.points.size(), 200U);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ExactIntoNullPoint,
    ::testing::Values(
        NullRow{"like_charges_axis", charges({{40, 50, 1000}, {60, 50, 1000}}), {41, 50}, {50, 50}},
        NullRow{"like_charges_off_the_step_grid",
                charges({{40, 50, 1000}, {60.5, 50, 1000}}),
                {41, 50},
                {50.25, 50}},
        NullRow{"quadrupole_diagonal",
                charges({{50, 30, 1000}, {90, 30, -1000}, {90, 70, 1000}, {50, 70, -1000}}),
                {50 + std::sqrt(0.5), 30 + std::sqrt(0.5)},
                {70, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stop rules of the Euler trace keep their meaning.
TEST(ExactFieldLine, StopRules) {
    // Between unlike charges: ends after the first point within 1 of the other.
    const ChargeArray dipole = charges({{40, 50, 1000}, {80, 50, -1000}});
    const Line arrived =
        exactLine(dipole, LineDirection::WithField, {40 + std::cos(0.3), 50 + std::sin(0.3)});
    ASSERT_EQ(arrived.end, TraceEnd::Arrived);
    const Point last = arrived.points.back(), before = arrived.points[arrived.points.size() - 2];
    EXPECT_LT(std::hypot(last.x - 80, last.y - 50), 1);
    EXPECT_GE(std::hypot(before.x - 80, before.y - 50), 1);
    // A lone charge: straight out, until the first point not strictly inside the area.
    const Line escaped = exactLine(charges({{50, 40, 1000}}), LineDirection::WithField, {51, 40});
    ASSERT_EQ(escaped.end, TraceEnd::Escaped);
    for (const Point& p : escaped.points)
        EXPECT_NEAR(p.y, 40, 1e-9);
    const double edge = core::traceArea(world).xmax;
    EXPECT_GE(escaped.points.back().x, edge);
    EXPECT_LT(escaped.points[escaped.points.size() - 2].x, edge);
    // The bound: at most maxSteps chords.
    const Line limited = exactLine(dipole, LineDirection::WithField, {41, 50.5}, 3);
    EXPECT_EQ(limited.end, TraceEnd::StepLimit);
    EXPECT_LE(limited.points.size(), 4U);
    // No field at all: no direction, no chord.
    const Line none = exactLine(ChargeArray{}, LineDirection::WithField, {10, 10});
    EXPECT_EQ(none.end, TraceEnd::NoDirection);
    EXPECT_EQ(none.points.size(), 1U);
}

} // namespace
