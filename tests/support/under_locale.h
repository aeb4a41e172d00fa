// SPDX-License-Identifier: GPL-3.0-or-later
// A test that runs under a process locale (C++ global and C), given by name as its parameter,
// and puts the previous locales back afterwards. Skipped where the locale is not installed.
#pragma once

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>
#include <string>

class UnderLocale : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        try {
            std::locale::global(std::locale(GetParam()));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << GetParam() << " is not installed";
        }
        std::setlocale(LC_ALL, GetParam());
    }
    void TearDown() override {
        std::locale::global(_previous);
        std::setlocale(LC_ALL, _previousC.c_str());
    }

private:
    std::locale _previous = std::locale();
    std::string _previousC = std::setlocale(LC_ALL, nullptr);
};

// de_CH groups thousands with an apostrophe, de_DE writes a decimal comma.
inline constexpr const char* germanLocales[] = {"de_CH.UTF-8", "de_DE.UTF-8"};
// "de_CH" for "de_CH.UTF-8".
inline std::string localeName(const testing::TestParamInfo<const char*>& info) {
    return std::string(info.param).substr(0, 5);
}
