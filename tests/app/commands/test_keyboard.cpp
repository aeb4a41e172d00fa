// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the main window: the menu's mnemonics and shortcuts keep working, F1 opens help, and
// every other key of the canvas is consumed.
#include "app/app_fixture.h"

#include "platform/kit/canvas_view.h"
#include "platform/kit/cpkeyboard.h"

#include <QKeyEvent>
#include <QTest>

namespace {

// Counts the key presses that reach the window itself, past the canvas.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

class Keyboard : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
    }
};

TEST_F(Keyboard, AltF4ReachesExit) {
    QTest::keyClick(wnd().view(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(quit);
}

TEST_F(Keyboard, OtherKeysAreConsumedByTheCanvas) {
    KeyCounter counter;
    wnd().installEventFilter(&counter);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Escape, Qt::Key_F5, Qt::Key_Left})
        QTest::keyClick(wnd().view(), key);
    wnd().removeEventFilter(&counter);
    EXPECT_EQ(counter.presses, 0);
    EXPECT_FALSE(quit);
}

TEST(VirtualKeys, QtKeysMapToTheirCodes) {
    EXPECT_EQ(CPKeyboard::virtualKey(Qt::Key_F1), 0x70u);
    EXPECT_EQ(CPKeyboard::virtualKey(Qt::Key_F12), 0x7Bu);
    EXPECT_EQ(CPKeyboard::virtualKey(Qt::Key_A), 0x41u);
    EXPECT_EQ(CPKeyboard::virtualKey(Qt::Key_Escape), 0x1Bu);
    EXPECT_EQ(CPKeyboard::virtualKey(Qt::Key_Dead_Acute), 0u);
}

} // namespace
