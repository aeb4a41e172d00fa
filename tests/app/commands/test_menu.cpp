// SPDX-License-Identifier: GPL-3.0-or-later
// The menu: every item runs its own command, and an item is grayed while its command runs. Every
// letter an item marks is its own: a letter of one item runs it, a shared one moves among them.
#include "app/app_fixture.h"

#include "app/commands/change_charge.h"
#include "app/commands/command_table.h"
#include "app/commands/commands.h"
#include "app/commands/history.h"
#include "app/commands/option_commands.h"
#include "app/model/scene_state.h"
#include "app/views/scene.h"
#include "support/named_rows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <set>

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks the menu through its real actions, mostly from tables. For an item row the test prepares
// the program with `before`, triggers the action while a script answers the expected dialog, and
// then asks `didIt` whether the right command ran. A separate test holds the same rows against the
// command table, so a new command without a row fails. The remaining tests look at a menu as a
// whole: its texts for screen readers, the order of its items, graying during a command, and the
// letters typed into an open menu. Every fixture starts a program of its own, so no test sees
// options or charges left by another.
struct ItemRow {
    const char* name;
    MenuId id;
    void (*before)(Program&);          // what the command needs to show its effect
    std::optional<std::string> dialog; // the title of the dialog it opens
    int button;                        // and the button that answers it
    bool (*didIt)(const Program&);     // what only this command does
};

void nothing(Program&) {}
// For rows whose evidence is the dialog itself: RunsItsOwnCommand checks its title and that it was
// shown once, and nothing is left to ask of the program.
bool dialogOnly(const Program&) {
    return true;
}
// Leaves one charge and one probe, so that the two clearing commands can be told apart: Clear
// Field must keep the charge and remove the probe, the other must remove both.
void placeChargeAndProbe(Program& p) {
    p.charges.append(Charge(50, 50, 1000));
    newProbe(20, 20, p);
}
// Leaves the vector display first; otherwise the check for Modus::vector could hold without the
// command having run.
void showGrains(Program& p) {
    doFieldAsGrain(p);
}
// A probe, and its clearing as a step.
void clearAsStep(Program& p) {
    // The probe is placed before the step begins, so the step spans the clearing alone. Undo must
    // then bring back exactly one probe; with the placing inside the step, it would take the probe
    // away as well.
    placeChargeAndProbe(p);
    SceneStep step(p);
    doClearField(p);
    step.record();
}
// After the undo the probe is there again, so the redo row's check for no probes holds only if
// redo has cleared it a second time.
void clearAsStepUndone(Program& p) {
    clearAsStep(p);
    doUndo(p);
}
// A selection is an index together with the generation of the charge list it refers to. The
// generation is read after the append, so it is that of the list as it now stands, and
// showChangeChargeState is called last, when charge and selection are both in place. A disabled
// QAction ignores trigger(), so the item has to be enabled by then.
void selectACharge(Program& p) {
    p.charges.append(Charge(50, 50, 1000));
    p.keyboard.selected = 0;
    p.keyboard.selectedIn = p.charges.generation();
    showChangeChargeState(p);
}

