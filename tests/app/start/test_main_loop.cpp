// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main loop's coalescing, the clear commands and shutdown.
#include "app/app_fixture.h"

#include "app/commands/option_commands.h"
#include "app/model/scene_state.h"
#include "app/views/charge_view.h"
#include "app/views/probe_view.h"
#include "app/views/scene.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpdialog.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

namespace {

// Drives the program's main loop from inside the test process: a test changes the scene, posts
// events or sets a flag, and pass() then runs one round and returns its number of redraws. The
// charges, the probes and the flags recalc and quit are shared with the program, and the canvas
// image shows the result. The fixture starts the program before each test, and ScenePicture builds
// on it to compare two ways of drawing. Two tests outside the fixture start a Program of their
// own, because they watch a fatal exit and start-up itself.
class MainLoop : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // Posted and not sent: the event waits in the queue until the next pass, which lets many pile
    // up between two passes. The queue takes ownership, so the event has to come from new.
    void postMouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* view = wnd().view();
        QCoreApplication::postEvent(view,
                                    new QMouseEvent(type, QPointF(p), view->mapToGlobal(QPointF(p)),
                                                    button, held, Qt::NoModifier));
    }
    // Compares exact colours, so it finds only pixels drawn in the pure colour and not blended
    // ones.
    bool canvasHas(QRgb colour) {
        const QImage& img = wnd().canvas().image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == colour) return true;
        return false;
    }
};

// Qt's offscreen screen is 800 x 800 pixels.
TEST_F(MainLoop, WindowAndWorldFollowTheScreen) {
    // The pixel numbers below hold for an 800 x 800 screen only.
    if (CPWindow::maxWidth() != 800 || CPWindow::maxHeight() != 800)
        GTEST_SKIP() << "not the offscreen screen";
    EXPECT_EQ(wnd().canvas().width(), 727);
    EXPECT_EQ(wnd().canvas().height(), 727);
    EXPECT_NEAR(world().xmax, 100.0, 1e-12) << "a square world on a square canvas";
    EXPECT_EQ(wnd().windowTitle(), "Voltaris");
}

// The program's world is the canvas's and the field grid's: a change to it is theirs at once.
TEST_F(MainLoop, TheWorldHasOneSource) {
    // The addresses are compared, not the values: an equal copy would pass at first and go stale
    // with the assignment below.
    EXPECT_EQ(&wnd().canvas().mapping(), &program().mapping);
    const core::WorldRect wide{0, 2 * world().xmax, 0, 2 * world().ymax};
    program().mapping = core::WorldMapping(wnd().canvas().width(), wnd().canvas().height(), wide);
    EXPECT_EQ(world().xmax, wide.xmax);
    // With two probes a side the last one stands in the far corner, so its place tells which world
    // the grid was built for.
    gridWidth = 2;
    buildFieldGrid(program());
    EXPECT_EQ(probes.tail().x(), wide.xmax);
    EXPECT_EQ(probes.tail().y(), wide.ymax);
}

