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
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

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

// The same file, by device and inode, whatever links or other names lead to either.
bool sameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Why the picture may not be written where the command line says, if it may not: it would
// replace the lesson, or its folder is missing (made by no one here, as cp does not make it).
std::optional<QString> placeRefused(const StartCommand& command) {
    if (sameFile(command.picture, command.lesson))
        return LessonPicture::tr("It is the lesson itself");
    const QString folder = QFileInfo(command.picture).absolutePath();
    if (!QFileInfo::exists(folder))
        return LessonPicture::tr("The folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder));
    return std::nullopt;
}

int notWritten(const StartCommand& command, const QString& reason) {
    return fail(LessonPicture::tr("%1 could not be written: %2")
                    .arg(QDir::toNativeSeparators(command.picture), reason));
}

} // namespace

int drawLessonPicture(const StartCommand& command) {
    const core::LessonRead read = readLessonFile(command.lesson);
    if (!read.lesson)
        return fail(LessonPicture::tr("the lesson %1 could not be opened: %2")
                        .arg(QDir::toNativeSeparators(command.lesson), faultText(read.fault)));
    if (const std::optional<QString> refused = placeRefused(command))
        return notWritten(command, *refused);
    Program program;
    startUp(program, {StartAbout::Skip, defaultIniPath(), StartMode::Picture, command.canvas});
    showLesson(*read.lesson, program);
    mainLoopPass(program, Wait::No);
    const core::SaveResult saved =
        platform::writePicture(*program.window(), command.picture, command.type);
    shutDown(program);
    if (!saved) return notWritten(command, faultText(saved.fault));
    return 0;
}
