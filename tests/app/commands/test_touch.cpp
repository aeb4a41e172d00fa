// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on the canvas: a tap places a probe, a long press asks for a charge or changes the one
// under it, a drag moves a charge and a drop outside deletes it, each one step; a second finger
// does nothing.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/history.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/touch_gestures.h"

#include <QPointingDevice>
#include <QTest>
#include <memory>

namespace {

// Sends synthetic touch events to the canvas view and checks the charges, the probes and the
// number of undoable steps that result. The tests work in world coordinates, which at() turns into
// view pixels, and build their gestures from tap(), drag() and hold(), or from finger() directly
// when two fingers are down. SetUp leaves one charge of 1000 at (30, 50), which does not count as
// a step. Where a gesture opens a dialog, its DialogScript has to exist before the gesture starts.
class Touch : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
        addCharge(30, 50, 1000);
        pass();
    }
    // The view's logical pixel of a world point.
    QPoint at(double x, double y) {
        // The map counts canvas pixels while touch events use logical ones, hence the division by
        // the pixel ratio. Rounding to whole pixels is why the tests allow placed positions to be
        // off by 1 world unit.
        return QPoint(map().column(x), map().row(y)) / wnd().canvas().pixelRatio();
    }
    QTest::QTouchEventWidgetSequence finger() {
        // The returned sequence sends its event when it is destroyed, so each full statement is
        // one touch event. Calls chained in one statement put several fingers into the same event.
        return QTest::touchEvent(wnd().view(), _device.get());
    }
    void tap(QPoint p) {
        finger().press(0, p);
        finger().release(0, p);
    }
    void drag(QPoint from, QPoint to) {
        finger().press(0, from);
        // A stop halfway makes the drag arrive as more than one movement.
        finger().move(0, (from + to) / 2);
        finger().move(0, to);
        finger().release(0, to);
    }
    // Held still past the long press's time.
    void hold(QPoint p) {
        finger().press(0, p);
        // qWait keeps dispatching events, so the long press can be recognised while the finger is
        // still down; a plain sleep would block that. The extra 150 ms are a margin.
        QTest::qWait(platform::TouchGestures::holdTime + 150);
        finger().release(0, p);
    }
    std::unique_ptr<QPointingDevice> _device{QTest::createTouchDevice()};
};

TEST_F(Touch, ATapOnEmptySpacePlacesAProbeAsOneStep) {
    tap(at(60, 20));
    ASSERT_EQ(probes.count(), 1u);
    EXPECT_NEAR(probes.at(0).x(), 60, 1);
    EXPECT_NEAR(probes.at(0).y(), 20, 1);
    doUndo(program());
    EXPECT_EQ(probes.count(), 0u);
}

TEST_F(Touch, ATapOnAChargeOrAShortSlideOnEmptySpaceDoesNothing) {
    tap(at(30, 50));
    drag(at(60, 20), at(80, 20));
    EXPECT_EQ(probes.count(), 0u);
    EXPECT_EQ(charges.at(0).x(), 30);
    EXPECT_EQ(undoableSteps(program()), 0);
}

TEST_F(Touch, ALongPressOnEmptySpaceAsksForACharge) {
    DialogScript script({{"-300", ok}});
    hold(at(70, 40));
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(script.lastTitle(), "New Electrical Charge");
    ASSERT_EQ(charges.count(), 2u);
    EXPECT_EQ(charges.at(1).q(), -300);
    EXPECT_NEAR(charges.at(1).x(), 70, 1);
    EXPECT_EQ(probes.count(), 0u) << "no tap as well";
    doUndo(program());
    EXPECT_EQ(charges.count(), 1u);
}

TEST_F(Touch, ALongPressOnAChargeChangesItsAmount) {
    DialogScript script({{"42", ok}});
    hold(at(30, 50));
    EXPECT_EQ(script.lastTitle(), "Change Charge");
    EXPECT_EQ(script.lastSeenText(), "1000");
    EXPECT_EQ(charges.at(0).q(), 42);
    doUndo(program());
    EXPECT_EQ(charges.at(0).q(), 1000);
}

TEST_F(Touch, ADragMovesAChargeAsOneStep) {
    drag(at(30, 50), at(60, 70));
    EXPECT_NEAR(charges.at(0).x(), 60, 1);
    EXPECT_NEAR(charges.at(0).y(), 70, 1);
    EXPECT_EQ(undoableSteps(program()), 1);
    doUndo(program());
    EXPECT_EQ(charges.at(0).x(), 30);
    EXPECT_EQ(charges.at(0).y(), 50);
}

TEST_F(Touch, ADropOutsideTheWindowDeletesTheChargeAsOneStep) {
    // Negative view coordinates lie beyond the top left corner of the widget.
    drag(at(30, 50), QPoint(-20, -20));
    EXPECT_TRUE(charges.isEmpty());
    doUndo(program());
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_EQ(charges.at(0).x(), 30);
}

TEST_F(Touch, ASecondFingerCancelsAndTheChargeGoesBack) {
    const QPoint from = at(30, 50), to = at(60, 70);
    finger().press(0, from);
    finger().move(0, to);
    // One event with both points: the first finger still moving, the second coming down while the
    // charge is being dragged.
    finger().move(0, to).press(1, at(80, 20));
    finger().release(0, to).release(1, at(80, 20));
    // Waiting past the hold time shows that no long press follows late from the cancelled gesture.
    QTest::qWait(platform::TouchGestures::holdTime + 150);
    EXPECT_EQ(charges.at(0).x(), 30);
    EXPECT_EQ(charges.at(0).y(), 50);
    EXPECT_EQ(charges.count(), 1u);
    EXPECT_EQ(probes.count(), 0u);
    EXPECT_EQ(undoableSteps(program()), 0);
}

// A lesson by finger alone: a dipole, one charge moved and changed, a probe, a charge deleted.
TEST_F(Touch, BuildsALesson) {
    DialogScript script({{"-1000", ok}, {"2000", ok}});
    hold(at(70, 50));
    drag(at(70, 50), at(70, 30));
    hold(at(70, 30));
    tap(at(50, 80));
    drag(at(30, 50), QPoint(-5, -5));
    EXPECT_EQ(script.shown(), 2);
    ASSERT_EQ(charges.count(), 1u);
    // The charge from SetUp has been deleted, so the one placed by the first long press has moved
    // up to index 0.
    EXPECT_EQ(charges.at(0).q(), 2000);
    EXPECT_NEAR(charges.at(0).y(), 30, 1);
    EXPECT_EQ(probes.count(), 1u);
    // One step each for the new charge, its drag, its changed amount, the probe and the deletion.
    EXPECT_EQ(undoableSteps(program()), 5);
}

TEST_F(Touch, TwoFingersDownTogetherDoNothing) {
    // With no answers prepared, a dialog of either kind, shown or unexpected, makes the sum below
    // differ from 0.
    DialogScript script({});
    finger().press(0, at(60, 20)).press(1, at(80, 20));
    QTest::qWait(platform::TouchGestures::holdTime + 150);
    finger().release(0, at(60, 20)).release(1, at(80, 20));
    EXPECT_EQ(script.shown() + script.unexpected(), 0);
    EXPECT_EQ(probes.count(), 0u);
}

} // namespace
