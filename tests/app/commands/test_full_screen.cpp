// SPDX-License-Identifier: GPL-3.0-or-later
// View > Full Screen: the canvas takes the screen's size, the world keeps its height and follows
// the new aspect, the scene keeps its world positions, and going back restores the world exactly.
#include "app/app_fixture.h"

#include "app/commands/busy.h"
#include "app/commands/full_screen.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>

namespace {

using named_rows::PrintTo; // rows print as their names

// One resize to test: window is the canvas size the program starts with, full the size it is given
// and later taken back from. Both are in pixels.
struct SizeRow {
    const char* name;
    core::PixelSize window, full;
};

// Runs each test once per SizeRow, from one prepared scene: two charges, a 5 by 5 field grid and
// one probe placed by hand.
class FullScreenMapping : public AppTest, public ::testing::WithParamInterface<SizeRow> {
protected:
    // The order fixes the probe indexes the tests rely on: the grid is built first and takes 0 to
    // 24, the hand-placed probe becomes 25. The closing pass() leaves recalc false, so a recalc
    // seen later comes from the resize.
    void SetUp() override {
        AppTest::SetUp();
        StartOptions options;
        options.canvas = GetParam().window;
        startWith(options);
        addCharge(10, 20, 1000);
        addCharge(60, 80, -500);
        gridWidth = 5;
        buildFieldGrid(program());
        newProbe(30, 40, program());
        pass();
    }
    // Copies the coordinates out, since a resize lays the grid anew and anything read from probes
    // afterwards shows the new places.
    std::vector<std::pair<double, double>> probePlaces() {
        std::vector<std::pair<double, double>> at;
        for (std::size_t i = 0; i < probes.count(); ++i)
            at.emplace_back(probes.at(i).x(), probes.at(i).y());
        return at;
    }
    // Resizes and finishes the work it causes. recalc is checked before pass(), while the request
    // is still pending; pass() must then report exactly 1.
    void resizeTo(core::PixelSize size) {
        wnd().resizeCanvas(CPSize{size.width, size.height});
        EXPECT_TRUE(recalc) << "recomputed and redrawn";
        EXPECT_EQ(pass(), 1);
    }
};

TEST_P(FullScreenMapping, WorldFollowsTheCanvasBothWays) {
    const SizeRow& r = GetParam();
    // A copy, not a reference: it has to keep the old rectangle while the program's world changes
    // under it.
    const core::WorldRect before = world();
    const auto placesBefore = probePlaces();

    resizeTo(r.full);
    const core::WorldMapping& m = map();
    // Addresses are compared, not values: an equal copy of the mapping would pass the size checks
    // and still drift from the program's world later.
    EXPECT_EQ(&m, &program().mapping) << "the canvas draws through the program's world";
    EXPECT_EQ(m.width(), r.full.width);
    EXPECT_EQ(m.height(), r.full.height);
    EXPECT_EQ(wnd().canvas().image().size(), QSize(r.full.width, r.full.height));
    EXPECT_EQ(world().ymin, 0.0);
    EXPECT_EQ(world().ymax, 100.0);
    // At 1920 by 1080 the height of 100 gives a width of about 177.8; at 1280 by 1024 it gives
    // 125. The quotient is rounded, hence the tolerant comparison, while the charges below must
    // keep their exact coordinates.
    EXPECT_DOUBLE_EQ(world().width(), 100.0 * r.full.width / r.full.height) << "the aspect";
    EXPECT_EQ(charges.at(0).x(), 10.0);
    EXPECT_EQ(charges.at(0).y(), 20.0);
    EXPECT_EQ(charges.at(1).x(), 60.0);
    EXPECT_EQ(charges.at(1).y(), 80.0);
    // The grid is laid over the new rectangle, the hand-placed probe after it as it was.
    ASSERT_EQ(probes.count(), 26u);
    EXPECT_EQ(program().fieldGrid, core::GridShown::yes);
    // The grid runs column by column: probe 24 is the last of the last column, and probe 5 starts
    // the second column, one of four steps across. In a world 125 wide that is x = 31.25.
    EXPECT_DOUBLE_EQ(probes.at(24).x(), world().xmax);
    EXPECT_DOUBLE_EQ(probes.at(24).y(), 100.0);
    EXPECT_DOUBLE_EQ(probes.at(5).x(), world().xmax / 4);
    EXPECT_EQ(probes.at(25).x(), 30.0);
    EXPECT_EQ(probes.at(25).y(), 40.0);
    EXPECT_NE(pixelAt(10, 20), bkColor().rgb()) << "a charge is drawn where it is";

    resizeTo(r.window);
    // Exact equality on purpose: a world scaled there and back could differ in its last digits,
    // and repeated switching would then move the scene.
    EXPECT_EQ(world().xmin, before.xmin);
    EXPECT_EQ(world().xmax, before.xmax);
    EXPECT_EQ(world().ymin, before.ymin);
    EXPECT_EQ(world().ymax, before.ymax);
    EXPECT_EQ(map().width(), r.window.width);
    EXPECT_EQ(map().height(), r.window.height);
    EXPECT_EQ(probePlaces(), placesBefore);
}

TEST_P(FullScreenMapping, PictureHasTheCanvasSizeAsItStands) {
    resizeTo(GetParam().full);
    // Goes through the menu action, so the picture is taken the way a user takes it, after the
    // resize has been fully drawn.
    menuItem(MenuId::copyPicture)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              QSize(GetParam().full.width, GetParam().full.height));
}

