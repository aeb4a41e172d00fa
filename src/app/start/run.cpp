// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/run.h"

#include "app/model/program.h"
#include "app/start/command_line.h"
#include "app/start/lesson_picture.h"
#include "app/start/voltaris.h"
#include "platform/kit/cpprinter.h"

// Splits the run in two: a picture command goes to drawLessonPicture, which starts and shuts down
// a Program of its own; otherwise one Program goes through startUp, repeated calls of mainLoopPass
// until quit is set, and shutDown.
int gmain(const StartCommand& command) {
    if (command.run == Run::Picture) return drawLessonPicture(command);
    Program program;
    startUp(
        program,
        {StartAbout::Show, {}, StartMode::Window, std::nullopt, command.lesson, KeepRecovery::yes});
    while (!program.quit)
        mainLoopPass(program, Wait::UntilEvent);
    shutDown(program);
    return 0;
}

int CP_gmain(const StartCommand& command) {
    CPPrinter::setResolution(-4, 0);
    return gmain(command);
}
