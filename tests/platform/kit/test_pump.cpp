// SPDX-License-Identifier: GPL-3.0-or-later
// The event pump: suspended while handlers run, otherwise dispatching what is pending.
#include "platform/kit/cp.h"

#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(Pump, SuspendedWhileAHandlerRuns) {
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    {
        CP::SuspendEvents suspend;
        CP::dispatchPending();
        CP::yield();
        EXPECT_EQ(ran, 0);
    }
    CP::dispatchPending();
    EXPECT_EQ(ran, 1);
}

// A loop that only yields still dispatches: at the latest after the coarse clock's next tick.
// A count of calls is no bound here, since a call costs a nanosecond or two and a tick is 4 ms.
TEST(Pump, YieldInATightLoopDispatches) {
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ran && std::chrono::steady_clock::now() < deadline)
        for (int i = 0; i < 1000; ++i)
            CP::yield();
    EXPECT_EQ(ran, 1);
}

} // namespace
