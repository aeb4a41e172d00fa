// SPDX-License-Identifier: GPL-3.0-or-later
// The readout's field and potential in one system of units: its field is minus the gradient of
// its potential, as a class finds it from the differences of the potential it reads.
#include "app/views/readout.h"
#include "core/field.h"
#include "support/named_rows.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

struct Source {
    double x, y, q;
};

struct GradientRow {
    const char* name;
    std::vector<Source> charges;
    double x, y;
};

core::ChargeArray chargesOf(const std::vector<Source>& sources) {
    core::ChargeArray c;
    for (const Source& s : sources)
        c.push(s.x, s.y, s.q);
    return c;
}

class ReadoutUnits : public ::testing::TestWithParam<GradientRow> {};

TEST_P(ReadoutUnits, FieldIsMinusTheGradientOfThePotential) {
    const GradientRow& r = GetParam();
    const core::ChargeArray charges = chargesOf(r.charges);
    const double h = 1e-4; // world units either side
    const auto phi = [&](double x, double y) { return readoutValuesAt(charges, x, y).phi; };
    const double gx = (phi(r.x + h, r.y) - phi(r.x - h, r.y)) / (2 * h);
    const double gy = (phi(r.x, r.y + h) - phi(r.x, r.y - h)) / (2 * h);
    const ReadoutValues v = readoutValuesAt(charges, r.x, r.y);
    const double tolerance = 1e-6 * std::hypot(gx, gy);
    EXPECT_NEAR(v.ex, -gx, tolerance);
    EXPECT_NEAR(v.ey, -gy, tolerance);
    EXPECT_NEAR(core::fieldMagnitude(v.ex, v.ey), std::hypot(gx, gy), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ReadoutUnits,
    ::testing::Values(
        GradientRow{"dipole_axis_beyond_the_positive", {{40, 50, 2000}, {60, 50, -1000}}, 30, 50},
        GradientRow{"dipole_axis_between", {{40, 50, 2000}, {60, 50, -1000}}, 47, 50},
        GradientRow{"dipole_off_the_axis", {{40, 50, 2000}, {60, 50, -1000}}, 55, 63.5},
        GradientRow{"dipole_close_to_the_negative", {{40, 50, 2000}, {60, 50, -1000}}, 62, 51},
        GradientRow{"one_charge_ten_units_right", {{50, 50, 1000}}, 60, 50},
        GradientRow{"one_negative_charge_diagonally", {{50, 50, -300}}, 35, 20},
        GradientRow{"three_charges", {{20, 30, 500}, {70, 40, -800}, {45, 80, 1200}}, 52, 47}),
    [](const auto& info) { return std::string(info.param.name); });

// A probe gives the values of the field its arrow was drawn by, in the readout's units.
TEST(ReadoutUnits, AProbeInTheSameUnits) {
    const core::ChargeArray charges = chargesOf({{40, 50, 2000}, {60, 50, -1000}});
    const core::FieldVec arrow = core::fieldAt(charges, 30, 50);
    const ReadoutValues atProbe = probeReadoutValues(charges, 30, 50, arrow);
    const ReadoutValues atPoint = readoutValuesAt(charges, 30, 50);
    EXPECT_EQ(atProbe.ex, atPoint.ex);
    EXPECT_EQ(atProbe.ey, atPoint.ey);
    EXPECT_EQ(atProbe.phi, atPoint.phi);
}

} // namespace
