// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/voltaris.h"

#include "app/about.h"
#include "app/color.h"
#include "app/command_line.h"
#include "app/commands.h"
#include "app/fault_text.h"
#include "app/globals.h"
#include "app/history.h"
#include "app/kept_drawing.h"
#include "app/lesson_file.h"
#include "app/lesson_picture.h"
#include "app/menu_ids.h"
#include "app/mouse.h"
#include "app/options.h"
#include "app/readout.h"
#include "app/scene.h"
#include "app/scene_picture.h"
#include "app/vector.h"
#include "app/version.h"
#include "core/config_home.h"
#include "core/ini_file.h"
#include "core/pass_threads.h"
#include "core/world_mapping.h"
#include "platform/canvas_view.h"
#include "platform/cpdialog.h"
#include "platform/cpkeyboard.h"
#include "platform/cpmenu.h"
#include "platform/cpmouse.h"
#include "platform/cpprinter.h"
#include "platform/cpsave.h"
#include "platform/cpwindow.h"

#include <QDir>
#include <cfenv>
#include <memory>

namespace {

// gmain's objects, in order of creation; destroyed in reverse.
struct MainObjects {
    std::unique_ptr<CPKeyboard> theKbd;
    std::unique_ptr<CPMenu> theMenu;
    // Made with a pointer to theMenu, so it is declared after it and is destroyed before it.
    std::unique_ptr<CPWindow> theWnd;
    // Made on the window and therefore gone before it; mainMouse hands out this pointer.
    std::unique_ptr<CPMouse> theMouse;
    std::unique_ptr<CPTimedDialog> startDialog;
};
// shutDown empties these while the program is still running, so their destruction is not left to
// the end of the process.
MainObjects objects;

void showStartAbout() {
    const int maxw = CPWindow::maxWidth(), maxh = CPWindow::maxHeight();
    objects.startDialog = std::make_unique<CPTimedDialog>(QStringLiteral("About"), CPSize{0, 0});
    CPTimedDialog& about = *objects.startDialog;
    fillAbout(about);
    // Placed only after fillAbout, since the frame's size is needed to centre it: on a screen 1920
    // wide a frame of 400 starts at 760.
    about.showModeless(
        CPPosition{(maxw - about.frameWidth()) / 2, (maxh - about.frameHeight()) / 2});
    about.putTimedDialog(3);
}

// Ties each menu id to its handler and says what happens to the item during long work: gray items
// are disabled meanwhile, keep items are left as they are. An item whose state carries a meaning
// of its own must be registered with keep, or that state would be overwritten.
void registerCommands(CPMenu& menu) {
    constexpr CPMenuBase::GrayFlag gray = CPMenuBase::grayWhileRunning;
    // The display-mode items keep their state: their grayed one marks the mode.
    constexpr CPMenuBase::GrayFlag keep = CPMenuBase::keepState;
    menu.registerMenuItem(exitCommand, doExit, gray);
    menu.registerMenuItem(fieldAsVectors, doFieldAsVector, keep);
    menu.registerMenuItem(showField, asStep<doShowField>, gray);
    menu.registerMenuItem(clearFieldAndCharges, asStep<doClearFieldAndCharges>, gray);
    menu.registerMenuItem(showFieldLines, doFieldLines, gray);
    menu.registerMenuItem(about, doAbout, gray);
    menu.registerMenuItem(fieldAsGrains, doFieldAsGrain, keep);
    menu.registerMenuItem(clearField, asStep<doClearField>, gray);
    menu.registerMenuItem(useColors, doUseColors, gray);
    menu.registerMenuItem(showEquipotentials, doEquipotentials, gray);
    menu.registerMenuItem(exportToMathematica, doExport, gray);
    menu.registerMenuItem(helpContents, doIndex, gray);
    menu.registerMenuItem(whiteBackground, doBackgroundWhite, gray);
    menu.registerMenuItem(thickFieldLines, doLineThick, gray);
    menu.registerMenuItem(showReadout, doShowReadout, gray);
    menu.registerMenuItem(openLesson, doOpenLesson, gray);
    menu.registerMenuItem(saveLessonAs, doSaveLessonAs, gray);
    // Undo and Redo are grayed by the history when there is nothing to undo or redo.
    menu.registerMenuItem(undoCommand, doUndo, keep);
    menu.registerMenuItem(redoCommand, doRedo, keep);
    platform::registerPictureCommands(menu, {printPicture, savePicture, copyPicture});
}

// A lesson dropped on the window waits for no long work: it would change the charges under it.
CanvasView::Drops acceptsDrops() {
    // The function itself is handed to setFileDrop, so busy is read when a drop is asked about,
    // not once at start.
    return busy ? CanvasView::Drops::Refused : CanvasView::Drops::Taken;
}

} // namespace

