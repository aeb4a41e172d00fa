// SPDX-License-Identifier: GPL-3.0-or-later
// The menu: every item runs its own command, and an item is grayed while its command runs.
#include "app_fixture.h"

#include "app/history.h"
#include "app/options.h"
#include "app/scene.h"

#include <QAction>
#include <QApplication>

namespace {

// One row is one run of RunsItsOwnCommand: before() sets the scene, the item with this id is
// triggered, then the dialog count, its title and didIt() are checked. The name also becomes the
// test's name, so it must be unique in the table and hold only letters, digits and underscores.
struct ItemRow {
    const char* name;
    MenuId id;
    void (*before)();                  // what the command needs to show its effect
    std::optional<std::string> dialog; // the title of the dialog it opens
    int button;                        // and the button that answers it
    bool (*didIt)();                   // what only this command does
};
void PrintTo(const ItemRow& r, std::ostream* os) {
    *os << r.name;
}

void nothing() {}
// For rows whose visible effect is the dialog itself: its count and title are already compared in
// the test, so nothing is left to ask.
bool dialogOnly() {
    return true;
}
// One charge and one probe tell the two clearing commands apart: clear_field must leave
// charges.count() at 1, clear_field_and_charges must leave none.
void placeChargeAndProbe() {
    charges.append(new Charge(50, 50, 1000, *theWnd));
    newVector(20, 20, *theWnd);
}
// Leaves the vector mode first; otherwise modus == vector could hold before the command ran and
// the check would prove nothing.
void showGrains() {
    doFieldAsGrain(*theWnd);
}
// A probe, and its clearing as a step.
void clearAsStep() {
    placeChargeAndProbe();
    asStep<doClearField>(*theWnd);
}
// The undo brings the probe back, so an empty vectors list after redo shows that the clearing was
// done again.
void clearAsStepUndone() {
    clearAsStep();
    doUndo(*theWnd);
}

// In the order of registration; the picture commands are the kit's (test_picture).
const ItemRow items[] = {
    {"exit", exitCommand, nothing, std::nullopt, ok, [] { return quit == 1; }},
    {"field_as_vectors", fieldAsVectors, showGrains, std::nullopt, ok,
     [] { return modus == vector; }},
    {"show_field", showField, nothing, "Show Field", cancel, dialogOnly},
    {"clear_field_and_charges", clearFieldAndCharges, placeChargeAndProbe, std::nullopt, ok,
     [] { return charges.isEmpty() && vectors.isEmpty(); }},
    {"show_field_lines", showFieldLines, nothing, "Show Field Lines", cancel, dialogOnly},
    {"about", about, nothing, "About...", ok, dialogOnly},
    {"field_as_grains", fieldAsGrains, nothing, std::nullopt, ok, [] { return modus == grain; }},
    {"clear_field", clearField, placeChargeAndProbe, std::nullopt, ok,
     [] { return charges.count() == 1 && vectors.isEmpty(); }},
    {"use_colors", useColors, nothing, std::nullopt, ok, [] { return colors == 0; }},
    {"show_equipotentials", showEquipotentials, nothing, "Show Equipotentials", cancel, dialogOnly},
    {"export", exportToMathematica, nothing, "Save As", cancel, dialogOnly},
    {"help_contents", helpContents, nothing, std::nullopt, ok,
     [] { return helpWindows().size() == 1; }},
    {"white_background", whiteBackground, nothing, std::nullopt, ok,
     [] { return isBackgroundWhite == 1; }},
    {"thick_field_lines", thickFieldLines, nothing, std::nullopt, ok,
     [] { return isLineThick == 1; }},
    {"open_lesson", openLesson, nothing, "Open", cancel, dialogOnly},
    {"save_lesson_as", saveLessonAs, nothing, "Save As", cancel, dialogOnly},
    {"undo", undoCommand, clearAsStep, std::nullopt, ok, [] { return vectors.count() == 1; }},
    {"redo", redoCommand, clearAsStepUndone, std::nullopt, ok, [] { return vectors.isEmpty(); }},
};

class MenuItem : public AppTest, public ::testing::WithParamInterface<ItemRow> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
};

TEST_P(MenuItem, RunsItsOwnCommand) {
    const ItemRow& r = GetParam();
    r.before();
    std::deque<DialogAnswer> answers;
    // A row without a dialog leaves the script with no answers, and the test then expects both
    // shown() and unexpected() to be 0.
    if (r.dialog) answers.push_back({std::nullopt, r.button});
    DialogScript script(answers);
    menuItem(r.id)->trigger();
    EXPECT_EQ(script.shown(), r.dialog ? 1 : 0);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.lastTitle(), r.dialog.value_or(""));
    EXPECT_TRUE(r.didIt());
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuItem, ::testing::ValuesIn(items),
                         [](const auto& info) { return std::string(info.param.name); });

class Menu : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
};

// The timer is queued before trigger(), which returns only after the dialog has closed, so the
// lambda runs inside the dialog's own event loop while the locals it captures by reference are
// still alive. enabledDuringDialog starts as true so that a lambda that never ran fails the test.
TEST_F(Menu, ItemIsGrayedWhileItsCommandRuns) {
    QAction* item = menuItem(showField);
    bool enabledDuringDialog = true;
    QTimer::singleShot(0, [&] {
        enabledDuringDialog = item->isEnabled();
        // Without this close the modal loop would go on and trigger() would not return.
        QApplication::activeModalWidget()->close();
    });
    item->trigger();
    EXPECT_FALSE(enabledDuringDialog);
    EXPECT_TRUE(item->isEnabled());
}

} // namespace
