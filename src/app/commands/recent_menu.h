// SPDX-License-Identifier: GPL-3.0-or-later
// The submenu File > Open Recent: an item for each recent lesson (recent_lessons.h), and Clear
// List.
#pragma once

class QString;
struct Program;

// Each lesson's item, and Clear List: filled each time the submenu opens.
void fillRecentMenu(Program& program);
// A lesson of the list chosen: one that no longer exists leaves the list, and that is told.
void openRecentLesson(Program& program, const QString& path);