TEST_F(MainLoop, ManyEventsBetweenTwoPassesGiveOneRedraw) {
    const std::size_t c = addCharge(50, 50, 1000);
    newProbe(20, 20, program());
    // Uses up the redraw owed to the new charge and probe, so that the count further down comes
    // from the mouse alone.
    ASSERT_EQ(pass(), 1);
    ASSERT_EQ(pass(), 0) << "nothing changed";

    const QPoint start(map().column(50), map().row(50));
    postMouse(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    postMouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // With the move and the press above, 42 events wait for a single pass. No release follows, so
    // the redraw happens in the middle of the drag.
    for (int i = 1; i <= 40; ++i)
        postMouse(QEvent::MouseMove, start + QPoint(i, i), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(pass(), 0);
    EXPECT_DOUBLE_EQ(charges.at(c).x(), map().worldX(start.x() + 40));
    // The probe shows the field of the charge where it is now.
    const core::FieldVec e = core::fieldAt(
        [&] {
            // The expected field is computed from the charge's new place; a probe still holding
            // the field of a charge at 50, 50 would differ.
            core::ChargeArray a;
            a.push(charges.at(c).x(), charges.at(c).y(), 1000);
            return a;
        }(),
        20, 20);
    EXPECT_DOUBLE_EQ(probes.head().ex(), e.x);
    EXPECT_DOUBLE_EQ(probes.head().ey(), e.y);
}

TEST_F(MainLoop, RecalcWithNoProbesStillRedrawsOnce) {
    // The flag has to be cleared even with nothing to compute, or each later pass would redraw
    // again.
    recalc = true;
    EXPECT_EQ(pass(), 1);
    EXPECT_FALSE(recalc);
    EXPECT_EQ(pass(), 0);
}

TEST_F(MainLoop, NewProbeIsDrawnByTheNextPass) {
    addCharge(50, 50, 1000);
    pass();
    newProbe(40, 50, program()); // field 25 to the left: red
    EXPECT_FALSE(canvasHas(qRgb(255, 0, 0)));
    pass();
    EXPECT_TRUE(canvasHas(qRgb(255, 0, 0)));
}

TEST_F(MainLoop, ClearFieldKeepsChargesAndClearAllEmptiesThePicture) {
    addCharge(50, 50, 1000);
    newProbe(40, 50, program());
    pass();
    doClearField(program());
    pass();
    EXPECT_EQ(charges.count(), 1u);
    EXPECT_TRUE(probes.isEmpty());
    EXPECT_FALSE(canvasHas(qRgb(255, 0, 0)));
    // The charge's own red, darker than the arrow's 255 looked for above, so the two checks tell
    // them apart.
    EXPECT_TRUE(canvasHas(qRgb(191, 0, 0)));

    newProbe(40, 50, program());
    doClearFieldAndCharges(program());
    EXPECT_TRUE(recalc);
    pass();
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_TRUE(probes.isEmpty());
    // Comparing the whole image with plain background catches any remnant, whatever its colour.
    QImage empty(wnd().canvas().image().size(), QImage::Format_RGB32);
    empty.fill(bkColor().rgb());
    EXPECT_EQ(wnd().canvas().image(), empty);
}

TEST_F(MainLoop, ExitAndCloseBoxSetQuitOnly) {
    menuItem(MenuId::exitCommand)->trigger();
    EXPECT_TRUE(quit);
    // Reset so that the close box has to set the flag by itself.
    quit = false;
    wnd().close();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(wnd().isVisible()) << "the program destroys the window, not the close box";
}

TEST_F(MainLoop, ShutdownDeletesTheSceneBeforeTheWindow) {
    addCharge(50, 50, 1000);
    newProbe(40, 50, program());
    // Empty until the handler runs, which tells a window never destroyed from one destroyed too
    // early.
    std::optional<bool> sceneGoneFirst;
    QObject::connect(&wnd(), &QObject::destroyed,
                     [&] { sceneGoneFirst = charges.isEmpty() && probes.isEmpty(); });
    shutDown(program());
    ASSERT_TRUE(sceneGoneFirst.has_value()) << "the window is destroyed";
    EXPECT_TRUE(*sceneGoneFirst);
    EXPECT_EQ(program().window(), nullptr);
}

} // namespace

namespace {

// The kit's fatal error while the program runs, its window and handlers alive: the box tells
// where and what went wrong, and the process ends with exit code 1.
TEST(FatalErrorDeathTest, MissingTemplateShowsTheErrorAndExitsWithOne) {
    QTemporaryDir dir;
    Program program;
    // The block runs in a child process, so its exit does not end the test run. Only its exit code
    // and its error output come back, which is why the box's text is printed there.
    EXPECT_EXIT(
        {
            startUp(program, {StartAbout::Skip, dir.filePath("voltaris.ini")});
            // Report the box's text, then dismiss it as the user would.
            QTimer::singleShot(0, [] {
                // The timer fires only once an event loop runs, here the one of the error box, so
                // the box is already open. Without a box nothing is printed and the expected text
                // is missing.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                std::fprintf(stderr, "%s", box->text().toUtf8().constData());
                box->accept();
            });
            CPModalDialog dialog(QStringLiteral("NoSuchDialog"), CPSize{0, 0});
        },
        ::testing::ExitedWithCode(1),
        "Error in 'CPDialog\\(\\)'\nDialog resource 'NoSuchDialog' not found.");
}

TEST(StartAbout, OkEndsTheWaitAtOnceAndTheCanvasHasTheKeyboard) {
    QTemporaryDir dir;
    bool clicked = false;
    // Set before startUp(), which does not return while the box is up; the click has to come from
    // within that wait.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "About Voltaris")
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->objectName() == CPDialog::buttonName(CPDialog::okButton)) {
                        b->click();
                        clicked = true;
                    }
    });
    QElapsedTimer waited;
    waited.start();
    Program program;
    startUp(program, {StartAbout::Show, dir.filePath("voltaris.ini")});
    EXPECT_TRUE(clicked);
    // Two seconds lie below the box's three, so running out of time cannot pass for a click.
    EXPECT_LT(waited.elapsed(), 2000) << "the box stays for three seconds only without OK";
    ASSERT_NE(program.objects.mouse.get(), nullptr) << "start-up went on";
    // The window system hands the keyboard on with the next events.
    CanvasView* view = program.window()->view();
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->hasFocus(); }, 1000))
        << "the keyboard goes to the canvas";
    shutDown(program);
}

} // namespace

