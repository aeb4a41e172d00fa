// States: idle (arrow cursor), hovering over a charge (pointing hand), dragging it (no cursor).
// The oldest charge within reach (distance < 1, the drawn radius) is the one under the pointer.
#include "app/mouse.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/vector.h"
#include "platform/cpmouse.h"

#include <memory>

namespace {

enum Cursor { invisibleCursor = 1, handCursor = 2, arrowCursor = 0 };

int mouseOver = 0;
int grab = 0;
std::unique_ptr<CPPtrListIterator<Charge>> iter;

// The hover and drag flags count only while iter designates a charge.
bool onCharge() {
    return iter && iter->hasCurrent();
}

void deleteDesignatedCharge(CPMouse& mouse) {
    Charge* target = iter->current();
    for (charges.restartAtHead(); charges.hasCurrent();) {
        if (charges.current() == target) {
            delete target;
            charges.removeCurrent();
        } else {
            charges.next();
        }
    }
    mouseOver = 0;
    recalc = 1;
    mouse.setCursor(arrowCursor);
}

void hoverTest(CPMouse& mouse, double x, double y) {
    for (iter->restartAtHead(); iter->hasCurrent(); iter->next()) {
        if (iter->current()->distance(x, y) < 1) {
            mouse.setCursor(handCursor);
            mouseOver = 1;
            return;
        }
    }
    mouse.setCursor(arrowCursor);
    mouseOver = 0;
}

bool outsideWorld(double x, double y) {
    return x < XMIN || x > XMAX || y < YMIN || y > YMAX;
}

} // namespace

void resetMouseState() {
    mouseOver = 0;
    grab = 0;
    iter.reset();
}

void evMouse(CPMouse& mouse) {
    if (busy) return;
    const double x = mouse.userX(), y = mouse.userY();
    if (!iter) iter = std::make_unique<CPPtrListIterator<Charge>>(charges);
    if (!onCharge()) mouseOver = grab = 0;

    switch (mouse.event()) {
    case CPMouse::move:
        if (grab) {
            iter->current()->setPosition(x, y);
            recalc = 1;
        } else {
            hoverTest(mouse, x, y);
        }
        break;
    case CPMouse::rPress:
        if (mouseOver) {
            deleteDesignatedCharge(mouse);
            grab = 0;
        } else {
            newCharge(x, y, mouse.window());
        }
        break;
    case CPMouse::lPress:
        if (mouseOver) {
            grab = 1;
            mouse.setCursor(invisibleCursor);
        } else {
            newVector(x, y, mouse.window());
        }
        break;
    case CPMouse::lRelease:
        if (!grab) break;
        grab = 0;
        mouse.setCursor(handCursor);
        if (outsideWorld(x, y)) deleteDesignatedCharge(mouse);
        break;
    case CPMouse::rRelease:
        break;
    }
}
