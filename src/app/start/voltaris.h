// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main loop and shutdown.
#pragma once

#include "core/world_mapping.h"

#include <QString>
#include <optional>

struct Program;
struct StartCommand;

enum class StartAbout { Show, Skip };
// Window: the window on the screen. Picture: a window that is never shown, one canvas pixel a
// logical pixel, for a picture file; the settings file is only read.
enum class StartMode { Window, Picture };
// Whether the scene is kept for a start after a crash (app/start/recovery.h): the program's
// window keeps it, a picture and a test do not.
enum class KeepRecovery { no, yes };

struct StartOptions {
    StartAbout about = StartAbout::Show;
    QString iniFile; // empty: beside the executable, or in the user's configuration directory
    StartMode mode = StartMode::Window;
    std::optional<core::PixelSize> canvas = {}; // none: the canvas that fits the screen
    QString lesson = {};                        // opened last, as Open Lesson opens it; empty: none
    KeepRecovery recovery = KeepRecovery::no;
};

// voltaris.ini in the user's configuration folder for an installed program; beside the
// executable, where it can be kept, for a build folder or a portable copy (core::settingsFilePath).
// Empty when the file would go to the configuration folder and none can be found.
QString defaultIniPath();

// Builds the window, menu and handlers and registers the commands (everything before the loop).
void startUp(Program& program, const StartOptions& options);

enum class Wait { UntilEvent, No };
// One pass of the main loop: dispatch pending events; if the scene changed, recompute the field
// at every probe and redraw. Returns 1 when the pass recomputed and redrew.
int mainLoopPass(Program& program, Wait wait);

// The field at every probe recomputed and the scene redrawn, on the pass's threads.
void scenePass(Program& program);

// Removes the recovery file, saves the options still pending, deletes the scene and destroys the
// window and handlers in reverse order of creation.
void shutDown(Program& program);
