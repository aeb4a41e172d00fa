// SPDX-License-Identifier: GPL-3.0-or-later
// View > Exact Field Lines: Show Field Lines traces with the exact tracer, and with Lines in
// Proportion to Charge every negative charge shows its share, counting the lines that arrive.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/model/kept_drawing.h"
#include "core/exact_field_line.h"
#include "support/named_rows.h"

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

struct Placed {
    double x, y, q;
};

class ExactFieldLines : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        program().options.isLineExact = true;
    }
    void place(const std::vector<Placed>& all) {
        for (const Placed& c : all)
            addCharge(c.x, c.y, c.q);
        pass();
    }
    const std::vector<LineSegments>& run(int count) {
        DialogScript script({{std::to_string(count)}});
        doFieldLines(program());
        EXPECT_EQ(script.unexpected(), 0);
        return std::get<KeptLines>(program().kept.back()).lines;
    }
};

// The kept lines of a dipole are the exact tracer's chords, in the order of the starts, less
// those beyond an edge of the picture; the negative charge's lines that arrive are not drawn a
// second time.
TEST_F(ExactFieldLines, LinesAreTheExactTracersChords) {
    place({{30, 50, 1000}, {70, 45, -1000}});
    const std::vector<LineSegments>& lines = run(6);
    const core::ChargeArray c = charges.array();
    const core::OpenRect area = core::traceArea(world());
    std::size_t drawn = 0;
    for (int j = 0; j < 6; ++j) {
        const double a = j * (2 * std::numbers::pi / 6);
        std::vector<LineSegment> want;
        core::traceExactFieldLine(c, core::LineDirection::WithField, 30 + std::cos(a),
                                  50 + std::sin(a), area, core::maxTraceSteps(area),
                                  map().unitsPerPixel(),
                                  [&](double x0, double y0, double x1, double y1, double) {
                                      want.push_back({x0, y0, x1, y1, {}});
                                  });
        ASSERT_LT(drawn, lines.size());
        const LineSegments& line = lines[drawn++];
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front().x0, want.front().x0) << "line " << j;
        EXPECT_EQ(line.front().y0, want.front().y0) << "line " << j;
        std::size_t next = 0; // every kept chord is the tracer's, in order
        for (const LineSegment& s : line) {
            while (next < want.size() && (want[next].x0 != s.x0 || want[next].y0 != s.y0 ||
                                          want[next].x1 != s.x1 || want[next].y1 != s.y1))
                ++next;
            ASSERT_LT(next++, want.size()) << "line " << j;
        }
    }
}

// How many lines touch the charge at (x, y): those that start one unit from it and those whose
// last chord ends inside its arrival radius.
int linesAt(const std::vector<LineSegments>& lines, const Placed& c) {
    int n = 0;
    for (const LineSegments& line : lines) {
        if (line.empty()) continue;
        const bool starts =
            std::abs(std::hypot(line.front().x0 - c.x, line.front().y0 - c.y) - 1) < 1e-9;
        const bool arrives = std::hypot(line.back().x1 - c.x, line.back().y1 - c.y) < 1;
        n += starts || arrives ? 1 : 0;
    }
    return n;
}

struct GaussRow {
    const char* name;
    std::vector<Placed> charges;
    int perCharge;
    std::vector<int> shown; // lines at each charge
};

class GaussAtNegativeCharges : public ExactFieldLines,
                               public ::testing::WithParamInterface<GaussRow> {};

TEST_P(GaussAtNegativeCharges, EachChargeShowsItsShare) {
    const GaussRow& r = GetParam();
    program().options.isInProportion = true;
    place(r.charges);
    const std::vector<LineSegments>& lines = run(r.perCharge);
    for (std::size_t i = 0; i < r.charges.size(); ++i)
        EXPECT_EQ(linesAt(lines, r.charges[i]), r.shown[i]) << "charge " << i;
}

std::vector<Placed> capacitor() {
    std::vector<Placed> all;
    for (int i = 0; i < 7; ++i)
        all.push_back({20.0 + 10 * i, 62, 300});
    for (int i = 0; i < 7; ++i)
        all.push_back({20.0 + 10 * i, 38, -300});
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GaussAtNegativeCharges,
    ::testing::Values(
        // 6 are due at -250, but 7 of the 24 lines of +1000 arrive (those within 45 degrees of
        // the axis; in space a quarter of its flux leaves within 60 degrees): they all show.
        GaussRow{"more_arrive_than_due", {{30, 50, 1000}, {70, 50, -250}}, 24, {24, 7}},
        GaussRow{"fewer_arrive_than_due",
                 {{30, 50, 1000}, {70, 50, -1000}, {50, 80, -1000}},
                 10,
                 {10, 10, 10}},
        GaussRow{"dipole", {{30, 50, 1000}, {70, 45, -1000}}, 12, {12, 12}},
        GaussRow{
            "two_negatives", {{50, 50, 1000}, {25, 50, -500}, {75, 50, -500}}, 20, {20, 10, 10}},
        GaussRow{"negative_alone", {{70, 50, -1000}}, 8, {8}},
        GaussRow{"capacitor_row",
                 capacitor(),
                 24,
                 {24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
