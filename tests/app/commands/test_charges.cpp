// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the amount of a new charge from the "New Electrical Charge" dialog; no charge or probe
// placed by hand beyond the most a scene holds.
#include "app/app_fixture.h"
#include "support/named_rows.h"

#include "app/commands/history.h"
#include "app/commands/new_charge.h"
#include "app/model/scene_state.h"
#include "core/scene_limits.h"

#include <clocale>
#include <locale>

namespace {

using named_rows::PrintTo; // rows print as their names

struct AmountRow {
    const char* name;
    std::deque<DialogAnswer> answers; // the script; a dialog left over is cancelled
    std::optional<double> created;    // the charge made, or none
    int showings;
};

class Amount : public AppTest, public ::testing::WithParamInterface<AmountRow> {};

TEST_P(Amount, ReadsTheWholeTextAndRejectsOutOfRange) {
    start();
    const AmountRow& row = GetParam();
    recalc = false;
    DialogScript script(row.answers);
    newCharge(30, 40, program());
    EXPECT_EQ(script.shown(), row.showings);
    if (row.created) {
        ASSERT_EQ(charges.count(), 1u);
        EXPECT_DOUBLE_EQ(charges.head().q(), *row.created);
        EXPECT_DOUBLE_EQ(charges.head().x(), 30);
        EXPECT_DOUBLE_EQ(charges.head().y(), 40);
        EXPECT_TRUE(recalc);
    } else {
        EXPECT_TRUE(charges.isEmpty());
        EXPECT_FALSE(recalc);
    }
}

// The reading itself is core::readTypedNumber's (its own table); these rows are the dialog's
// rules around it: the range, and text that is no number refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, Amount,
    ::testing::Values(
        AmountRow{"upper_limit", {{"100000"}}, 100000, 1},
        AmountRow{"lower_limit", {{"-100000"}}, -100000, 1},
        AmountRow{"fraction_above", {{"100000.5"}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"exponent_above", {{"1e6"}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"zero", {{"0"}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"letters_after_refused", {{"250abc"}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"empty_refused", {{""}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"letters_refused", {{"abc"}, {std::nullopt, cancel}}, std::nullopt, 2},
        AmountRow{"zero_then_letters", {{"0"}, {"abc"}, {std::nullopt, cancel}}, std::nullopt, 3},
        AmountRow{"cancel_after_rejections", {{"0"}, {"1e9"}, {"5", cancel}}, std::nullopt, 3},
        AmountRow{"retry_then_accept", {{"2e5"}, {"-7"}}, -7, 2},
        AmountRow{"groups_as_the_prompt_writes_them", {{"100'000"}}, 100000, 1},
        AmountRow{"negative_groups_with_fraction", {{"-12'345.5"}}, -12345.5, 1},
        AmountRow{"groups_above_range", {{"100'001"}, {std::nullopt, cancel}}, std::nullopt, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Amount, TextStaysBetweenShowings) {
    start();
    DialogScript script({{"1e6"}, {std::nullopt, cancel}});
    newCharge(30, 40, program());
    EXPECT_EQ(script.lastSeenText(), "1e6");
}

TEST_F(Amount, DecimalPointUnderADecimalCommaLocale) {
    const char* names[] = {"de_CH.UTF-8", "de_DE.UTF-8"};
    const char* found = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) found = n;
    if (!found) GTEST_SKIP() << "no German locale installed";
    std::locale::global(std::locale(found));
    start();
    DialogScript script({{"-3.5"}});
    newCharge(30, 40, program());
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_DOUBLE_EQ(charges.head().q(), -3.5);
}

TEST_F(Amount, NewChargeIsDrawnAtOnceRedOrBlue) {
    start();
    {
        DialogScript script({{"500"}});
        newCharge(30, 40, program());
    }
    {
        DialogScript script({{"-500"}});
        newCharge(60, 40, program());
    }
    // Before any pass of the main loop.
    EXPECT_EQ(pixelAt(30, 40), qRgb(191, 0, 0));
    EXPECT_EQ(pixelAt(60, 40), qRgb(0, 0, 191));
    EXPECT_EQ(pixelAt(30, 41.0), qRgb(0, 0, 0)) << "outline black, radius one world unit";
}

// A click on empty space in a scene that holds the most of its kind: a warning, and nothing placed.
enum class Placed { charge, probe };

struct FullRow {
    const char* name;
    Placed placed;
    CPMouse::Event click;
    const char* told;
};

class FullScene : public AppTest, public ::testing::WithParamInterface<FullRow> {
protected:
    std::size_t count(Placed placed) const {
        return placed == Placed::charge ? charges.count() : probes.count();
    }
};

TEST_P(FullScene, RefusesOneMoreByHand) {
    const FullRow& r = GetParam();
    start();
    if (r.placed == Placed::charge) {
        for (int i = 0; i < core::maxCharges; ++i)
            addCharge(10 + i % 50, 10 + i / 50, 1);
    } else {
        gridWidth = core::maxGridWidth; // Show Field, then probes by hand up to the most
        buildFieldGrid(program());
        while (probes.count() < std::size_t(core::maxProbes))
            newProbe(50, 50, program());
    }
    pass();
    const std::size_t before = count(r.placed);

    DialogScript script({});
    mouseAt(r.click, 90, 90);
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_EQ(script.shown(), 0) << "no amount dialog";
    EXPECT_EQ(script.lastWarning(), r.told);
    EXPECT_EQ(count(r.placed), before);
    EXPECT_EQ(undoableSteps(program()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FullScene,
    ::testing::Values(
        FullRow{"charge", Placed::charge, CPMouse::rPress,
                "No more charges can be placed. A scene holds at most 1000 charges."},
        FullRow{"probe_after_the_grid", Placed::probe, CPMouse::lPress,
                "No more probes can be placed. A scene holds at most 100000 probes, the field "
                "grid's included."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
