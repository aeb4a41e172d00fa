// SPDX-License-Identifier: GPL-3.0-or-later
// The question before unsaved changes are lost, and the commands that ask it: Exit and the close
// box (commands.h), Open Lesson, a dropped lesson, a recent lesson and an example.
#pragma once

class QString;
struct Program;

// With unsaved changes (document.h), asks whether to save them. Go on after Save (once saved)
// or Discard; Stop after Cancel or a save that did not happen.
enum class Leave { GoOn, Stop };
Leave settleUnsavedChanges(Program& program);

// Opens the lesson file after asking: a dropped file, a recent lesson.
void openLessonAsked(Program& program, const QString& path);
// An example after asking: a lesson without a file, under its title. It is not remembered among
// the recent lessons, and Save asks for a name, so the example itself is never overwritten.
void openExampleAsked(Program& program, const QString& path, const QString& title);

// Exit chosen while long work ran stops the work first; the question comes once it has, from
// the main loop, here.
void askAfterStoppedWork(Program& program);
