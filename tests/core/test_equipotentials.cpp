// SPDX-License-Identifier: GPL-3.0-or-later
// The potential, its level index, and the equipotential scan against the point-by-point scan.
#include "core/equipotential_scan.h"
#include "core/potential.h"
#include "support/charges.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::ChargeArray;
using named_rows::PrintTo; // rows print as their names

TEST(Potential, PlainSumOfChargeOverDistance) {
    EXPECT_EQ(core::potentialAt(charges({{30, 40, 1000}}), 30, 60), 50);
    EXPECT_EQ(core::potentialAt(charges({{0, 0, 1000}, {6, 8, -500}}), 0, 8),
              1000.0 / 8 - 500.0 / 6);
    EXPECT_EQ(core::potentialAt(ChargeArray{}, 1, 2), 0);
    // A charge on the point adds nothing.
    EXPECT_EQ(core::potentialAt(charges({{5, 5, 900}, {5, 25, 1000}}), 5, 5), 50);
}

TEST(Potential, ColumnEqualsThePointRuleBitForBit) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> x(0, 140), y(-10, 110), q(-100000, 100000);
    ChargeArray c;
    for (int i = 0; i < 10; ++i)
        c.push(x(random), y(random), q(random));
    const double column = c.x[3]; // one point on a charge, one a hair beside it
    for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(7)}) {
        std::vector<double> ys(n), out(n + 1, -7.5);
        for (double& v : ys)
            v = y(random);
        if (n >= 2) ys[0] = c.y[3], ys[1] = std::nextafter(c.y[3], 1e9);
        core::potentialColumn(c, column, ys.data(), out.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(out[i], core::potentialAt(c, column, ys[i])) << n << " points, point " << i;
        EXPECT_EQ(out[n], -7.5) << "written past the end";
    }
}

TEST(LevelIndex, TruncatedMagnitudeSaturatingAtIntMax) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double phi, d;
        int level;
    } table[] = {{0, 5, 0},
                 {4.99, 5, 0},
                 {-4.99, 5, 0},
                 {5, 5, 1},
                 {-5, 5, 1},
                 {49.9, 5, 9},
                 {-50, 5, 10},
                 {1e300, 1, INT_MAX},
                 {-1e300, 1, INT_MAX},
                 {2147483647.5, 1, INT_MAX},
                 {2147483646.5, 1, 2147483646},
                 {nan, 5, INT_MAX},
                 {HUGE_VAL, 5, INT_MAX}};
    for (const auto& row : table)
        EXPECT_EQ(core::levelIndex(row.phi, row.d), row.level) << row.phi << " / " << row.d;
}

// ---- the scan --------------------------------------------------------------------------------

using Mark = std::pair<double, double>; // a marked point (x, y)

int level(const ChargeArray& c, double x, double y, double d) {
    return core::levelIndex(core::potentialAt(c, x, y), d);
}

// The scan as the command describes it, point by point: four evaluations at each even point.
std::set<Mark> pointByPoint(const ChargeArray& c, core::WorldRect w, int widthPx, int heightPx,
                            int step, double highest, double d) {
    const double dx = (w.xmax - w.xmin) / widthPx * step, dy = (w.ymax - w.ymin) / heightPx * step;
    const int top = int(highest / d);
    std::set<Mark> marks;
    for (double x = w.xmin; x <= w.xmax; x += dx) {
        int previous = level(c, x, w.ymin - dy, d);
        for (double y = w.ymin; y <= w.ymax; y += dy) {
            const int n0 = level(c, x, y, d);
            if (n0 % 2 == 0) {
                const int n1 = level(c, x + dx, y, d), n2 = level(c, x, y + dy, d);
                const int n3 = level(c, x - dx, y, d);
                if (n0 < top && (n1 != n0 || n2 != n0 || n3 != n0 || previous != n0))
                    marks.insert({x, y});
            }
            previous = n0;
        }
    }
    return marks;
}

// The scan in blocks of uneven sizes, as the command takes it.
std::set<Mark> inColumns(const ChargeArray& c, core::WorldRect w, int widthPx, int heightPx,
                         int step, double highest, double d) {
    core::EquipotentialScan scan(c, core::scanGrid(w, widthPx, heightPx, step), highest, d);
    const core::ScanGrid& g = scan.grid();
    std::set<Mark> marks;
    for (int first = 0, block = 1; first < g.columns();
         first += block, block = block * 2 % 13 + 1) {
        const int last = std::min(first + block, g.columns());
        scan.scan(first, last);
        for (int col = first; col < last; ++col)
            for (const int row : scan.marks(col))
                marks.insert({g.xs[std::size_t(col)], g.ys[std::size_t(row)]});
    }
    return marks;
}

struct Scene {
    const char* name;
    ChargeArray charges;
    int widthPx, heightPx, step;
    double highest, difference;
};

