// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/kept_drawing.h"
#include "app/vector.h"
#include "platform/cpwindow.h"

void update(CPWindow& window) {
    // No command or mouse event may run between two strokes: it could delete the very probe or
    // charge being drawn.
    CP::SuspendEvents suspend;
    window.freeze(1);
    window.canvas().clear(bkColor);
    keptDrawing().clear();
    showVectors(window.canvas(), modus, grainLength());
    for (charges.restartAtHead(); charges.hasCurrent(); charges.next())
        charges.current()->show();
    window.redraw();
}

double grainLength() {
    return (YMAX - YMIN) / (gridWidth - 1);
}

void doClearField() {
    while (!vectors.isEmpty()) {
        delete vectors.tail();
        vectors.removeTail();
    }
    fieldGrid = core::GridShown::no;
    recalc = 1;
}

void deleteCharges() {
    while (!charges.isEmpty()) {
        delete charges.tail();
        charges.removeTail();
    }
}

void doClearFieldAndCharges() {
    deleteCharges();
    doClearField();
}