// The configuration folder by the XDG rules of core/config_home, not QStandardPaths: that takes a
// relative XDG_CONFIG_HOME as it is (a folder below the current one) and an unset HOME as "/".
QString defaultIniPath() {
    const QString configDir = core::configHome(core::currentConfigSources());
    // An empty folder stays empty. Joined with the name it would turn into a relative path and
    // point below the current folder.
    const QString userDir =
        configDir.isEmpty() ? QString() : QDir(configDir).filePath(QStringLiteral("voltaris"));
    const QString exeDir = CPPath::executable().directory();
    return core::settingsFilePath(exeDir, userDir,
                                  core::installationOf(exeDir, QString::fromUtf8(dataFromProgram)));
}

void startUp(const StartOptions& options) {
    // Set before the settings are read, because that step may already write a file and have a
    // fault to report.
    CP::setSaveFaultWords(faultText);
    // A file named at the start wins over the default place; getIniOptions and later saves need
    // the path to be set.
    iniPath = CPPath(options.iniFile.isEmpty() ? defaultIniPath() : options.iniFile);
    const bool onScreen = options.mode == StartMode::Window;
    // Only a run with a window writes missing settings; a run for a picture leaves the user's
    // folder untouched.
    getIniOptions(onScreen ? MissingSettings::WriteDefaults : MissingSettings::Leave);
    pickDisplayColors();

    // A canvas size given by the caller wins; otherwise the size is worked out from the largest
    // window the screen allows.
    const core::PixelSize client =
        options.canvas.value_or(core::clientSize(CPWindow::maxWidth(), CPWindow::maxHeight()));
    objects.theKbd = std::make_unique<CPKeyboard>();
    objects.theMenu = std::make_unique<CPMenu>("Menu");
    objects.theWnd = std::make_unique<CPWindow>(
        QStringLiteral("Voltaris"), objects.theMenu.get(), CPSize{client.width, client.height},
        CPPosition{}, onScreen ? CPWindow::Showing::OnScreen : CPWindow::Showing::PictureOnly);
    // A borrowed pointer for the rest of the program. MainObjects keeps the ownership, and
    // shutDown sets this to null before the window goes.
    theWnd = objects.theWnd.get();
    objects.theMouse = std::make_unique<CPMouse>(*theWnd);

    CPCanvas& canvas = theWnd->canvas();
    // The world follows the window's logical size, so it is the same on every pixel density.
    XMAX = core::worldRight(client.width, client.height, YMAX);
    canvas.clear(bkColor);
    // Uses the XMAX computed just above, so the world must be set after it and before anything is
    // drawn in world units.
    canvas.window(XMIN, XMAX, YMIN, YMAX);

    if (options.about == StartAbout::Show) showStartAbout();

    registerCommands(*objects.theMenu);
    // Comes after registerCommands, since it works on the Undo and Redo items registered there.
    startHistory(*objects.theMenu);
    objects.theMouse->registerEvents(CPMouse::move | CPMouse::lPress | CPMouse::lRelease |
                                         CPMouse::rPress | CPMouse::rRelease,
                                     evMouse);
    objects.theKbd->registerEvent(evKey);
    theWnd->attach(*objects.theKbd);
    theWnd->registerClose(doCloseWindow);

    // The settings are already in force, so only the check marks are brought into line here;
    // running the handlers would switch the options over.
    if (colors) objects.theMenu->setMenuItemState(useColors, CPMenuBase::checked);
    if (isBackgroundWhite) objects.theMenu->setMenuItemState(whiteBackground, CPMenuBase::checked);
    if (isLineThick) objects.theMenu->setMenuItemState(thickFieldLines, CPMenuBase::checked);
    if (isReadoutShown) objects.theMenu->setMenuItemState(showReadout, CPMenuBase::checked);
    applyReadout();
    theWnd->setVectorPicture(paintScene);
    // The window's pointer is copied into the callback, which therefore does not depend on the
    // global one.
    theWnd->view()->setFileDrop(
        [window = theWnd](const QString& path) { openLessonFile(*window, path); }, acceptsDrops);
    std::feclearexcept(FE_ALL_EXCEPT);
    // Turning -0 into 0 by adding 0.0 relies on this mode: rounding downward, the sum would stay
    // -0.
    std::fesetround(FE_TONEAREST);
    // Opened last, when window, menu, history and handlers are all in place, as for a lesson
    // opened later by a drop.
    if (!options.lesson.isEmpty()) openLessonFile(*theWnd, options.lesson);
}