constexpr core::WorldRect world{0, 93 * (100.0 / 71), 0, 100}; // a 93 x 71 canvas

// A point of the scan's grid, for charges placed exactly on one.
double gridX(int column) {
    return core::scanGrid(world, 93, 71, 1).xs[std::size_t(column)];
}
double gridY(int row) {
    return core::scanGrid(world, 93, 71, 1).ys[std::size_t(row)];
}

ChargeArray tenCharges() {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> x(0, world.xmax), y(0, 100), q(-1000, 1000);
    ChargeArray c;
    for (int i = 0; i < 10; ++i)
        c.push(x(random), y(random), q(random));
    return c;
}

// A column whose x - dx is not the previous column's x, with a charge and a difference such that
// the two points lie in different bands: only the true left neighbour gives the right mark.
Scene leftNeighbourIsNoColumn() {
    const core::ScanGrid g = core::scanGrid(world, 93, 71, 1);
    int c = 1;
    while (g.xs[std::size_t(c)] - g.dx == g.xs[std::size_t(c) - 1])
        ++c;
    const double x = g.xs[std::size_t(c)], y = g.ys[35];
    const ChargeArray one = charges({{x - 5.3, y, 1000}});
    const double near = core::potentialAt(one, x - g.dx, y);
    const double previous = core::potentialAt(one, g.xs[std::size_t(c) - 1], y);
    EXPECT_NE(near, previous);
    const double d = std::max(near, previous); // one of them in band 1, the other in band 0
    return {"LeftNeighbourIsNoColumn", one, 93, 71, 1, 10 * d, d};
}

std::vector<Scene> scenes() {
    return {
        {"NoCharges", {}, 93, 71, 1, 50, 5},
        {"OneCharge", charges({{60, 50, 1000}}), 93, 71, 1, 50, 5},
        {"HighestBelowDifference", charges({{60, 50, 1000}}), 93, 71, 1, 4, 5},
        {"SevenLevels", charges({{60, 50, 1000}, {80, 30, -700}}), 93, 71, 1, 50, 7},
        {"TenCharges", tenCharges(), 93, 71, 1, 50, 5},
        {"TenChargesPreview", tenCharges(), 93, 71, 7, 50, 5},
        {"ChargesOnScanPoints", charges({{gridX(20), gridY(30), 800}, {gridX(0), gridY(0), -300}}),
         93, 71, 1, 50, 5},
        {"ChargesOutsideTheWindow",
         charges({{-30, 50, 5000}, {world.xmax + 20, 120, -4000}, {60, -40, 3000}}), 93, 71, 1, 100,
         3},
        {"HugeQuotientsNearACharge",
         charges({{std::nextafter(gridX(40), 1e9), gridY(35), 100000}, {30, 30, -100000}}), 93, 71,
         1, 1000000, 1},
        {"OtherCanvas", tenCharges(), 157, 88, 1, 20, 2},
        leftNeighbourIsNoColumn(),
    };
}

class Scan : public testing::TestWithParam<Scene> {};

