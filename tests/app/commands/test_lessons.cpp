// SPDX-License-Identifier: GPL-3.0-or-later
// File > Save Lesson As and Open Lesson: a saved scene opens again as the same picture; a file
// that is not a lesson changes nothing and is told with its name and first fault.
#include "app/app_fixture.h"

#include "app/commands/busy.h"
#include "app/commands/commands.h"
#include "app/commands/document.h"
#include "app/commands/history.h"
#include "app/commands/lesson_file.h"
#include "app/commands/option_commands.h"
#include "app/model/scene_state.h"
#include "app/views/scene.h"
#include "platform/kit/canvas_view.h"
#include "support/named_rows.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

using named_rows::PrintTo; // rows print as their names

// Tests drive the two commands through scripted dialogs. open() leaves what was told in _told and
// _warnings, so a test reads them after the call and before the next open().
class Lessons : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // Charges, a field grid of 6 x 6 and two probes placed by hand after it, shown as grains.
    void buildScene() {
        addCharge(30.5, 50.25, 1000);
        addCharge(70.125, 40, -2500);
        addCharge(world().xmax - 0.3, 99.9, 100000);
        // gridWidth has to be set before the grid is built. The grid then gives 6 x 6 = 36 probes
        // and the two placed by hand make 38, the count checked after opening.
        gridWidth = 6;
        buildFieldGrid(program());
        newProbe(12.5, 80, program());
        newProbe(90, 10.75, program());
        doFieldAsGrain(program());
        pass();
    }
    QString lessonPath(const char* name) const { return _files.filePath(name); }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failed ASSERT leaves just this helper, and the calling test goes on. The bytes are on
        // disk when it returns, because QFile closes as it goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Unsaved changes are discarded when asked.
    int open(const QString& path) {
        std::deque<DialogAnswer> answers{{path.toStdString(), ok}};
        // Asked before the command runs, because opening changes the state it depends on. The
        // unsaved changes question comes ahead of the file dialog, so its answer goes to the front
        // of the queue.
        const bool asks = hasUnsavedChanges(program());
        if (asks) answers.push_front({std::nullopt, discard});
        DialogScript script(answers);
        doOpenLesson(program());
        pass();
        _told = script.lastWarning();
        // The unsaved changes question counts both as a dialog shown and as a warning, so it is
        // taken off both counts. What is left is the same for a changed and an unchanged scene:
        // one file dialog, and a warning if the lesson was refused.
        _warnings = script.warnings() - (asks ? 1 : 0);
        return script.shown() - (asks ? 1 : 0); // the file dialog
    }
    // One dialog is expected, so any further question while saving fails the test that called
    // this.
    void save(const QString& path) {
        DialogScript script({{path.toStdString(), ok}});
        doSaveLessonAs(program());
        EXPECT_EQ(script.shown(), 1);
    }
    // copy() gives the image pixels of its own, so a later pass that draws on the canvas cannot
    // alter a picture taken earlier for comparison.
    QImage picture() { return wnd().canvas().image().copy(); }

    QTemporaryDir _files;
    std::string _told;
    int _warnings = 0;
};

TEST_F(Lessons, SaveClearOpenGivesTheSamePicture) {
    buildScene();
    const QImage before = picture();
    const core::Scene scene = currentScene(program());
    save(lessonPath("one.voltaris"));

    // Display, grid width, charges and probes are all moved away from what was saved. Without
    // this, and the check that the picture did change, the test would pass even if opening did
    // nothing.
    doClearFieldAndCharges(program());
    doFieldAsVector(program());
    gridWidth = 15;
    pass();
    ASSERT_NE(picture(), before);

    EXPECT_EQ(open(lessonPath("one.voltaris")), 1);
    EXPECT_EQ(_warnings, 0);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(currentScene(program()), scene);
    EXPECT_EQ(modus, Modus::grain);
    EXPECT_EQ(probes.count(), 6u * 6u + 2u);
    EXPECT_EQ(undoableSteps(program()), 1) << "opening is one step";
}

