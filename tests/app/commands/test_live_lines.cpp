// SPDX-License-Identifier: GPL-3.0-or-later
// View > Live Lines: the last field lines and equipotentials follow a dragged charge and a
// toggled option, drawn as their commands draw them afresh; Undo brings the earlier lines back;
// the clears end them, and a cancelled command leaves them; a drag by mouse or finger over many
// charges scans coarse until it is let go; a retrace far too long is told once and turns the
// option off. Lessons keep the lines and teaching views shown.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/lesson_file.h"
#include "app/commands/live_lines.h"
#include "app/commands/option_commands.h"
#include "app/commands/touch.h"
#include "app/model/kept_drawing.h"
#include "app/model/scene_state.h"
#include "support/named_rows.h"

#include <QImage>
#include <variant>

namespace {

using named_rows::PrintTo; // rows print as their names

// The answer to a dialog with one text to fill in: the text, then OK.
DialogAnswer lineCount(std::string n) {
    return {std::move(n), ok};
}
// The equipotentials dialog has two fields, so the values are given by field and the single text
// stays empty.
DialogAnswer scanValues(std::string highest, std::string difference) {
    return {std::nullopt,
            ok,
            {{EquipotentialsDialog::highest, std::move(highest)},
             {EquipotentialsDialog::difference, std::move(difference)}},
            false};
}

// Which commands a case runs, in this order.
struct Commands {
    const char* name;
    // equipotentialsFirst matters just when equipotentials is set: run() then draws them before
    // the field lines instead of after.
    bool fieldLines, equipotentials, equipotentialsFirst;
};
// The last two cases run the same commands in opposite orders, so the retrace is compared with the
// order in which the lines were asked for.
const Commands commandCases[] = {
    {"field_lines", true, false, false},
    {"equipotentials", false, true, false},
    {"both", true, true, false},
    {"equipotentials_then_field_lines", true, true, true},
};

// Two charges of opposite sign over a 9 x 9 grid are the common start. Live Lines is left as the
// program starts, so a test that needs it calls doLiveLines itself.
class LiveLines : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        addCharge(40, 50, 1000);
        addCharge(80, 45, -600);
        gridWidth = 9; // the probes' arrows under the lines
        buildFieldGrid(program());
        pass();
    }
    QImage picture() { return wnd().canvas().image().copy(); }

    // The script covers this one command. A dialog that comes up in a later pass needs a script of
    // its own in the test.
    void runFieldLines() {
        DialogScript script({lineCount("12")});
        doFieldLines(program());
        EXPECT_EQ(script.shown(), 1);
    }
    void runEquipotentials() {
        DialogScript script({scanValues("50", "5")});
        doEquipotentials(program());
        EXPECT_EQ(script.shown(), 1);
    }
    void run(const Commands& c) {
        if (c.equipotentials && c.equipotentialsFirst) runEquipotentials();
        if (c.fieldLines) runFieldLines();
        if (c.equipotentials && !c.equipotentialsFirst) runEquipotentials();
    }
    // The first charge dragged by the mouse to (x, y) and let go, then a pass.
    void drag(double x, double y) {
        // Held by value: the charge in the list moves during the drag, while the press has to aim
        // at the place it started from.
        const Charge c = charges.at(0);
        mouseAt(CPMouse::move, c.x(), c.y());
        mouseAt(CPMouse::lPress, c.x(), c.y());
        mouseAt(CPMouse::move, x, y);
        // A pass in the middle of the drag draws a frame while the charge is still held, and the
        // pass after the release draws the final picture. Tests compare the latter.
        pass();
        mouseAt(CPMouse::lRelease, x, y);
        pass();
    }
    // The picture the commands draw afresh over the scene as it stands, Live Lines off.
    QImage afresh(const Commands& c) {
        // The order matters: the option goes off first, so that the marked pass drops the live
        // lines and leaves the bare scene, and then the commands draw on that. No pass follows
        // them, since with the option off a recomputing pass would take the lines away again. Live
        // Lines stays off afterwards, so this belongs at the end of a test.
        program().options.isLiveLines = false;
        markRecompute();
        pass();
        run(c);
        return picture();
    }
    void markRecompute() { program().markForRecompute(); }
};

