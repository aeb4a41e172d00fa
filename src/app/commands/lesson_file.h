// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: reading one, and opening one as File > Open Lesson does, for the menu, the lesson
// given at start, a file dropped on the window, the recent lessons and the examples; saving the
// scene as its lesson.
#pragma once

#include "core/lesson.h"
#include "platform/kit/cpsave.h"

struct Program;
class QString;

// The lesson in the file, or the fault that Open Lesson tells.
core::LessonRead readLessonFile(const QString& path);
// The lesson made the scene, as one step of the history, and shown in its display mode.
void showLesson(const core::Lesson& lesson, Program& program);
// Reads the file and shows its lesson; a file that is not a lesson changes nothing and is told,
// naming the file and its first fault.
enum class Opened { Yes, No };
Opened showLessonFile(Program& program, const QString& path);
// The same, the lesson then the document, remembered among the recent lessons. Asks nothing
// (unsaved_changes.h asks first).
Opened openLessonFile(Program& program, const QString& path);
// The file dialogs' type of lesson files.
QString lessonFileTypes();

// Save Lesson and Save Lesson As; Yes once the lesson is in its file.
CP::Saved saveLesson(Program& program);
CP::Saved saveLessonAs(Program& program);