// In the order of the command table; the picture commands are tested with the pictures
// (test_picture).
const ItemRow items[] = {
    {"exit", MenuId::exitCommand, nothing, std::nullopt, ok,
     [](const Program& p) { return p.quit; }},
    {"field_as_vectors", MenuId::fieldAsVectors, showGrains, std::nullopt, ok,
     [](const Program& p) { return p.modus == Modus::vector; }},
    {"show_field", MenuId::showField, nothing, "Show Field", cancel, dialogOnly},
    {"clear_field_and_charges", MenuId::clearFieldAndCharges, placeChargeAndProbe, std::nullopt, ok,
     [](const Program& p) { return p.charges.isEmpty() && p.probes.isEmpty(); }},
    {"show_field_lines", MenuId::showFieldLines, nothing, "Show Field Lines", cancel, dialogOnly},
    {"about", MenuId::about, nothing, "About Voltaris", ok, dialogOnly},
    {"field_as_grains", MenuId::fieldAsGrains, nothing, std::nullopt, ok,
     [](const Program& p) { return p.modus == Modus::grain; }},
    {"clear_field", MenuId::clearField, placeChargeAndProbe, std::nullopt, ok,
     [](const Program& p) { return p.charges.count() == 1 && p.probes.isEmpty(); }},
    {"use_colors", MenuId::useColors, nothing, std::nullopt, ok,
     [](const Program& p) { return !p.options.colors; }},
    {"show_equipotentials", MenuId::showEquipotentials, nothing, "Show Equipotentials", cancel,
     dialogOnly},
    {"export", MenuId::exportToMathematica, nothing, "Export To Mathematica", cancel, dialogOnly},
    {"help_contents", MenuId::helpContents, nothing, std::nullopt, ok,
     [](const Program&) { return helpWindows().size() == 1; }},
    {"switch_language", MenuId::switchLanguage, nothing, "Switch Application Language", cancel,
     dialogOnly},
    {"white_background", MenuId::whiteBackground, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isBackgroundWhite; }},
    {"thick_field_lines", MenuId::thickFieldLines, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isLineThick; }},
    {"show_readout", MenuId::showReadout, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isReadoutShown; }},
    {"potential_background", MenuId::potentialBackground, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isPotentialShown && p.recalc; }},
    {"lines_in_proportion", MenuId::linesInProportion, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isInProportion; }},
    {"arrows_on_field_lines", MenuId::arrowsOnFieldLines, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isLineArrowed; }},
    {"show_null_points", MenuId::showNullPoints, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isNullPointShown && p.recalc; }},
    {"label_equipotentials", MenuId::labelEquipotentials, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isEquipotentialLabelled && !p.recalc; }},
    {"exact_field_lines", MenuId::exactFieldLines, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isLineExact; }},
    {"open_lesson", MenuId::openLesson, nothing, "Open Lesson", cancel, dialogOnly},
    {"save_lesson_as", MenuId::saveLessonAs, nothing, "Save Lesson As", cancel, dialogOnly},
    {"save_lesson_unnamed", MenuId::saveLesson, nothing, "Save Lesson As", cancel, dialogOnly},
    {"export_probe_values", MenuId::exportProbeValues, nothing, "Export Probe Values", cancel,
     dialogOnly},
    {"undo", MenuId::undoCommand, clearAsStep, std::nullopt, ok,
     [](const Program& p) { return p.probes.count() == 1; }},
    {"redo", MenuId::redoCommand, clearAsStepUndone, std::nullopt, ok,
     [](const Program& p) { return p.probes.isEmpty(); }},
    {"change_charge", MenuId::changeCharge, selectACharge, "Change Charge", cancel, dialogOnly},
    {"full_screen", MenuId::fullScreen, nothing, std::nullopt, ok,
     [](const Program& p) { return p.window()->shownOn() == CPWindow::Screen::Full; }},
    {"projector_colors", MenuId::projectorColors, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isForProjector; }},
    {"show_charge_signs", MenuId::showChargeSigns, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isChargeSignShown; }},
    {"show_charge_amounts", MenuId::showChargeAmounts, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isAmountShown; }},
    {"arrows_show_direction_only", MenuId::arrowsShowDirectionOnly, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isArrowDirectionOnly; }},
    {"live_lines", MenuId::liveLines, nothing, std::nullopt, ok,
     [](const Program& p) { return p.options.isLiveLines && p.recalc; }},
};

// Every command of the table has its row here, or with the pictures, or with the documents
// (test_document: the submenus).
TEST(CommandTable, EveryCommandIsTested) {
    // The set starts with the commands that are tested elsewhere. Since insert reports an id
    // already present, a row added here for one of these fails as a duplicate, just like two rows
    // with the same id.
    std::set<MenuId> tested{MenuId::printPicture, MenuId::savePicture, MenuId::copyPicture,
                            MenuId::openRecent, MenuId::openExample};
    for (const ItemRow& r : items)
        EXPECT_TRUE(tested.insert(r.id).second) << r.name << " twice";
    // Duplicates in the table are caught while the set is filled, because the sets compared below
    // could not show them. The comparison works both ways: a command without a row fails, and so
    // does a row whose command is not in the table.
    std::set<MenuId> inTable;
    for (const Command& c : commands())
        EXPECT_TRUE(inTable.insert(c.id).second) << int(c.id) << " twice in the table";
    EXPECT_EQ(inTable, tested);
}

