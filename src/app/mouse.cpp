// SPDX-License-Identifier: GPL-3.0-or-later
// States: idle (arrow cursor), hovering over a charge (pointing hand), dragging it (no cursor).
// The oldest charge within reach (distance < 1, the drawn radius) is the one under the pointer.
#include "app/mouse.h"

#include "app/charge.h"
#include "app/fault_text.h"
#include "app/globals.h"
#include "app/history.h"
#include "app/scene_state.h"
#include "app/vector.h"
#include "core/scene_limits.h"
#include "platform/cp.h"
#include "platform/cpmouse.h"

#include <QCoreApplication>
#include <cstddef>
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
    std::size_t index = 0; // of the target: the entries before it
    for (charges.restartAtHead(); charges.hasCurrent();) {
        if (charges.current() == target) {
            recordChargeDeleted(index, stateOf(*target));
            delete target;
            charges.removeCurrent();
        } else {
            charges.next();
            ++index;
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

// The dialog places at most one charge, at the tail.
void placeCharge(CPMouse& mouse, double x, double y) {
    const std::size_t before = charges.count();
    newCharge(x, y, mouse.window());
    if (charges.count() > before) recordChargePlaced();
}

// With the most probes a scene holds, the grid's included, warns instead.
void placeProbe(CPMouse& mouse, double x, double y) {
    if (vectors.count() >= std::size_t(core::maxProbes)) {
        CP::warning(QCoreApplication::translate("Mouse", "No more probes can be placed. %1")
                        .arg(probeLimitText()));
        return;
    }
    newVector(x, y, mouse.window());
    recordProbePlaced();
}

} // namespace

void forgetHoverAndDrag(CPMouse& mouse) {
    mouseOver = grab = 0;
    mouse.setCursor(arrowCursor);
}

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
            recordDragMove(*iter->current());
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
            placeCharge(mouse, x, y);
        }
        break;
    case CPMouse::lPress:
        if (mouseOver) {
            grab = 1;
            mouse.setCursor(invisibleCursor);
        } else {
            placeProbe(mouse, x, y);
        }
        break;
    case CPMouse::lRelease:
        if (!grab) break;
        grab = 0;
        mouse.setCursor(handCursor);
        if (outsideWorld(x, y))
            deleteDesignatedCharge(mouse);
        else
            recordDragEnd();
        break;
    case CPMouse::rRelease:
        break;
    }
}
