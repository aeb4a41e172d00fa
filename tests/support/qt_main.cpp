// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for the layers that need a QApplication: widgets run offscreen.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The locales the build made for the locale tests.
    setenv("LOCPATH", VOLTARIS_TEST_LOCALES, 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    QApplication app(argc, argv);
    // The interface in English, the source language, whatever the machine's locale: its numbers
    // on screen as the program writes them then.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