class LiveLinesCases : public LiveLines, public ::testing::WithParamInterface<Commands> {};

TEST_P(LiveLinesCases, DraggedChargeGetsTheLinesTheCommandsDrawAfresh) {
    doLiveLines(program());
    pass();
    run(GetParam());
    pass();
    const QImage before = picture();
    drag(55, 30);
    const QImage live = picture();
    // Without this check, lines that never followed the charge could pass unnoticed if the
    // comparison below were ever to lose its force.
    EXPECT_NE(live, before);
    EXPECT_EQ(live, afresh(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Commands, LiveLinesCases, ::testing::ValuesIn(commandCases));

// An option that changes the lines, their labels, pens or the scene's colours, toggled with live
// lines shown.
struct Toggled {
    const char* name;
    MenuId item;
};
const Toggled toggledCases[] = {{"arrows_on_field_lines", MenuId::arrowsOnFieldLines},
                                {"lines_in_proportion", MenuId::linesInProportion},
                                {"thick_field_lines", MenuId::thickFieldLines},
                                {"white_background", MenuId::whiteBackground},
                                {"exact_field_lines", MenuId::exactFieldLines},
                                {"label_equipotentials", MenuId::labelEquipotentials},
                                {"projector_colors", MenuId::projectorColors}};

class LiveLinesToggled : public LiveLines, public ::testing::WithParamInterface<Toggled> {};

TEST_P(LiveLinesToggled, RetracesWithTheOption) {
    addCharge(60, 75, 250);
    doLiveLines(program());
    runFieldLines();
    runEquipotentials();
    pass();
    const QImage before = picture();
    menuItem(GetParam().item)->trigger();
    // Checked before the pass: the toggle itself has to ask for the recompute, as nothing else
    // here does.
    EXPECT_TRUE(recalc);
    pass();
    const QImage live = picture();
    EXPECT_NE(live, before);
    // afresh() changes no option but Live Lines, so the commands trace with the option just
    // toggled and the two pictures can be compared.
    EXPECT_EQ(live, afresh({"both", true, true, false}));
}

INSTANTIATE_TEST_SUITE_P(Options, LiveLinesToggled, ::testing::ValuesIn(toggledCases));

TEST_F(LiveLines, OffTheLinesGoAtTheNextPassAsBefore) {
    runFieldLines();
    const QImage lines = picture();
    drag(55, 30);
    // Without live lines the drawn layers go, but the request for them stays in the asked list.
    // That is why switching the option on below brings one layer back without a dialog.
    EXPECT_TRUE(program().kept.empty());
    doLiveLines(program());
    pass();
    EXPECT_EQ(program().kept.size(), 1u) << "the lines asked before come back";
    // The lines return for the charge's new place, so the picture differs from the one taken
    // before the drag.
    EXPECT_NE(picture(), lines);
}

TEST_F(LiveLines, UndoOfADragBringsTheEarlierLinesBack) {
    doLiveLines(program());
    runFieldLines();
    runEquipotentials();
    pass();
    const QImage before = picture();
    drag(60, 70);
    ASSERT_NE(picture(), before);
    // One Undo is enough, since press, moves and release together make a single step.
    doUndo(program());
    pass();
    EXPECT_EQ(picture(), before);
    doRedo(program());
    pass();
    EXPECT_NE(picture(), before);
}

TEST_F(LiveLines, ClearsEndTheLinesAndADialogReplacesItsOwn) {
    doLiveLines(program());
    runFieldLines();
    runEquipotentials();
    // Field lines are asked a second time. The new request replaces the old one and goes to the
    // end, so the list holds equipotentials and then field lines: two entries, not three.
    runFieldLines();
    ASSERT_EQ(program().asked.inOrder.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<FieldLinesAsked>(program().asked.inOrder.back()));
    pass();
    EXPECT_EQ(program().kept.size(), 2u) << "one layer of each command";
    for (const MenuId clear : {MenuId::clearField, MenuId::clearFieldAndCharges}) {
        // Each round asks for lines again, as the clear of the round before has left none to end.
        runFieldLines();
        menuItem(clear)->trigger();
        pass();
        EXPECT_TRUE(program().asked.inOrder.empty());
        EXPECT_TRUE(program().kept.empty());
    }
}

// Undo of a clear brings the live lines back with the scene, and Redo ends them again.
TEST_F(LiveLines, UndoOfAClearBringsTheLinesBack) {
    doLiveLines(program());
    runFieldLines();
    runEquipotentials();
    pass();
    const QImage shown = picture();
    for (const MenuId clear : {MenuId::clearField, MenuId::clearFieldAndCharges}) {
        menuItem(clear)->trigger();
        pass();
        // Stops here if the clear changed nothing, because the comparison after Undo would then
        // prove nothing.
        ASSERT_NE(picture(), shown);
        doUndo(program());
        pass();
        EXPECT_EQ(program().asked.inOrder.size(), 2u);
        EXPECT_EQ(picture(), shown);
        doRedo(program());
        pass();
        EXPECT_TRUE(program().asked.inOrder.empty());
        // Undoes the redone clear, so the next kind of clear starts with the same lines shown.
        doUndo(program());
        pass();
    }
}

// A command cancelled in its progress dialog leaves the live lines asked before it.
struct CancelCase {
    const char* name;
    MenuId item;
    DialogAnswer cancelledAnswer;
};
// The values differ from those the fixture's helpers enter (12 lines; 50 and 5), so a cancelled
// request that was kept all the same would change both the asked list and the picture.
const CancelCase cancelCases[] = {
    {"field_lines", MenuId::showFieldLines, lineCount("360")},
    {"equipotentials", MenuId::showEquipotentials, scanValues("40", "4")},
};

class LiveLinesCancelled : public LiveLines, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(LiveLinesCancelled, KeepTheLinesAskedBefore) {
    doLiveLines(program());
    runFieldLines();
    runEquipotentials();
    pass();
    const QImage before = picture();
    // A copy, because the command works on the program's own list.
    const std::vector<LinesAsked> asked = program().asked.inOrder;
    // Has to be in place before the command is triggered, which returns after its progress dialog
    // has closed. ran() then confirms that the dialog did come up and was cancelled.
    OnStatus cancelIt([](QDialog& status) { clickButton(status, cancel); });
    DialogScript script({GetParam().cancelledAnswer});
    menuItem(GetParam().item)->trigger();
    ASSERT_EQ(cancelIt.ran(), 1);
    pass();
    EXPECT_EQ(program().asked.inOrder, asked);
    EXPECT_EQ(picture(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, LiveLinesCancelled, ::testing::ValuesIn(cancelCases));

// What drags the charge: the mouse's left button, or a finger.
enum class Input { Mouse, Finger };
struct Dragger {
    const char* name;
    Input input;
};
const Dragger draggers[] = {{"mouse", Input::Mouse}, {"finger", Input::Finger}};

// Gives both kinds of input the same three calls, so one test body covers mouse and finger.
class LiveLinesDragged : public LiveLines, public ::testing::WithParamInterface<Dragger> {
protected:
    bool byMouse() const { return GetParam().input == Input::Mouse; }
    void press(double x, double y) {
        // A finger goes down without having hovered, so no move is sent ahead of it as there is
        // for the mouse.
        if (!byMouse()) return evTouch(program(), platform::Touch::Down, x, y);
        mouseAt(CPMouse::move, x, y);
        mouseAt(CPMouse::lPress, x, y);
    }
    void move(double x, double y) {
        if (byMouse()) return mouseAt(CPMouse::move, x, y);
        evTouch(program(), platform::Touch::Move, x, y);
    }
    void release(double x, double y) {
        if (byMouse()) return mouseAt(CPMouse::lRelease, x, y);
        evTouch(program(), platform::Touch::Up, x, y);
    }
};

TEST_P(LiveLinesDragged, OverManyChargesScansCoarseUntilLetGo) {
    // Makes 42 charges with the fixture's two, alternating in sign, to put the retrace time
    // between the two limits checked below.
    for (int i = 0; i < 40; ++i)
        addCharge(10 + 3 * i, 20 + (i % 5) * 15, i % 2 ? 300 : -300);
    doLiveLines(program());
    runEquipotentials();
    pass();
    // The test needs a full retrace too slow for a live frame, or no coarse scan would be used,
    // yet under the limit, or the option would be turned off.
    ASSERT_GT(retraceMs(program(), ScanDetail::Full), liveFrameMs);
    ASSERT_LT(retraceMs(program(), ScanDetail::Full), liveLimitMs);
    const auto scanOfSinglePixels = [this] {
        // Equipotentials are the one thing asked, so layer 0 is theirs. Its levels are present
        // after a scan of single pixels and absent after one of the preview's cells.
        return std::get<KeptMarks>(program().kept.at(0)).levels.has_value();
    };
    EXPECT_TRUE(scanOfSinglePixels());
    const Charge c = charges.at(0);
    press(c.x(), c.y());
    move(c.x() + 5, c.y() + 5);
    pass();
    EXPECT_FALSE(scanOfSinglePixels()) << "the preview's cells while the charge moves";
    release(c.x() + 5, c.y() + 5);
    // The release just requests the full scan, and the pass after it carries it out.
    EXPECT_TRUE(recalc) << "the release asks for the full picture";
    pass();
    EXPECT_TRUE(scanOfSinglePixels());
    EXPECT_NEAR(charges.at(0).x(), c.x() + 5, 0.5) << "moved";
}

INSTANTIATE_TEST_SUITE_P(Input, LiveLinesDragged, ::testing::ValuesIn(draggers));

TEST_F(LiveLines, RetraceFarTooLongIsToldOnceAndTurnsTheOptionOff) {
    // 300 charges in 10 rows of 30, from x = 5 to 121 and y = 5 to 86, so that even a single field
    // line exceeds the limit.
    for (int i = 0; i < 300; ++i)
        addCharge(5 + (i % 30) * 4, 5 + (i / 30) * 9, 100);
    doLiveLines(program());
    // Put straight into the list, which skips the dialog and the command's own trace. The first to
    // trace it is the pass.
    keepAsked(program().asked, FieldLinesAsked{1});
    ASSERT_GT(retraceMs(program(), ScanDetail::Full), liveLimitMs);
    // Has to exist before the pass, which brings up the warning.
    DialogScript script({});
    pass();
    EXPECT_TRUE(program().kept.empty());
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_FALSE(program().options.isLiveLines);
    EXPECT_FALSE(menuItem(MenuId::liveLines)->isChecked());
    // The first pass told and drew nothing but left the request in place. The second, with the
    // option now off, draws it once.
    pass();
    EXPECT_EQ(program().kept.size(), 1u) << "the lines of that moment, drawn once";
    // With the option off, the drag drops the lines like any others, and no second warning comes.
    drag(50, 50);
    EXPECT_TRUE(program().kept.empty());
    EXPECT_EQ(script.warnings(), 1);
}

// A picture drawn from the command line has no one to tell: however long, its lines are drawn.
class LivePicture : public AppTest {};

TEST_F(LivePicture, FarTooLongIsDrawnWithoutAMessage) {
    startWith({StartAbout::Skip, {}, StartMode::Picture, core::PixelSize{400, 300}},
              "[Options]\nLiveLines=true\n");
    for (int i = 0; i < 300; ++i)
        addCharge(5 + (i % 30) * 4, 5 + (i / 30) * 9, 100);
    // Four lines are asked for over the same 300 charges, so the time is again past the limit.
    // What differs from the window is that the lines are drawn, nothing is told and the option
    // stays on.
    keepAsked(program().asked, FieldLinesAsked{4});
    ASSERT_GT(retraceMs(program(), ScanDetail::Full), liveLimitMs);
    DialogScript script({});
    program().markForRecompute();
    pass();
    EXPECT_EQ(script.warnings() + script.unexpected(), 0);
    EXPECT_EQ(program().kept.size(), 1u) << "the lines in the picture";
    EXPECT_TRUE(program().options.isLiveLines);
}

struct LessonCase {
    const char* name;
    bool live, potentialBackground;
};
// In the last row the potential background is off when the lesson is saved, so opening has to
// switch it off again after the test has switched it on.
const LessonCase lessonCases[] = {
    {"drawn_once", false, true}, {"live", true, true}, {"drawn_once_without_views", false, false}};

class LiveLessons : public LiveLines, public ::testing::WithParamInterface<LessonCase> {
protected:
    QString path() const { return _files.filePath("lines.voltaris"); }
    QTemporaryDir _files;
};

TEST_P(LiveLessons, SavedWithLinesShownOpensAsTheSamePicture) {
    // Both commands toggle, so they are called just for the rows that want the option on.
    if (GetParam().live) doLiveLines(program());
    if (GetParam().potentialBackground) doPotentialBackground(program());
    pass();
    runEquipotentials();
    runFieldLines();
    pass();
    const QImage shown = picture();
    {
        DialogScript script({{path().toStdString(), ok}});
        doSaveLessonAs(program());
    }
    const core::LessonRead read = readLessonFile(path());
    ASSERT_TRUE(read.lesson);
    ASSERT_TRUE(read.lesson->lines);
    EXPECT_EQ(read.lesson->lines->size(), 2u);

    doClearFieldAndCharges(program());
    // A toggle, so the view is now the opposite of the saved one in every row. The asked list is
    // emptied too, which leaves the lesson as the one source the lines can come back from.
    doPotentialBackground(program());
    program().asked = {};
    pass();
    ASSERT_NE(picture(), shown);
    ASSERT_EQ(openLessonFile(program(), path()), Opened::Yes);
    pass();
    EXPECT_EQ(program().options.isPotentialShown, GetParam().potentialBackground)
        << "its teaching views";
    // Live Lines has not been touched since saving, and opening must leave it so. With it off, the
    // lesson's lines still have to appear.
    EXPECT_EQ(program().options.isLiveLines, GetParam().live);
    EXPECT_EQ(picture(), shown);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LiveLessons, ::testing::ValuesIn(lessonCases));

// Undo of an opened lesson brings back the scene and the live lines of before.
TEST_F(LiveLessons, UndoOfOpeningBringsTheLinesOfBefore) {
    doLiveLines(program());
    runFieldLines();
    pass();
    {
        DialogScript script({{path().toStdString(), ok}});
        doSaveLessonAs(program());
    }
    // The scene before opening is made unlike the lesson: one charge with equipotentials against
    // two charges with field lines. Undo that left the lesson's request in the list would fail the
    // checks on its size and kind.
    menuItem(MenuId::clearFieldAndCharges)->trigger();
    addCharge(50, 50, 500);
    runEquipotentials();
    pass();
    const QImage before = picture();
    ASSERT_EQ(openLessonFile(program(), path()), Opened::Yes);
    pass();
    ASSERT_NE(picture(), before);
    doUndo(program());
    pass();
    ASSERT_EQ(program().asked.inOrder.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<EquipotentialsAsked>(program().asked.inOrder.front()));
    EXPECT_EQ(picture(), before);
}

// Runs once and without a row, so GetParam() must not be called here.
TEST_F(LiveLessons, WithoutLinesKeepsWhatWasAsked) {
    doLiveLines(program());
    runFieldLines();
    pass();
    // Nothing shown when saved: no lines, no views written.
    program().options.isLiveLines = false;
    // With the option off, this pass takes the lines off the picture but leaves the request in the
    // asked list. The lesson is thus saved while something is asked and nothing is shown.
    markRecompute();
    pass();
    {
        DialogScript script({{path().toStdString(), ok}});
        doSaveLessonAs(program());
    }
    const core::LessonRead read = readLessonFile(path());
    ASSERT_TRUE(read.lesson);
    // Absent, not an empty list: a lesson without lines says nothing about them, so opening it
    // leaves the asked list alone.
    EXPECT_FALSE(read.lesson->lines);
    EXPECT_FALSE(read.lesson->views);
    program().options.isLiveLines = true;
    ASSERT_EQ(openLessonFile(program(), path()), Opened::Yes);
    pass();
    // The field lines asked at the start are still there, and the pass has traced them over the
    // scene just opened.
    EXPECT_EQ(program().asked.inOrder.size(), 1u);
    EXPECT_EQ(program().kept.size(), 1u) << "live lines over the lesson opened";
}

} // namespace
