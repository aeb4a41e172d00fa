// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse handler's states: idle, hovering over a charge, dragging it.
#include "app/app_fixture.h"

#include "app/model/scene_state.h"
#include "app/views/scene.h"

namespace {

// Sends moves, presses and releases to the mouse handler and checks what becomes of the charges,
// the probes and the cursor. The cursor shows the handler's state: an arrow over empty space, a
// hand over a charge, and none while a charge is dragged. Tests that act on a charge first send a
// move onto it, so that the handler is hovering when the press comes. Other tests change the scene
// between two events, by clearing it or marking the program busy, and check that the next event
// respects that.
constexpr CPMouse::Cursor arrow = CPMouse::Cursor::Arrow, invisible = CPMouse::Cursor::Invisible,
                          hand = CPMouse::Cursor::PointingHand;

class Mouse : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // A pixel whose world x lies in [16, 32), so adding less than 16 to it is exact.
    static constexpr int col = 150, row = 200;
    // The world position of the fixed pixel. A charge placed at px(), py() lies exactly under the
    // pointer when the mouse is at col, row.
    double px() { return map().worldX(col); }
    double py() { return map().worldY(row); }
};

TEST_F(Mouse, ReachIsStrictlyLessThanOneWorldUnit) {
    // Doubles from 16 up to 32 are evenly spaced, so with px() below 31 the sum px() + 1.0 stays
    // in that range and is exact. The charge on the rim is then exactly 1 away from the pointer,
    // and rounding cannot move it inside.
    ASSERT_GE(px(), 16.0);
    ASSERT_LT(px(), 31.0);
    struct Row {
        const char* name;
        double offset;
        CPMouse::Cursor cursor;
    };
    for (const Row& r : {Row{"inside", 0.999, hand}, Row{"on_the_rim", 1.0, arrow}}) {
        SCOPED_TRACE(r.name);
        addCharge(px() + r.offset, py(), 100);
        mouseAtPixel(CPMouse::move, col, row);
        EXPECT_EQ(mouse().cursor(), r.cursor);
        // Removes this row's charge, so that the next one is alone under the pointer.
        doClearFieldAndCharges(program());
    }
}

TEST_F(Mouse, OldestOfTwoOverlappingChargesWins) {
    // The two lie half a unit to either side of the pointer. Their distances are equal, so only
    // their age can decide.
    const std::size_t older = addCharge(px() + 0.5, py(), 100);
    const std::size_t newer = addCharge(px() - 0.5, py(), -100);
    mouseAtPixel(CPMouse::move, col, row);
    mouseAtPixel(CPMouse::lPress, col, row);
    mouseAt(CPMouse::move, 50, 50);
    // The pointer sits on whole pixels, so the charge lands on the world x of the column that
    // holds 50, not on 50 itself.
    EXPECT_DOUBLE_EQ(charges.at(older).x(), map().worldX(map().column(50)));
    EXPECT_DOUBLE_EQ(charges.at(newer).x(), px() - 0.5);
    mouseAt(CPMouse::lRelease, 50, 50);

    mouseAtPixel(CPMouse::move, col, row); // only the newer one is left here
    mouseAtPixel(CPMouse::rPress, col, row);
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_EQ(charges.head().q(), 100) << "the older one";
}

TEST_F(Mouse, DragFollowsThePointerAndDropOutsideDeletes) {
    const std::size_t c = addCharge(px(), py(), 100);
    mouseAtPixel(CPMouse::move, col, row);
    mouseAtPixel(CPMouse::lPress, col, row);
    EXPECT_EQ(mouse().cursor(), invisible);
    // Reset here so that the check below sees the request made by the move and not an earlier one.
    recalc = false;
    mouseAt(CPMouse::move, 70, 30);
    EXPECT_TRUE(recalc);
    // The tolerance allows for the rounding of the pointer's position to a whole pixel.
    EXPECT_NEAR(charges.at(c).x(), 70, 0.2);
    EXPECT_NEAR(charges.at(c).y(), 30, 0.2);
    mouseAt(CPMouse::lRelease, 70, 30);
    EXPECT_EQ(mouse().cursor(), hand) << "a drop inside keeps the charge, hovering";
    ASSERT_EQ(charges.count(), 1u);

    struct Row {
        const char* name;
        int column, row;
    };
    const int w = wnd().canvas().width(), h = wnd().canvas().height();
    // The first pixel column and the first pixel row already count as outside, just like points
    // beyond the window.
    for (const Row& r : {Row{"left_pixel_column", 0, 100}, Row{"top_pixel_row", 100, 0},
                         Row{"beyond_the_window", w + 40, h / 2}, Row{"far_below", 50, h + 300}}) {
        SCOPED_TRACE(r.name);
        const std::size_t d = addCharge(px(), py(), 100);
        mouseAtPixel(CPMouse::move, col, row);
        mouseAtPixel(CPMouse::lPress, col, row);
        mouseAtPixel(CPMouse::move, r.column, r.row);
        mouseAtPixel(CPMouse::lRelease, r.column, r.row);
        // c is the index of the first charge, 0, so c + 1 means that only the charge kept above is
        // left.
        EXPECT_EQ(charges.count(), c + 1) << "dropped charge " << d << " deleted";
        EXPECT_EQ(mouse().cursor(), arrow);
    }
}

