// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Change Charge: on the keyboard's selected charge, else on the charge under the pointer,
// grayed when there is none; its change one step of the history.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/history.h"
#include "platform/kit/canvas_view.h"

#include <QAction>
#include <QTest>

namespace {

// Two charges at one height, 40 units apart, with amounts that differ: the amount a dialog opens
// with tells which charge it acts on.
class ChangeCharge : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
        addCharge(30, 50, 1000);
        addCharge(70, 50, -500);
        pass();
    }
    bool enabled() { return menuItem(MenuId::changeCharge)->isEnabled(); }
};

TEST_F(ChangeCharge, ActsOnTheChargeUnderThePointerAndIsGrayedOverEmptySpace) {
    // Nothing is selected and the pointer has not moved yet, so the command has no charge to act
    // on.
    EXPECT_FALSE(enabled());
    mouseAt(CPMouse::move, 70, 50);
    ASSERT_TRUE(enabled());
    {
        DialogScript script({{"-2500", ok}});
        menuItem(MenuId::changeCharge)->trigger();
        EXPECT_EQ(script.shown(), 1);
        EXPECT_EQ(script.lastTitle(), "Change Charge");
        EXPECT_EQ(script.lastSeenText(), "-500");
    }
    EXPECT_EQ(charges.at(1).q(), -2500);
    EXPECT_EQ(charges.at(0).q(), 1000);
    // This point is far from both charges, so the item must be grayed again.
    mouseAt(CPMouse::move, 50, 20);
    EXPECT_FALSE(enabled());
    doUndo(program());
    EXPECT_EQ(charges.at(1).q(), -500);
}

// Tab selects the oldest charge, 1000, and the pointer then moves onto the other one. The dialog
// must still open with 1000, so moving the mouse does not drop the selection.
TEST_F(ChangeCharge, TheSelectedChargeGoesBeforeTheOneUnderThePointer) {
    QTest::keyClick(wnd().view(), Qt::Key_Tab);
    EXPECT_TRUE(enabled());
    mouseAt(CPMouse::move, 70, 50);
    {
        DialogScript script({{"3", ok}});
        menuItem(MenuId::changeCharge)->trigger();
        EXPECT_EQ(script.lastSeenText(), "1000");
    }
    EXPECT_EQ(charges.at(0).q(), 3);
    EXPECT_EQ(charges.at(1).q(), -500);
}

TEST_F(ChangeCharge, ARefusedAmountAsksAgainAndChangesNothingTillAccepted) {
    mouseAt(CPMouse::move, 30, 50);
    // 1e9 is refused with a warning and the dialog opens again, taking the second answer. The
    // warning uses up no answer, and the refused try leaves no step.
    DialogScript script({{"1e9", ok}, {"12.5", ok}});
    menuItem(MenuId::changeCharge)->trigger();
    EXPECT_EQ(script.shown(), 2);
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_EQ(charges.at(0).q(), 12.5);
    EXPECT_EQ(undoableSteps(program()), 1);
}

} // namespace
