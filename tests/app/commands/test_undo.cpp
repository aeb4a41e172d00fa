// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Redo: every edit of the scene is one step, which undo takes back to the same
// scene and picture and redo makes again; the options and the display mode are not steps.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/document.h"
#include "app/commands/history.h"
#include "app/commands/option_commands.h"
#include "app/model/scene_state.h"
#include "platform/kit/canvas_view.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <ostream>

namespace {

// Performs scene edits through the mouse, the menu and the keyboard, then undoes and redoes them
// and compares whole scenes, and in EachEdit the canvas pictures too. make() turns a value of this
// enum into the user's actions and supplies the dialog answers they need. The fixture starts from
// a scene with charges, a grid and a single probe that is not in the history, so step counts begin
// at 0. The later tests cover what must stay out of the history and commands that arrive during a
// drag, a long calculation or a rebuild.
enum class Edit {
    placeCharge,
    dragCharge,
    deleteByRightClick,
    dropOutside,
    placeProbe,
    showField,
    clearField,
    clearAll,
    openLesson
};

// Differs from the SetUp scene in its charges, its probes and its grid size, 3 instead of 4, so
// opening it is a real change.
const char* lessonText =
    R"({"version": 1, "charges": [{"q": -700, "x": 20, "y": 30}],
        "probes": [{"x": 50, "y": 50}], "grid": {"shown": true, "size": 3}, "display": "arrows"})";

class Undo : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        // Three charges, a grid of 4 x 4 and a probe placed by hand, none of them a step.
        addCharge(30, 50, 1000);
        addCharge(60, 40, -2500);
        addCharge(80, 70, 400);
        // Set first, because the grid is built from this width: 4 x 4 = 16 probes, and the one
        // placed by hand makes 17.
        gridWidth = 4;
        buildFieldGrid(program());
        newProbe(15, 85, program());
        pass();
        QFile f(lessonPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when f goes out of scope here, so the text is on disk before a test
        // opens the lesson.
        f.write(lessonText);
    }
    QString lessonPath() const { return _dir.filePath("a.voltaris"); }

    void drag(double fromX, double fromY, double toX, double toY) {
        // The pointer arrives before the button goes down, as with a real mouse.
        mouseAt(CPMouse::move, fromX, fromY);
        mouseAt(CPMouse::lPress, fromX, fromY);
        // Four equal moves: from (60, 40) to (66, 55) the stops are (61.5, 43.75), (63, 47.5),
        // (64.5, 51.25) and (66, 55).
        for (int i = 1; i <= 4; ++i)
            mouseAt(CPMouse::move, fromX + (toX - fromX) * i / 4, fromY + (toY - fromY) * i / 4);
        mouseAt(CPMouse::lRelease, toX, toY);
    }

    void make(Edit edit) {
        switch (edit) {
        case Edit::placeCharge: {
            // The script must be alive when the right click opens the dialog, hence the braces
            // around this case.
            DialogScript script({{"2500", ok}});
            mouseAt(CPMouse::move, 45, 20);
            mouseAt(CPMouse::rPress, 45, 20);
            break;
        }
        case Edit::dragCharge:
            drag(60, 40, 66, 55);
            break;
        case Edit::deleteByRightClick:
            // SetUp put a charge at this point. On an empty spot the same click would ask for a
            // new charge, as in placeCharge.
            mouseAt(CPMouse::move, 60, 40);
            mouseAt(CPMouse::rPress, 60, 40);
            break;
        case Edit::dropOutside:
            // The world's lower edge is y = 0, so a drop at -10 lies outside it.
            drag(60, 40, 60, -10);
            break;
        case Edit::placeProbe:
            mouseAt(CPMouse::lPress, 45, 20);
            break;
        case Edit::showField: {
            DialogScript script({{"5", ok}});
            menuItem(MenuId::showField)->trigger();
            break;
        }
        case Edit::clearField:
            menuItem(MenuId::clearField)->trigger();
            break;
        case Edit::clearAll:
            menuItem(MenuId::clearFieldAndCharges)->trigger();
            break;
        case Edit::openLesson: {
            // The changes so far are discarded when asked.
            std::deque<DialogAnswer> answers{{lessonPath().toStdString(), ok}};
            // The question about unsaved changes comes before the one for the file name, so its
            // answer goes to the front. Without changes it is not asked, and an extra answer would
            // be out of step with the dialogs.
            if (hasUnsavedChanges(program())) answers.push_front({std::nullopt, discard});
            DialogScript script(answers);
            menuItem(MenuId::openLesson)->trigger();
            break;
        }
        }
        pass();
    }

    void undo() {
        menuItem(MenuId::undoCommand)->trigger();
        pass();
    }
    void redo() {
        menuItem(MenuId::redoCommand)->trigger();
        pass();
    }
    bool enabled(MenuId id) { return wnd().menu()->isEnabled(id); }
    // A deep copy, so that later drawing on the canvas cannot alter a picture kept for comparison.
    QImage picture() { return wnd().canvas().image().copy(); }
};

