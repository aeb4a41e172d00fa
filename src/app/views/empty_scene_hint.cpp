// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/empty_scene_hint.h"

#include "app/model/program.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

// Chooses the text for the middle of the view from whether the scene holds a charge or probe, and
// hands an empty text over too, so that an earlier hint is replaced.
QString emptySceneHint(const Program& program) {
    if (!program.charges.isEmpty() || !program.probes.isEmpty()) return {};
    return QCoreApplication::translate(
        "EmptySceneHint",
        "Right-click to place a charge \u00b7 Left-click to place a probe \u00b7 F1 for help");
}

void showEmptySceneHint(Program& program) {
    CPWindow* window = program.window();
    if (!window || !window->view()) return;
    window->view()->setCentreText(emptySceneHint(program));
}
