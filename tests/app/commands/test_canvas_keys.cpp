// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the canvas: its cursor, placing at it, selecting charges with Tab, moving and
// deleting the selected one, each one step of the history; its marks only on the screen.
#include "app/app_fixture.h"

#include "app/commands/history.h"
#include "platform/kit/canvas_view.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>

namespace {

using platform::CanvasMark;

// The modifiers default to none, so a plain key is written {Qt::Key_Tab} and a run of keys is a
// list of such braces.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers held = Qt::NoModifier;
};

// Starts the program and gives the canvas the keyboard before the first key. The tests send key
// events to the view and then read the cursor, the selection and the marks from the program's
// state.
class CanvasKeys : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
        pass();
    }
    void press(Press p) { QTest::keyClick(wnd().view(), p.key, p.held); }
    void press(std::initializer_list<Press> presses) {
        for (const Press& p : presses)
            press(p);
    }
    // Offscreen no window manager gives the window back the keyboard after a dialog: a click
    // does.
    void undo() {
        focusCanvas();
        press({Qt::Key_Z, Qt::ControlModifier});
    }
    core::ScenePoint middle() {
        return {(world().xmin + world().xmax) / 2, (world().ymin + world().ymax) / 2};
    }
    // A cursor not yet set reads as a default point, so a test that looks too early fails its
    // comparison instead of throwing.
    core::ScenePoint cursor() { return program().keyboard.cursor.value_or(core::ScenePoint{}); }
    std::optional<std::size_t> selected() { return program().keyboard.selectedCharge(charges); }
    // The marks of that shape the view has now.
    std::vector<CanvasMark> marks(CanvasMark::Shape shape) {
        std::vector<CanvasMark> found;
        for (const CanvasMark& m : wnd().view()->marks())
            if (m.shape == shape) found.push_back(m);
        return found;
    }
};

// Where a run of keys takes the cursor from the world's middle, as offsets from it; an edge
// named instead of an offset.
enum class Edge { None, Left, Right };
// A named edge replaces dx, but dy counts in either case: Up and then Home ends at the left edge,
// 1 above the middle.
struct CursorRow {
    const char* name;
    std::vector<Press> keys;
    double dx = 0, dy = 0;
    Edge edge = Edge::None;
};

class CursorKeys : public CanvasKeys, public ::testing::WithParamInterface<CursorRow> {};

// A plain arrow moves by 1 unit, with Shift by 0.1 and with Ctrl by 10; the page keys move by 10
// upwards or downwards. World y grows upwards, so two Page Up and one Page Down give 10 + 10 - 10
// = 10.
TEST_P(CursorKeys, MoveTheCursorBy) {
    const CursorRow& r = GetParam();
    for (const Press& p : r.keys)
        press(p);
    const core::ScenePoint m = middle();
    const double x = r.edge == Edge::Left    ? world().xmin
                     : r.edge == Edge::Right ? world().xmax
                                             : m.x + r.dx;
    // The steps are added in floating point, and 0.1 has no exact binary form, hence the
    // tolerance.
    EXPECT_NEAR(cursor().x, x, 1e-9);
    EXPECT_NEAR(cursor().y, m.y + r.dy, 1e-9);
    EXPECT_TRUE(charges.isEmpty());
}

const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Table, CursorKeys,
    ::testing::Values(
        CursorRow{"right_by_one", {{Qt::Key_Right}}, 1, 0},
        CursorRow{
            "left_up_down", {{Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Down}}, -1, 1},
        CursorRow{"shift_finely", {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}}, 0.1, -0.1},
        CursorRow{"ctrl_far", {{Qt::Key_Left, ctrl}, {Qt::Key_Up, ctrl}}, -10, 10},
        CursorRow{
            "page_up_and_down", {{Qt::Key_PageUp}, {Qt::Key_PageUp}, {Qt::Key_PageDown}}, 0, 10},
        CursorRow{"home_left_edge", {{Qt::Key_Up}, {Qt::Key_Home}}, 0, 1, Edge::Left},
        CursorRow{"end_right_edge", {{Qt::Key_End}}, 0, 0, Edge::Right},
        CursorRow{"stops_at_the_edge",
                  {{Qt::Key_End}, {Qt::Key_Right}, {Qt::Key_Right, ctrl}},
                  0,
                  0,
                  Edge::Right}),
    [](const auto& info) { return std::string(info.param.name); });