// A new value of Edit has to be added here as well, or EachEdit will not run it.
constexpr Edit everyEdit[] = {Edit::placeCharge, Edit::dragCharge, Edit::deleteByRightClick,
                              Edit::dropOutside, Edit::placeProbe, Edit::showField,
                              Edit::clearField,  Edit::clearAll,   Edit::openLesson};

const char* nameOf(Edit e) {
    // Indexed by the enum's value, so the names must stand in the order in which Edit declares
    // them.
    constexpr const char* names[] = {"placeCharge", "dragCharge", "deleteByRightClick",
                                     "dropOutside", "placeProbe", "showField",
                                     "clearField",  "clearAll",   "openLesson"};
    return names[int(e)];
}
// An edit prints as its name, in a failure's message and in the list of tests.
void PrintTo(Edit e, std::ostream* os) {
    *os << nameOf(e);
}

class EachEdit : public Undo, public ::testing::WithParamInterface<Edit> {};

TEST_P(EachEdit, UndoGivesBackTheSceneAndRedoMakesItAgain) {
    const core::Scene before = currentScene(program());
    const QImage beforePicture = picture();
    EXPECT_FALSE(enabled(MenuId::undoCommand));

    make(GetParam());
    const core::Scene after = currentScene(program());
    const QImage afterPicture = picture();
    // If the edit changed nothing, the comparisons after undo and redo would pass without proving
    // anything.
    ASSERT_NE(after, before);
    EXPECT_EQ(undoableSteps(program()), 1) << "one step";
    EXPECT_TRUE(enabled(MenuId::undoCommand));
    EXPECT_FALSE(enabled(MenuId::redoCommand));

    undo();
    EXPECT_EQ(currentScene(program()), before);
    EXPECT_EQ(picture(), beforePicture);
    EXPECT_FALSE(enabled(MenuId::undoCommand));
    EXPECT_TRUE(enabled(MenuId::redoCommand));

    redo();
    EXPECT_EQ(currentScene(program()), after);
    EXPECT_EQ(picture(), afterPicture);

    // A second undo shows that redo put the step back into the history and did not merely restore
    // the scene.
    undo();
    EXPECT_EQ(currentScene(program()), before);
}

INSTANTIATE_TEST_SUITE_P(Edits, EachEdit, ::testing::ValuesIn(everyEdit),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_F(Undo, AllEditsInARowAreUndoneAndRedoneInOrder) {
    // scenes[0] is the start and scenes[i] the state after the i-th edit; seven edits give eight
    // scenes.
    std::vector<core::Scene> scenes{currentScene(program())};
    // The order matters: the right click needs the charge at (60, 40), which is gone once the
    // lesson is open, and clearField needs the probes that showField made. clearAll comes last and
    // empties the lesson's scene.
    for (Edit e : {Edit::placeProbe, Edit::placeCharge, Edit::showField, Edit::deleteByRightClick,
                   Edit::clearField, Edit::openLesson, Edit::clearAll}) {
        make(e);
        scenes.push_back(currentScene(program()));
        ASSERT_NE(scenes.back(), scenes[scenes.size() - 2]) << nameOf(e);
    }
    // Undoing edit i must give the scene before it: the first pass has i = 7 and expects
    // scenes[6], the last expects scenes[0].
    for (std::size_t i = scenes.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        undo();
        EXPECT_EQ(currentScene(program()), scenes[i - 1]);
    }
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        redo();
        EXPECT_EQ(currentScene(program()), scenes[i]) << i;
    }
}

