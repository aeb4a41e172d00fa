// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/lesson_picture.h"

#include "app/commands/fault_text.h"
#include "app/commands/lesson_file.h"
#include "app/model/program.h"
#include "app/start/command_line.h"
#include "app/start/voltaris.h"
#include "platform/picture/picture_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

// Draws one lesson into a picture file with the start-up, loop pass and shutdown that the window
// uses, only in picture mode. The lesson is read first, so one that cannot be read ends the run
// before a Program exists. The result of the writing is judged only after shutDown, so the Program
// is taken down whether or not it succeeded.
struct LessonPicture {
    Q_DECLARE_TR_FUNCTIONS(LessonPicture)
};

// One line, whatever the fault's own lines.
int fail(const QString& text) {
    QString line = QStringLiteral("voltaris: ") + text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    return 1;
}

} // namespace

int drawLessonPicture(const StartCommand& command) {
    const core::LessonRead read = readLessonFile(command.lesson);
    if (!read.lesson)
        return fail(LessonPicture::tr("the lesson %1 could not be opened: %2")
                        .arg(QDir::toNativeSeparators(command.lesson), faultText(read.fault)));
    Program program;
    startUp(program, {StartAbout::Skip, defaultIniPath(), StartMode::Picture, command.canvas});
    showLesson(*read.lesson, program);
    // A single pass draws the lesson if recalc is set; waiting for an event could block a run that
    // has no user.
    mainLoopPass(program, Wait::No);
    // Must come before shutDown, which destroys the window the picture is taken from.
    const core::SaveResult saved =
        platform::writePicture(*program.window(), command.picture, command.type);
    shutDown(program);
    if (!saved)
        return fail(LessonPicture::tr("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(command.picture), faultText(saved.fault)));
    return 0;
}
