// SPDX-License-Identifier: GPL-3.0-or-later
// The display options: read at start, written the moment they change, shown as check marks.
#include "app/app_fixture.h"

#include "app/commands/busy.h"
#include "app/commands/option_commands.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/menu_letters.h"
#include "support/lock_owner.h"
#include "support/named_rows.h"
#include "support/small_tmpfs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using named_rows::PrintTo; // rows print as their names

// Checks how the display options travel between the settings file, the global flags, the colours
// and the menu. Tests start the program on a prepared file, or on a path that cannot be used, then
// toggle options by calling the commands or triggering menu items. They compare the flags, the
// check marks, the file's bytes and the number of warnings. Several tests call shutDown and
// startUp again to stand for a second run. The flags are globals of the test process, so what a
// new run would reset has to be reset by hand in between.
struct StartRow {
    const char* name;
    std::optional<std::string> file; // none: no settings file
    int colors, white, thick;
    std::optional<std::string> after; // none: the file is left as it was
};

class OptionsAtStart : public AppTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(OptionsAtStart, ReadsTheFlagsAndLeavesTheFile) {
    const StartRow& r = GetParam();
    start(r.file);
    EXPECT_EQ(colors, r.colors);
    EXPECT_EQ(isBackgroundWhite, r.white);
    EXPECT_EQ(isLineThick, r.thick);
    // Without an expected text the file must match its old bytes, so reading alone rewrites
    // nothing. A row with no file has to give the expected text, or this would read an empty
    // optional.
    EXPECT_EQ(readIni(), r.after ? *r.after : *r.file);
    EXPECT_EQ(menuItem(MenuId::useColors)->isChecked(), bool(r.colors));
    EXPECT_EQ(menuItem(MenuId::whiteBackground)->isChecked(), bool(r.white));
    EXPECT_EQ(menuItem(MenuId::thickFieldLines)->isChecked(), bool(r.thick));
    // Colour 15 is white and 0 is black. Background and foreground swap together, so drawing stays
    // visible on either.
    EXPECT_EQ(bkColor(), CPColor::toRGB(r.white ? 15 : 0));
    EXPECT_EQ(fgColor(), CPColor::toRGB(r.white ? 0 : 15));
}