TEST_P(Scan, MarksEqualThePointByPointScan) {
    const Scene& s = GetParam();
    const std::set<Mark> expected =
        pointByPoint(s.charges, world, s.widthPx, s.heightPx, s.step, s.highest, s.difference);
    EXPECT_EQ(inColumns(s.charges, world, s.widthPx, s.heightPx, s.step, s.highest, s.difference),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Scan, testing::ValuesIn(scenes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScanMarks, NothingWithoutChargesOrBelowOneDifference) {
    for (const Scene& s : scenes()) {
        const std::string name = s.name;
        if (name != "NoCharges" && name != "HighestBelowDifference") continue;
        EXPECT_TRUE(inColumns(s.charges, world, 93, 71, 1, s.highest, s.difference).empty())
            << name;
    }
}

TEST(ScanMarks, ReversingEverySignChangesNothing) {
    ChargeArray c = tenCharges(), reversed = c;
    for (double& q : reversed.q)
        q = -q;
    const auto marks = inColumns(c, world, 93, 71, 1, 50, 5);
    EXPECT_FALSE(marks.empty());
    EXPECT_EQ(inColumns(reversed, world, 93, 71, 1, 50, 5), marks);
}

// H = 50, D = 7 give N = 7: around one charge of 1000 the lines lie at |phi| = 7 m for m up to 7,
// that is at the radii 1000 / (7 m), each on the even side of its edge. (The line at 7 lies
// outside this window.)
TEST(ScanMarks, LinesAtTheMultiplesOfTheDifference) {
    const ChargeArray c = charges({{60, 50, 1000}});
    const double step = core::scanGrid(world, 93, 71, 1).dx;
    std::set<int> levels;
    for (const auto& [x, y] : inColumns(c, world, 93, 71, 1, 50, 7)) {
        levels.insert(level(c, x, y, 7));
        const double r = std::hypot(x - 60, y - 50);
        bool onALine = false;
        for (int m = 2; m <= 7; ++m)
            onALine |= std::fabs(r - 1000.0 / (7 * m)) < 1.5 * step;
        EXPECT_TRUE(onALine) << x << ", " << y;
    }
    EXPECT_EQ(levels, (std::set<int>{2, 4, 6}));
}

} // namespace

namespace {

// The levels from the single-precision sum and its bound against the double-precision rule, on
// columns where that bound matters: bands far narrower than the potential's rounding in single
// precision, many charges, charges on and right beside the points, huge quotients.
struct LevelScene {
    const char* name;
    ChargeArray charges;
    double difference;
    bool someInDoublePrecision;
};

ChargeArray randomCharges(int n, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> x(0, 140), y(0, 100), q(-100000, 100000);
    ChargeArray c;
    for (int i = 0; i < n; ++i)
        c.push(x(random), y(random), q(random));
    return c;
}

class ColumnLevelsTable : public testing::TestWithParam<LevelScene> {};

TEST_P(ColumnLevelsTable, EqualTheDoublePrecisionRule) {
    const LevelScene& s = GetParam();
    std::vector<double> ys;
    for (double y = -0.1; y <= 100; y += 0.1193)
        ys.push_back(y);
    const core::ColumnLevels levels(s.charges, ys.data(), ys.size(), s.difference);
    std::vector<int> out(ys.size());
    std::size_t exact = 0;
    std::vector<double> xs = {0.0, 33.3, 71.17, 139.9};
    if (s.charges.size() > 0) xs.push_back(s.charges.x[0]); // a column through a charge
    for (const double x : xs) {
        exact += levels.levels(x, out.data());
        for (std::size_t r = 0; r < ys.size(); ++r)
            ASSERT_EQ(out[r], level(s.charges, x, ys[r], s.difference)) << x << ", " << ys[r];
    }
    EXPECT_EQ(exact > 0, s.someInDoublePrecision) << exact << " points in double precision";
}

ChargeArray onARow() {
    ChargeArray c = randomCharges(5, 3);
    c.push(71.17, -0.1 + 0.1193 * 40, 5000);         // on a point
    c.push(33.3 + 1e-9, -0.1 + 0.1193 * 80, -90000); // beside one
    return c;
}

// A value almost half a float's step from f, toward `toward`: it rounds to f.
double besideFloat(float f, float toward) {
    return f + 0.4999 * (double(std::nextafter(f, toward)) - f);
}

// Two charges of opposite sign whose terms q / r nearly cancel at (0, -0.1), the first point of
// the column x = 0. In single precision the first term comes out 4.4 u too large and the second
// 4.4 u too small in magnitude: dx, dy and q lie almost half a float's step from the floats they
// round to, each toward that error, and at these steps (found by a search of the float grid) the
// squares, their sum, the root and the quotient round the same way. So the single-precision sum
// lies 4.4 u S from the double one: beyond (n + 2) u S = 4 u S, within the bound's (n + 7) u S. A
// band's edge on the double potential puts the two sums in different bands, and only a bound of
// its full size sends the point to double precision.
LevelScene atTheEdgeOfTheBound() {
    const auto step = [](int k) { return 1 + float(k) * 0x1p-23f; };
    const float up = HUGE_VALF, down = -HUGE_VALF;
    ChargeArray c;
    c.push(-besideFloat(step(3547), up), -0.1 - besideFloat(step(2015), up),
           besideFloat(1024 * step(2779), down));
    c.push(besideFloat(step(2089), down), -0.1 + besideFloat(step(3563), down),
           -besideFloat(1024 * step(3927), up));
    const double potential = core::potentialAt(c, 0, -0.1);
    float phi = 0, sum = 0; // as the scan sums them
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float dx = float(0 - c.x[i]), dy = float(-0.1 - c.y[i]);
        const float t = float(c.q[i]) / std::sqrt(dx * dx + dy * dy);
        phi += t;
        sum += std::fabs(t);
    }
    EXPECT_GT(std::fabs(phi - potential), 4 * 0x1p-24 * sum) << "not beyond (n + 2) u S";
    return {"AtTheEdgeOfTheBound", c, std::fabs(potential), true};
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ColumnLevelsTable,
    testing::Values(LevelScene{"NoCharges", {}, 5, false},
                    LevelScene{"TenCharges", randomCharges(10, 1), 5, true},
                    LevelScene{"NarrowBands", randomCharges(10, 2), 1e-4, true},
                    LevelScene{"HundredCharges", randomCharges(100, 4), 3, true},
                    LevelScene{"ChargesOnAndBesidePoints", onARow(), 1, true},
                    LevelScene{"WideBands", randomCharges(10, 5), 1000000, false},
                    atTheEdgeOfTheBound()),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
