// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a class can read: the charges' colours and signs by their contrasts, the signs and amounts
// on screen and in an SVG file, arrows of one length, larger pens and letters for a projector,
// and the potential's legend over a field line.
#include "app/app_fixture.h"

#include "app/commands/field_lines.h"
#include "app/views/charge_view.h"
#include "app/views/potential_background.h"
#include "app/views/scene.h"
#include "app/views/scene_picture.h"
#include "app/views/vector_batch.h"
#include "core/contrast.h"
#include "core/field.h"
#include "core/scene_limits.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QFontInfo>
#include <QPainter>
#include <cmath>

namespace {

using named_rows::PrintTo; // rows print as their names

struct LookRow {
    const char* name;
    bool white, projector;
};

const LookRow looks[] = {{"Black", false, false},
                         {"White", true, false},
                         {"ProjectorOnBlack", false, true},
                         {"ProjectorOnWhite", true, true}};

class ChargeLook : public ::testing::TestWithParam<LookRow> {};

// With Projector Colors the discs stand at least 4 : 1 off the background; off, they keep their
// colours. The sign stands at least 4.5 : 1 off its disc in every look.
TEST_P(ChargeLook, DiscsAndSignsStandOffByTheirContrasts) {
    Options options;
    options.isBackgroundWhite = GetParam().white;
    options.isForProjector = GetParam().projector;
    const CPColor back = backgroundColor(options);
    for (const double q : {1000.0, -1000.0}) {
        const CPColor disc = chargeColor(q, options);
        if (options.isForProjector)
            EXPECT_GE(core::contrastRatio(disc.value(), back.value()), 4.0) << q;
        else
            EXPECT_EQ(disc, q > 0 ? CPColor(191, 0, 0) : CPColor(0, 0, 191));
        EXPECT_GE(core::contrastRatio(signColor(disc).value(), disc.value()), 4.5) << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ChargeLook, ::testing::ValuesIn(looks),
                         [](const auto& info) { return std::string(info.param.name); });

class ClassroomMarks : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // The pixels not of a colour in a box of the picture, `half` pixels either side of a centre.
    static int countOthers(const QImage& picture, QPoint centre, QSize half, QRgb color) {
        int n = 0;
        for (int r = centre.y() - half.height(); r <= centre.y() + half.height(); ++r)
            for (int c = centre.x() - half.width(); c <= centre.x() + half.width(); ++c)
                n += picture.valid(c, r) && (picture.pixel(c, r) & 0xffffff) != (color & 0xffffff);
        return n;
    }
    QPoint pixelOf(double x, double y) { return {map().column(x), map().row(y)}; }
    int radiusPixels() { return int(core::chargeRadius / map().unitsPerPixel()); }
    QByteArray svgOfScene() {
        return platform::vectorPicture(
            platform::VectorFormat::Svg, platform::pageOf(map()), QStringLiteral("scene"),
            [this](QPainter& p, platform::PictureUse use) { paintScene(program(), p, use); });
    }
};

// The sign's pixels inside the disc, the amount's right of it: none of either with the options
// off; in the SVG file both as text.
TEST_F(ClassroomMarks, SignsAndAmountsOnScreenAndInSvg) {
    addCharge(30, 50, 1000);
    addCharge(60, 50, -500);
    const auto signPixels = [this](double x, double q) {
        const QRgb disc = chargeColor(q, program().options).rgb();
        const int r = radiusPixels() / 2;
        return countOthers(wnd().canvas().image(), pixelOf(x, 50), {r, r}, disc);
    };
    const auto amountPixels = [this](double x) {
        const int r = radiusPixels();
        return countOthers(wnd().canvas().image(), pixelOf(x, 50) + QPoint(3 * r, 0), {2 * r, r},
                           bkColor().rgb());
    };
    pass();
    EXPECT_EQ(signPixels(30, 1000) + signPixels(60, -500), 0);
    EXPECT_EQ(amountPixels(30) + amountPixels(60), 0);
    const QByteArray plain = svgOfScene();
    EXPECT_FALSE(plain.contains("+1000"));

    menuItem(MenuId::showChargeSigns)->trigger();
    menuItem(MenuId::showChargeAmounts)->trigger();
    pass();
    EXPECT_GT(signPixels(30, 1000), 3);
    EXPECT_GT(signPixels(60, -500), 3);
    EXPECT_GT(amountPixels(30), 10);
    EXPECT_GT(amountPixels(60), 10);
    const QByteArray svg = svgOfScene();
    EXPECT_TRUE(svg.contains(">+</text>")) << svg.toStdString();
    EXPECT_TRUE(svg.contains(">\u2212</text>"));
    EXPECT_TRUE(svg.contains(">+1000</text>"));
    EXPECT_TRUE(svg.contains(">-500</text>"));
}

// Every arrow of the grid as long as the grid's spacing, one placed by hand as handArrowLength,
// each in the colour of its own strength; grains keep their length.
TEST_F(ClassroomMarks, ArrowsShowingDirectionOnlyAreOfOneLength) {
    addCharge(40, 50, 1000);
    addCharge(43, 52, -300);
    gridWidth = 15;
    buildFieldGrid(program());
    newProbe(41, 50.5, program()); // beside the charges: a long field
    program().options.isArrowDirectionOnly = true;
    pass();
    const ColorRule color = colorRule(program().options);
    const std::size_t n = probes.count(), grid = std::size_t(gridWidth * gridWidth);
    platform::WorldSegments out;
    probeFigures(probes, Modus::vector, grainLength(program()), color,
                 arrowLengths(program()))(0, n, out);
    int arrows = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t shaft = 3 * i + 2;
        if (out.kind[shaft] != platform::WorldSegments::Line) continue;
        ++arrows;
        const double length =
            std::hypot(out.x1[shaft] - out.x0[shaft], out.y1[shaft] - out.y0[shaft]);
        EXPECT_NEAR(length, i < grid ? grainLength(program()) : handArrowLength, 1e-9) << i;
        EXPECT_EQ(out.color[shaft], color(core::fieldMagnitude(probes.ex[i], probes.ey[i]))) << i;
    }
    EXPECT_GT(arrows, int(grid) - 3);
    platform::WorldSegments grains;
    probeFigures(probes, Modus::grain, grainLength(program()), color,
                 arrowLengths(program()))(n - 1, n, grains);
    EXPECT_NEAR(std::hypot(grains.x1[0] - grains.x0[0], grains.y1[0] - grains.y0[0]),
                grainLength(program()), 1e-9);
}