TEST_F(Lessons, NameWithoutExtensionGetsIt) {
    buildScene();
    save(lessonPath("two"));
    EXPECT_TRUE(QFile::exists(lessonPath("two.voltaris")));
}

TEST_F(Lessons, ChargesOutsideTheWorldAreKeptAndCount) {
    writeFile(lessonPath("wide.voltaris"),
              R"({"version": 1, "charges": [{"q": 5000, "x": 400, "y": 50}],
                  "probes": [{"x": 50, "y": 50}], "grid": {"shown": false, "size": 15},
                  "display": "arrows"})");
    // The charge is positive and stands at x = 400, to the right of the probe at x = 50, so its
    // field pushes towards smaller x and ex() must be negative. An ignored charge would leave no
    // such field.
    open(lessonPath("wide.voltaris"));
    // ASSERT rather than EXPECT, so that head() is not called on an empty list.
    ASSERT_EQ(charges.count(), 1u);
    EXPECT_EQ(charges.head().x(), 400);
    ASSERT_EQ(probes.count(), 1u);
    EXPECT_LT(probes.head().ex(), 0) << "the field at the probe points away from it";
}

// A lesson of this many charges, the grid hidden.
QByteArray lessonOfCharges(int count) {
    QByteArray all = R"({"version": 1, "charges": [)";
    // The separator goes before every charge but the first, since JSON allows no trailing comma. A
    // count of 0 gives an empty array, which is still valid JSON.
    for (int i = 0; i < count; ++i)
        all += QByteArray(i == 0 ? "" : ", ") + R"({"q": 1, "x": 50, "y": 50})";
    return all + R"(], "probes": [], "grid": {"shown": false, "size": 15}, "display": "arrows"})";
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    // A fragment looked for within the message, not the whole of it, because the message also
    // carries the file's path.
    const char* fault;
};

class BadLessonFile : public Lessons, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadLessonFile, ChangesNothingAndIsTold) {
    const BadFile& r = GetParam();
    buildScene();
    // With one step in the history beforehand, the count of 1 at the end catches both faults: a
    // step added by the refused file would give 2, a history cleared by it 0.
    mouseAt(CPMouse::lPress, 60, 60); // an undoable step
    pass();
    const QImage before = picture();
    const core::Scene scene = currentScene(program());
    const QString path = lessonPath("bad.voltaris");
    writeFile(path, r.bytes);

    EXPECT_EQ(open(path), 1);
    EXPECT_EQ(_warnings, 1);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(currentScene(program()), scene);
    EXPECT_EQ(modus, Modus::grain);
    EXPECT_EQ(undoableSteps(program()), 1);
    EXPECT_NE(_told.find(path.toStdString()), std::string::npos) << _told;
    EXPECT_NE(_told.find(r.fault), std::string::npos) << _told;
}

// Two rows put the fault after charges that are good, so a reader that changed the scene while
// still reading would be caught. The limits are passed by one: 1001 charges against 1000, and 10 *
// 1024 * 1024 + 1 = 10485761 bytes against 10485760. The big file is all spaces, which is no JSON
// either, so its row also requires the size to be the fault told.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLessonFile,
    ::testing::Values(
        BadFile{"not_json", "a picture of charges", "not a JSON file"},
        BadFile{"unknown_version", R"({"version": 7})", "version 7 is not known"},
        BadFile{"amount_zero_after_a_good_one",
                R"({"version": 1, "charges": [{"q": 1, "x": 1, "y": 1}, {"q": 0, "x": 2, "y": 2}],
                    "probes": [], "grid": {"shown": false, "size": 15}, "display": "arrows"})",
                "The amount of charge 2 is 0"},
        BadFile{"bad_display_after_good_charges",
                R"({"version": 1, "charges": [{"q": 1, "x": 1, "y": 1}], "probes": [],
                    "grid": {"shown": true, "size": 9}, "display": "lines"})",
                "\"display\" is neither"},
        BadFile{"too_many_charges", lessonOfCharges(1001),
                "It holds 1001 charges. A scene holds at most 1000 charges."},
        BadFile{"over_ten_megabytes", QByteArray(10 * 1024 * 1024 + 1, ' '),
                "larger than 10485760 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lessons, CancelledOpenChangesNothing) {
    buildScene();
    const core::Scene scene = currentScene(program());
    // The single answer goes to the first dialog that comes up. One dialog shown means the command
    // stopped there and asked nothing more.
    DialogScript script({{{}, cancel}});
    doOpenLesson(program());
    EXPECT_EQ(currentScene(program()), scene);
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(undoableSteps(program()), 0);
}

