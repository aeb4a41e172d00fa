// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files opened and saved (Save Lesson, Save Lesson As): the scene and the display mode in
// a lesson file, and the lines and teaching views shown, where there are any. A file that cannot be
// read as a lesson changes nothing; the message names it and its first fault.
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

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace {

// The display mode is a setting: it is not part of the step.
void showAs(core::ProbeDisplay display, Program& program) {
    if (display == core::ProbeDisplay::arrows)
        doFieldAsVector(program);
    else
        doFieldAsGrain(program);
}

// Whether the picture holds a layer the command drew.
template <class Layer> bool keptHas(const Program& program) {
    return std::any_of(program.kept.begin(), program.kept.end(),
                       [](const KeptLayer& l) { return std::holds_alternative<Layer>(l); });
}

// The asked lines that the picture shows, in order; none when it shows none.
std::optional<std::vector<core::ShownLines>> shownLines(const Program& program) {
    std::vector<core::ShownLines> shown;
    for (const LinesAsked& asked : program.asked.inOrder) {
        if (const auto* lines = std::get_if<FieldLinesAsked>(&asked)) {
            if (keptHas<KeptLines>(program))
                shown.emplace_back(core::ShownFieldLines{lines->perCharge});
            continue;
        }
        const auto& e = std::get<EquipotentialsAsked>(asked);
        if (keptHas<KeptMarks>(program))
            shown.emplace_back(core::ShownEquipotentials{e.highest, e.difference,
                                                         e.detail == ScanDetail::Preview});
    }
    if (shown.empty()) return std::nullopt;
    return shown;
}

// The teaching views a lesson keeps: all but Projector Colors, which suits the screen before the
// class rather than the lesson.
bool keptByLessons(const OptionRow& row) {
    return row.place == OptionPlace::TeachingViews && row.flag != &Options::isForProjector;
}

// The teaching views that are on, by their keys; none when none is on and no lines are shown (the
// lines' picture needs the views it was drawn over).
std::optional<std::vector<QString>> viewsOn(const Program& program, bool linesShown) {
    std::vector<QString> on;
    for (const OptionRow& row : optionRows)
        if (keptByLessons(row) && program.options.*row.flag)
            on.emplace_back(QLatin1String(row.key));
    if (on.empty() && !linesShown) return std::nullopt;
    return on;
}

// The teaching views of the lesson on, the others off.
void showViews(const std::vector<QString>& views, Program& program) {
    for (const OptionRow& row : optionRows) {
        if (!keptByLessons(row)) continue;
        const bool on =
            std::find(views.begin(), views.end(), QLatin1String(row.key)) != views.end();
        if (program.options.*row.flag != on) toggleOption(program, row);
    }
}

// The lesson's lines are the ones asked for: live, or drawn once after the next pass.
void showLines(const std::vector<core::ShownLines>& lines, Program& program) {
    AskedLines& asked = program.asked;
    asked.inOrder.clear();
    for (const core::ShownLines& shown : lines) {
        if (const auto* l = std::get_if<core::ShownFieldLines>(&shown)) {
            keepAsked(asked, FieldLinesAsked{l->perCharge});
            continue;
        }
        const auto& e = std::get<core::ShownEquipotentials>(shown);
        keepAsked(asked, EquipotentialsAsked{e.highest, e.difference,
                                             e.preview ? ScanDetail::Preview : ScanDetail::Full});
    }
    asked.next = program.options.isLiveLines || asked.inOrder.empty() ? DrawAsked::WithLiveLines
                                                                      : DrawAsked::OnceMore;
    program.markForRecompute();
}

CP::Saved saveTo(Program& program, const QString& path) {
    std::optional<std::vector<core::ShownLines>> lines = shownLines(program);
    std::optional<std::vector<QString>> views = viewsOn(program, lines.has_value());
    const core::Lesson lesson{currentScene(program),
                              program.modus == Modus::grain ? core::ProbeDisplay::grains
                                                            : core::ProbeDisplay::arrows,
                              std::move(lines), std::move(views)};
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
    // One step with the lesson's lines, so that Undo brings back the live lines of before too.
    SceneStep step(program);
    applyScene(lesson.scene, program);
    showAs(lesson.display, program);
    if (lesson.views) showViews(*lesson.views, program);
    if (lesson.lines) showLines(*lesson.lines, program);
    step.record();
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
