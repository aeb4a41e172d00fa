// The event pump: suspended while handlers run, otherwise dispatching what is pending.
#include "platform/cp.h"
#include "platform/cpcolor.h"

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
        EXPECT_TRUE(CP::isSuspended());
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

TEST(Colors, PaletteIndices) {
    struct Row {
        int index;
        CPColor rgb;
    };
    const Row rows[] = {{0, {0, 0, 0}},       {15, {255, 255, 255}}, {7, {192, 192, 192}},
                        {8, {128, 128, 128}}, {1, {0, 0, 191}},      {4, {191, 0, 0}},
                        {6, {191, 191, 0}},   {12, {255, 0, 0}},     {9, {0, 0, 255}}};
    for (const Row& r : rows)
        EXPECT_EQ(CPColor::toRGB(r.index), r.rgb) << r.index;
    EXPECT_TRUE(CPColor::toRGB(-1).isTransparent());
    EXPECT_EQ(CPColor(1, 2, 3).value(), 0x030201u) << "red in the lowest byte";
}

} // namespace
