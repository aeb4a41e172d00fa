// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/run.h"

#include "app/model/program.h"
#include "app/start/command_line.h"
#include "app/start/lesson_picture.h"
#include "app/start/voltaris.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpprinter.h"
#include "platform/kit/cpwindow.h"

// Carries out the command in one of two ways: a picture is drawn and its status returned at once,
// while a window goes through start-up, passes of the main loop until quit is set, and shutdown.
int gmain(const StartCommand& command) {
    if (command.run == Run::Picture) return drawLessonPicture(command);
    Program program;
    // The empty path lets startUp choose the settings file, and nullopt fits the canvas to the
    // screen.
    startUp(program, {StartAbout::Show, {}, StartMode::Window, std::nullopt, command.lesson});
    while (!program.quit)
        mainLoopPass(program, Wait::UntilEvent);
    shutDown(program);
    return 0;
}

int CP_gmain(const StartCommand& command) {
    CP::VersionCheck(CP::version);
    CPPrinter::setResolution(-4, 0);
    CPWindow::setPrintFrame(CPColor::toRGB(0), CPColor::toRGB(-1), 1);
    return gmain(command);
}
