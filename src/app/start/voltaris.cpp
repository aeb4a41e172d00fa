// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/voltaris.h"

#include "app/commands/about.h"
#include "app/commands/change_charge.h"
#include "app/commands/command_table.h"
#include "app/commands/commands.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/commands/full_screen.h"
#include "app/commands/history.h"
#include "app/commands/lesson_file.h"
#include "app/commands/live_lines.h"
#include "app/commands/mouse.h"
#include "app/commands/option_commands.h"
#include "app/commands/touch.h"
#include "app/commands/unsaved_changes.h"
#include "app/commands/version.h"
#include "app/model/probe_field.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/start/command_line.h"
#include "app/start/recovery.h"
#include "app/views/empty_scene_hint.h"
#include "app/views/keyboard_marks.h"
#include "app/views/readout.h"
#include "app/views/scene.h"
#include "app/views/scene_description.h"
#include "app/views/scene_picture.h"
#include "core/config_home.h"
#include "core/ini_file.h"
#include "core/pass_threads.h"
#include "core/world_mapping.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpkeyboard.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cppath.h"
#include "platform/kit/cpprinter.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QDir>
#include <QFileInfo>
#include <cfenv>
#include <memory>

namespace {

void showStartAbout(Program& program) {
    const int maxw = CPWindow::maxWidth(), maxh = CPWindow::maxHeight();
    program.objects.startDialog =
        std::make_unique<CPTimedDialog>(QString(AboutDialog::templateName), CPSize{0, 0});
    CPTimedDialog& about = *program.objects.startDialog;
    fillAbout(about);
    // Centred on the screen: with maxw 1280 and a frame 400 wide, the left edge is at (1280 - 400)
    // / 2 = 440.
    about.showModeless(
        CPPosition{(maxw - about.frameWidth()) / 2, (maxh - about.frameHeight()) / 2});
    about.putTimedDialog(3);
    // The keyboard goes on to the canvas, where the first charge is placed.
    if (CPWindow* window = program.window()) window->activate();
}

// Needs the menu, mouse, keyboard and window already made, as it dereferences each. The handlers
// keep a reference to the program, so the Program must stay in place for as long as these objects
// can call them.
void connectHandlers(Program& program) {
    MainObjects& o = program.objects;
    registerCommands(program, *o.menu);
    startHistory(program, *o.menu);
    o.mouse->registerEvents(CPMouse::move | CPMouse::lPress | CPMouse::lRelease | CPMouse::rPress |
                                CPMouse::rRelease,
                            [&program](CPMouse& mouse) { evMouse(program, mouse); });
    // The main loop refreshes the Change Charge state only after a pass that recomputed, so a
    // touch that leaves the scene as it was has to refresh it here.
    o.mouse->registerTouch([&program](platform::Touch touch, double x, double y) {
        evTouch(program, touch, x, y);
        showChangeChargeState(program);
    });
    o.keyboard->registerEvent([&program](CPKeyboard::Event event, unsigned key, unsigned flag,
                                         CPWindow&) { return evKey(program, event, key, flag); });
    program.window()->attach(*o.keyboard);
    program.window()->registerClose([&program] { doExit(program); });
    program.window()->registerResize([&program] { fitSceneToCanvas(program); });
    program.window()->setVectorPicture([&program](QPainter& painter, platform::PictureUse use) {
        paintScene(program, painter, use);
    });
    // A lesson dropped on the window waits for no long work: it would change the charges under
    // it.
    program.window()->view()->setFileDrop(
        [&program](const QString& path) { openLessonAsked(program, path); },
        [&program] {
            // Read at each call, not when the handler is registered, so the answer follows work
            // that starts or ends later.
            return program.busy ? CanvasView::Drops::Refused : CanvasView::Drops::Taken;
        });
}

} // namespace

// The configuration folder by the XDG rules of core/config_home, not QStandardPaths: that takes a
// relative XDG_CONFIG_HOME as it is (a folder below the current one) and an unset HOME as "/".
QString defaultIniPath() {
    const QString configDir = core::configHome(core::currentConfigSources());
    // An empty folder stays empty: joined with the name, it would become a path relative to the
    // current folder.
    const QString userDir =
        configDir.isEmpty() ? QString() : QDir(configDir).filePath(QStringLiteral("voltaris"));
    const QString exeDir = CPPath::executable().directory();
    return core::settingsFilePath(exeDir, userDir,
                                  core::installationOf(exeDir, QString::fromUtf8(dataFromProgram)));
}

