// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field Lines, checked against the lines drawn one canvas call at a time as the
// command describes them: the start points, the direction field, the stop rules, the colours and
// the second, drawn trace of a negative charge's escaping lines.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/field_lines.h"
#include "app/commands/option_commands.h"
#include "app/model/color.h"
#include "app/model/kept_drawing.h"
#include "core/field.h"
#include "core/field_line.h"
#include "support/named_rows.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <variant>

namespace {

using named_rows::PrintTo; // rows print as their names

struct Placed {
    double x, y, q;
};

// One trace as written: move to the start, then step, drawing or moving; true when it escaped.
bool traceOneByOne(CPCanvas& canvas, const std::vector<Placed>& all, const Placed& source,
                   double angle, bool drawn, const ColorRule& color) {
    const core::OpenRect area = core::traceArea(canvas.mapping().world());
    double x = source.x + std::cos(angle), y = source.y + std::sin(angle);
    canvas.move(x, y);
    for (int step = 0; step < core::maxTraceSteps(area); ++step) {
        double ex = 0, ey = 0;
        for (const Placed& c : all) {
            const double dx = x - c.x, dy = y - c.y, r2 = dx * dx + dy * dy;
            double f = r2 == 0 ? core::maxFactor : c.q * core::fieldConstant / (r2 * std::sqrt(r2));
            if (f > core::maxFactor) f = core::maxFactor;
            ex += source.q > 0 ? f * dx : -f * dx;
            ey += source.q > 0 ? f * dy : -f * dy;
        }
        const double m = std::sqrt(ex * ex + ey * ey);
        if (!(m > 0) || !std::isfinite(m)) return false;
        x = x + (0.5 / m) * ex;
        y = y + (0.5 / m) * ey;
        if (drawn) {
            canvas.penColor(color(m));
            canvas.draw(x, y);
        } else {
            canvas.move(x, y);
        }
        if (!area.contains(x, y)) return true;
        for (const Placed& c : all)
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < 1) return false;
    }
    return false;
}

// The whole command drawn one call at a time over the picture `before`, lines[i] lines from
// charge i; only the first `firstLines` of them.
QImage oneByOne(const QImage& before, const std::vector<Placed>& all, const std::vector<int>& lines,
                int penWidth, const core::WorldRect& world, const ColorRule& color,
                std::size_t firstLines = SIZE_MAX) {
    CPCanvas canvas(CPSize{before.width(), before.height()});
    canvas.window(world.xmin, world.xmax, world.ymin, world.ymax);
    canvas.putPixels({0, 0}, before);
    canvas.penWidthM(penWidth);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Placed& s = all[i];
        const double dA = 6.283185307179586 / lines[i];
        for (int j = 0; j < lines[i] && firstLines > 0; ++j, --firstLines) {
            const double a = j * dA;
            if (s.q > 0)
                traceOneByOne(canvas, all, s, a, true, color);
            else if (traceOneByOne(canvas, all, s, a, false, color) && s.q < 0)
                traceOneByOne(canvas, all, s, a, true, color);
        }
    }
    for (const Placed& c : all) {
        canvas.penColor(CPColor::toRGB(0));
        canvas.fillColor(CPColor::toRGB(c.q > 0 ? 4 : 1));
        canvas.ellipse(c.x - 1, c.y + 1, c.x + 1, c.y - 1);
    }
    return canvas.image().copy();
}

// The same with perCharge lines from every charge.
QImage oneByOne(const QImage& before, const std::vector<Placed>& all, int perCharge, int penWidth,
                const core::WorldRect& world, const ColorRule& color) {
    return oneByOne(before, all, std::vector<int>(all.size(), perCharge), penWidth, world, color);
}

class FieldLines : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    void place(const std::vector<Placed>& all) {
        for (const Placed& c : all)
            addCharge(c.x, c.y, c.q);
        pass();
    }
    // The command, answering its dialog with the count; the picture it leaves.
    QImage run(const std::string& count) {
        DialogScript script({{count}});
        doFieldLines(program());
        EXPECT_EQ(script.unexpected(), 0);
        return wnd().canvas().image().copy();
    }
    const QImage& picture() { return wnd().canvas().image(); }
};

struct LineScene {
    const char* name;
    std::vector<Placed> charges;
    int perCharge;
    int thick;
};

class LineScenes : public FieldLines, public ::testing::WithParamInterface<LineScene> {};

