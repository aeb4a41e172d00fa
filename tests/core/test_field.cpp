// SPDX-License-Identifier: GPL-3.0-or-later
// The field of point charges: the worked example, the bound of the factor, probes on charges, and
// the parallel evaluation of all probes against the one-probe rule.
#include "core/field.h"
#include "support/charges.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using core::ChargeArray;
using core::fieldAt;
using core::fieldAtAll;
using core::fieldAtPow;
using core::FieldVec;

FieldVec fieldAtAllOne(const ChargeArray& c, double px, double py) {
    FieldVec e;
    fieldAtAll(c, {&px, &py, &e.x, &e.y, 1});
    return e;
}

// Every way of computing the field at one point, for the cases that must agree exactly.
void expectField(const ChargeArray& c, double px, double py, double ex, double ey) {
    for (const FieldVec e : {fieldAt(c, px, py), fieldAtPow(c, px, py), fieldAtAllOne(c, px, py)}) {
        EXPECT_EQ(e.x, ex);
        EXPECT_EQ(e.y, ey);
    }
}

TEST(Field, ChargeOfThousandTenUnitsLeft) {
    expectField(charges({{50, 40, 1000}}), 60, 40, 25, 0);
}

TEST(Field, NoChargesNoField) {
    expectField(ChargeArray{}, 12, 34, 0, 0);
}

TEST(Field, ChargeOnTheProbeAddsNothing) {
    const ChargeArray other = charges({{20, 10, 300}});
    const FieldVec alone = fieldAt(other, 10, 10);
    ASSERT_NE(alone.x, 0.0);
    for (const double q : {1000.0, -1000.0}) {
        SCOPED_TRACE(q);
        expectField(charges({{10, 10, q}, {20, 10, 300}}), 10, 10, alone.x, alone.y);
        expectField(charges({{20, 10, 300}, {10, 10, q}}), 10, 10, alone.x, alone.y);
    }
}

// A probe 2^-20 to the right of a charge of magnitude 1000: k q / r^3 = +-2500 * 2^60, exactly.
TEST(Field, OnlyPositiveFactorsAreBounded) {
    const double d = 0x1p-20;
    expectField(charges({{30, 40, 1000}}), 30 + d, 40, core::maxFactor * d, 0);
    expectField(charges({{30, 40, -1000}}), 30 + d, 40, -2500 * 0x1p40, 0);
}

TEST(ChargeArray, ClearEmpties) {
    ChargeArray c = charges({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(c.size(), 2u);
    c.clear();
    EXPECT_EQ(c.size(), 0u);
    expectField(c, 1, 2, 0, 0);
}

// Ten charges of both signs over a 150 x 100 world; probes scattered over it, some of them on
// charges or right next to one.
class FieldAtAll : public testing::TestWithParam<std::size_t> {
protected:
    FieldAtAll() {
        std::mt19937_64 random(20240501);
        std::uniform_real_distribution<double> x(0, 150), y(0, 100), q(-100000, 100000);
        for (int i = 0; i < 10; ++i)
            _charges.push(x(random), y(random), q(random));
        const std::size_t n = GetParam();
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t on = j % 97 % _charges.size(); // a charge to sit on or next to
            switch (j % 97) {
            case 0:
                _px.push_back(_charges.x[on]), _py.push_back(_charges.y[on]);
                break;
            case 1:
                _px.push_back(_charges.x[on] + 1e-7), _py.push_back(_charges.y[on]);
                break;
            default:
                _px.push_back(x(random)), _py.push_back(y(random));
            }
        }
    }

    // Sum of the magnitudes of the contributions: the scale of the rounding error of the field.
    double scale(double px, double py) const {
        double s = 0;
        for (std::size_t i = 0; i < _charges.size(); ++i) {
            const FieldVec e =
                fieldAtPow(charges({{_charges.x[i], _charges.y[i], _charges.q[i]}}), px, py);
            s += std::hypot(e.x, e.y);
        }
        return s;
    }

    ChargeArray _charges;
    std::vector<double> _px, _py;
};

TEST_P(FieldAtAll, AgreesWithTheOneProbeRule) {
    const std::size_t n = GetParam();
    const double sentinel = -7.5;
    std::vector<double> ex(n + 1, sentinel), ey(n + 1, sentinel); // old contents are overwritten
    fieldAtAll(_charges, {_px.data(), _py.data(), ex.data(), ey.data(), n});
    const double eps = std::numeric_limits<double>::epsilon();
    for (std::size_t j = 0; j < n; ++j) {
        SCOPED_TRACE(j);
        const FieldVec e = fieldAt(_charges, _px[j], _py[j]);
        ASSERT_EQ(ex[j], e.x);
        ASSERT_EQ(ey[j], e.y);
        const FieldVec p = fieldAtPow(_charges, _px[j], _py[j]);
        const double tolerance = 8 * eps * scale(_px[j], _py[j]);
        ASSERT_NEAR(ex[j], p.x, tolerance);
        ASSERT_NEAR(ey[j], p.y, tolerance);
    }
    EXPECT_EQ(ex[n], sentinel) << "written past the last probe";
    EXPECT_EQ(ey[n], sentinel) << "written past the last probe";
}

// From no probes at all, where nothing is written, through counts on both sides of a tile of 64
// probes, to many tiles.
INSTANTIATE_TEST_SUITE_P(Sizes, FieldAtAll,
                         testing::Values(0, 1, 2, 3, 63, 64, 65, 127, 1001, 5003),
                         [](const auto& info) { return std::to_string(info.param) + "Probes"; });

} // namespace
