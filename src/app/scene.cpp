#include "app/scene.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/vector.h"
#include "platform/cpwindow.h"

void update(CPWindow& window) {
    // No command or mouse event may run between two strokes: it could delete the very probe or
    // charge being drawn.
    CP::SuspendEvents suspend;
    window.freeze(1);
    window.canvas().clear(bkColor);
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
    recalc = 1;
}

void doClearFieldAndCharges() {
    while (!charges.isEmpty()) {
        delete charges.tail();
        charges.removeTail();
    }
    doClearField();
}