class MenuItem : public AppTest, public ::testing::WithParamInterface<ItemRow> {
protected:
    // Each row gets a fresh program, so an item that toggles an option is judged by a single
    // change from the starting value.
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
};

TEST_P(MenuItem, RunsItsOwnCommand) {
    const ItemRow& r = GetParam();
    r.before(program());
    // An answer is queued only if the row names a dialog. For the other rows any dialog is an
    // unexpected one.
    std::deque<DialogAnswer> answers;
    if (r.dialog) answers.push_back({std::nullopt, r.button});
    DialogScript script(answers);
    // trigger() runs the command before it returns, including a modal dialog, so the script has to
    // exist already and the checks can follow directly.
    menuItem(r.id)->trigger();
    EXPECT_EQ(script.shown(), r.dialog ? 1 : 0);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.lastTitle(), r.dialog.value_or(""));
    EXPECT_TRUE(r.didIt(program()));
}

// The row names become test names: unique, and only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, MenuItem, ::testing::ValuesIn(items),
                         [](const auto& info) { return std::string(info.param.name); });

class Menu : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
};

TEST_F(Menu, ScreenReadersHearTheTextsWithoutMarks) {
    // The menu is reached through one of its items. value(0) gives null for an empty list and the
    // cast gives null for anything but a QMenu, so the assertion below covers both.
    QMenu* image = qobject_cast<QMenu*>(menuItem(MenuId::showField)->associatedObjects().value(0));
    ASSERT_NE(image, nullptr);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(image);
    ASSERT_NE(access, nullptr);
    QStringList heard;
    // Separators are children too, with neither name nor accelerator: that is the bare bar in the
    // fourth place. The & heard in "Clear Field & Charges" is part of the text, not a mark.
    for (int i = 0; i < access->childCount(); ++i)
        heard << access->child(i)->text(QAccessible::Name) + " | " +
                     access->child(i)->text(QAccessible::Accelerator);
    // The letter that runs an item alone; Show Field Lines has none.
    EXPECT_EQ(heard, (QStringList{"Show Field... | Alt+F", "Show Field Lines... | ",
                                  "Show Equipotentials... | Alt+E", " | ",
                                  "Clear Field & Charges | ", "Clear Field | Alt+R"}));
}

// The items of the menu that holds `item`, with "-" for a separator.
QStringList itemsOfMenuWith(QAction* item) {
    // Without a menu the result is an empty list, so the comparison in the test fails with both
    // lists printed instead of the test crashing. The texts keep their & marks, so comparing them
    // checks the letters as well as the order.
    QMenu* menu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
    QStringList items;
    if (!menu) return items;
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}

// The option items, which the program adds at their places: the drawing options in the Options
// menu in the order and with the letters it always had, the teaching views in the View menu
// after Full Screen. No option has a shortcut.
TEST_F(Menu, OptionsAndViewMenusHaveTheirItemsInTheirOrder) {
    EXPECT_EQ(itemsOfMenuWith(menuItem(MenuId::useColors)),
              (QStringList{"Field As &Vectors", "Field As &Grains", "-", "Use &Colors",
                           "&White Background", "&Thick Field Lines",
                           "Lines in Pr&oportion to Charge", "&Arrows on Field Lines"}));
    EXPECT_EQ(itemsOfMenuWith(menuItem(MenuId::fullScreen)),
              (QStringList{"&Full Screen", "-", "Show &Readout", "&Potential Background",
                           "Show &Null Points", "Label &Equipotentials", "Projector &Colors",
                           "Show Charge &Signs", "Show Charge &Amounts",
                           "Arrows Show &Direction Only", "E&xact Field Lines", "&Live Lines"}));
    // Takes the rows from the program's own option table, so an option added there is covered
    // without a change here.
    for (const OptionRow& row : optionRows)
        EXPECT_TRUE(menuItem(row.item)->shortcut().isEmpty()) << row.key;
}

