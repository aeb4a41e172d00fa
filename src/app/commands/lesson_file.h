// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: reading one, and opening one as File > Open Lesson does, for the menu, the lesson
// given at start and a file dropped on the window.
#pragma once

#include "core/lesson.h"

struct Program;
class QString;

// The lesson in the file, or the fault that Open Lesson tells.
core::LessonRead readLessonFile(const QString& path);
// The lesson made the scene, as one step of the history, and shown in its display mode.
void showLesson(const core::Lesson& lesson, Program& program);
// Reads the file and shows its lesson; a file that is not a lesson changes nothing and is told,
// naming the file and its first fault.
void openLessonFile(Program& program, const QString& path);