TEST_P(LineScenes, PictureEqualsTheLinesDrawnOneByOne) {
    const LineScene& s = GetParam();
    isLineThick = s.thick;
    place(s.charges);
    const QImage before = picture().copy();
    const QImage drawn = run(std::to_string(s.perCharge));
    EXPECT_FALSE(wnd().canvas().isFrozen()) << "the picture is shown";
    EXPECT_EQ(wnd().canvas().penWidth(), 1);
    EXPECT_FALSE(busy);
    EXPECT_NE(drawn, before);
    EXPECT_TRUE(drawn == oneByOne(before, s.charges, s.perCharge, s.thick ? 2 : 1, world(),
                                  colorRule(program().options)));
}

const Placed ten[] = {{20, 25, 900},  {45, 30, -600}, {70, 22, 350}, {95, 28, -1000},
                      {120, 24, 500}, {18, 70, -250}, {44, 76, 800}, {69, 72, -450},
                      {96, 68, 1000}, {118, 74, -700}};

// Like charges 3.1 and 3.8 units apart: some lines run into a null point between them and go
// back and forth about it until the step limit.
std::vector<Placed> likeLattice() {
    std::vector<Placed> all;
    for (int i = 0; i < 40; ++i)
        all.push_back({50 + 3.1 * (i % 8), 40 + 3.8 * (i / 8), double(1 + i % 7)});
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LineScenes,
    ::testing::Values(LineScene{"OnePositiveCharge", {{50, 50, 1000}}, 4, 0},
                      LineScene{"NegativeAlone", {{50, 50, -1000}}, 8, 0},
                      LineScene{"PlusMinusPair", {{40, 50, 1000}, {90, 45, -1000}}, 30, 0},
                      LineScene{"UnequalPair", {{40, 50, 1000}, {90, 45, -300}}, 24, 0},
                      LineScene{"ChargeOfZero", {{40, 50, 1000}, {60, 52, 0}}, 12, 0},
                      LineScene{"IntoTheNullPoint", {{40, 50, 1000}, {60, 50, 1000}}, 4, 0},
                      LineScene{"TenCharges", {std::begin(ten), std::end(ten)}, 30, 0},
                      LineScene{"TenChargesThick", {std::begin(ten), std::end(ten)}, 7, 1},
                      LineScene{"OneLinePerCharge", {{40, 50, 1000}, {90, 45, -1000}}, 1, 0},
                      LineScene{"LinesAboutANullPoint", likeLattice(), 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One charge and N = 4: straight lines right, up, left and down from one unit off the charge
// to past the window's edges, red near the charge and bluer further out.
TEST_F(FieldLines, OneChargeFourStraightLines) {
    place({{50, 50, 1000}});
    const QImage drawn = run("4");
    const int col = map().column(50), row = map().row(50);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bkColor().rgb() && std::abs(x - col) > 9 &&
                std::abs(y - row) > 9)
                ADD_FAILURE() << "off the four lines: " << x << ", " << y;
    for (const QPoint end : {QPoint(drawn.width() - 1, row), QPoint(0, row), QPoint(col, 0),
                             QPoint(col, drawn.height() - 1)})
        EXPECT_NE(drawn.pixel(end), bkColor().rgb()) << "reaches the edge at " << end.x();
    // The step from 10 units out begins where the field is 25: red.
    EXPECT_EQ(drawn.pixel(map().column(60.25), row), qRgb(255, 0, 0));
    const QRgb far = colorRule(program().options)(2500.0 / (40.0 * 40.0)).rgb();
    EXPECT_EQ(drawn.pixel(col, map().row(50 - 40.25)), far);
}

struct CountRow {
    const char* text;
    int lines; // 0: asked again, then cancelled
};

TEST_F(FieldLines, CountIsAWholeNumberFromOneTo360) {
    place({{50, 50, 1000}});
    const QImage before = picture().copy();
    for (const CountRow r : {CountRow{"0x10", 0}, CountRow{"010", 10}, CountRow{"400", 0},
                             CountRow{"0", 0}, CountRow{"abc", 0}}) {
        SCOPED_TRACE(r.text);
        wnd().canvas().putPixels({0, 0}, before);
        DialogScript script({{r.text}, {std::nullopt, cancel}});
        doFieldLines(program());
        EXPECT_EQ(script.shown(), r.lines ? 1 : 2);
        if (r.lines)
            EXPECT_TRUE(picture() == oneByOne(before, {{50, 50, 1000}}, r.lines, 1, world(),
                                              colorRule(program().options)));
        else
            EXPECT_TRUE(picture() == before) << "nothing drawn";
    }
}

TEST_F(FieldLines, NoChargesDrawNothingAndShowThePicture) {
    const QImage before = picture().copy();
    EXPECT_TRUE(run("30") == before);
    EXPECT_FALSE(wnd().canvas().isFrozen());
    EXPECT_EQ(visibleStatus(), nullptr) << "the progress dialog is closed";
}

TEST_F(FieldLines, CancelLeavesNoLinesOnceTheSceneIsRedrawn) {
    isLineThick = 1;
    place({{40, 50, 1000}, {90, 45, -1000}});
    const QImage scene = picture().copy();
    OnStatus cancelIt([](QDialog& status) { clickButton(status, cancel); });
    run("360");
    EXPECT_EQ(cancelIt.ran(), 1);
    EXPECT_TRUE(recalc);
    EXPECT_FALSE(busy);
    EXPECT_EQ(wnd().canvas().penWidth(), 1);
    EXPECT_TRUE(wnd().canvas().isFrozen()) << "the partial picture is never shown";
    EXPECT_EQ(pass(), 1);
    EXPECT_TRUE(picture() == scene);
}

// Lines whose segments would pass the kept drawing's bound stop at a line: those before it are
// drawn and kept, within the bound, and one message says so.
TEST_F(FieldLines, StopWhereTheKeptLinesWouldPassTheirBound) {
    const std::vector<Placed> all(std::begin(ten), std::end(ten));
    place(all);
    const QImage before = picture().copy();
    drawFieldLines(program(), 30);
    const std::size_t whole = keptLayerBytes(program().kept);
    program().markForRecompute();
    pass();
    const std::size_t limit = whole / 2;
    DialogScript script({});
    drawFieldLines(program(), 30, limit);
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(wnd().canvas().isFrozen());
    EXPECT_LE(keptLayerBytes(program().kept), limit);
    const std::size_t kept = std::get<KeptLines>(program().kept.back()).lines.size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 300u);
    EXPECT_TRUE(picture() == oneByOne(before, all, std::vector<int>(all.size(), 30), 1, world(),
                                      colorRule(program().options), kept));
}

// Lines in Proportion to Charge: lines[i] from charge i, as worked out by hand from the share
// N |q| / max |q|, rounded halves up, at least 1, none for a charge of 0.
struct ShareScene {
    const char* name;
    std::vector<Placed> charges;
    int perCharge;
    std::vector<int> lines;
};

class ShareScenes : public FieldLines, public ::testing::WithParamInterface<ShareScene> {};

TEST_P(ShareScenes, EachChargeDrawsItsShareOfTheLines) {
    const ShareScene& s = GetParam();
    program().options.isInProportion = true;
    place(s.charges);
    const QImage before = picture().copy();
    const QImage drawn = run(std::to_string(s.perCharge));
    EXPECT_TRUE(drawn ==
                oneByOne(before, s.charges, s.lines, 1, world(), colorRule(program().options)));
    ASSERT_EQ(program().kept.size(), 1u);
    EXPECT_EQ(std::get<KeptLines>(program().kept.back()).lines.size(),
              std::size_t(std::accumulate(s.lines.begin(), s.lines.end(), 0)))
        << "lines traced";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ShareScenes,
    ::testing::Values(ShareScene{"HalfAsLarge", {{40, 50, 1000}, {90, 45, -500}}, 10, {10, 5}},
                      ShareScene{"HalvesRoundUp", {{40, 50, 1000}, {90, 45, 250}}, 10, {10, 3}},
                      ShareScene{"TinyChargeGetsOne", {{40, 50, 1000}, {100, 70, 2}}, 12, {12, 1}},
                      ShareScene{
                          "ChargeOfZeroDrawsNone", {{40, 50, 1000}, {60, 52, 0}}, 12, {12, 0}},
                      ShareScene{"TenCharges",
                                 {std::begin(ten), std::end(ten)},
                                 30,
                                 {27, 18, 11, 30, 15, 8, 24, 14, 30, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

// Arrows on Field Lines: a drawn line's head, read from its last two segments.
struct Head {
    double x, y;   // the tip
    double dx, dy; // the way it points, of length 1: from the barbs' free ends to the tip
};

Head headOf(const LineSegments& line) {
    const LineSegment &l = line[line.size() - 2], &r = line[line.size() - 1];
    const double mx = (l.x0 + r.x1) / 2, my = (l.y0 + r.y1) / 2;
    const double n = std::hypot(l.x1 - mx, l.y1 - my);
    return {l.x1, l.y1, (l.x1 - mx) / n, (l.y1 - my) / n};
}

// E = sum k q r / |r|^3 of the placed charges, by Coulomb's law.
std::pair<double, double> coulomb(const std::vector<Placed>& all, double x, double y) {
    double ex = 0, ey = 0;
    for (const Placed& c : all) {
        const double dx = x - c.x, dy = y - c.y, r = std::hypot(dx, dy);
        ex += core::fieldConstant * c.q * dx / (r * r * r);
        ey += core::fieldConstant * c.q * dy / (r * r * r);
    }
    return {ex, ey};
}

// +q left of -q on one axis, four lines each: along the axis the head between them points right,
// toward -q, the one of the line that escapes to the left points left, away from +q; and -q's
// line that escapes to the right, traced against the field, points left, back toward -q, as
// the field does there. Every head sits where the line's middle step begins and points along E.
TEST_F(FieldLines, ArrowsPointAlongTheFieldFromPlusToMinus) {
    const std::vector<Placed> dipole = {{40, 50, 1000}, {90, 50, -1000}};
    program().options.isLineArrowed = true;
    place(dipole);
    run("4");
    const auto& lines = std::get<KeptLines>(program().kept.back()).lines;
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const LineSegments& line = lines[i];
        if (line.empty()) continue;
        ASSERT_GE(line.size(), 3u);
        const Head h = headOf(line);
        const LineSegment& middle = line[(line.size() - 2) / 2];
        EXPECT_NEAR(h.x, middle.x0, 1e-9);
        EXPECT_NEAR(h.y, middle.y0, 1e-9);
        EXPECT_EQ(line[line.size() - 1].color, middle.color) << "the line's colour there";
        EXPECT_EQ(line[line.size() - 2].color, middle.color);
        const auto [ex, ey] = coulomb(dipole, h.x, h.y);
        EXPECT_GT((h.dx * ex + h.dy * ey) / std::hypot(ex, ey), 0.9999) << "along E";
    }
    const auto pointsAt = [&](std::size_t i, double dx, double xmin, double xmax) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(lines[i].empty());
        const Head h = headOf(lines[i]);
        EXPECT_NEAR(h.dx, dx, 1e-9);
        EXPECT_NEAR(h.dy, 0, 1e-9);
        EXPECT_GT(h.x, xmin);
        EXPECT_LT(h.x, xmax);
    };
    pointsAt(0, 1, 40, 90);            // +q's line to -q
    pointsAt(2, -1, world().xmin, 40); // +q's line to the left
    pointsAt(4, -1, 90, world().xmax); // -q's line to the right
    for (const std::size_t i : {5, 6, 7})
        EXPECT_TRUE(lines[i].empty()) << "-q's lines that reach +q are drawn from there, " << i;
}

// With both options toggled on and off again the picture is today's; with arrows it changes
// only within a head's reach of its tip (barbs of 1 world unit, the thick pen), and at every
// head whose tip is inside the picture.
TEST_F(FieldLines, ArrowsChangeThePictureOnlyAtTheHeads) {
    const std::vector<Placed> all(std::begin(ten), std::end(ten));
    isLineThick = 1;
    place(all);
    const QImage before = picture().copy();
    for (int i = 0; i < 2; ++i) {
        doLinesInProportion(program());
        doArrowsOnFieldLines(program());
    }
    const QImage plain = run("7");
    EXPECT_TRUE(plain == oneByOne(before, all, 7, 2, world(), colorRule(program().options)));
    wnd().canvas().putPixels({0, 0}, before);
    program().options.isLineArrowed = true;
    const QImage arrowed = run("7");
    const double reach = 1 / map().unitsPerPixel() + 3;
    std::vector<QPoint> tips;
    for (const LineSegments& line : std::get<KeptLines>(program().kept.back()).lines)
        if (!line.empty())
            tips.emplace_back(map().column(headOf(line).x), map().row(headOf(line).y));
    std::vector<int> changedNear(tips.size(), 0);
    for (int y = 0; y < arrowed.height(); ++y)
        for (int x = 0; x < arrowed.width(); ++x) {
            if (arrowed.pixel(x, y) == plain.pixel(x, y)) continue;
            bool near = false;
            for (std::size_t t = 0; t < tips.size(); ++t)
                if (std::hypot(x - tips[t].x(), y - tips[t].y()) <= reach)
                    near = true, ++changedNear[t];
            if (!near) ADD_FAILURE() << "changed away from every head: " << x << ", " << y;
        }
    for (std::size_t t = 0; t < tips.size(); ++t) {
        if (!arrowed.rect().contains(tips[t])) continue;
        EXPECT_GT(changedNear[t], 0) << "the head shows at " << tips[t].x() << ", " << tips[t].y();
    }
}

} // namespace
