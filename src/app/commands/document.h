// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a lesson document: the window's title names the lesson, marked while the scene
// differs from its file (the history's saved state: Undo back to it takes the mark away).
#pragma once

class QString;
struct Program;

// Whether the scene has changes a teacher would lose: since the lesson was opened or saved, or,
// for a new scene, since the start and with charges.
bool hasUnsavedChanges(const Program& program);
// The title and its modified mark as the document and the history stand.
void showDocument(Program& program);
// The scene now is the lesson in this file (opened or saved); an empty path with a title is an
// example, a lesson without a file.
void takeDocument(Program& program, const QString& path, const QString& title);
// The lesson's name in the title and the question: its file's name, an example's title, or none.
QString documentName(const Program& program);