// The mouse takes away the mark but not the position: after the move to (10, 10), Up goes on from
// one unit right of the middle, not from the pointer.
TEST_F(CanvasKeys, CrosshairOnlyWhileTheKeyboardWasUsedLast) {
    EXPECT_TRUE(wnd().view()->marks().empty());
    press({Qt::Key_Right});
    const std::vector<CanvasMark> shown = marks(CanvasMark::Shape::Crosshair);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, middle().x + 1, 1e-9);
    mouseAt(CPMouse::move, 10, 10);
    EXPECT_TRUE(marks(CanvasMark::Shape::Crosshair).empty());
    // The cursor stays where it was for the next key.
    press({Qt::Key_Up});
    EXPECT_NEAR(cursor().x, middle().x + 1, 1e-9);
    EXPECT_NEAR(cursor().y, middle().y + 1, 1e-9);
}

// On a charge, the crosshair leaves its disc clear: a "-" under a cross would read as a "+".
TEST_F(CanvasKeys, CrosshairLeavesTheDiscUnderItClear) {
    // The signs are switched on so that the charge's minus is drawn, the shape that a crosshair
    // would spoil.
    menuItem(MenuId::showChargeSigns)->trigger();
    addCharge(middle().x, middle().y, -500);
    pass();
    const auto view = [this] { return wnd().view()->grab().toImage(); };
    // Taken before Tab, so that the two grabs differ just by what the selection adds: the
    // crosshair and the ring.
    const QImage without = view();
    press({Qt::Key_Tab});
    ASSERT_EQ(marks(CanvasMark::Shape::Crosshair).size(), 1u);
    const QImage with = view();
    // column() and row() name a pixel; half a pixel more gives its middle, as for the x + 0.5 and
    // y + 0.5 in the loop. Dividing the world radius by the units per pixel gives pixels.
    const QPointF centre(map().column(middle().x) + 0.5, map().row(middle().y) + 0.5);
    const double radius = core::chargeRadius / map().unitsPerPixel();
    int differing = 0;
    // The loops cover the square round the disc, and the distance test keeps the pixels whose
    // middles lie within it. Marks outside the disc are therefore free to differ.
    for (int y = int(centre.y() - radius); y <= int(centre.y() + radius); ++y)
        for (int x = int(centre.x() - radius); x <= int(centre.x() + radius); ++x)
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius &&
                with.pixel(x, y) != without.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

struct PlaceRow {
    const char* name;
    Qt::Key key;
};

class PlaceKeys : public CanvasKeys, public ::testing::WithParamInterface<PlaceRow> {};

// The cursor first goes 1 right and 10 up, so a charge placed at the world's middle would fail.
// The script must exist before the key is pressed, because the dialog is modal and the key press
// returns after it has closed.
TEST_P(PlaceKeys, AskForAChargeAtTheCursorAsOneStep) {
    press({{Qt::Key_Right}, {Qt::Key_Up, ctrl}});
    DialogScript script({{"-250", ok}});
    press({GetParam().key});
    EXPECT_EQ(script.shown(), 1);
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_NEAR(charges.at(0).x(), middle().x + 1, 1e-9);
    EXPECT_NEAR(charges.at(0).y(), middle().y + 10, 1e-9);
    EXPECT_EQ(charges.at(0).q(), -250);
    undo();
    EXPECT_TRUE(charges.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, PlaceKeys,
                         ::testing::Values(PlaceRow{"insert", Qt::Key_Insert},
                                           PlaceRow{"n", Qt::Key_N}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cancelled dialog must leave no step either, or the next Undo would seem to do nothing.
TEST_F(CanvasKeys, CancelledDialogPlacesNothing) {
    DialogScript script({{"100", cancel}});
    press({Qt::Key_Insert});
    EXPECT_EQ(script.shown(), 1);
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_EQ(undoableSteps(program()), 0);
}

// A probe has no amount, so P places it without asking and no script is needed.
TEST_F(CanvasKeys, PPlacesAProbeAtTheCursorAsOneStep) {
    press({{Qt::Key_Left, ctrl}, {Qt::Key_Down}, {Qt::Key_P}});
    ASSERT_EQ(probes.count(), 1u);
    EXPECT_NEAR(probes.at(0).x(), middle().x - 10, 1e-9);
    EXPECT_NEAR(probes.at(0).y(), middle().y - 1, 1e-9);
    undo();
    EXPECT_EQ(probes.count(), 0u);
}

// Three charges with indices 0, 1 and 2 in the order of adding. Their places and amounts all
// differ, so a test can tell which one was moved, changed or removed.
class Selection : public CanvasKeys {
protected:
    void SetUp() override {
        CanvasKeys::SetUp();
        addCharge(20, 30, 100);
        addCharge(50, 60, -200);
        addCharge(80, 40, 300);
        pass();
    }
};

TEST_F(Selection, TabGoesOldestFirstRoundTheListAndShiftTabBack) {
    // Tab wraps from the newest charge, 2, to the oldest, 0, and Shift+Tab goes from 0 back to 2.
    // The cursor and the ring are compared exactly, since they take the charge's own coordinates.
    const struct {
        Press key;
        std::size_t selected;
    } steps[] = {{{Qt::Key_Tab}, 0},
                 {{Qt::Key_Tab}, 1},
                 {{Qt::Key_Tab}, 2},
                 {{Qt::Key_Tab}, 0},
                 {{Qt::Key_Backtab, shift}, 2},
                 {{Qt::Key_Backtab, shift}, 1}};
    for (const auto& s : steps) {
        press(s.key);
        ASSERT_EQ(selected(), s.selected);
        const Charge c = charges.at(s.selected);
        EXPECT_EQ(cursor(), (core::ScenePoint{c.x(), c.y()}));
        const std::vector<CanvasMark> ring = marks(CanvasMark::Shape::Ring);
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_EQ(ring[0].x, c.x());
        EXPECT_EQ(ring[0].y, c.y());
    }
    // Tab usually hands the keyboard to the next widget in Qt; here the view has to keep it, or
    // the following keys would miss the canvas.
    EXPECT_TRUE(wnd().view()->hasFocus());
}

TEST_F(Selection, ShiftTabFirstSelectsTheNewestAndEscapeEndsIt) {
    press({Qt::Key_Backtab, shift});
    EXPECT_EQ(selected(), 2u);
    press({Qt::Key_Escape});
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_TRUE(marks(CanvasMark::Shape::Ring).empty());
    // Without a selection the arrows move the cursor alone.
    press({Qt::Key_Left});
    // The charge selected before Escape stays at 80; had the selection outlived Escape, Left would
    // have moved it to 79.
    EXPECT_EQ(charges.at(2).x(), 80);
}

// A charge beyond the edge (a lesson of a wider window, or full screen left) moves by its steps
// and no further out; it does not jump to the edge.
TEST_F(CanvasKeys, ChargeBeyondTheEdgeMovesByItsSteps) {
    // 20 units past the right edge. Up must leave x alone and take y from 50 to 51. Right would
    // lead further out and is refused, so the Left after it ends at beyond - 1; a Right that
    // counted would have ended at beyond.
    const double beyond = world().xmax + 20;
    addCharge(beyond, 50, 100);
    pass();
    press({{Qt::Key_Tab}, {Qt::Key_Up}});
    EXPECT_NEAR(charges.at(0).x(), beyond, 1e-9);
    EXPECT_NEAR(charges.at(0).y(), 51, 1e-9);
    press({{Qt::Key_Right}, {Qt::Key_Left}});
    EXPECT_NEAR(charges.at(0).x(), beyond - 1, 1e-9);
}

TEST_F(Selection, ARunOfArrowMovesIsOneStep) {
    press({{Qt::Key_Tab}, {Qt::Key_Tab}});
    // Counted after the Tabs and before the first move, so the difference is what the run of moves
    // adds.
    const int before = undoableSteps(program());
    press({{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Up, shift}, {Qt::Key_PageDown}});
    // x goes 50 + 1 + 1 = 52, and y goes 60 + 0.1 - 10 = 50.1. Moves of differing size and
    // direction still join into one step, so a single undo brings back both coordinates.
    EXPECT_NEAR(charges.at(1).x(), 52, 1e-9);
    EXPECT_NEAR(charges.at(1).y(), 50.1, 1e-9);
    pass();
    // The ring follows the charge.
    ASSERT_EQ(marks(CanvasMark::Shape::Ring).size(), 1u);
    EXPECT_NEAR(marks(CanvasMark::Shape::Ring)[0].x, 52, 1e-9);
    undo();
    EXPECT_EQ(undoableSteps(program()), before);
    EXPECT_EQ(charges.at(1).x(), 50);
    EXPECT_EQ(charges.at(1).y(), 60);
    EXPECT_EQ(charges.at(0).x(), 20);
}

// Escape ends the first run at 21. Tab then selects the oldest charge again, and the second run
// takes it to 22. Two undos go back through 21 to 20; joined runs would return to 20 at once.
TEST_F(Selection, RunsPartedByAnotherKeyAreStepsOfTheirOwn) {
    press({{Qt::Key_Tab}, {Qt::Key_Right}, {Qt::Key_Escape}, {Qt::Key_Tab}, {Qt::Key_Right}});
    EXPECT_EQ(charges.at(0).x(), 22);
    undo();
    EXPECT_EQ(charges.at(0).x(), 21);
    undo();
    EXPECT_EQ(charges.at(0).x(), 20);
}

TEST_F(Selection, DeleteRemovesTheSelectedChargeAsOneStep) {
    press({{Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Delete}});
    ASSERT_EQ(charges.count(), 2u);
    // The charge that was third has moved up to index 1. With the selection gone, a second Delete
    // removes nothing, and undo puts the charge back at index 1, not at the end of the list.
    EXPECT_EQ(charges.at(1).q(), 300);
    EXPECT_EQ(selected(), std::nullopt);
    press({Qt::Key_Delete});
    EXPECT_EQ(charges.count(), 2u);
    undo();
    ASSERT_EQ(charges.count(), 3u);
    EXPECT_EQ(charges.at(1).x(), 50);
    EXPECT_EQ(charges.at(1).q(), -200);
}

// Return opens Change Charge on the selected charge, filled with its amount; OK changes the
// amount as one step; Cancel, or OK on the same amount, changes nothing.
struct AmountRow {
    // The amount is what the charge holds once the dialog has closed, and steps is how many steps
    // the answer adds to the history: 0 when the amount stays the same.
    const char* name;
    DialogAnswer answer;
    double amount;
    int steps;
};

class AmountKeys : public Selection, public ::testing::WithParamInterface<AmountRow> {};

TEST_P(AmountKeys, ReturnChangesTheSelectedChargesAmount) {
    const AmountRow& r = GetParam();
    press({{Qt::Key_Tab}, {Qt::Key_Tab}});
    const int before = undoableSteps(program());
    DialogScript script({r.answer});
    press({Qt::Key_Return});
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(script.lastTitle(), "Change Charge");
    EXPECT_EQ(script.lastSeenText(), "-200");
    EXPECT_EQ(charges.at(1).q(), r.amount);
    EXPECT_EQ(charges.at(1).x(), 50);
    EXPECT_EQ(charges.at(0).q(), 100);
    EXPECT_EQ(selected(), 1u);
    EXPECT_EQ(undoableSteps(program()), before + r.steps);
    // In the rows that add no step there must be nothing to undo here: the count stays at before
    // and the amount at -200.
    undo();
    EXPECT_EQ(charges.at(1).q(), -200);
    EXPECT_EQ(undoableSteps(program()), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, AmountKeys,
                         ::testing::Values(AmountRow{"ok", {"750", ok}, 750, 1},
                                           AmountRow{"ok_unchanged", {std::nullopt, ok}, -200, 0},
                                           AmountRow{"cancel", {"750", cancel}, -200, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Selection, ReturnWithoutASelectionOpensNothing) {
    // With no answers given, a dialog that did open would be cancelled and counted as unexpected,
    // so the test fails rather than hangs.
    DialogScript script({});
    press({{Qt::Key_Return}, {Qt::Key_Enter}});
    EXPECT_EQ(script.shown() + script.unexpected(), 0);
}

TEST_F(Selection, KeysAreIgnoredWhileBusy) {
    // The flag is set by hand, with no work running. The keys would otherwise select a charge,
    // move it, delete it and place a probe, and each of these is checked below.
    busy = true;
    press({{Qt::Key_Tab}, {Qt::Key_Right}, {Qt::Key_Delete}, {Qt::Key_P}});
    busy = false;
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_EQ(charges.count(), 3u);
    EXPECT_EQ(probes.count(), 0u);
    EXPECT_TRUE(wnd().view()->marks().empty());
}

TEST_F(Selection, MarksAreOnTheScreenButNeverInTheSavedPicture) {
    press({{Qt::Key_Tab}, {Qt::Key_Right}});
    pass();
    QTemporaryDir out;
    DialogScript script({{out.filePath("scene.png").toStdString(), ok}});
    QTest::keyClick(wnd().view(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(script.shown(), 1);
    // QImage counts pictures of different formats as unequal, so the file and the grabs are
    // converted to RGB32 before they are compared.
    const QImage saved = QImage(out.filePath("scene.png")).convertToFormat(QImage::Format_RGB32);
    const QImage picture = wnd().canvas().image();
    EXPECT_EQ(saved, picture);
    // The dialog took the keyboard, and the marks show just while the view has it. The last
    // comparison turns this round: with the focus cleared, the screen equals the canvas picture.
    focusCanvas();
    const auto onScreen = [&] {
        return wnd().view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_NE(onScreen(), picture);
    wnd().view()->clearFocus();
    EXPECT_EQ(onScreen(), picture);
}

} // namespace
