// SPDX-License-Identifier: GPL-3.0-or-later
// voltaris --render: a lesson drawn without a window on a canvas of the given size, with the
// options of the settings file, and written as Save Picture As writes that picture.
#pragma once

struct StartCommand;

// Returns the process's exit status: 0, or 1 after one line on standard error that names the file
// and its fault (no file is written then, and an old one stays as it was). A picture that would
// replace the lesson itself, or whose folder does not exist, is refused so.
int drawLessonPicture(const StartCommand& command);
