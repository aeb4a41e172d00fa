// SPDX-License-Identifier: GPL-3.0-or-later
// Save Picture As SVG and PDF: a drawing of the scene and of what the long commands left on
// screen, that looks like the screen.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/equipotentials.h"
#include "app/commands/field_lines.h"
#include "app/commands/option_commands.h"
#include "app/model/kept_drawing.h"
#include "app/views/charge_view.h"
#include "app/views/level_labels.h"
#include "app/views/scene.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

enum class Shown {
    Probes,
    FieldLines,
    Equipotentials,
    LinesThenRedraw,
    Grains,
    Potential,
    Labelled,
    LabelledOverPotential
};

// within: the mean difference from the screen (blockDifference) that the drawing stays below.
struct SceneRow {
    const char* name;
    Shown shown;
    double within = 2.0;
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
        for (double x = 5; x < world().xmax; x += 8)
            for (double y = 5; y < world().ymax; y += 8)
                newProbe(x, y, program());
        if (shown == Shown::Grains) doFieldAsGrain(program());
        program().options.isPotentialShown =
            shown == Shown::Potential || shown == Shown::LabelledOverPotential;
        program().options.isEquipotentialLabelled =
            shown == Shown::Labelled || shown == Shown::LabelledOverPotential;
        pass();
        if (shown == Shown::FieldLines || shown == Shown::LinesThenRedraw)
            drawFieldLines(program(), 24);
        if (shown == Shown::Equipotentials || shown == Shown::Potential ||
            program().options.isEquipotentialLabelled)
            drawEquipotentials(program(), 50, 5, 1);
        if (shown == Shown::LinesThenRedraw) redrawScene(program());
    }
    QByteArray save(const char* name) {
        DialogScript script({{_out.filePath(name).toStdString(), ok}});
        menuItem(MenuId::savePicture)->trigger();
        EXPECT_EQ(script.shown(), 1);
        QFile f(_out.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void expectLikeTheScreen(const QImage& drawn) {
        const QImage screen = wnd().canvas().image();
        ASSERT_EQ(drawn.size(), screen.size());
        // A drawing that lacks the field lines of these scenes, or shows those a redraw erased,
        // differs by more than 3, and one that lacks the equipotentials by more than 6. Their
        // lines, one pixel wide as the marks, come out bolder than the marks in poppler's page
        // (2.7) than in Qt SVG's (1.4).
        EXPECT_LT(blockDifference(drawn, screen), GetParam().within);
        // The charges' discs in their colours.
        for (std::size_t i = 0; i < charges.count(); ++i) {
            const Charge c = charges.at(i);
            const QRgb centre = drawn.pixel(map().column(c.x()), map().row(c.y()));
            EXPECT_EQ(centre & 0xffffff, chargeColor(c.q(), program().options).rgb() & 0xffffff);
        }
    }
    // The labels the picture on screen shows, as their texts.
    QStringList labelTexts() {
        QStringList texts;
        for (const KeptLayer& layer : program().kept)
            if (const auto* marks = std::get_if<KeptMarks>(&layer))
                for (const core::LevelLabel& label : marks->labels.labels)
                    texts << levelText(label.level);
        return texts;
    }
    QTemporaryDir _out;
};

TEST_P(VectorPicture, SvgLooksLikeTheScreen) {
    drawScene(GetParam().shown);
    const QByteArray svg = save("scene.svg");
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(svg.count("<ellipse") + svg.count("<circle"), 3) << "a disc a charge";
    // Each label as text, the zero level's and both signs' among them; none without Label
    // Equipotentials.
    const QStringList labels = labelTexts();
    EXPECT_EQ(svg.count("<text"), labels.size());
    const QString text = QString::fromUtf8(svg);
    for (const QString& label : labels)
        EXPECT_TRUE(text.contains(">" + label + "</text>")) << label.toStdString();
    const Shown shown = GetParam().shown;
    if (shown == Shown::Labelled || shown == Shown::LabelledOverPotential) {
        for (const QString& level :
             {QStringLiteral("0"), QStringLiteral("+5"), QStringLiteral(u"\u22125")})
            EXPECT_TRUE(labels.contains(level)) << level.toStdString();
    }
    // Only the potential's background and its legend are pictures of pixels.
    const int images = shown == Shown::Potential || shown == Shown::LabelledOverPotential ? 2 : 0;
    EXPECT_EQ(svg.count("<image"), images) << "every figure a path, no picture of pixels";
    expectLikeTheScreen(atCanvasSize(renderer, wnd().canvas().image().size()));
}

TEST_P(VectorPicture, PdfLooksLikeTheScreen) {
    drawScene(GetParam().shown);
    const QByteArray pdf = save("scene.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // At 96 dots per inch a page unit is a pixel.
    QProcess::execute(tool, {"-r", "96", "-png", "-singlefile", _out.filePath("scene.pdf"),
                             _out.filePath("page")});
    const QImage page(_out.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    expectLikeTheScreen(page.convertToFormat(QImage::Format_RGB32));
    // The labels are text a reader finds, each word a label's.
    const QString words = QStandardPaths::findExecutable("pdftotext");
    if (words.isEmpty()) return;
    QProcess::execute(words, {_out.filePath("scene.pdf"), _out.filePath("scene.txt")});
    QFile text(_out.filePath("scene.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    QStringList found =
        QString::fromUtf8(text.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    QStringList labels = labelTexts();
    found.sort();
    labels.sort();
    EXPECT_EQ(found, labels);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, VectorPicture,
    ::testing::Values(SceneRow{"probes_and_charges", Shown::Probes},
                      SceneRow{"field_lines", Shown::FieldLines},
                      SceneRow{"equipotentials", Shown::Equipotentials, 3.0},
                      SceneRow{"field_lines_gone_with_a_redraw", Shown::LinesThenRedraw},
                      SceneRow{"grains", Shown::Grains},
                      SceneRow{"equipotentials_over_the_potential", Shown::Potential, 3.0},
                      SceneRow{"labelled_equipotentials", Shown::Labelled, 3.0},
                      SceneRow{"labelled_over_the_potential", Shown::LabelledOverPotential, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

class VectorPictureKept : public AppTest {};

TEST_F(VectorPictureKept, EquipotentialPreviewCancelledLeavesNothing) {
    start();
    addCharge(40, 50, 1000);
    pass();
    DialogScript script(
        {{std::nullopt,
          ok,
          {{EquipotentialsDialog::highest, "50"}, {EquipotentialsDialog::difference, "5"}},
          true}}); // a preview, then Cancel at the second showing
    doEquipotentials(program());
    EXPECT_EQ(script.shown(), 2);
    EXPECT_TRUE(program().kept.empty());
}

// Arrows on Field Lines: the heads are vectors of the picture, lines among the field lines' own,
// and show where the screen shows them.
TEST_F(VectorPictureKept, ArrowheadsAreLinesAtTheirTips) {
    start();
    focusCanvas();
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    pass();
    const auto rendered = [&](const QByteArray& svg) {
        QSvgRenderer renderer(svg);
        return atCanvasSize(renderer, wnd().canvas().image().size());
    };
    const auto saved = [&]() {
        QTemporaryDir out;
        DialogScript script({{out.filePath("lines.svg").toStdString(), ok}});
        menuItem(MenuId::savePicture)->trigger();
        QFile f(out.filePath("lines.svg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    drawFieldLines(program(), 12);
    const QByteArray plain = saved();
    redrawScene(program());
    program().options.isLineArrowed = true;
    drawFieldLines(program(), 12);
    const QByteArray arrowed = saved();
    EXPECT_EQ(arrowed.count("<image"), plain.count("<image"));
    const QImage a = rendered(arrowed), p = rendered(plain);
    std::vector<QPoint> tips;
    for (const LineSegments& line : std::get<KeptLines>(program().kept.back()).lines)
        if (!line.empty())
            tips.emplace_back(map().column(line.back().x0), map().row(line.back().y0));
    ASSERT_FALSE(tips.empty());
    const double reach = 1 / map().unitsPerPixel() + 3;
    std::vector<int> changed(tips.size(), 0);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == p.pixel(x, y)) continue;
            bool near = false;
            for (std::size_t t = 0; t < tips.size(); ++t)
                if (std::hypot(x - tips[t].x(), y - tips[t].y()) <= reach)
                    near = true, ++changed[t];
            if (!near) ADD_FAILURE() << "changed away from every head: " << x << ", " << y;
        }
    for (std::size_t t = 0; t < tips.size(); ++t) {
        if (!a.rect().contains(tips[t])) continue;
        EXPECT_GT(changed[t], 0) << "a head at " << tips[t].x() << ", " << tips[t].y();
    }
}

} // namespace