TEST_F(Lessons, CtrlOAsksForALesson) {
    // The key event is sent to the view, so the canvas takes the focus first.
    focusCanvas();
    DialogScript script({{{}, cancel}});
    QTest::keyClick(wnd().view(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(script.shown(), 1);
    EXPECT_EQ(script.unexpected(), 0);
}

// A lesson given at start, and one dropped on the window, open as Open Lesson opens them.
const QByteArray droppedLesson = R"({"version": 1,
    "charges": [{"q": 1000, "x": 30, "y": 50}, {"q": -400, "x": 60, "y": 20}],
    "probes": [{"x": 10, "y": 90}], "grid": {"shown": true, "size": 5}, "display": "grains"})";

// Does not start the program in SetUp, unlike Lessons, because one test must hand over the lesson
// as part of the start itself.
class LessonFromOutside : public AppTest {
protected:
    QString writeLesson(const char* name) {
        const QString path = _files.filePath(name);
        QFile f(path);
        // EXPECT, since ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(droppedLesson);
        return path;
    }
    void expectOpened() {
        // The expected scene comes from parsing the same bytes directly, so the comparison covers
        // the way in from outside and not the parser. It relies on droppedLesson being a valid
        // lesson.
        EXPECT_EQ(currentScene(program()), core::parseLesson(droppedLesson).lesson->scene);
        EXPECT_EQ(modus, Modus::grain);
        EXPECT_EQ(undoableSteps(program()), 1) << "opening is one step";
    }
    QTemporaryDir _files;
};

TEST_F(LessonFromOutside, GivenAtStartOpensOnceTheWindowIsUp) {
    // An empty script: any dialog during the start would be counted by shown().
    DialogScript script({});
    startWith({StartAbout::Skip, {}, StartMode::Window, std::nullopt, writeLesson("a.voltaris")});
    pass();
    expectOpened();
    EXPECT_EQ(script.shown(), 0);
}

enum class Work { None, Busy };

struct DropRow {
    const char* name;
    int files;       // local lesson files dropped
    const char* url; // or this address; none: files only
    Work work;
    CanvasView::Drops expected;
};

class DroppedLesson : public LessonFromOutside, public ::testing::WithParamInterface<DropRow> {};