namespace {

// The scene as redrawScene draws it equals the scene drawn probe by probe through drawProbe.
class ScenePicture : public MainLoop {
protected:
    void expectTheSameAsShownOneByOne() {
        for (const Modus mode : {Modus::vector, Modus::grain}) {
            SCOPED_TRACE(mode == Modus::vector ? "arrows" : "grains");
            modus = mode;
            // Nothing need have changed since the last pass, so the redraw is asked for
            // explicitly.
            recalc = true;
            ASSERT_EQ(pass(), 1);
            // A deep copy, since the same canvas is cleared and drawn over next.
            const QImage batch = wnd().canvas().image().copy();
            CPCanvas& canvas = wnd().canvas();
            canvas.clear(bkColor());
            const ColorRule color = colorRule(program().options);
            const ArrowLengths lengths = arrowLengths(program());
            for (std::size_t i = 0; i < probes.count(); ++i)
                drawProbe(canvas, probes.at(i), mode, grainLength(program()), color, lengths.of(i));
            // Charges come last, over the probes; where they overlap, another order would give
            // other pixels.
            drawCharges(canvas, charges, program().options);
            EXPECT_TRUE(canvas.image() == batch);
        }
        modus = Modus::vector;
    }
};

// Arrows long and short, many leaving the window, over several chunks of probes.
TEST_F(ScenePicture, FieldGridOfThreeCharges) {
    addCharge(30, 40, 1000);
    addCharge(31, 41, -700);
    addCharge(90, 60, 250);
    // 60 x 60 = 3600 probes, with i or j = 59 landing on the world's far edges, where arrows can
    // leave the window.
    const int n = 60;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            newProbe(i * world().xmax / (n - 1), j * world().ymax / (n - 1), program());
    expectTheSameAsShownOneByOne();
    program().options.isArrowDirectionOnly = true;
    SCOPED_TRACE("direction only");
    expectTheSameAsShownOneByOne();
}

// A probe on the only charge has a zero field: one pixel, or a horizontal grain.
TEST_F(ScenePicture, ZeroFieldBesideAnArrow) {
    addCharge(50, 50, 100);
    newProbe(50, 50, program());
    // Gives the same batch a probe with a field, so both cases are drawn together.
    newProbe(60, 50, program());
    expectTheSameAsShownOneByOne();
}

} // namespace
