// SPDX-License-Identifier: GPL-3.0-or-later
// While long work runs: the scene commands are refused and mouse input dropped; Exit ends the
// work at once.
#include "app/app_fixture.h"

#include "app/commands/command_table.h"
#include "app/commands/commands.h"
#include "app/commands/menu_ids.h"
#include "platform/kit/cpmenu.h"
#include "support/named_rows.h"

#include <QAction>

namespace {

using named_rows::PrintTo; // rows print as their names

// One row of the table: the command's entry point and the answer for the first dialog it opens,
// the one that sets the work going.
struct LongCommand {
    const char* name;
    void (*run)(Program&);
    DialogAnswer answer;
};

// Field Lines takes 360 in its first edit field. Equipotentials leaves that field alone, sets two
// fields by name and ticks the check box.
const LongCommand longCommands[] = {
    {"FieldLines", doFieldLines, {"360"}},
    {"Equipotentials",
     doEquipotentials,
     {std::nullopt,
      ok,
      {{EquipotentialsDialog::highest, "50"}, {EquipotentialsDialog::difference, "5"}},
      true}},
};

class WhileBusy : public AppTest, public ::testing::WithParamInterface<LongCommand> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        addCharge(40, 50, 1000);
        addCharge(90, 45, -600);
        pass();
    }
    bool enabled(MenuId id) { return wnd().menu()->isEnabled(id); }
};

// The commands that the table has long work refuse, or allow; those whose items are grayed
// already (the mode shown, Undo and Redo with nothing to undo) stay out of the check that they
// come back.
std::vector<MenuId> whileBusy(Command::WhileBusy which) {
    std::vector<MenuId> ids;
    for (const Command& c : commands())
        if (c.whileBusy == which) ids.push_back(c.id);
    return ids;
}

TEST_P(WhileBusy, SceneCommandsAndTheMouseAreRefusedUntilTheWorkEnds) {
    const LongCommand& c = GetParam();
    const std::vector<MenuId> refused = whileBusy(Command::WhileBusy::Refused);
    // Noted before the work starts, because an item that is grayed already can't show that the
    // commands come back afterwards.
    std::vector<MenuId> enabledBefore;
    for (const MenuId id : refused)
        if (enabled(id)) enabledBefore.push_back(id);
    ASSERT_GE(enabledBefore.size(), refused.size() - 4)
        << "only the mode shown, Undo, Redo and Change Charge";
    bool checked = false;
    // Runs from inside c.run(), while the command is still at work, so it has to be set up before
    // that call. The checked flag proves that it ran at all; without it the test would pass with
    // none of these checks made.
    OnStatus during([&](QDialog& status) {
        checked = true;
        EXPECT_TRUE(busy);
        for (const MenuId id : refused)
            EXPECT_FALSE(enabled(id)) << int(id);
        for (const MenuId id : whileBusy(Command::WhileBusy::Allowed))
            EXPECT_TRUE(enabled(id)) << int(id);
        menuItem(MenuId::clearFieldAndCharges)->trigger();
        menuItem(MenuId::useColors)->trigger();
        // One press falls on empty space, the other exactly on the charge at (40, 50). Neither may
        // change the two charges or add a probe.
        mouseAt(CPMouse::lPress, 10, 10);
        mouseAt(CPMouse::rPress, 40, 50);
        EXPECT_EQ(charges.count(), 2u);
        EXPECT_TRUE(probes.isEmpty());
        EXPECT_EQ(colors, 1);
        clickButton(status, cancel);
    });
    // Two answers: the first starts the work, the second cancels the dialog that comes back once
    // the work has been cancelled from its progress dialog.
    DialogScript script({c.answer, {std::nullopt, cancel}});
    c.run(program());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(busy);
    for (const MenuId id : enabledBefore)
        EXPECT_TRUE(enabled(id)) << int(id) << " comes back";
    EXPECT_FALSE(enabled(MenuId::fieldAsVectors)) << "the mode marker keeps its state";
}

TEST_P(WhileBusy, ExitEndsTheWorkAtOnce) {
    const LongCommand& c = GetParam();
    OnStatus exitNow([&](QDialog&) { menuItem(MenuId::exitCommand)->trigger(); });
    // A single answer this time: after Exit no dialog may come back, and one that did would be
    // counted as unexpected.
    DialogScript script({c.answer});
    c.run(program());
    EXPECT_EQ(exitNow.ran(), 1);
    EXPECT_TRUE(quit);
    EXPECT_EQ(script.shown(), 1) << "no dialog comes back";
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_TRUE(wnd().canvas().isFrozen()) << "the work stopped before it finished";
    EXPECT_EQ(visibleStatus(), nullptr);
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(Commands, WhileBusy, ::testing::ValuesIn(longCommands),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
