// SPDX-License-Identifier: GPL-3.0-or-later
// Image > Show Field Lines, checked against the lines drawn one canvas call at a time as the
// command describes them: the start points, the direction field, the stop rules, the colours and
// the second, drawn trace of a negative charge's escaping lines.
#include "app_fixture.h"

#include "app/color.h"
#include "app/commands.h"
#include "core/field.h"
#include "core/field_line.h"
#include "support/named_rows.h"

#include <cmath>

namespace {

using named_rows::PrintTo; // rows print as their names

// A charge for the reference drawing: its centre in world units and its signed strength, where 0
// is allowed. The reference sums the field itself but takes the limits from core and the colours
// from the program's rule.
struct Placed {
    double x, y, q;
};

// One trace as written: move to the start, then step, drawing or moving; true when it escaped.
bool traceOneByOne(CPCanvas& canvas, const std::vector<Placed>& all, const Placed& source,
                   double angle, bool drawn, const ColorRule& color) {
    const core::OpenRect area = core::traceArea(canvas.mapping().world());
    // The trace starts one unit from the charge's centre, in the direction of the angle.
    double x = source.x + std::cos(angle), y = source.y + std::sin(angle);
    canvas.move(x, y);
    // The step limit ends a line that neither leaves the area nor meets a charge; it then counts
    // as not escaped.
    for (int step = 0; step < core::maxTraceSteps(area); ++step) {
        double ex = 0, ey = 0;
        for (const Placed& c : all) {
            const double dx = x - c.x, dy = y - c.y, r2 = dx * dx + dy * dy;
            // The factor already holds 1 / r cubed, so multiplying by dx and dy gives the field
            // components. A charge of 1000 at dx = 10 gives 2500 / 1000 = 2.5, and 2.5 * 10 = 25.
            // At distance zero the test avoids a division by zero, and the contribution is zero as
            // dx and dy are.
            double f = r2 == 0 ? core::maxFactor : c.q * core::fieldConstant / (r2 * std::sqrt(r2));
            if (f > core::maxFactor) f = core::maxFactor;
            // For a source that is not positive the sum is reversed, so the trace of a negative
            // charge runs against the field and away from it.
            ex += source.q > 0 ? f * dx : -f * dx;
            ey += source.q > 0 ? f * dy : -f * dy;
        }
        const double m = std::sqrt(ex * ex + ey * ey);
        // The negated comparison catches NaN as well as zero; dividing by such a length would give
        // no direction.
        if (!(m > 0) || !std::isfinite(m)) return false;
        // The field is scaled to a length of 0.5, so steps are equally long in weak and strong
        // fields.
        x = x + (0.5 / m) * ex;
        y = y + (0.5 / m) * ey;
        if (drawn) {
            // The colour comes from the field at the beginning of the step, as m was computed
            // before x and y moved.
            canvas.penColor(color(m));
            canvas.draw(x, y);
        } else {
            canvas.move(x, y);
        }
        // Tested after the segment is drawn, so an escaping line runs past the border instead of
        // stopping short of it.
        if (!area.contains(x, y)) return true;
        // The source is tested too. The trace starts at distance 1 and the comparison is strict,
        // so a lone charge's line, at about 1.5 after one step, goes on.
        for (const Placed& c : all)
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < 1) return false;
    }
    return false;
}

// The whole command drawn one call at a time over the picture `before`.
QImage oneByOne(const QImage& before, const std::vector<Placed>& all, int perCharge, int penWidth,
                const core::WorldRect& world, const ColorRule& color) {
    CPCanvas canvas(CPSize{before.width(), before.height()});
    canvas.window(world.xmin, world.xmax, world.ymin, world.ymax);
    canvas.putPixels({0, 0}, before);
    canvas.penWidthM(penWidth);
    // A full turn divided by the count: 4 lines start at 0, 90, 180 and 270 degrees.
    const double dA = 6.283185307179586 / perCharge;
    for (const Placed& s : all) {
        for (int j = 0; j < perCharge; ++j) {
            const double a = j * dA;
            // A positive charge's lines are drawn at once. A negative charge's line is first
            // traced unseen and drawn if it escaped, so one that ends on another charge leaves
            // nothing. A charge of zero is traced but not drawn.
            if (s.q > 0)
                traceOneByOne(canvas, all, s, a, true, color);
            else if (traceOneByOne(canvas, all, s, a, false, color) && s.q < 0)
                traceOneByOne(canvas, all, s, a, true, color);
        }
    }
    // The charges are painted again over the line ends. A charge of zero gets the same fill as a
    // negative one.
    for (const Placed& c : all) {
        canvas.penColor(CPColor::toRGB(0));
        canvas.fillColor(CPColor::toRGB(c.q > 0 ? 4 : 1));
        canvas.ellipse(c.x - 1, c.y + 1, c.x + 1, c.y - 1);
    }
    return canvas.image().copy();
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
        // Draws the charges now, so that a picture taken next is the finished scene.
        pass();
    }
    // The command, answering its dialog with the count; the picture it leaves.
    QImage run(const std::string& count) {
        // The script has to exist before the command, which waits for its dialog's answer.
        DialogScript script({{count}});
        doFieldLines(program());
        EXPECT_EQ(script.unexpected(), 0);
        return wnd().canvas().image().copy();
    }
    // Refers to the live canvas image; a test that wants to keep a state has to copy it.
    const QImage& picture() { return wnd().canvas().image(); }
};