void startUp(Program& program, const StartOptions& options) {
    CP::setSaveFaultWords(faultText);
    // getIniOptions is given only the program, so the path and the use must be set before it is
    // called.
    program.settings.path = options.iniFile.isEmpty() ? defaultIniPath() : options.iniFile;
    const bool onScreen = options.mode == StartMode::Window;
    program.settings.use = onScreen ? SettingsUse::ReadAndWrite : SettingsUse::ReadOnly;
    getIniOptions(program, onScreen ? MissingSettings::WriteDefaults : MissingSettings::Leave);

    // A canvas given by the caller is taken as it is; the screen's size counts only without one.
    const core::PixelSize client =
        options.canvas.value_or(core::clientSize(CPWindow::maxWidth(), CPWindow::maxHeight()));
    MainObjects& o = program.objects;
    // The order follows the constructors: the window takes the menu's pointer and the mouse takes
    // the window, so the menu comes before the window and the mouse after it.
    o.keyboard = std::make_unique<CPKeyboard>();
    o.menu = std::make_unique<CPMenu>("Menu");
    addOptionItems(*o.menu);
    o.window = std::make_unique<CPWindow>(
        QStringLiteral("Voltaris"), o.menu.get(), CPSize{client.width, client.height}, CPPosition{},
        onScreen ? CPWindow::Showing::OnScreen : CPWindow::Showing::PictureOnly);
    o.mouse = std::make_unique<CPMouse>(*program.window());

    program.window()->canvas().clear(backgroundColor(program.options));
    fitWorld(program);

    describeScene(program);
    showEmptySceneHint(program);
    if (options.about == StartAbout::Show) showStartAbout(program);

    connectHandlers(program);
    showOptionMarks(program, *o.menu);
    applyReadout(program);
    // Floating-point exception flags stay raised until cleared, so those left by the set-up above
    // are dropped here. Rounding to nearest is set outright, so that later arithmetic does not
    // depend on the mode found.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    if (!options.lesson.isEmpty()) openLessonFile(program, options.lesson);
    // A question of the recovery shows the lesson under it.
    showEmptySceneHint(program);
    // Comes after the lesson, because startRecovery takes the scene shown at its call as the
    // start's: a lesson just opened counts as unchanged and gets no recovery file.
    if (options.recovery == KeepRecovery::yes) startRecovery(program);
}

// Events are dispatched first, so a change they flag in recalc is computed in this same pass, and
// several changes flagged together cost one recomputation.
int mainLoopPass(Program& program, Wait wait) {
    CP::dispatchPending();
    askAfterStoppedWork(program);
    if (!program.recalc) {
        // Must come before the sleep: it saves what is due or sets the timer that ends the wait.
        // Called after it, a due save would be held up until some other event came.
        recoveryPass(program, Recomputed::no);
        // Idle: sleep until the next event rather than poll.
        if (wait == Wait::UntilEvent && !program.quit) CP::waitForEvents();
        return 0;
    }
    // Lowered before the work, not after it, so that a change flagged during the pass survives and
    // brings another pass.
    program.recalc = false;
    scenePass(program);
    afterLiveLines(program);
    describeScene(program);
    // The selected charge may have moved or gone.
    showKeyboardMarks(program);
    showEmptySceneHint(program);
    // Puts the save off again: with recomputing passes at 0 and 1500 ms and a delay of 2000 ms, it
    // falls due at 3500 ms, not at 2000.
    recoveryPass(program, Recomputed::yes);
    showChangeChargeState(program);
    // The values under a pointer at rest, or at the keyboard's cursor, may have changed.
    refreshReadout(program);
    return 1;
}

// The field comes first, since the redraw shows the probes with the values stored by the last
// recomputation; the live lines follow on the redrawn scene.
void scenePass(Program& program) {
    core::runPass([&program] {
        recomputeField(program);
        redrawScene(program);
        drawLiveLines(program);
    });
}

void shutDown(Program& program) {
    endRecovery(program);
    // The last chance for option changes whose save failed.
    savePendingOptions(program);
    doClearFieldAndCharges(program);
    program.kept.clear();
    // No pass stays pending for a scene that has just been emptied.
    program.recalc = false;
    endHistory(program);
    // This is the program's own mouse state, put back to its initial value; the kit's mouse object
    // is o.mouse, destroyed below.
    program.mouse = {};
    MainObjects& o = program.objects;
    o.startDialog.reset();
    // The mouse was built on the window, and the window was given the menu and the keyboard, so
    // each goes before what it was given.
    o.mouse.reset();
    o.window.reset();
    o.menu.reset();
    o.keyboard.reset();
}
