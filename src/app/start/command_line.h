// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: a lesson to open at start, or a lesson drawn into a picture file without a
// window (--render, --output, --size); --help and --version.
#pragma once

#include "core/world_mapping.h"
#include "platform/picture/picture_commands.h"

#include <QString>
#include <QStringList>

// Window: the program's window. Picture: the lesson's picture written, no window shown. Exit: the
// run ends at once, with exitStatus.
enum class Run { Window, Picture, Exit };

struct StartCommand {
    Run run = Run::Window;
    int exitStatus = 0;
    QString lesson = {};  // absolute; empty: none
    QString picture = {}; // Picture: the file to write, absolute
    platform::PictureType type = platform::PictureType::Png;
    core::PixelSize canvas = {}; // Picture: the canvas's size in pixels
};

// Reads the program's arguments, its own name first; a QCoreApplication must exist. The help and
// the version go to standard output, a usage error to standard error as one line; each ends the
// run (Run::Exit), the error with status 1. Relative paths are taken from the current folder.
StartCommand readCommandLine(const QStringList& arguments);

// The picture's canvas without --size: the window's canvas on a screen of 1280 x 1024 pixels.
core::PixelSize defaultPictureCanvas();
