// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files opened and saved (Save Lesson, Save Lesson As): the scene and the display mode in
// a lesson file. A file that cannot be read as a lesson changes nothing; the message names it and
// its first fault.
#include "app/commands/lesson_file.h"

#include "app/commands/commands.h"
#include "app/commands/document.h"
#include "app/commands/fault_text.h"
#include "app/commands/history.h"
#include "app/commands/option_commands.h"
#include "app/commands/recent_lessons.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "core/lesson.h"
#include "core/scene_limits.h"
#include "core/small_file.h"
#include "platform/kit/cp.h"
#include "platform/kit/cppath.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The display mode is a setting: it is not part of the step.
void showAs(core::ProbeDisplay display, Program& program) {
    if (display == core::ProbeDisplay::arrows)
        doFieldAsVector(program);
    else
        doFieldAsGrain(program);
}

CP::Saved saveTo(Program& program, const QString& path) {
    const core::Lesson lesson{currentScene(program), program.modus == Modus::grain
                                                         ? core::ProbeDisplay::grains
                                                         : core::ProbeDisplay::arrows};
    if (CP::saveChosenFile(program.window(), path, core::lessonJson(lesson)) == CP::Saved::No)
        return CP::Saved::No;
    takeDocument(program, path, {});
    rememberLesson(program, path);
    return CP::Saved::Yes;
}

} // namespace

QString lessonFileTypes() {
    return QCoreApplication::translate("Lesson", "Lessons (*.voltaris)|*.voltaris|");
}

Opened showLessonFile(Program& program, const QString& path) {
    const core::LessonRead read = readLessonFile(path);
    if (!read.lesson) {
        CP::warning(QCoreApplication::translate("Lesson", "The lesson %1 could not be opened:\n%2")
                        .arg(QDir::toNativeSeparators(path), faultText(read.fault)));
        return Opened::No;
    }
    showLesson(*read.lesson, program);
    return Opened::Yes;
}

core::LessonRead readLessonFile(const QString& path) {
    return core::parseLesson(core::readSmallFile(path, core::maxLessonBytes));
}

void showLesson(const core::Lesson& lesson, Program& program) {
    SceneStep step(program);
    applyScene(lesson.scene, program);
    step.record();
    showAs(lesson.display, program);
}

Opened openLessonFile(Program& program, const QString& path) {
    if (showLessonFile(program, path) == Opened::No) return Opened::No;
    takeDocument(program, path, {});
    rememberLesson(program, path);
    return Opened::Yes;
}

CP::Saved saveLessonAs(Program& program) {
    CPPath path;
    const QString title = QCoreApplication::translate("Lesson", "Save Lesson As");
    if (path.saveFileDialog(program.window(), title, lessonFileTypes(), program.document.path,
                            CPPath::DefaultExtension::OfFileType) == CPPath::cancelled)
        return CP::Saved::No;
    return saveTo(program, path.str());
}

CP::Saved saveLesson(Program& program) {
    if (program.document.path.isEmpty()) return saveLessonAs(program);
    return saveTo(program, program.document.path);
}

void doSaveLessonAs(Program& program) {
    saveLessonAs(program);
}

void doSaveLesson(Program& program) {
    saveLesson(program);
}
