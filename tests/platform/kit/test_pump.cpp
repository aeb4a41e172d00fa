// SPDX-License-Identifier: GPL-3.0-or-later
// The event pump: suspended while handlers run, otherwise dispatching what is pending.
#include "platform/kit/cp.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Pump, SuspendedWhileAHandlerRuns) {
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    {
        CP::SuspendEvents suspend;
        CP::dispatchPending();
        CP::waitForEvents();
        EXPECT_EQ(ran, 0);
    }
    CP::dispatchPending();
    EXPECT_EQ(ran, 1);
}

} // namespace
