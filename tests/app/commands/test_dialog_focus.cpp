// SPDX-License-Identifier: GPL-3.0-or-later
// A value dialog opens with its first edit field's text selected, at every showing, so typing
// replaces the value instead of adding to it.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/new_charge.h"
#include "app/model/charge.h"
#include "support/named_rows.h"

namespace {

using named_rows::PrintTo; // rows print as their names

struct CommandRow {
    const char* name;
    void (*run)(Program&);
    const char* refused; // a value the dialog does not take, so it shows again
};

void placeCharge(Program& w) {
    newCharge(30, 40, w);
}

class DialogFocus : public AppTest, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(DialogFocus, FirstEditIsSelectedAtEveryShowing) {
    start();
    const CommandRow& r = GetParam();
    DialogScript script({{r.refused}, {std::nullopt, cancel}});
    r.run(program());
    ASSERT_EQ(script.shown(), 2);
    EXPECT_EQ(script.selectedAtShowing(), (std::vector<bool>{true, true}));
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogFocus,
                         ::testing::Values(CommandRow{"NewCharge", placeCharge, "0"},
                                           CommandRow{"ShowField", doShowField, "1"},
                                           CommandRow{"ShowFieldLines", doFieldLines, "0"},
                                           CommandRow{"ShowEquipotentials", doEquipotentials, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Typed as a teacher types it: the first showing's 1000 and a refused value are replaced.
TEST_F(DialogFocus, TypingReplacesTheValue) {
    start();
    DialogScript script({{"2e5", ok, {}, std::nullopt, Entry::Typed},
                         {"-500", ok, {}, std::nullopt, Entry::Typed}});
    newCharge(30, 40, program());
    EXPECT_EQ(script.shown(), 2);
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_DOUBLE_EQ(charges.head().q(), -500);
}

} // namespace
