// SPDX-License-Identifier: GPL-3.0-or-later
// Save Picture As SVG and PDF: a drawing of the scene and of what the long commands left on
// screen, that looks like the screen.
#include "app_fixture.h"

#include "app/commands.h"
#include "app/equipotentials.h"
#include "app/field_lines.h"
#include "app/kept_drawing.h"
#include "app/options.h"
#include "app/scene.h"
#include "platform/canvas_view.h"
#include "support/named_rows.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

// Picks what drawScene adds to the charges and probes. LinesThenRedraw draws the field lines and
// then redraws the scene, so the saved drawing must be without them.
enum class Shown { Probes, FieldLines, Equipotentials, LinesThenRedraw, Grains, Potential };

struct SceneRow {
    const char* name;
    Shown shown;
};

class VectorPicture : public AppTest, public ::testing::WithParamInterface<SceneRow> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
    }
    void drawScene(Shown shown) {
        addCharge(40, 50, 1000);
        addCharge(90, 45, -600);
        addCharge(70, 80, 300);
        // Probes stand on a lattice of step 8 from 5 on (5, 13, 21 and so forth), strictly below
        // the world's upper bounds.
        for (double x = 5; x < world().xmax; x += 8)
            for (double y = 5; y < world().ymax; y += 8)
                newVector(x, y, program());
        // The grains and the potential are settings of the scene, so they are set before the pass
        // that draws it.
        if (shown == Shown::Grains) doFieldAsGrain(program());
        program().options.isPotentialShown = shown == Shown::Potential;
        pass();
        // Lines and equipotentials come after the pass because they are drawn over the finished
        // scene and a redraw erases them.
        if (shown == Shown::FieldLines || shown == Shown::LinesThenRedraw)
            drawFieldLines(program(), 24);
        if (shown == Shown::Equipotentials || shown == Shown::Potential)
            drawEquipotentials(program(), 50, 5, 1);
        if (shown == Shown::LinesThenRedraw) update(program());
    }
    // The extension of name chooses the format, as the dialog gets nothing but the path. A file
    // that cannot be opened gives empty bytes, which then fail the callers' checks of the content.
    QByteArray save(const char* name) {
        DialogScript script({{_out.filePath(name).toStdString(), ok}});
        menuItem(savePicture)->trigger();
        EXPECT_EQ(script.shown(), 1);
        QFile f(_out.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void expectLikeTheScreen(const QImage& drawn) {
        const QImage screen = wnd().canvas().image();
        // The sizes must agree before the comparison, since the pixel positions used below are
        // those of the canvas. This ASSERT leaves only this function, not the test that called it.
        ASSERT_EQ(drawn.size(), screen.size());
        // Below 2: a drawing that lacks the field lines or the equipotentials of these scenes, or
        // shows those a redraw erased, differs by more than 3.
        EXPECT_LT(blockDifference(drawn, screen), 2.0);
        // The charges' discs in their colours.
        for (std::size_t i = 0; i < charges.count(); ++i) {
            // Each charge's world position is turned into a pixel column and row, and the disc is
            // sampled at its centre. The mask drops the alpha byte, so only red, green and blue
            // are compared.
            const Charge c = charges.at(i);
            const QRgb centre = drawn.pixel(map().column(c.xPos()), map().row(c.yPos()));
            EXPECT_EQ(centre & 0xffffff, chargeColor(c.getQ()).rgb() & 0xffffff);
        }
    }
    QTemporaryDir _out;
};

TEST_P(VectorPicture, SvgLooksLikeTheScreen) {
    drawScene(GetParam().shown);
    const QByteArray svg = save("scene.svg");
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // drawScene places three charges, so three round shapes are due; a probe or grain written as a
    // circle would raise the count.
    EXPECT_EQ(svg.count("<ellipse") + svg.count("<circle"), 3) << "a disc a charge";
    EXPECT_EQ(svg.count("<text"), 0);
    expectLikeTheScreen(atCanvasSize(renderer, wnd().canvas().image().size()));
}

TEST_P(VectorPicture, PdfLooksLikeTheScreen) {
    drawScene(GetParam().shown);
    const QByteArray pdf = save("scene.pdf");
    // Checked before the search for pdftoppm, so that the file's type is tested even where the
    // rest is skipped.
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // At 96 dots per inch a page unit is a pixel.
    QProcess::execute(tool, {"-r", "96", "-png", "-singlefile", _out.filePath("scene.pdf"),
                             _out.filePath("page")});
    // With -singlefile the tool adds no page number, so the name is page.png.
    const QImage page(_out.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    expectLikeTheScreen(page.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, VectorPicture,
    ::testing::Values(SceneRow{"probes_and_charges", Shown::Probes},
                      SceneRow{"field_lines", Shown::FieldLines},
                      SceneRow{"equipotentials", Shown::Equipotentials},
                      SceneRow{"field_lines_gone_with_a_redraw", Shown::LinesThenRedraw},
                      SceneRow{"grains", Shown::Grains},
                      SceneRow{"equipotentials_over_the_potential", Shown::Potential}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no SetUp of its own, so its test calls start() itself.
class VectorPictureKept : public AppTest {};

TEST_F(VectorPictureKept, EquipotentialPreviewCancelledLeavesNothing) {
    start();
    addCharge(40, 50, 1000);
    pass();
    DialogScript script({{std::nullopt,
                          ok,
                          {{101, "50"}, {102, "5"}},
                          true}}); // a preview, then Cancel at the second showing
    doEquipotentials(program());
    // Two showings prove that the preview was really taken and the dialog came back; with one, an
    // empty kept would say nothing about Cancel.
    EXPECT_EQ(script.shown(), 2);
    EXPECT_TRUE(program().kept.empty());
}

} // namespace
