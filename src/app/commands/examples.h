// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open Example: the example lessons by their titles. An installed program finds them in
// its data folder (<prefix>/share/voltaris/examples), one run from its build folder in the source
// tree's examples/.
#pragma once

#include <QString>
#include <vector>

struct Program;

// An example's file in the examples folder and its title (in the context "Example").
struct ExampleLesson {
    const char* file;
    const char* title;
};
// Every example, in the menu's order.
const std::vector<ExampleLesson>& exampleLessons();

// The folder the program looks in: the document's when set, else the installation's.
QString examplesFolder(const Program& program);
// The examples whose files are in the folder, in the menu's order.
std::vector<ExampleLesson> examplesIn(const QString& folder);
// The title in the interface's language.
QString exampleTitle(const ExampleLesson& example);

// Fills the submenu with the examples found, each opening as a lesson without a file.
void fillExampleMenu(Program& program);
