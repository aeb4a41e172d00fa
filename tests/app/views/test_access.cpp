// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control of every dialog has a name, the About pictures say
// what they show, and the canvas is the field picture with an account of the scene that follows
// each pass and each long command.
#include "app/app_fixture.h"

#include "app/commands/language.h"

#include "app/commands/about.h"
#include "app/commands/commands.h"
#include "app/commands/field_lines.h"
#include "app/commands/option_commands.h"
#include "app/model/scene_state.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <array>

namespace {

using named_rows::PrintTo; // rows print as their names

// An object without an accessible interface gives an empty string, so a check for a name fails in
// the test instead of dereferencing null.
std::string accessibleName(QObject* object) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(object);
    return access ? access->text(QAccessible::Name).toStdString() : std::string();
}

TEST(DialogAccess, EveryFocusableControlOfEveryDialogHasAName) {
    const QStringList templates = QDir(QStringLiteral(":/dialogs")).entryList(QDir::Files);
    // An empty or shortened resource listing would let the loop below pass without testing
    // anything, so a minimum number of templates is required first.
    ASSERT_GE(templates.size(), 6);
    for (const QString& file : templates) {
        SCOPED_TRACE(file.toStdString());
        CPModalDialog dialog(QFileInfo(file).completeBaseName(), CPSize{0, 0});
        int controls = 0;
        for (QWidget* w : dialog.widget()->findChildren<QWidget*>()) {
            // Only widgets that the Tab key reaches are checked. The test is on one bit of the
            // policy: Qt::StrongFocus contains it and passes, while Qt::ClickFocus and Qt::NoFocus
            // are skipped.
            if (!(w->focusPolicy() & Qt::TabFocus)) continue;
            ++controls;
            EXPECT_FALSE(QString::fromStdString(accessibleName(w)).trimmed().isEmpty())
                << w->objectName().toStdString();
        }
        // A dialog in which no control was found would otherwise pass with no name ever checked.
        EXPECT_GT(controls, 0);
    }
}

TEST(DialogAccess, AboutPicturesSayWhatTheyShow) {
    CPModalDialog about(QStringLiteral("About"), CPSize{0, 0});
    fillAbout(about);
    EXPECT_EQ(accessibleName(about.control(QStringLiteral("charge"))),
              "A positive charge and its field");
    EXPECT_EQ(accessibleName(about.control(QStringLiteral("logo"))), "Voltaris logo");
}

// Gives access to the canvas's accessible description under fixed English plural forms. The
// translation is installed after the base fixture's set-up and removed after its tear-down, so the
// base tear-down still runs with it in place.
class CanvasDescription : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        _english.emplace(Language::English); // its plural forms: "1 probe", "2 probes"
    }
    void TearDown() override {
        AppTest::TearDown();
        _english.reset();
    }
    // The interface is queried anew on each call rather than stored, and Qt keeps ownership of it:
    // callers must not delete it.
    QAccessibleInterface* canvas() { return QAccessible::queryAccessibleInterface(wnd().view()); }
    std::string described() { return canvas()->text(QAccessible::Description).toStdString(); }
    // An answer that accepts the dialog with 50 as the highest value and 5 as the difference. With
    // preview set, the dialog comes up again, so a script needs a further answer to end it.
    static DialogAnswer equipotentials(bool preview) {
        return {std::nullopt,
                ok,
                {{EquipotentialsDialog::highest, "50"}, {EquipotentialsDialog::difference, "5"}},
                preview};
    }

    // Optional so that SetUp and TearDown choose when the translation begins and ends, not the
    // fixture's constructor and destructor.
    std::optional<Translation> _english;
    // The square canvas's world, told last.
    const std::string world = "; the world 0 to 100 across, 0 to 100 up";
};

// One scene and the text expected for it, without the world's part, which the test appends. The
// rows use designated initializers, so their members must stay in the order declared here.
struct SceneRow {
    const char* name;
    std::vector<std::array<double, 3>> charges; // x, y, q
    Modus mode = Modus::vector;
    std::optional<short> grid = std::nullopt;
    int probes = 0; // placed by hand
    bool lines = false, equipotentials = false;
    const char* told;
    bool potential = false, nullPoints = false; // the teaching views on
};

class SceneDescriptions : public CanvasDescription,
                          public ::testing::WithParamInterface<SceneRow> {};

TEST_P(SceneDescriptions, TellTheChargesGridProbesAndWhatTheLongCommandsDrew) {
    start();
    const SceneRow& r = GetParam();
    modus = r.mode;
    program().options.isPotentialShown = r.potential;
    program().options.isNullPointShown = r.nullPoints;
    for (const auto& [x, y, q] : r.charges)
        addCharge(x, y, q);
    // The comma keeps both steps under the one condition: the width is set first, then the grid is
    // built. A row without a grid skips both, and its text names no grid.
    if (r.grid) gridWidth = *r.grid, buildFieldGrid(program());
    // Three probes land at (20, 30), (30, 30) and (40, 30).
    for (int i = 0; i < r.probes; ++i)
        newProbe(20 + 10 * i, 30, program());
    // The pass comes before the long commands, because a redraw of the scene would erase the field
    // lines they draw.
    pass();
    if (r.lines) drawFieldLines(program(), 4);
    if (r.equipotentials) {
        // The script must be alive while the command runs, since it supplies the answer to the
        // dialog opened there.
        DialogScript script({equipotentials(false)});
        doEquipotentials(program());
    }
    EXPECT_EQ(accessibleName(wnd().view()), "Field picture");
    EXPECT_EQ(described(), std::string(r.told) + world);
}