TEST_P(DroppedLesson, OpensOrIsRefused) {
    const DropRow& r = GetParam();
    start();
    QList<QUrl> urls;
    for (int i = 0; i < r.files; ++i)
        urls.append(QUrl::fromLocalFile(writeLesson(i == 0 ? "a.voltaris" : "b.voltaris")));
    if (r.url) urls.append(QUrl(r.url));
    // The drag and drop events keep a pointer to this data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls(urls);
    if (r.work == Work::Busy) setBusy(program(), true);

    DialogScript script({});
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wnd().view(), &enter);
    const bool taken = r.expected == CanvasView::Drops::Taken;
    EXPECT_EQ(enter.isAccepted(), taken);
    // Qt sends no drop to a widget that refused the drag, so the drop is sent just after an
    // accepted enter.
    if (enter.isAccepted()) {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wnd().view(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    pass();
    // Busy lasts through the first pass and ends before the second, so a refused lesson that had
    // merely been put off until the work was done would show up in the scene.
    if (r.work == Work::Busy) setBusy(program(), false);
    pass();
    EXPECT_EQ(script.shown(), 0);
    if (taken)
        expectOpened();
    else
        EXPECT_EQ(currentScene(program()), core::Scene{});
}

// The web address ends in the lesson extension, so a matching name is not enough: the lesson has
// to be a local file.
INSTANTIATE_TEST_SUITE_P(
    Drops, DroppedLesson,
    ::testing::Values(DropRow{"one_file", 1, nullptr, Work::None, CanvasView::Drops::Taken},
                      DropRow{"while_busy", 1, nullptr, Work::Busy, CanvasView::Drops::Refused},
                      DropRow{"two_files", 2, nullptr, Work::None, CanvasView::Drops::Refused},
                      DropRow{"web_address", 0, "https://example.org/a.voltaris", Work::None,
                              CanvasView::Drops::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

// Projector Colors suits the screen before the class, not a lesson: a lesson opened leaves it as
// it was, whatever its views, and a lesson saved does not list it.
struct ScreenRow {
    const char* name;
    bool projectorColors;
    // JSON text of the array, pasted into the lesson as it stands. The test adds the closing
    // brace.
    const char* views;
};

class LessonOnTheScreen : public Lessons, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(LessonOnTheScreen, LeavesProjectorColorsAsItWas) {
    const ScreenRow& r = GetParam();
    if (r.projectorColors) menuItem(MenuId::projectorColors)->trigger();
    writeFile(lessonPath("l.voltaris"),
              QByteArray(R"({"version": 1, "charges": [{"q": 1000, "x": 40, "y": 50}],
                  "probes": [], "grid": {"shown": false, "size": 6}, "display": "arrows",
                  "views": )") +
                  r.views + "}");
    ASSERT_EQ(open(lessonPath("l.voltaris")), 1);
    // Shows that the lesson's views were applied, so an unchanged Projector Colors is not merely
    // the result of ignoring the whole list.
    EXPECT_TRUE(program().options.isPotentialShown) << "the lesson's view";
    EXPECT_EQ(program().options.isForProjector, r.projectorColors);
    EXPECT_EQ(menuItem(MenuId::projectorColors)->isChecked(), r.projectorColors);
    save(lessonPath("again.voltaris"));
    const core::LessonRead read = readLessonFile(lessonPath("again.voltaris"));
    // Both optionals are checked before they are dereferenced below: the file may fail to read,
    // and a lesson may hold no views.
    ASSERT_TRUE(read.lesson && read.lesson->views);
    // In one row the opened lesson listed ProjectorColors, in the other the option is on while
    // saving. Neither may bring it into the saved list.
    EXPECT_EQ(*read.lesson->views, std::vector<QString>{QStringLiteral("PotentialBackground")});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LessonOnTheScreen,
    ::testing::Values(ScreenRow{"off_the_lesson_lists_it", false,
                                R"(["ProjectorColors", "PotentialBackground"])"},
                      ScreenRow{"on_the_lesson_without_it", true, R"(["PotentialBackground"])"}),
    [](const auto& info) { return std::string(info.param.name); });

// The options are the user's own: a lesson neither holds nor changes them, and using lessons and
// the history leaves the settings file as it was, byte for byte, but for the recent lessons.
class LessonSettings : public AppTest {};

TEST_F(LessonSettings, SettingsFileStaysByteForByte) {
    // The comment line and the CRLF endings are there to be lost if the settings were written out
    // anew instead of being edited in place.
    const std::string ini = "[Options]\r\nUseColors=false\r\nWhiteBackground=true\r\n"
                            "ThickLine=false\r\n; the user's note\r\n";
    start(ini);
    QTemporaryDir files;
    const std::string path = files.filePath("l.voltaris").toStdString();
    mouseAt(CPMouse::lPress, 40, 40);
    {
        // Saving comes first, so opening finds no unsaved changes and two answers are enough.
        DialogScript script({{path, ok}, {path, ok}});
        doSaveLessonAs(program());
        doOpenLesson(program());
        EXPECT_EQ(script.warnings(), 0);
    }
    menuItem(MenuId::undoCommand)->trigger();
    menuItem(MenuId::redoCommand)->trigger();
    pass();
    EXPECT_EQ(colors, 0);
    EXPECT_EQ(isBackgroundWhite, 1);
    // The path is listed once although the lesson was both saved and opened.
    EXPECT_EQ(readIni(), ini + "\r\n[RecentLessons]\r\nLesson1=" + path + "\r\n");
}

} // namespace
