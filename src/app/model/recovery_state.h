// SPDX-License-Identifier: GPL-3.0-or-later
// What the recovery after a crash holds while the program runs (app/start/recovery.h keeps the
// file).
#pragma once

#include "core/lesson.h"

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

// The scene and its display mode, as a recovery file keeps them.
struct RecoveredScene {
    core::Scene scene;
    core::ProbeDisplay display = core::ProbeDisplay::arrows;
    bool operator==(const RecoveredScene&) const = default;
};

struct RecoveryState {
    // The program's own file, held under `lock`; empty: no recovery (a picture, a test, no
    // state folder).
    QString file;
    std::unique_ptr<QLockFile> lock;
    // The scene when the program started: no file is kept while it is shown.
    RecoveredScene start;
    // What the file holds; none: there is no file.
    std::optional<RecoveredScene> written;
    // When the scene is to be saved, a moment after the last change.
    std::optional<std::chrono::steady_clock::time_point> due;
    // An event that wakes the main loop for it is on its way.
    bool wake = false;
};