// A key that is absent, empty or in another section leaves the default: colours on, the other two
// off. A value that is present but not "true" counts as false, so "tru" turns the colours off and
// "yes" leaves thick lines off. Case, blanks around names and values, and quotes make no
// difference.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionsAtStart,
    ::testing::Values(
        StartRow{"no_file_writes_defaults", std::nullopt, 1, 0, 0,
                 "[Options]\r\nUseColors=true\r\nWhiteBackground=false\r\nThickLine=false\r\n"},
        StartRow{"true_in_capitals_with_blanks", "[Options]\r\nUseColors=  TRUE  \r\n", 1, 0, 0,
                 std::nullopt},
        StartRow{"tru_is_false", "[Options]\r\nUseColors=tru\r\n", 0, 0, 0, std::nullopt},
        StartRow{"only_thick_line", "[Options]\r\nThickLine=true\r\n", 1, 0, 1, std::nullopt},
        StartRow{"names_in_any_case_with_blanks",
                 "[ options ]\nusecolors = false\n WHITEBACKGROUND=True\n", 0, 1, 0, std::nullopt},
        StartRow{"empty_value_is_missing", "[Options]\nUseColors=\nThickLine=yes\n", 1, 0, 0,
                 std::nullopt},
        StartRow{"quoted_value", "[Options]\nWhiteBackground=\"true\"\n", 1, 1, 0, std::nullopt},
        StartRow{"other_section_only", "[Printer]\nUseColors=false\n", 1, 0, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class Options : public AppTest {};

// A save changes the values in place and keeps the comment, the other section, the blank line and
// the line ends. WhiteBackground is absent before and stays absent, as it was not toggled.
TEST_F(Options, AWriteKeepsCommentsAndOtherSections) {
    start("; set up for room 12\r\n[Printer]\r\nQuality=high\r\n\r\n[Options]\r\n"
          "UseColors=true\r\nThickLine=false\r\n");
    doUseColors(program());
    doLineThick(program());
    EXPECT_EQ(readIni(), "; set up for room 12\r\n[Printer]\r\nQuality=high\r\n\r\n[Options]\r\n"
                         "UseColors=false\r\nThickLine=true\r\n");
    EXPECT_EQ(colors, 0);
    EXPECT_TRUE(recalc);
    EXPECT_FALSE(menuItem(MenuId::useColors)->isChecked());
    EXPECT_TRUE(menuItem(MenuId::thickFieldLines)->isChecked());
}

TEST_F(Options, WhiteBackgroundTwiceWritesTrueThenFalseAndRedrawsBothTimes) {
    start();
    // Cleared after the start, so the check at the end sees only what the two toggles do.
    recalc = false;
    doBackgroundWhite(program());
    EXPECT_NE(readIni().find("WhiteBackground=true"), std::string::npos);
    // The scene is empty, so a pixel near the corner shows the plain background.
    EXPECT_EQ(wnd().canvas().image().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(fgColor(), CPColor::toRGB(0));
    doBackgroundWhite(program());
    EXPECT_NE(readIni().find("WhiteBackground=false"), std::string::npos);
    EXPECT_EQ(wnd().canvas().image().pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(fgColor(), CPColor::toRGB(15));
    EXPECT_FALSE(recalc) << "the scene is redrawn at once, not by the main loop";
    EXPECT_FALSE(menuItem(MenuId::whiteBackground)->isChecked());
}

TEST_F(Options, UnwritableFileStillTogglesFlagsColoursAndMenu) {
    // A settings path below a plain file cannot be written, even by root.
    QFile blocker(_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DialogScript script({});
    // Calls startUp itself to pass a path other than the fixture's usual file. There is no file to
    // read there, so the defaults are due to be written, and that is the first failure.
    startUp(program(), {StartAbout::Skip, _dir.filePath("blocker/voltaris.ini")});
    EXPECT_EQ(script.warnings(), 1) << "the defaults could not be written";
    EXPECT_EQ(colors, 1);
    doBackgroundWhite(program());
    doUseColors(program());
    doLineThick(program());
    EXPECT_EQ(isBackgroundWhite, 1);
    EXPECT_EQ(colors, 0);
    EXPECT_EQ(isLineThick, 1);
    EXPECT_EQ(bkColor(), CPColor::toRGB(15));
    EXPECT_TRUE(menuItem(MenuId::whiteBackground)->isChecked());
    EXPECT_FALSE(menuItem(MenuId::useColors)->isChecked());
    // Still the one warning from the start: the three failed toggles add none.
    EXPECT_EQ(script.warnings(), 1) << "later failures say nothing more";
}

// Settings files that the program must survive: each is read (or not) at start, then three
// toggles fail to save it. The file stays as it was, one warning names it, and the options
// still apply for the run.
enum class Hostile { FullDisk, FiftyMegabytesOfBlankLines, Fifo };

struct HostileRow {
    const char* name;
    Hostile file;
    int whiteAtStart;    // the flag read at start
    int warningsAtStart; // 1 when writing the defaults already failed
};

class HostileSettings : public AppTest, public ::testing::WithParamInterface<HostileRow> {
protected:
    // The settings file's path, made as the row asks; empty to skip.
    QString makeFile(Hostile file) {
        // Where this text is written, a white flag of 1 after the start proves the file was read,
        // and 0 that its value was not taken.
        const std::string white = "[Options]\r\nWhiteBackground=true\r\n";
        switch (file) {
        case Hostile::FullDisk:
            if (!_disk.mounted()) return {};
            // The file is written while there is still room and the disk filled afterwards. The
            // start can therefore read it whole, and only the saves run out of space.
            write(_disk.path("voltaris.ini"), white);
            _disk.fillUp();
            return _disk.path("voltaris.ini");
        case Hostile::FiftyMegabytesOfBlankLines:
            // The valid setting comes first and the blank lines follow, so a start that read just
            // the beginning would find the flag. The row expects 0.
            write(iniFile(), white + std::string(50 * 1024 * 1024, '\n'));
            return iniFile();
        case Hostile::Fifo:
            // Nothing ever writes to this pipe. An ordinary blocking open for reading would wait
            // for a writer and hang the test.
            mkfifo(QFile::encodeName(iniFile()).constData(), 0600);
            return iniFile();
        }
        return {};
    }
    static void write(const QString& path, const std::string& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), qint64(bytes.size()));
    }
    // The kind of file is asked for before opening, so a pipe is not opened and cannot block. The
    // markers in angle brackets let the comparison also notice a file that vanished or was
    // replaced by another kind.
    static QByteArray contents(const QString& path) {
        struct stat info {};
        if (stat(QFile::encodeName(path).constData(), &info) != 0) return "<missing>";
        if (S_ISFIFO(info.st_mode)) return "<fifo>";
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    SmallTmpfs _disk;
};

TEST_P(HostileSettings, FileKeptOneWarningOptionsStillApply) {
    const HostileRow& r = GetParam();
    const QString path = makeFile(r.file);
    if (path.isEmpty()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    // Taken once the file is complete and before the program first touches it.
    const QByteArray before = contents(path);
    DialogScript script({});
    startUp(program(), {StartAbout::Skip, path});
    EXPECT_EQ(isBackgroundWhite, r.whiteAtStart);
    EXPECT_EQ(script.warnings(), r.warningsAtStart);
    // UseColors is toggled twice and ends where it began, while ThickLine is toggled once and ends
    // on. All three toggles try to save and fail.
    doUseColors(program());
    doLineThick(program());
    doUseColors(program());
    // The total for the whole run: the pipe has used up its warning at the start, the other rows
    // give theirs at a failed toggle.
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_NE(script.lastWarning().find(path.toStdString()), std::string::npos)
        << script.lastWarning();
    EXPECT_EQ(isLineThick, 1);
    EXPECT_TRUE(menuItem(MenuId::thickFieldLines)->isChecked());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both contents on a failure, here up
    // to fifty megabytes.
    EXPECT_TRUE(contents(path) == before) << "the file is as it was";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSettings,
                         ::testing::Values(HostileRow{"full_disk", Hostile::FullDisk, 1, 0},
                                           HostileRow{"fifty_megabytes_of_blank_lines",
                                                      Hostile::FiftyMegabytesOfBlankLines, 0, 0},
                                           HostileRow{"fifo", Hostile::Fifo, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// What keeps a save from succeeding for a while, and which save writes the change afterwards.
enum class Obstacle { FileInPlaceOfTheFolder, LockOfARunningProgram };
enum class SavedBy { NextToggle, Exit };

struct PendingRow {
    const char* name;
    Obstacle obstacle;
    SavedBy savedBy;
};

class PendingOption : public AppTest, public ::testing::WithParamInterface<PendingRow> {};

// A change that could not be saved is not lost: a later save writes it, and the next run has it.
TEST_P(PendingOption, IsWrittenByALaterSave) {
    const PendingRow& r = GetParam();
    DialogScript script({});
    QString path = iniFile();
    // Filled in the lock case alone. Elsewhere it stays empty and there is nothing to end.
    std::optional<LockOwner> owner;
    if (r.obstacle == Obstacle::FileInPlaceOfTheFolder) {
        // A plain file stands where the folder should be, so nothing can be created below it. Here
        // the start already fails to write the defaults and gives the one warning that is counted
        // after the toggle.
        path = _dir.filePath("blocker/voltaris.ini");
        QFile blocker(_dir.filePath("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        startUp(program(), {StartAbout::Skip, path});
    } else {
        // The program starts before the lock is taken, so the start goes through and the toggle is
        // the first save to be blocked.
        start("[Options]\r\nUseColors=true\r\n");
        owner.emplace(path + ".lock");
        // Without a running owner the lock would hold nothing back, and the toggle would save at
        // once.
        ASSERT_TRUE(owner->started());
    }
    doBackgroundWhite(program());
    EXPECT_EQ(script.warnings(), 1);
    // The obstacle goes: a lock that names a program no longer running is broken at once.
    if (owner) owner->end();
    // Does nothing in the lock case, where no such file exists. In the other case the folder is
    // still missing afterwards, so the later save has to create it.
    QFile::remove(_dir.filePath("blocker"));
    // This save must carry the earlier change along with its own. In the Exit row there is no
    // further toggle, which leaves the writing to shutDown.
    if (r.savedBy == SavedBy::NextToggle) doLineThick(program());
    shutDown(program());

    // The flags outlive shutDown in this process. Clearing them means that a 1 after the next
    // start can only come from the file.
    isBackgroundWhite = isLineThick = 0;
    startUp(program(), {StartAbout::Skip, path});
    EXPECT_EQ(isBackgroundWhite, 1) << "the change that failed to save";
    EXPECT_EQ(isLineThick, r.savedBy == SavedBy::NextToggle ? 1 : 0);
    EXPECT_TRUE(menuItem(MenuId::whiteBackground)->isChecked());
    EXPECT_EQ(script.warnings(), 1) << "later failures say nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, PendingOption,
    ::testing::Values(PendingRow{"folder_blocked_then_next_toggle",
                                 Obstacle::FileInPlaceOfTheFolder, SavedBy::NextToggle},
                      PendingRow{"lock_held_then_exit", Obstacle::LockOfARunningProgram,
                                 SavedBy::Exit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Options, WithoutASettingsFolderNothingIsWrittenAndOneWarningSaysSo) {
    start();
    // An empty folder becomes the current one, so that a file written to a relative path would
    // land here and be found.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QString wasCurrent = QDir::currentPath();
    // The current folder belongs to the whole process. No ASSERT may stand between this and the
    // call that restores it, as it would return early and leave later tests in a deleted folder.
    QDir::setCurrent(current.path());
    DialogScript script({});
    program().settings.path.clear(); // what defaultIniPath gives when no folder can be found
    getIniOptions(program());
    EXPECT_EQ(script.warnings(), 1);
    EXPECT_NE(script.lastWarning().find("no folder"), std::string::npos) << script.lastWarning();
    // A toggle tries to save again, yet the count stays at one while the option itself changes.
    doLineThick(program());
    EXPECT_EQ(isLineThick, 1) << "the option holds for the run";
    EXPECT_EQ(script.warnings(), 1);
    QDir::setCurrent(wasCurrent);
    EXPECT_TRUE(
        QDir(current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "nothing written below the current folder";
}

TEST_F(Options, StartRemovesWhatAKilledSaveLeftBesideTheFile) {
    const QString leftover = iniFile() + ".qWeRtY";
    QFile f(leftover);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The file was made just now, so its times are set back by 2 * 60 = 120 seconds and the start
    // meets it as an old leftover.
    const timespec then = {time(nullptr) - 2 * 60, 0};
    // utimensat takes the access time first and the modification time second. Both get the same
    // value.
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), times, 0), 0);
    start("[Options]\r\nThickLine=true\r\n");
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(isLineThick, 1);
}

TEST_F(Options, OptionsSurviveARestartAndTheDisplayModeDoesNot) {
    start();
    doBackgroundWhite(program());
    doFieldAsGrain(program());
    shutDown(program());
    // Set by hand, as the variable would otherwise keep grains from the run before. If the mode
    // were saved, the start below would bring grains back and the check would fail.
    modus = Modus::vector; // a new run starts with arrows
    startUp(program(), {StartAbout::Skip, iniFile()});
    EXPECT_EQ(isBackgroundWhite, 1);
    EXPECT_EQ(modus, Modus::vector);
    EXPECT_FALSE(menuItem(MenuId::fieldAsVectors)->isEnabled());
}

TEST_F(Options, DisplayModeItemsGrayTheCurrentMode) {
    start();
    QAction* vectors = menuItem(MenuId::fieldAsVectors);
    QAction* grains = menuItem(MenuId::fieldAsGrains);
    EXPECT_FALSE(vectors->isEnabled()) << "arrows at start";
    EXPECT_TRUE(grains->isEnabled());
    // Goes through the menu item as a user would, and the two items swap: the mode just chosen is
    // grayed and the other becomes available.
    grains->trigger();
    EXPECT_EQ(modus, Modus::grain);
    EXPECT_TRUE(vectors->isEnabled());
    EXPECT_FALSE(grains->isEnabled()) << "gray flag 0: the handler's state stays";
    recalc = false;
    // A disabled action ignores trigger(), so the command is called directly to reach its own
    // check for an unchanged mode.
    doFieldAsGrain(program());
    EXPECT_FALSE(recalc) << "already grains: nothing happens";
    vectors->trigger();
    EXPECT_EQ(modus, Modus::vector);
    EXPECT_FALSE(vectors->isEnabled());
    EXPECT_TRUE(grains->isEnabled());
}

// Every option's item is checkable, its mark the option, from the start on and after each toggle,
// however it is chosen.
struct FileRow {
    const char* name;
    std::optional<std::string> file; // none: no settings file
};

// Walks the program's own table of options instead of a list kept here, so an option added to that
// table is tested without a change to these tests.
class OptionMarks : public AppTest, public ::testing::WithParamInterface<FileRow> {
protected:
    // Every option's mark as the option stands; the item checkable even when off.
    void expectMarksAsOptions(const char* when) {
        SCOPED_TRACE(when);
        for (const OptionRow& row : optionRows) {
            SCOPED_TRACE(row.key);
            // In a helper an ASSERT leaves the helper only. The calling test goes on with its next
            // step.
            ASSERT_NE(menuItem(row.item), nullptr);
            EXPECT_TRUE(menuItem(row.item)->isCheckable());
            EXPECT_EQ(menuItem(row.item)->isChecked(), program().options.*row.flag);
        }
    }
    // Chooses the option's item by its letter in its menu, Options or View, opened by its letter.
    void chooseByLetter(const OptionRow& row) {
        // Options for drawing are in the menu opened by Alt+O, the others in the one opened by
        // Alt+V. The popup must be open before the item's own letter is sent to it.
        QTest::keyClick(&wnd(), row.place == OptionPlace::Drawing ? Qt::Key_O : Qt::Key_V,
                        Qt::AltModifier);
        QMenu* options = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(options, nullptr);
        const QString letters = platform::markedLetters(menuItem(row.item)->text());
        // Exactly one marked letter is required: with none, at(0) would have nothing to read, and
        // with two the key to press would be unclear.
        ASSERT_EQ(letters.size(), 1);
        QTest::keyClick(options, letters.at(0).toLatin1());
    }
};

TEST_P(OptionMarks, FollowTheOptionsFromStartThroughEachToggle) {
    start(GetParam().file);
    expectMarksAsOptions("at start");
    focusCanvas();
    // An option is toggled by its item and toggled back by its letter, so it ends as it began and
    // the next one starts from the state the file gave.
    for (const OptionRow& row : optionRows) {
        SCOPED_TRACE(row.key);
        const bool was = program().options.*row.flag;
        menuItem(row.item)->trigger();
        EXPECT_NE(program().options.*row.flag, was) << "toggled by its item";
        expectMarksAsOptions("after its item");
        chooseByLetter(row);
        EXPECT_EQ(program().options.*row.flag, was) << "toggled back by its letter";
        expectMarksAsOptions("after its letter");
    }
}

// The marks are compared with the options in memory, not with these texts. The rows only supply
// different starting points, so both directions of a toggle are met.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionMarks,
    ::testing::Values(
        FileRow{"no_file", std::nullopt},
        FileRow{"every_option_off", "[Options]\r\nUseColors=false\r\n"},
        FileRow{"every_option_on",
                "[Options]\r\nWhiteBackground=true\r\nThickLine=true\r\nShowReadout=true\r\n"
                "PotentialBackground=true\r\nLinesInProportion=true\r\n"
                "ArrowsOnFieldLines=true\r\nShowNullPoints=true\r\nLabelEquipotentials=true\r\n"
                "ProjectorColors=true\r\n"
                "ShowChargeSigns=true\r\nShowChargeAmounts=true\r\n"
                "ArrowsShowDirectionOnly=true\r\n"},
        FileRow{"teaching_views_on",
                "[Options]\nShowReadout=true\nPotentialBackground=TRUE\nShowNullPoints=true\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionMarks, StayAsTheOptionsWhenLongWorkRefusesTheirItems) {
    start();
    setBusy(program(), true);
    for (const OptionRow& row : optionRows) {
        SCOPED_TRACE(row.key);
        const bool was = program().options.*row.flag;
        menuItem(row.item)->trigger();
        // Options whose effect is just the readout may still change during long work. The rest
        // must keep their value.
        const bool allowed = row.effect == OptionEffect::Readout;
        // Qt flips the mark of an enabled checkable action before its handler runs, so a refused
        // choice needs the mark set back. The comparison of marks and options that follows would
        // catch one left flipped.
        EXPECT_EQ(program().options.*row.flag, allowed ? !was : was);
        expectMarksAsOptions("while busy");
    }
    setBusy(program(), false);
    expectMarksAsOptions("after the work");
}

TEST_F(Options, DisplayModesAreARadioPairMarkingTheCurrentMode) {
    start();
    QAction* vectors = menuItem(MenuId::fieldAsVectors);
    QAction* grains = menuItem(MenuId::fieldAsGrains);
    // Checks the mode together with both marks, so that exactly one item is marked and it is the
    // current one.
    const auto expectMode = [&](Modus mode, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(modus, mode);
        EXPECT_TRUE(vectors->isCheckable() && grains->isCheckable());
        EXPECT_EQ(vectors->isChecked(), mode == Modus::vector);
        EXPECT_EQ(grains->isChecked(), mode == Modus::grain);
    };
    expectMode(Modus::vector, "at start");
    grains->trigger();
    expectMode(Modus::grain, "grains chosen");
    vectors->trigger();
    expectMode(Modus::vector, "vectors chosen");
    // Changes the mode without touching a menu item, so the marks have to follow the command and
    // not the click.
    doFieldAsGrain(program());
    expectMode(Modus::grain, "grains by a lesson");
}

} // namespace