// One turn of the loop: handle waiting events, then either sleep or redraw. Returns 1 when a scene
// pass ran and 0 otherwise. With a wait other than UntilEvent it comes back at once when idle.
int mainLoopPass(Wait wait) {
    CP::dispatchPending();
    if (!recalc) {
        // Idle: sleep until the next event rather than poll.
        if (wait == Wait::UntilEvent && !quit) CP::waitForEvents();
        return 0;
    }
    // Cleared before the pass, not after it, so a request raised during the pass is kept for the
    // next turn.
    recalc = 0;
    scenePass();
    // The values under a pointer at rest may have changed.
    if (CPMouse* mouse = mainMouse()) mouse->refreshNote();
    return 1;
}

// The field is computed before the drawing, as update draws the probes with the values they hold
// at that moment.
void scenePass() {
    core::runPass([] {
        recomputeField();
        update(*theWnd);
    });
}

void shutDown() {
    // The last chance for option changes whose save failed.
    savePendingOptions();
    // Called directly, not through asStep as from the menu.
    doClearFieldAndCharges();
    keptDrawing().clear();
    // Drops any pass still asked for, so none is left over should startUp run again.
    recalc = 0;
    endHistory();
    resetMouseState();
    // From here on the reverse of the order in startUp: dialog, mouse, window, menu, keyboard. The
    // mouse refers to the window and the window to the menu, so neither may go first.
    objects.startDialog.reset();
    objects.theMouse.reset();
    theWnd = nullptr;
    objects.theWnd.reset();
    objects.theMenu.reset();
    objects.theKbd.reset();
}

int gmain(const StartCommand& command) {
    // A run for a picture goes its own way and never enters the loop below.
    if (command.run == Run::Picture) return drawLessonPicture(command);
    startUp({StartAbout::Show, {}, StartMode::Window, std::nullopt, command.lesson});
    while (!quit)
        mainLoopPass(Wait::UntilEvent);
    shutDown();
    return 0;
}

// Null before startUp has made the mouse and again after shutDown, so callers have to test it, as
// mainLoopPass does.
CPMouse* mainMouse() {
    return objects.theMouse.get();
}

void doExit() {
    // Only raises the flag. The loop in gmain sees it after the current turn, and shutDown then
    // runs outside the menu handler, which must not destroy the menu it was called from.
    quit = 1;
}
void doCloseWindow() {
    // Closing the window takes the same way out as the menu, so pending options are saved here
    // too.
    quit = 1;
}

// The version check and the print settings come before gmain, so they hold for a picture run as
// well as for one with a window.
int CP_gmain(const StartCommand& command) {
    CP::VersionCheck(CP::version);
    CPPrinter::setResolution(-4, 0);
    CPWindow::setPrintFrame(CPColor::toRGB(0), CPColor::toRGB(-1), 1);
    return gmain(command);
}
