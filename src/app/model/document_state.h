// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a lesson document: the file it was opened from or saved to, and what the window
// calls it (app/commands/document.h shows it and asks before changes are lost).
#pragma once

#include <QString>

struct DocumentState {
    // The lesson's file; empty for a new scene and for an example, which Save asks a name for.
    QString path;
    // The name shown for a lesson without a file: an example's title; empty for a new scene.
    QString title;
    // Where File > Open Example looks; empty: where the installation keeps the examples.
    QString examplesFolder;
    // Exit was chosen while long work ran: the work stops first, then the program asks.
    enum class ExitWish { None, AfterWork };
    ExitWish exit = ExitWish::None;
};
