// SPDX-License-Identifier: GPL-3.0-or-later
// Tracing one field line: straight lines of one charge, arrival at another, the stop rules and
// the traces that run into a null point of the field.
#include "core/field_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using core::ChargeArray;
using core::LineDirection;
using core::TraceEnd;

constexpr core::WorldRect world{0, 150, 0, 100};

struct Step {
    double x0, y0, x1, y1, m;
};

struct Trace {
    TraceEnd end;
    std::vector<Step> steps;
};

Trace trace(const ChargeArray& c, LineDirection dir, double x, double y) {
    const core::OpenRect area = core::traceArea(world);
    Trace t;
    t.end = core::traceFieldLine(c, dir, x, y, area, core::maxTraceSteps(area),
                                 [&](double x0, double y0, double x1, double y1, double m) {
                                     t.steps.push_back({x0, y0, x1, y1, m});
                                 });
    return t;
}

ChargeArray one(double x, double y, double q) {
    ChargeArray c;
    c.push(x, y, q);
    return c;
}

TEST(TraceArea, TheWorldEnlargedByTwiceItsSize) {
    const core::OpenRect a = core::traceArea(world);
    EXPECT_EQ(a.xmin, -300);
    EXPECT_EQ(a.xmax, 450);
    EXPECT_EQ(a.ymin, -200);
    EXPECT_EQ(a.ymax, 300);
    EXPECT_FALSE(a.contains(450, 0)) << "the edge is outside";
    EXPECT_EQ(core::maxTraceSteps(a), 4 * 2500 * 2);
}

// A lone charge: the line leaves straight to the right in steps of 0.5 until its first point
// that is no longer strictly inside the area, whether it runs with the field or against it.
TEST(FieldLine, LoneChargeGivesAStraightLineThatEscapes) {
    for (const auto& [q, dir] : {std::pair{1000.0, LineDirection::WithField},
                                 std::pair{-1000.0, LineDirection::AgainstField}}) {
        const Trace t = trace(one(50, 40, q), dir, 51, 40);
        ASSERT_EQ(t.end, TraceEnd::Escaped);
        ASSERT_FALSE(t.steps.empty());
        EXPECT_EQ(t.steps.front().x0, 51);
        EXPECT_EQ(t.steps.front().m, 2500) << "k q / r^2 at the first point";
        for (const Step& s : t.steps) {
            EXPECT_EQ(s.y1, 40);
            EXPECT_NEAR(s.x1 - s.x0, 0.5, 1e-12);
        }
        EXPECT_GE(t.steps.back().x1, 450);
        EXPECT_LT(t.steps.back().x0, 450);
        for (std::size_t i = 1; i < t.steps.size(); ++i)
            ASSERT_EQ(t.steps[i].x0, t.steps[i - 1].x1) << "steps join";
    }
}

TEST(FieldLine, LineBetweenOppositeChargesArrivesInsideTheRadius) {
    ChargeArray c = one(40, 50, 1000);
    c.push(80, 50, -1000);
    const Trace t = trace(c, LineDirection::WithField, 40 + std::cos(0.3), 50 + std::sin(0.3));
    ASSERT_EQ(t.end, TraceEnd::Arrived);
    const Step& last = t.steps.back();
    EXPECT_LT(std::hypot(last.x1 - 80, last.y1 - 50), 1);
    EXPECT_GE(std::hypot(last.x0 - 80, last.y0 - 50), 1);
}

// Two equal charges at the same height: the line from the left one along their axis runs into
// the null point between them. It must end, on the null point or at the bound on its steps.
TEST(FieldLine, TraceIntoTheNullPointEnds) {
    for (const double q : {1000.0, -1000.0}) {
        ChargeArray c = one(40, 50, q);
        c.push(60, 50, q);
        const LineDirection dir = q > 0 ? LineDirection::WithField : LineDirection::AgainstField;
        const Trace t = trace(c, dir, 41, 50);
        EXPECT_TRUE(t.end == TraceEnd::NoDirection || t.end == TraceEnd::StepLimit) << q;
        EXPECT_LE(t.steps.size(), std::size_t(core::maxTraceSteps(core::traceArea(world))));
        EXPECT_NEAR(t.steps.back().x1, 50, 0.5);
    }
    // Landing exactly on it: from 49.5 the first step ends on 50, where the field vanishes.
    ChargeArray c = one(40, 50, 1000);
    c.push(60, 50, 1000);
    const Trace t = trace(c, LineDirection::WithField, 49.5, 50);
    EXPECT_EQ(t.end, TraceEnd::NoDirection);
    ASSERT_EQ(t.steps.size(), 1u);
    EXPECT_EQ(t.steps[0].x1, 50);
}

// Two equal charges whose null point, 50.25, lies no whole number of steps from the line that
// runs into it along their axis: the line steps over it and back, between 50 and 50.5, until the
// bound on its steps ends it.
TEST(FieldLine, LineCaughtAboutTheNullPointEndsAtTheStepLimit) {
    for (const double q : {1000.0, -1000.0}) {
        ChargeArray c = one(40, 50, q);
        c.push(60.5, 50, q);
        const LineDirection dir = q > 0 ? LineDirection::WithField : LineDirection::AgainstField;
        const Trace t = trace(c, dir, 41, 50);
        EXPECT_EQ(t.end, TraceEnd::StepLimit) << q;
        ASSERT_EQ(t.steps.size(), std::size_t(core::maxTraceSteps(core::traceArea(world)))) << q;
        for (std::size_t i = 17; i < t.steps.size(); ++i) {
            const Step& s = t.steps[i];
            ASSERT_TRUE(s.y1 == 50 && s.x1 >= 50 && s.x1 <= 50.5) << q << ": step " << i;
        }
    }
}

// Where the field has no finite strength the trace ends before its first step. A negative
// charge's factor is not bounded: right beside one, the strength overflows, with its components
// still finite or both infinite; an amount that is not a number has no field at all.
TEST(FieldLine, FieldWithoutAFiniteStrengthNoDirection) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double q, x, y; // the charge at (0, 0), the start at (x, y)
    } table[] = {{"strength overflows", -1000, 1e-100, 0},
                 {"components infinite", -1000, 1e-160, 1e-160},
                 {"amount not a number", nan, 10, 0}};
    for (const auto& row : table) {
        const Trace t = trace(one(0, 0, row.q), LineDirection::WithField, row.x, row.y);
        EXPECT_EQ(t.end, TraceEnd::NoDirection) << row.name;
        EXPECT_TRUE(t.steps.empty()) << row.name;
    }
}

TEST(FieldLine, NoChargesNoDirection) {
    const Trace t = trace(ChargeArray{}, LineDirection::WithField, 10, 10);
    EXPECT_EQ(t.end, TraceEnd::NoDirection);
    EXPECT_TRUE(t.steps.empty());
}

} // namespace
