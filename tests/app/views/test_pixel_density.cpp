// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen of any pixel density: the window keeps its logical size and world, and
// the canvas has the device's pixels. CTest also runs these at QT_SCALE_FACTOR=2.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/equipotentials.h"
#include "app/commands/field_lines.h"
#include "app/model/kept_drawing.h"
#include "app/views/level_labels.h"
#include "app/views/scene.h"
#include "core/world_mapping.h"
#include "platform/kit/canvas_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

class PixelDensity : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    double ratio() const { return CPWindow::screenPixelRatio(); }
    void sendMouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* view = wnd().view();
        QMouseEvent event(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    // The device pixel under a logical point of the view.
    int devicePixel(double logical) const { return int(std::floor(logical * ratio())); }
};

} // namespace

TEST_F(PixelDensity, CanvasHasTheDevicePixelsOfTheWindowsLogicalSize) {
    if (qgetenv("QT_SCALE_FACTOR") == "2") {
        ASSERT_EQ(ratio(), 2.0);
    }
    const core::PixelSize client = core::clientSize(CPWindow::maxWidth(), CPWindow::maxHeight());
    EXPECT_EQ(wnd().view()->size(), QSize(client.width, client.height));
    EXPECT_EQ(wnd().canvas().width(), std::lround(client.width * ratio()));
    EXPECT_EQ(wnd().canvas().height(), std::lround(client.height * ratio()));
    EXPECT_EQ(map().width(), wnd().canvas().width());
    EXPECT_EQ(world().xmax, core::worldRight(client.width, client.height, world().ymax));
}

TEST_F(PixelDensity, DragFollowsThePointerOntoTheDevicePixel) {
    const std::size_t c = addCharge(50, 50, 1000);
    ASSERT_EQ(pass(), 1);
    const QPointF grab(map().column(50) / ratio(), map().row(50) / ratio());
    sendMouse(QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    sendMouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    const QPointF to = grab + QPointF(10.5, -20.25);
    sendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(charges.at(c).x(), map().worldX(devicePixel(to.x())));
    EXPECT_DOUBLE_EQ(charges.at(c).y(), map().worldY(devicePixel(to.y())));
    sendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(pass(), 1);
    // The charge's disc is drawn where the mapping puts it, in the device's pixels.
    EXPECT_NE(pixelAt(charges.at(c).x(), charges.at(c).y()), wnd().canvas().image().pixel(0, 0));
}

// Save Picture As SVG draws the lines as wide as the screen does, in device pixels: thin probe
// arrows and thick field lines.
TEST_F(PixelDensity, VectorPictureDrawsLinesAsWideAsTheScreen) {
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    for (double x = 5; x < world().xmax; x += 10)
        for (double y = 5; y < world().ymax; y += 10)
            newProbe(x, y, program());
    pass();
    menuItem(MenuId::thickFieldLines)->trigger();
    drawFieldLines(program(), 24);
    const QImage screen = wnd().canvas().image().convertToFormat(QImage::Format_RGB32);

    QTemporaryDir out;
    const QString path = out.filePath("scene.svg");
    DialogScript script({{path.toStdString(), ok}});
    menuItem(MenuId::savePicture)->trigger();
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    const QImage drawn = atCanvasSize(svg, screen.size()); // the background painted over it

    const auto lit = [](const QImage& image) {
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                n += std::max({qRed(c), qGreen(c), qBlue(c)}) > 128;
            }
        return n;
    };
    const double ratioOfLit = double(lit(drawn)) / double(lit(screen));
    EXPECT_GT(ratioOfLit, 0.8);
    EXPECT_LT(ratioOfLit, 1.25);
}

// Label Equipotentials: the numbers are as large to the eye on any screen, and lettered in the
// picture's own pixels, filling their boxes' height.
TEST_F(PixelDensity, LevelLabelsAreLetteredInTheDevicesPixels) {
    addCharge(40, 50, 1000);
    addCharge(90, 45, -600);
    program().options.isEquipotentialLabelled = true;
    pass();
    ASSERT_EQ(drawEquipotentials(program(), 50, 5, 1), ScanOutcome::Completed);
    const KeptMarks& kept = std::get<KeptMarks>(program().kept.back());
    ASSERT_FALSE(kept.labels.labels.empty());
    const QImage& picture = wnd().canvas().image();
    for (const core::LevelLabel& label : kept.labels.labels) {
        const QRect box = labelPixels(map(), label);
        SCOPED_TRACE(levelText(label.level).toStdString());
        EXPECT_GE(box.height(), 10 * ratio());
        int top = box.bottom() + 1, bottom = box.top() - 1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb c = picture.pixel(x, y);
                if (std::max({qRed(c), qGreen(c), qBlue(c)}) <= 128) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_GE(bottom - top + 1, box.height() / 2) << "the letters' height";
    }
}