struct LineScene {
    const char* name;
    std::vector<Placed> charges;
    int perCharge;
    // 0 stands for a pen one pixel wide, 1 for two pixels.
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
    // The width is back at 1 after the thick scene too.
    EXPECT_EQ(wnd().canvas().penWidth(), 1);
    EXPECT_EQ(busy, 0);
    // Guards against an empty success, where neither the command nor the reference draws anything.
    EXPECT_NE(drawn, before);
    EXPECT_TRUE(drawn == oneByOne(before, s.charges, s.perCharge, s.thick ? 2 : 1, world(),
                                  colorRule(program().options)));
}

const Placed ten[] = {{20, 25, 900},  {45, 30, -600}, {70, 22, 350}, {95, 28, -1000},
                      {120, 24, 500}, {18, 70, -250}, {44, 76, 800}, {69, 72, -450},
                      {96, 68, 1000}, {118, 74, -700}};

// In IntoTheNullPoint the lines between the two equal charges head for x = 50, where the fields
// cancel and no direction is left.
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
                      LineScene{"OneLinePerCharge", {{40, 50, 1000}, {90, 45, -1000}}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One charge and N = 4: straight lines right, up, left and down from one unit off the charge
// to past the window's edges, red near the charge and bluer further out.
TEST_F(FieldLines, OneChargeFourStraightLines) {
    place({{50, 50, 1000}});
    const QImage drawn = run("4");
    const int col = map().column(50), row = map().row(50);
    // The margin of 9 pixels leaves room for the charge's disc, whose radius of one unit is about
    // 7 pixels on a canvas of 727 pixels for 100 units.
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
    // Starting at 49 and going 0.5 a step, the line has a segment from 10 to 9.5. Its middle is
    // tested here, and its colour belongs to the field 40 units out, 2500 / 1600 = 1.5625.
    const QRgb far = colorRule(program().options)(2500.0 / (40.0 * 40.0)).rgb();
    EXPECT_EQ(drawn.pixel(col, map().row(50 - 40.25)), far);
}

struct CountRow {
    const char* text;
    int lines; // 0: asked again, then cancelled
};

TEST_F(FieldLines, CountIsACIntegerLiteralFromOneTo360) {
    place({{50, 50, 1000}});
    const QImage before = picture().copy();
    // The prefixes count as in C: 0x10 is 16 and 010 is octal, so 8. 400 lies above the limit and
    // 0 below it.
    for (const CountRow r : {CountRow{"0x10", 16}, CountRow{"010", 8}, CountRow{"400", 0},
                             CountRow{"0", 0}, CountRow{"abc", 0}}) {
        SCOPED_TRACE(r.text);
        // Wipes out the lines of the row before, so each row starts from the same scene.
        wnd().canvas().putPixels({0, 0}, before);
        // The second answer is there for a refused count, when the dialog comes up again; hence
        // one showing for a good count and two for a bad one.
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
    // A thick pen makes the later check of the width meaningful, since the command has to bring it
    // back to 1.
    isLineThick = 1;
    place({{40, 50, 1000}, {90, 45, -1000}});
    const QImage scene = picture().copy();
    // Set up before the command runs, as the progress dialog appears while run is still busy.
    OnStatus cancelIt([](QDialog& status) { clickButton(status, cancel); });
    run("360");
    EXPECT_EQ(cancelIt.ran(), 1);
    // The cancelled command leaves the repair to the next pass: the flag asks for a redraw, and
    // the canvas stays frozen until then.
    EXPECT_EQ(recalc, 1);
    EXPECT_EQ(busy, 0);
    EXPECT_EQ(wnd().canvas().penWidth(), 1);
    EXPECT_TRUE(wnd().canvas().isFrozen()) << "the partial picture is never shown";
    EXPECT_EQ(pass(), 1);
    EXPECT_TRUE(picture() == scene);
}

} // namespace