// The rows also pin down the wording's limits. Numbers keep six significant digits: -12345.67 is
// told as -12345.7 and 33.3333333 as 33.3333. Of seven charges five are listed and the rest
// counted as "and 2 more". In TeachingViews the two equal charges at x 30 and 70 cancel each
// other's field midway, hence the null point at (50, 50).
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneDescriptions,
    ::testing::Values(
        SceneRow{.name = "Empty", .charges = {}, .told = "No charges"},
        SceneRow{.name = "TwoCharges",
                 .charges = {{30, 50, 1000}, {70, 42.5, -500}},
                 .told = "2 charges: +1000 at (30, 50), -500 at (70, 42.5)"},
        SceneRow{.name = "TeachingViews",
                 .charges = {{30, 50, 1000}, {70, 50, 1000}},
                 .told = "2 charges: +1000 at (30, 50), +1000 at (70, 50); potential background "
                         "shown; 1 null point marked at (50, 50)",
                 .potential = true,
                 .nullPoints = true},
        SceneRow{.name = "GridProbesAndLongCommands",
                 .charges = {{40, 50, 2000}},
                 .grid = 15,
                 .probes = 3,
                 .lines = true,
                 .equipotentials = true,
                 .told = "1 charge: +2000 at (40, 50); a 15 \u00d7 15 field grid; 3 probes; field "
                         "lines shown; equipotentials shown"},
        SceneRow{.name = "ManyChargesAsGrains",
                 .charges = {{33.3333333, 10, -12345.67},
                             {20, 10, 1},
                             {30, 10, 1},
                             {40, 10, 1},
                             {50, 10, 1},
                             {60, 10, 1},
                             {70, 10, 1}},
                 .mode = Modus::grain,
                 .probes = 1,
                 .told = "7 charges: -12345.7 at (33.3333, 10), +1 at (20, 10), +1 at (30, 10), "
                         "+1 at (40, 10), +1 at (50, 10) and 2 more; 1 probe; field as grains"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasDescription, FollowsTheSceneAfterEachPassAndLongCommand) {
    start();
    EXPECT_EQ(described(), "No charges" + world);
    addCharge(30, 50, 1000);
    pass();
    const std::string one = "1 charge: +1000 at (30, 50)";
    EXPECT_EQ(described(), one + world);
    // No pass follows, so the new description must come from the command itself.
    drawFieldLines(program(), 4);
    EXPECT_EQ(described(), one + "; field lines shown" + world);
    // A preview put back at Cancel leaves the picture as it was, the lines on it.
    {
        DialogScript script({equipotentials(true), {std::nullopt, cancel}});
        doEquipotentials(program());
        // Both answers were used: the preview, then the cancel.
        EXPECT_EQ(script.shown(), 2);
    }
    EXPECT_EQ(described(), one + "; field lines shown" + world);
    // The scene redraw erases the lines.
    addCharge(70, 50, -500);
    // The old lines belong to one charge, so their phrase must go as the second charge appears.
    pass();
    EXPECT_EQ(described(), "2 charges: +1000 at (30, 50), -500 at (70, 50)" + world);
}

// A screen reader hears every option's item as a check box (the modes as radio buttons) and
// whether it is checked, through the menu's own children; pressing it there changes both at once.
class OptionItemAccess : public AppTest {
protected:
    // Finds the item as a screen reader would, as a child of its menu's interface. The child's
    // index is the action's position among all the menu's actions, separators included. An action
    // that is in no menu gives null.
    QAccessibleInterface* item(MenuId id) {
        QAction* action = menuItem(id);
        auto* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
        QAccessibleInterface* access = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        return access ? access->child(int(menu->actions().indexOf(action))) : nullptr;
    }
    void expectHeard(MenuId id, bool checked, QAccessible::Role role = QAccessible::CheckBox) {
        QAccessibleInterface* access = item(id);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), role);
        EXPECT_TRUE(access->state().checkable);
        // The state's flags are one-bit integer fields; the cast makes this a comparison of two
        // bools.
        EXPECT_EQ(bool(access->state().checked), checked);
    }
};

TEST_F(OptionItemAccess, EveryOptionIsHeardCheckableAndAsItStands) {
    // One option is set off and another on, so the settings do not leave these two alike.
    start("[Options]\r\nUseColors=false\r\nShowNullPoints=true\r\n");
    for (const OptionRow& row : optionRows) {
        SCOPED_TRACE(row.key);
        const bool was = program().options.*row.flag;
        expectHeard(row.item, was);
        QAccessibleActionInterface* press = item(row.item)->actionInterface();
        ASSERT_NE(press, nullptr);
        // The press goes through the accessibility interface, not the command, so it proves that
        // this route reaches the option's flag as well as the check mark. The item is then looked
        // up again and must show the opposite of its first state.
        press->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_NE(program().options.*row.flag, was);
        expectHeard(row.item, !was);
    }
}

TEST_F(OptionItemAccess, TheDisplayModesAreHeardAsTheCurrentMode) {
    start();
    constexpr QAccessible::Role radio = QAccessible::RadioButton;
    expectHeard(MenuId::fieldAsVectors, true, radio);
    expectHeard(MenuId::fieldAsGrains, false, radio);
    EXPECT_TRUE(item(MenuId::fieldAsVectors)->state().disabled) << "the current mode stays grayed";
    // The command is called directly, not through the menu, so the radio marks must follow the
    // mode itself: one goes off as the other comes on.
    doFieldAsGrain(program());
    expectHeard(MenuId::fieldAsVectors, false, radio);
    expectHeard(MenuId::fieldAsGrains, true, radio);
    EXPECT_EQ(item(MenuId::showField)->role(), QAccessible::MenuItem)
        << "a command is no check box";
}

} // namespace