TEST_F(Menu, ItemIsGrayedWhileItsCommandRuns) {
    QAction* item = menuItem(MenuId::showField);
    // Starts as true, so the test fails if the lambda below never runs.
    bool enabledDuringDialog = true;
    // The timer is set before the trigger because trigger() returns only when the dialog has
    // closed. It fires in the dialog's own event loop, looks at the item there, and closes the
    // dialog, which lets the command end.
    QTimer::singleShot(0, [&] {
        enabledDuringDialog = item->isEnabled();
        QApplication::activeModalWidget()->close();
    });
    item->trigger();
    EXPECT_FALSE(enabledDuringDialog);
    // Back in the test the command has ended, and the item must be usable again.
    EXPECT_TRUE(item->isEnabled());
}

// Letters typed into a menu opened with Alt and its title's letter, which selects its first item:
// the item they run, or the item they select with nothing run.
struct LetterRow {
    const char* name;
    Qt::Key title;
    const char* keys; // '\n' is Return
    // At most one of the two is set. With neither, as in edit_u_grayed, the letter must run
    // nothing and leave the menu open with no item active.
    std::optional<MenuId> ran;
    std::optional<MenuId> selected;
};

// Opening the menu selects its first item, and a shared letter moves on from there. In
// image_ss_wraps Show Field is selected at first; one s moves to Show Field Lines, the second
// wraps back to Show Field. In image_ll_return the first l selects Show Field Lines, the second
// Clear Field & Charges, and Return runs that one.
const LetterRow letterRows[] = {
    {"image_f", Qt::Key_M, "F", MenuId::showField, std::nullopt},
    {"image_e", Qt::Key_M, "e", MenuId::showEquipotentials, std::nullopt},
    {"image_r", Qt::Key_M, "r", MenuId::clearField, std::nullopt},
    {"image_s", Qt::Key_M, "s", std::nullopt, MenuId::showFieldLines},
    {"image_ss_wraps", Qt::Key_M, "ss", std::nullopt, MenuId::showField},
    {"image_l", Qt::Key_M, "l", std::nullopt, MenuId::showFieldLines},
    {"image_ll_return", Qt::Key_M, "ll\n", MenuId::clearFieldAndCharges, std::nullopt},
    {"file_o", Qt::Key_F, "o", MenuId::openLesson, std::nullopt},
    {"view_c", Qt::Key_V, "c", MenuId::projectorColors, std::nullopt},
    {"edit_u_grayed", Qt::Key_E, "u", std::nullopt, std::nullopt},
};

class MenuLetter : public AppTest, public ::testing::WithParamInterface<LetterRow> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        focusCanvas();
    }
};

TEST_P(MenuLetter, RunsItsItemOrMovesAmongItsItems) {
    const LetterRow& r = GetParam();
    QTest::keyClick(&wnd(), r.title, Qt::AltModifier);
    // The open menu is the active popup. The letters are sent to it directly, not to the window.
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<QAction*> ran;
    // Context object of the connections. It is declared after `ran` and so destroyed before it,
    // which ends the connections while the vector they write to still exists.
    QObject recorder;
    // Every action of the menu is watched, so a wrong item that runs is recorded too.
    for (QAction* a : menu->actions())
        QObject::connect(a, &QAction::triggered, &recorder, [&ran, a] { ran.push_back(a); });
    // Cancels the dialog of items such as Show Field or Open Lesson. Clear Field opens none and
    // leaves the answer unused, so the test checks only for unexpected dialogs, not for the number
    // shown.
    DialogScript script({{std::nullopt, cancel}});
    for (const char* key = r.keys; *key; ++key)
        *key == '\n' ? QTest::keyClick(menu, Qt::Key_Return) : QTest::keyClick(menu, *key);
    // Comparing whole lists also catches an item that runs twice, or a second item that runs along
    // with the right one.
    const std::vector<QAction*> expected =
        r.ran ? std::vector{menuItem(*r.ran)} : std::vector<QAction*>{};
    EXPECT_EQ(ran, expected);
    // Running an item closes the menu; a letter that only moves the selection, or does nothing,
    // leaves it open.
    EXPECT_EQ(menu->isVisible(), !r.ran);
    if (!r.ran) {
        EXPECT_EQ(menu->activeAction(), r.selected ? menuItem(*r.selected) : nullptr);
    }
    EXPECT_EQ(script.unexpected(), 0);
}

INSTANTIATE_TEST_SUITE_P(Letters, MenuLetter, ::testing::ValuesIn(letterRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