// Projector Colors: a horizontal probe arrow's shaft two device pixels thick, the readout's and
// the legend's letters at least 16 pixels high.
TEST_F(ClassroomMarks, ProjectorColorsWidenPensAndEnlargeLetters) {
    addCharge(20, 50, 1000);
    newProbe(40, 50, program()); // the field points right
    const auto shaftRows = [this] {
        const QPoint at = pixelOf(40, 50) + QPoint(3, 0);
        int rows = 0;
        for (int dr = -3; dr <= 3; ++dr)
            rows += wnd().canvas().image().pixel(at + QPoint(0, dr)) != bkColor().rgb();
        return rows;
    };
    pass();
    EXPECT_EQ(shaftRows(), 1);
    const QImage usualLegend = potentialLegend(program().options, 1.0);
    menuItem(MenuId::projectorColors)->trigger();
    pass();
    EXPECT_EQ(shaftRows(), 2);
    EXPECT_GE(QFontInfo(wnd().view()->font()).pixelSize(), 16);
    EXPECT_GT(potentialLegend(program().options, 1.0).height(),
              usualLegend.height() * 16 / 11 * 9 / 10);
}

// The legend, drawn after the field lines, on its plate of the background colour: its pixels are
// its own picture's, on screen and in the vector picture, though lines run into it.
TEST_F(ClassroomMarks, LegendLiesOverAFieldLine) {
    program().options.isPotentialShown = true;
    const QImage legend = potentialLegend(program().options, wnd().canvas().pixelRatio());
    const int margin = 8, width = wnd().canvas().width(), height = wnd().canvas().height();
    const QRect area(width - margin - legend.width(), height - margin - legend.height(),
                     legend.width(), legend.height());
    // A charge just left of the legend's middle: its line to the right crosses it.
    const double x = map().worldX(area.left() - 20), y = map().worldY(area.center().y());
    addCharge(x, y, 1000);
    pass();
    drawFieldLines(program(), 8);
    ASSERT_FALSE(program().kept.empty());
    EXPECT_TRUE(wnd().canvas().image().copy(area) == legend);
    QImage page(width, height, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        paintScene(program(), painter);
    }
    EXPECT_TRUE(page.copy(area) == legend);
}

} // namespace