// Long work draws into the frozen canvas: a new size waits until the freeze ends.
TEST_P(FullScreenMapping, NewSizeWaitsForTheFrozenCanvas) {
    const SizeRow& r = GetParam();
    // The freeze is never lifted by hand. While it lasts, canvas and mapping must both keep the
    // old width, since work in progress draws with the two together; redraw() then lets the
    // waiting size through and asks for the recalculation.
    wnd().freeze(true);
    wnd().resizeCanvas(CPSize{r.full.width, r.full.height});
    EXPECT_EQ(wnd().canvas().width(), r.window.width);
    EXPECT_EQ(map().width(), r.window.width);
    EXPECT_FALSE(recalc);
    wnd().redraw();
    EXPECT_EQ(wnd().canvas().width(), r.full.width);
    EXPECT_EQ(map().width(), r.full.width);
    EXPECT_TRUE(recalc);
}

// The rows move the world in opposite directions: the first widens it from about 138.8 to 177.8,
// the second narrows it from about 133.3 to 125. The row's name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Aspects, FullScreenMapping,
                         ::testing::Values(SizeRow{"wide", {1163, 838}, {1920, 1080}},
                                           SizeRow{"four_by_three", {800, 600}, {1280, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FullScreen : public AppTest {};

// The screen's size, as the window has it: offscreen the window is given it a moment later.
bool waitForCanvas(CPWindow& window, QSize logical) {
    // Keeps handling events until the sizes agree, and returns false if they don't within Qt's
    // default timeout. Callers assert on it, because size checks after a timeout would only repeat
    // the same failure.
    return QTest::qWaitFor([&] {
        const CPSize now = window.canvas().logicalSize();
        return QSize(now.width, now.height) == logical;
    });
}

TEST_F(FullScreen, F11FillsTheScreenAndEscapeReturns) {
    StartOptions options;
    options.canvas = core::PixelSize{400, 300};
    startWith(options);
    addCharge(10, 20, 1000);
    QAction* item = menuItem(MenuId::fullScreen);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F11)});

    // The key is sent to the canvas view, as in use, so this also covers the way from the focused
    // view to the menu's shortcut.
    focusCanvas();
    QTest::keyClick(wnd().view(), Qt::Key_F11);
    // The state and the check mark change at once, the size only later; everything that depends on
    // the size therefore stands after waitForCanvas.
    EXPECT_EQ(wnd().shownOn(), CPWindow::Screen::Full);
    EXPECT_TRUE(item->isChecked());
    const QRect screen = wnd().screen()->geometry();
    // The canvas takes the room below the menu bar.
    const QSize room(screen.width(), screen.height() - wnd().menuBar()->height());
    ASSERT_TRUE(waitForCanvas(wnd(), room));
    EXPECT_EQ(wnd().geometry(), screen);
    EXPECT_EQ(wnd().view()->size(), room);
    EXPECT_EQ(map().width(), room.width());
    EXPECT_EQ(map().height(), room.height());
    EXPECT_EQ(world().ymax, 100.0);

    // Escape ends a selection first, and leaves full screen only when nothing is selected.
    QTest::keyClick(wnd().view(), Qt::Key_Tab);
    ASSERT_TRUE(program().keyboard.selectedCharge(charges));
    QTest::keyClick(wnd().view(), Qt::Key_Escape);
    EXPECT_FALSE(program().keyboard.selectedCharge(charges));
    EXPECT_EQ(wnd().shownOn(), CPWindow::Screen::Full);
    QTest::keyClick(wnd().view(), Qt::Key_Escape);
    EXPECT_EQ(wnd().shownOn(), CPWindow::Screen::Window);
    EXPECT_FALSE(item->isChecked());
    // The window gets its old size back with a delay too, so the view is measured only after the
    // wait.
    ASSERT_TRUE(waitForCanvas(wnd(), QSize(400, 300)));
    EXPECT_EQ(wnd().view()->size(), QSize(400, 300));
    EXPECT_EQ(charges.at(0).x(), 10.0);
    QTest::keyClick(wnd().view(), Qt::Key_Escape);
    EXPECT_EQ(wnd().shownOn(), CPWindow::Screen::Window) << "Escape does not enter full screen";
}

// The menu item's enabled state is what holds full screen back during long work: Qt doesn't
// trigger a disabled action by its shortcut either, so F11 is covered along with the menu.
TEST_F(FullScreen, RefusedWhileBusy) {
    start();
    setBusy(program(), true);
    EXPECT_FALSE(menuItem(MenuId::fullScreen)->isEnabled());
    setBusy(program(), false);
    EXPECT_TRUE(menuItem(MenuId::fullScreen)->isEnabled());
}

} // namespace
