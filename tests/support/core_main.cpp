// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for the core: no Qt application needed.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The locales the build made for the locale tests.
    setenv("LOCPATH", VOLTARIS_TEST_LOCALES, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
