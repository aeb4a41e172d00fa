// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog: the whole percentage it shows, Cancel and Escape, and what follows them.
#include "app/app_fixture.h"

#include "app/commands/status.h"
#include "platform/kit/canvas_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

// Opens the progress dialog over the started program's window and checks it through its Qt
// widgets: label, bar, visibility and window flags. Each test makes its own Status, feeds it text
// or a percentage and reads the bar back through bar(). The bar may lag behind setPercent, so the
// tests wait for a value instead of reading it straight away.
class StatusDialog : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    static QProgressBar& bar(Status& s) { return *s.widget()->findChild<QProgressBar*>(); }
};

TEST_F(StatusDialog, ShowsAtOnceWithoutCaptionWhereItsTemplatePlacesIt) {
    Status status(wnd());
    status.setText("Calculating Field Lines...");
    QDialog& d = *status.widget();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.pos(), wnd().view()->mapToGlobal(status.templatePosition()));
    EXPECT_EQ(d.findChild<QLabel*>()->text(), "Calculating Field Lines...");
    EXPECT_FALSE(status.isAbort());
}

// The bar shows a change at once, or at the latest after its refresh interval.
TEST_F(StatusDialog, ShowsThePercentageTruncated) {
    Status status(wnd());
    // 99.99 must show 99, where rounding would give 100 and claim the work is finished. The last
    // pair goes from 100 back to 0, so the bar must also be able to fall.
    for (const auto& [percent, shown] :
         {std::pair{99.99, 99}, std::pair{0.5, 0}, std::pair{100.0, 100}, std::pair{0.0, 0}}) {
        status.setPercent(percent);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar(status).value() == shown; }, 1000))
            << percent << " shows " << bar(status).value();
    }
}

TEST_F(StatusDialog, CancelAndEscapeCloseItAndAreRemembered) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        // A new dialog for each pass, since the first one ends closed and aborted.
        Status status(wnd());
        status.setPercent(40);
        // 40 has to be on the bar before the dialog closes, because it is the value compared at
        // the end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar(status).value() == 40; }, 1000));
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(status.widget(), &key);
        } else {
            clickButton(*status.widget(), cancel);
        }
        EXPECT_FALSE(status.widget()->isVisible());
        EXPECT_TRUE(status.isAbort());
        status.setPercent(70); // a line finished after Cancel: changes nothing
        // Two refresh intervals give a late update time to arrive; checked at once, the bar could
        // still read 40 merely because it had not refreshed.
        QTest::qWait(2 * CPPercentBar::refreshMs);
        EXPECT_EQ(bar(status).value(), 40);
        EXPECT_TRUE(status.isAbort());
    }
}

} // namespace