TEST_F(Mouse, RightPressWhileDraggingDeletesAndEndsTheDrag) {
    addCharge(px(), py(), 100);
    mouseAtPixel(CPMouse::move, col, row);
    mouseAtPixel(CPMouse::lPress, col, row);
    mouseAt(CPMouse::move, 60, 60);
    mouseAt(CPMouse::rPress, 60, 60);
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_EQ(mouse().cursor(), arrow);
    // The button is still down from the drag that the right press ended. Its release must not act
    // on the scene, and the next press must find the handler idle.
    mouseAt(CPMouse::lRelease, 60, 60);
    EXPECT_TRUE(probes.isEmpty()) << "the release does nothing";
    mouseAt(CPMouse::lPress, 60, 60);
    EXPECT_EQ(probes.count(), 1u) << "a press on empty space places a probe";
}

TEST_F(Mouse, ClearingWhileHoveringActsAsEmptySpace) {
    addCharge(px(), py(), 100);
    mouseAtPixel(CPMouse::move, col, row);
    ASSERT_EQ(mouse().cursor(), hand);
    // The charge vanishes without any mouse event, while the handler is still hovering over it.
    // The press that follows must notice this and place a probe instead of starting a drag.
    doClearFieldAndCharges(program());
    mouseAtPixel(CPMouse::lPress, col, row);
    EXPECT_EQ(probes.count(), 1u);
    mouseAtPixel(CPMouse::move, col, row);
    EXPECT_EQ(mouse().cursor(), arrow);
}

TEST_F(Mouse, ClearingWhileDraggingDropsTheDrag) {
    addCharge(px(), py(), 100);
    mouseAtPixel(CPMouse::move, col, row);
    mouseAtPixel(CPMouse::lPress, col, row);
    // The list is emptied in the middle of the drag, so both the move and the release arrive with
    // no charge left to act on.
    doClearFieldAndCharges(program());
    mouseAt(CPMouse::move, 60, 60); // must not touch the deleted charge
    mouseAt(CPMouse::lRelease, 60, 60);
    EXPECT_TRUE(charges.isEmpty());
    EXPECT_EQ(mouse().cursor(), arrow);
}

TEST_F(Mouse, ClickOnAChargeChangesNothing) {
    const std::size_t c = addCharge(px(), py(), 100);
    mouseAtPixel(CPMouse::move, col, row);
    mouseAtPixel(CPMouse::lPress, col, row);
    mouseAtPixel(CPMouse::lRelease, col, row);
    EXPECT_EQ(mouse().cursor(), hand);
    // Equality and not nearness: pressing and releasing on the same pixel must not shift the
    // charge at all.
    EXPECT_DOUBLE_EQ(charges.at(c).x(), px());
    EXPECT_TRUE(probes.isEmpty());
}

TEST_F(Mouse, EventsAreDroppedWhileBusy) {
    busy = true;
    mouseAt(CPMouse::lPress, 60, 60);
    {
        // A script without answers, alive for the right press only: on empty space that press
        // would otherwise ask for a charge, and here no dialog may appear.
        DialogScript none({});
        mouseAt(CPMouse::rPress, 60, 60);
        EXPECT_EQ(none.shown(), 0);
    }
    busy = false;
    EXPECT_TRUE(probes.isEmpty());
}

TEST_F(Mouse, RightPressOnEmptySpaceAsksForACharge) {
    // One answer for each press: the first dialog gets the charge -20, the second is cancelled.
    DialogScript script({{"-20"}, {std::nullopt, cancel}});
    mouseAt(CPMouse::rPress, 60, 60);
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_EQ(charges.head().q(), -20);
    // No move since: a second press opens the dialog again, here cancelled.
    mouseAt(CPMouse::rPress, 60, 60);
    // Had the second press been taken as one on the new charge, it would have deleted that charge
    // and opened no dialog.
    EXPECT_EQ(script.shown(), 2);
    EXPECT_EQ(charges.count(), 1u);
}

} // namespace
