// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open Recent: the lessons last opened or saved, newest first, kept in the settings file
// in a section of their own. The section is written only when a lesson is opened or saved, when
// a missing lesson leaves the list, and by Clear List.
#pragma once

#include <QStringList>
#include <string_view>

struct Program;

inline constexpr int maxRecentLessons = 8;
inline constexpr std::string_view recentLessonsSection = "RecentLessons";

// The list as the settings file holds it, newest first.
QStringList recentLessons(const Program& program);
// The lesson first, once, and the oldest beyond the bound gone.
void rememberLesson(Program& program, const QString& path);
void forgetLesson(Program& program, const QString& path);
void clearRecentLessons(Program& program);
