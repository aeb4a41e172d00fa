// SPDX-License-Identifier: GPL-3.0-or-later
// A field line's steps as kept: a trace that comes back to a step repeats it, and those after it,
// up to its step limit; the kept steps must draw what all those steps draw, in the order of their
// last copies, and the arrowhead must sit on the middle step of them all.
#include "app/commands/line_steps.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

struct CycleRow {
    const char* name;
    int prefix, period, maxSteps;
    std::vector<int> hidden; // steps beyond the picture, numbered prefix first, then the cycle's
};

// Step k of a trace that takes `prefix` steps of its own and then goes round `period` steps.
LineSegment stepAt(const CycleRow& r, int k) {
    const int n = k < r.prefix ? k : r.prefix + (k - r.prefix) % r.period;
    return {double(n), 0.5 * n, double(n + 1), 0.5 * n, CPColor(std::uint8_t(n), 0, 0)};
}

bool shows(const CycleRow& r, int k) {
    const int n = k < r.prefix ? k : r.prefix + (k - r.prefix) % r.period;
    return std::find(r.hidden.begin(), r.hidden.end(), n) == r.hidden.end();
}

bool same(const LineSegment& a, const LineSegment& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.color == b.color;
}

class LineCycles : public ::testing::TestWithParam<CycleRow> {};

TEST_P(LineCycles, KeptStepsDrawWhatAllStepsDraw) {
    const CycleRow& r = GetParam();
    // Every shown step of the whole trace, and each step's last copy, in order.
    LineSegments all, lastCopies;
    for (int k = 0; k < r.maxSteps; ++k) {
        if (!shows(r, k)) continue;
        const LineSegment s = stepAt(r, k);
        all.push_back(s);
        std::erase_if(lastCopies, [&](const LineSegment& t) { return same(s, t); });
        lastCopies.push_back(s);
    }
    LineSegments out{{9, 9, 9, 9, CPColor(1, 2, 3)}}; // cleared
    LineSteps steps(out, r.maxSteps);
    int taken = 0;
    while (taken < r.maxSteps) {
        const LineSegment s = stepAt(r, taken);
        ++taken;
        if (steps.add(s, shows(r, taken - 1) ? StepShows::Yes : StepShows::No) ==
            core::TraceGo::Stop)
            break;
    }
    EXPECT_LE(taken, r.prefix + 2 * r.period + 1) << "the trace ends once it repeats";
    const std::optional<LineSegment> carrier = steps.finish();
    ASSERT_EQ(out.size(), lastCopies.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_TRUE(same(out[i], lastCopies[i])) << "step " << i;
    ASSERT_EQ(carrier.has_value(), !all.empty());
    if (carrier) {
        EXPECT_TRUE(same(*carrier, all[all.size() / 2])) << "the arrowhead's step";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LineCycles,
                         ::testing::Values(CycleRow{"BackAndForth", 5, 2, 1000, {}},
                                           CycleRow{"EndsInsideARound", 4, 3, 1001, {}},
                                           CycleRow{"HalfTheCycleHidden", 6, 4, 999, {7, 8}},
                                           CycleRow{"CycleHidden", 3, 2, 500, {3, 4}},
                                           CycleRow{"PrefixHidden", 6, 5, 777, {0, 1, 2, 3, 4, 5}},
                                           CycleRow{"LongestCycle", 2, 8, 403, {5}},
                                           CycleRow{"NoCycleBeforeTheLimit", 40, 3, 30, {}},
                                           CycleRow{"NothingShows", 2, 2, 100, {0, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
