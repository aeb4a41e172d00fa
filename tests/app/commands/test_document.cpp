// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson as a document: the title's modified mark follows the edits, Undo and Save; Exit and
// Open ask before unsaved changes are lost; the recent lessons and the examples.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/document.h"
#include "app/commands/history.h"
#include "app/commands/lesson_file.h"
#include "app/commands/recent_lessons.h"
#include "app/commands/recent_menu.h"
#include "app/model/scene_state.h"
#include "core/lesson.h"
#include "support/named_rows.h"

#include <QFile>
#include <QMenu>

namespace {

using named_rows::PrintTo; // rows print as their names

// The bytes of a lesson file with one charge q at (50, 50). Tests give their files different q, so
// the charge found later tells which file was read or written.
QByteArray lessonWith(double q) {
    core::Scene scene;
    scene.charges.push_back({q, 50, 50});
    return core::lessonJson({scene, core::ProbeDisplay::arrows});
}

// Starts the program for every test and keeps the lesson files in a folder of the test's own. The
// helpers change the scene as the commands do, so that the modified mark and the history follow.
class Document : public AppTest {
protected:
    // The base must be set up before start(); each test then begins with a running program and no
    // lesson opened.
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // Only makes the path; the file need not exist.
    QString file(const QString& name) const { return _files.filePath(name); }
    void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes when the helper returns, so the bytes are on disk before the program
        // reads them.
        f.write(bytes);
    }
    // A lesson of one charge q in the file, opened.
    void openLesson(const QString& name, double q) {
        // Writes over a file of the same name, so a test may open the same lesson twice. The path
        // goes straight to openLessonFile, and no file dialog has to be answered.
        write(file(name), lessonWith(q));
        ASSERT_EQ(openLessonFile(program(), file(name)), Opened::Yes);
    }
    // A charge placed as an edit of the history.
    void placeCharge(double x, double y) {
        // The step is made before the charge is added and recorded after it, so that Undo can take
        // the charge back. addCharge alone leaves nothing to undo.
        SceneStep step(program());
        addCharge(x, y, 1000);
        step.record();
    }
    // The charge of the first entry, or 0 if the file is no readable lesson; no test here expects
    // 0, so that shows as a failure. A lesson that was read must have at least one charge.
    double firstChargeIn(const QString& path) {
        const core::LessonRead read = readLessonFile(path);
        return read.lesson ? read.lesson->scene.charges.at(0).q : 0;
    }
    // The entries' texts in menu order, a separator as "-". The signal is emitted by hand, so no
    // popup opens and nothing waits for a click.
    QStringList submenuTexts(MenuId id) {
        QMenu* menu = program().objects.menu->submenu(id);
        menu->aboutToShow(); // fills it, as opening it does
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    // Fills the submenu first, then takes the entry by its index, separators counted: with eight
    // lessons the separator is 8 and Clear List is 9. An index past the end gives null.
    QAction* submenuItem(MenuId id, int index) {
        submenuTexts(id);
        return program().objects.menu->submenu(id)->actions().value(index);
    }
    // Removes the folder and its files when the fixture is destroyed, at the end of each test.
    QTemporaryDir _files;
};

// The "[*]" in the title is Qt's place for the modified mark: windowTitle() returns it unchanged
// whether or not the mark shows, so the tests ask isWindowModified() for the state.
TEST_F(Document, TitleMarkFollowsEditsUndoAndSave) {
    EXPECT_EQ(wnd().windowTitle(), "Voltaris");
    openLesson("dipole.voltaris", 500);
    EXPECT_EQ(wnd().windowTitle(), "dipole.voltaris[*]");
    EXPECT_FALSE(wnd().isWindowModified());

    // The mark depends on whether the scene is the saved one, not on whether anything was done:
    // Undo back to it clears the mark and Redo sets it again.
    placeCharge(20, 20);
    EXPECT_TRUE(wnd().isWindowModified());
    doUndo(program());
    EXPECT_FALSE(wnd().isWindowModified()) << "back at the saved scene";
    doRedo(program());
    EXPECT_TRUE(wnd().isWindowModified());

    // An empty script, so a dialog shown by mistake would be counted. Saving makes the scene with
    // the added charge the saved one, hence the Undo below now sets the mark.
    DialogScript script({});
    doSaveLesson(program());
    EXPECT_EQ(script.shown(), 0) << "saved in place";
    EXPECT_FALSE(wnd().isWindowModified());
    EXPECT_EQ(readLessonFile(file("dipole.voltaris")).lesson->scene, currentScene(program()));
    doUndo(program());
    EXPECT_TRUE(wnd().isWindowModified()) << "the file holds the scene undone";
}

// When the question comes: only for changes since the lesson was opened or saved, or since the
// start for a new scene with charges.
class AskedOnlyWithChanges;
// The row's function takes the derived fixture, which is itself parameterised by this row; the
// forward declaration above breaks that circle.
struct AskRow {
    const char* name;
    void (*before)(AskedOnlyWithChanges&);
    bool asks;
};

// The public wrappers let the rows' lambdas, which are no members, reach the protected helpers of
// Document.
class AskedOnlyWithChanges : public Document, public ::testing::WithParamInterface<AskRow> {
public:
    void placeChargeStep() { placeCharge(30, 30); }
    // A left click on empty space, the way a probe is placed by hand.
    void placeProbeStep() { mouseAt(CPMouse::lPress, 30, 30); }
    void openUnchanged() { openLesson("a.voltaris", 1); }
};

// If the question comes it is answered with Cancel, so quit must be the opposite of asks. Where no
// question comes the scripted answer stays unused.
TEST_P(AskedOnlyWithChanges, ExitAsksOrQuits) {
    GetParam().before(*this);
    DialogScript script({{std::nullopt, cancel}});
    doExit(program());
    EXPECT_EQ(script.shown(), GetParam().asks ? 1 : 0);
    EXPECT_EQ(quit, !GetParam().asks);
}

// A probe alone is not worth a question in a new scene, but it is a change to an opened lesson:
// the same click gives false in the second row and true in the last.
INSTANTIATE_TEST_SUITE_P(
    Scenes, AskedOnlyWithChanges,
    ::testing::Values(
        AskRow{"new_scene", [](AskedOnlyWithChanges&) {}, false},
        AskRow{"new_scene_probe_only", [](AskedOnlyWithChanges& t) { t.placeProbeStep(); }, false},
        AskRow{"new_scene_with_charge", [](AskedOnlyWithChanges& t) { t.placeChargeStep(); }, true},
        AskRow{"lesson_unchanged", [](AskedOnlyWithChanges& t) { t.openUnchanged(); }, false},
        AskRow{"lesson_changed",
               [](AskedOnlyWithChanges& t) {
                   t.openUnchanged();
                   t.placeProbeStep();
               },
               true}),
    [](const auto& info) { return std::string(info.param.name); });

// The three answers to the question, for Exit and for Open Lesson, with a.voltaris (q = 1)
// changed to q = 2 and b.voltaris (q = 3) to open.
enum class Command { exit, open };
struct AnswerRow {
    const char* name;
    Command command;
    int answer;
    bool goesOn;      // quit, or b opened
    double savedInA;  // the charge in a.voltaris afterwards
    int dialogsShown; // the question, and Open's file dialog
};

// The three charges tell the outcomes apart: 1 is a.voltaris as opened, 2 the changed scene, 3 the
// content of b.voltaris.
class Answer : public Document, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(Answer, SaveDiscardOrCancel) {
    const AnswerRow& r = GetParam();
    openLesson("a.voltaris", 1);
    write(file("b.voltaris"), lessonWith(3));
    {
        // Clearing and adding form one step, so the scene goes from q = 1 to q = 2 as a single
        // edit.
        SceneStep step(program());
        charges.clear();
        addCharge(50, 50, 2);
        step.record();
    }
    const core::Scene changed = currentScene(program());
    // The first answer is for the question, the second for Open's file dialog. Exit and a
    // cancelled Open never reach the second, so their rows expect one dialog.
    DialogScript script({{std::nullopt, r.answer}, {file("b.voltaris").toStdString(), ok}});
    r.command == Command::exit ? doExit(program()) : doOpenLesson(program());
    EXPECT_EQ(script.shown(), r.dialogsShown);
    EXPECT_EQ(firstChargeIn(file("a.voltaris")), r.savedInA);
    EXPECT_EQ(quit, r.goesOn && r.command == Command::exit);
    // For open_discard b is loaded and this is 3, while a.voltaris still holds 1. For exit_save
    // the scene stays, so this is 2 and the file holds 2 as well.
    const double now = charges.head().q();
    EXPECT_EQ(now, r.goesOn && r.command == Command::open ? 3 : 2);
    if (!r.goesOn) {
        EXPECT_EQ(currentScene(program()), changed) << "nothing changed";
        EXPECT_TRUE(wnd().isWindowModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Answer,
    ::testing::Values(AnswerRow{"exit_save", Command::exit, ok, true, 2, 1},
                      AnswerRow{"exit_discard", Command::exit, discard, true, 1, 1},
                      AnswerRow{"exit_cancel", Command::exit, cancel, false, 1, 1},
                      AnswerRow{"open_save", Command::open, ok, true, 2, 2},
                      AnswerRow{"open_discard", Command::open, discard, true, 1, 2},
                      AnswerRow{"open_cancel", Command::open, cancel, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A new scene has no file, so answering the question with OK leads to a second dialog for the
// name. The name is given as "new" and the file written is new.voltaris; the program quits after
// both.
TEST_F(Document, NewSceneSavedFromTheQuestionAsksForAName) {
    placeCharge(40, 40);
    DialogScript script({{std::nullopt, ok}, {file("new").toStdString(), ok}});
    doExit(program());
    EXPECT_EQ(script.shown(), 2);
    EXPECT_EQ(script.lastTitle(), "Save Lesson As");
    EXPECT_TRUE(quit);
    EXPECT_EQ(firstChargeIn(file("new.voltaris")), 1000);
    EXPECT_EQ(wnd().windowTitle(), "new.voltaris[*]");
}

// Setting busy by hand stands for a running computation. Exit then sets quit at once without
// asking; the question comes in the first pass after busy is cleared, and Cancel there takes quit
// back.
TEST_F(Document, ExitDuringLongWorkAsksOnceTheWorkStopped) {
    placeCharge(40, 40);
    busy = true;
    DialogScript script({{std::nullopt, cancel}});
    doExit(program());
    EXPECT_TRUE(quit) << "the work reads it and stops";
    EXPECT_EQ(script.shown(), 0);
    busy = false;
    pass();
    EXPECT_EQ(script.shown(), 1);
    EXPECT_FALSE(quit) << "Cancel keeps the program running";
}

// Ten lessons are opened, l0 to l9, and the list holds eight. Reopening l4 moves it to the front
// without a second entry, leaving l4, l9, l8, l7, l6, l5, l3, l2; l1 and l0 have dropped out.
TEST_F(Document, RecentLessonsNewestFirstBoundedAndInTheirOwnSection) {
    for (int i = 0; i < 10; ++i)
        openLesson(QStringLiteral("l%1.voltaris").arg(i), 1);
    openLesson("l4.voltaris", 1); // again: first, once
    QStringList expected{file("l4.voltaris")};
    for (int i = 9; i >= 2; --i)
        if (i != 4) expected << file(QStringLiteral("l%1.voltaris").arg(i));
    EXPECT_EQ(recentLessons(program()), expected);
    EXPECT_EQ(submenuTexts(MenuId::openRecent).mid(0, 2),
              (QStringList{"&1 l4.voltaris", "&2 l9.voltaris"}));
    EXPECT_EQ(submenuTexts(MenuId::openRecent).mid(8), (QStringList{"-", "&Clear List"}));
    // Lesson1 must follow the section header directly, with the line ends of the ini file, so the
    // newest lesson is the section's first key.
    EXPECT_NE(readIni().find("[RecentLessons]\r\nLesson1=" + file("l4.voltaris").toStdString()),
              std::string::npos);

    // Entry 1 is l9. Opening it from the menu moves it to the front like any other opening, and
    // the list keeps its eight lessons, so Clear List is still entry 9 below.
    submenuItem(MenuId::openRecent, 1)->trigger();
    EXPECT_EQ(recentLessons(program()).value(0), file("l9.voltaris"));
    EXPECT_EQ(wnd().windowTitle(), "l9.voltaris[*]");

    submenuItem(MenuId::openRecent, 9)->trigger(); // Clear List
    EXPECT_TRUE(recentLessons(program()).isEmpty());
    // Without lessons the separator is entry 0 and Clear List entry 1, present but disabled.
    EXPECT_EQ(submenuTexts(MenuId::openRecent), (QStringList{"-", "&Clear List"}));
    EXPECT_FALSE(submenuItem(MenuId::openRecent, 1)->isEnabled());
}

// The newest lesson comes first, so gone.voltaris is entry 1. Its failed opening drops it from the
// list, names its path in one warning and leaves the scene with q = 2 as it was.
TEST_F(Document, MissingRecentLessonLeavesTheListAndIsTold) {
    openLesson("gone.voltaris", 1);
    openLesson("kept.voltaris", 2);
    QFile::remove(file("gone.voltaris"));
    DialogScript script({});
    submenuItem(MenuId::openRecent, 1)->trigger();
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_NE(script.lastWarning().find(file("gone.voltaris").toStdString()), std::string::npos);
    EXPECT_EQ(recentLessons(program()), QStringList{file("kept.voltaris")});
    EXPECT_EQ(charges.head().q(), 2) << "nothing opened";
}

// The folder is filled in another order than the menu shows, and with one file the menu does not
// know: the entries have fixed titles and order, and not_listed.voltaris does not appear.
TEST_F(Document, ExampleOpensUnnamedAndSaveAsksForAName) {
    QTemporaryDir examples;
    program().document.examplesFolder = examples.path();
    for (const char* name : {"ring.voltaris", "dipole.voltaris", "not_listed.voltaris"}) {
        QFile f(QDir(examples.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lessonWith(7));
    }
    EXPECT_EQ(submenuTexts(MenuId::openExample), (QStringList{"&1 Dipole", "&2 Ring of charges"}));
    submenuItem(MenuId::openExample, 0)->trigger();
    EXPECT_EQ(charges.head().q(), 7);
    EXPECT_EQ(wnd().windowTitle(), "Dipole[*]");
    EXPECT_FALSE(wnd().isWindowModified());
    EXPECT_TRUE(recentLessons(program()).isEmpty()) << "an example is not a recent lesson";

    placeCharge(20, 20);
    EXPECT_TRUE(wnd().isWindowModified());
    // The single answer is for Save Lesson As: saving an opened example must ask for a name
    // instead of writing into the examples folder.
    DialogScript script({{file("mine.voltaris").toStdString(), ok}});
    doSaveLesson(program());
    EXPECT_EQ(script.lastTitle(), "Save Lesson As");
    EXPECT_EQ(readLessonFile(file("mine.voltaris")).lesson->scene, currentScene(program()));
    // The scene now has two charges, so the one still in the example's file shows that saving did
    // not touch it.
    EXPECT_EQ(readLessonFile(QDir(examples.path()).filePath("dipole.voltaris"))
                  .lesson->scene.charges.size(),
              1u)
        << "the example is kept";
}

} // namespace