TEST_F(Undo, CtrlZUndoesAWholeDragAndCtrlShiftZRedoesIt) {
    focusCanvas();
    drag(60, 40, 75, 20);
    // Read back from the charge instead of assumed to be 75 and 20, so that redo can be held to
    // the exact position.
    const double droppedX = charges.at(1).x(), droppedY = charges.at(1).y();
    QTest::keyClick(wnd().view(), Qt::Key_Z, Qt::ControlModifier);
    pass();
    EXPECT_EQ(charges.at(1).x(), 60);
    EXPECT_EQ(charges.at(1).y(), 40);
    EXPECT_EQ(undoableSteps(program()), 0);
    QTest::keyClick(wnd().view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(charges.at(1).x(), droppedX);
    EXPECT_EQ(charges.at(1).y(), droppedY);
}

TEST_F(Undo, UndoDuringADragEndsIt) {
    focusCanvas();
    mouseAt(CPMouse::move, 60, 40);
    mouseAt(CPMouse::lPress, 60, 40);
    // The button is still down here, so the undo that follows arrives in the middle of the drag.
    mouseAt(CPMouse::move, 65, 45);
    QTest::keyClick(wnd().view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(charges.at(1).x(), 60);
    mouseAt(CPMouse::move, 90, 90);
    mouseAt(CPMouse::lRelease, 90, 90);
    EXPECT_EQ(charges.at(1).x(), 60) << "the pointer no longer drags it";
    EXPECT_EQ(undoableSteps(program()), 0);
    // The interrupted drag can be redone, although the button had not been released when it was
    // undone.
    EXPECT_TRUE(enabled(MenuId::redoCommand));
}

TEST_F(Undo, OptionsAndDisplayModeAreNotSteps) {
    make(Edit::placeProbe);
    menuItem(MenuId::useColors)->trigger();
    menuItem(MenuId::fieldAsGrains)->trigger();
    menuItem(MenuId::thickFieldLines)->trigger();
    EXPECT_EQ(undoableSteps(program()), 1);
    undo();
    // The grid and the SetUp probe remain, 17 in all; only the probe placed by make() is gone.
    EXPECT_EQ(probes.count(), 4u * 4u + 1u);
    // The three settings keep their new values, since undo takes back the scene alone.
    EXPECT_EQ(colors, 0);
    EXPECT_EQ(modus, Modus::grain);
    EXPECT_EQ(isLineThick, 1);
}

TEST_F(Undo, OpeningAGrainLessonKeepsItsDisplayModeWhenUndone) {
    QFile f(lessonPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(lessonText).replace("arrows", "grains"));
    // f stays in scope while the lesson is opened, so it has to be closed by hand to get buffered
    // text onto the disk.
    f.close();
    make(Edit::openLesson);
    EXPECT_EQ(modus, Modus::grain);
    undo();
    EXPECT_EQ(charges.count(), 3u);
    // The undo returns the three charges but leaves the display as the lesson set it.
    EXPECT_EQ(modus, Modus::grain);
}

TEST_F(Undo, EditThatChangesNothingIsNoStep) {
    // The first clear removes the 17 probes and is a step; the second finds none left and must not
    // add another.
    menuItem(MenuId::clearField)->trigger();
    menuItem(MenuId::clearField)->trigger();
    EXPECT_EQ(undoableSteps(program()), 1);
    DialogScript script({{"2500", cancel}});
    mouseAt(CPMouse::rPress, 45, 20);
    EXPECT_EQ(undoableSteps(program()), 1) << "a cancelled charge";
    mouseAt(CPMouse::move, 30, 50);
    mouseAt(CPMouse::lPress, 30, 50);
    mouseAt(CPMouse::lRelease, 30, 50);
    EXPECT_EQ(undoableSteps(program()), 1) << "a click on a charge";
}

TEST_F(Undo, RefusedWhileLongWorkRuns) {
    make(Edit::placeProbe);
    bool checked = false;
    // Runs while the progress dialog of the field lines is up. Undo is then tried both by menu and
    // by key.
    OnStatus during([&](QDialog& status) {
        checked = true;
        EXPECT_FALSE(enabled(MenuId::undoCommand));
        EXPECT_FALSE(enabled(MenuId::openLesson));
        EXPECT_FALSE(enabled(MenuId::saveLessonAs));
        menuItem(MenuId::undoCommand)->trigger();
        QTest::keyClick(wnd().view(), Qt::Key_Z, Qt::ControlModifier);
        // 16 grid probes, the one from SetUp and the one just placed: 18, so neither attempt took
        // effect.
        EXPECT_EQ(probes.count(), 4u * 4u + 2u);
        // Ends the calculation, so that doFieldLines returns and the checks after it can run.
        clickButton(status, cancel);
    });
    DialogScript script({{"360"}});
    doFieldLines(program());
    // Guards against the checks above being skipped because no progress dialog appeared.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(enabled(MenuId::undoCommand));
    // A redo on offer here would mean that one of the refused undos had run after all.
    EXPECT_FALSE(enabled(MenuId::redoCommand));
    EXPECT_TRUE(enabled(MenuId::openLesson));
}

} // namespace

// A command that arrives while the charges are rebuilt (their drawing dispatches events) waits
// until that is done: the same as the two commands one after the other.
TEST_F(Undo, CommandArrivingDuringARebuildWaitsForIt) {
    // Many charges make the rebuild long enough for a queued command to arrive within it.
    for (int i = 0; i < 40; ++i)
        addCharge(10 + i, 20, 100);
    const core::Scene many = currentScene(program());
    const auto undoArrives = [&] {
        QTest::qSleep(5); // the next yield dispatches
        // Queued, so the trigger does not run here but when events are next dispatched, which is
        // inside the command that follows.
        QMetaObject::invokeMethod(menuItem(MenuId::undoCommand), "trigger", Qt::QueuedConnection);
    };
    make(Edit::clearAll);
    undoArrives();
    undo(); // then the arriving Undo finds nothing to undo
    EXPECT_EQ(currentScene(program()).charges.size(), many.charges.size()) << "an undo in an undo";
    EXPECT_TRUE(currentScene(program()) == many);

    // Clears the charges again, which gives the arriving Undo a step to take back this time.
    redo();
    undoArrives();
    applyScene(many, program()); // as Open Lesson does; the arriving Undo brings `many` back again
    pass();
    EXPECT_EQ(currentScene(program()).charges.size(), many.charges.size())
        << "an undo in an opening";
    EXPECT_TRUE(currentScene(program()) == many);
}
