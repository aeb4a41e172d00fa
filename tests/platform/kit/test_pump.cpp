// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop's pump: what is pending is dispatched, and a wait returns with the next event.
#include "platform/kit/cp.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Pump, DispatchesWhatIsPendingAndWaitsForTheNext) {
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    CP::dispatchPending();
    EXPECT_EQ(ran, 1);
    QTimer::singleShot(20, [&] { ++ran; });
    while (ran < 2)
        CP::waitForEvents();
    EXPECT_EQ(ran, 2);
}

} // namespace
