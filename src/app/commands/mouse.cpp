// SPDX-License-Identifier: GPL-3.0-or-later
// The oldest charge within reach (distance < core::chargeRadius) is the one under the pointer.
#include "app/commands/mouse.h"

#include "app/commands/change_charge.h"
#include "app/commands/history.h"
#include "app/commands/keyboard.h"
#include "app/commands/place.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

namespace {

// The hover and drag flags count only while a charge is designated.
bool onCharge(const Program& program) {
    // The designated index counts only while the charges' generation equals the one stored with
    // it. Once the two differ, handleMouse drops hover and drag.
    const MouseState& m = program.mouse;
    return m.designated && m.designatedIn == program.charges.generation();
}

// Index and generation are written together, since onCharge compares the pair. A nullopt makes
// onCharge false whatever the generation.
void designate(Program& program, std::optional<std::size_t> index) {
    program.mouse.designated = index;
    program.mouse.designatedIn = program.charges.generation();
}

// Needs a designated charge, because the optional is dereferenced unchecked. The state is recorded
// before the deletion, while the index still names this charge. Clearing grab is left to the
// callers.
void deleteDesignatedCharge(Program& program, CPMouse& mouse) {
    const std::size_t index = *program.mouse.designated;
    recordChargeDeleted(program, index, stateOf(program.charges.at(index)));
    deleteCharge(index, program);
    designate(program, std::nullopt);
    program.mouse.mouseOver = false;
    mouse.setCursor(CPMouse::Cursor::Arrow);
}

// The designation, the cursor and mouseOver all come from one lookup, so mouseOver is set only
// together with an index.
void hoverTest(Program& program, CPMouse& mouse, double x, double y) {
    const std::optional<std::size_t> under = program.charges.indexAt(x, y);
    designate(program, under);
    mouse.setCursor(under ? CPMouse::Cursor::PointingHand : CPMouse::Cursor::Arrow);
    program.mouse.mouseOver = under.has_value();
}

void handleMouse(Program& program, CPMouse& mouse) {
    mouseUsed(program);
    MouseState& m = program.mouse;
    const double x = mouse.userX(), y = mouse.userY();
    // Must run before the switch, whose branches dereference m.designated on the strength of
    // mouseOver or grab alone.
    if (!onCharge(program)) m.mouseOver = m.grab = false;

    switch (mouse.event()) {
    case CPMouse::move:
        if (m.grab) {
            // Recorded before moveTo, while the charge still stands at its old place.
            recordDragMove(program, *m.designated);
            program.charges.moveTo(*m.designated, x, y);
            program.markForRecompute();
        } else {
            hoverTest(program, mouse, x, y);
        }
        break;
    case CPMouse::rPress:
        // Moves during a drag leave mouseOver set, so a right press then deletes the dragged
        // charge. Clearing grab makes the left release that follows do nothing.
        if (m.mouseOver) {
            deleteDesignatedCharge(program, mouse);
            m.grab = false;
        } else {
            placeCharge(program, x, y);
        }
        break;
    case CPMouse::lPress:
        if (m.mouseOver) {
            m.grab = true;
            mouse.setCursor(CPMouse::Cursor::Invisible);
        } else {
            placeProbe(program, x, y);
        }
        break;
    case CPMouse::lRelease:
        if (!m.grab) break;
        m.grab = false;
        mouse.setCursor(CPMouse::Cursor::PointingHand);
        // A charge dropped outside the world rectangle is deleted, and recorded as a deletion
        // instead of a drag end. The hand cursor set above then gives way to the arrow.
        if (!program.window()->canvas().mapping().world().contains(x, y))
            deleteDesignatedCharge(program, mouse);
        else
            recordDragEnd(program);
        // Live lines drawn coarse while the charge moved are drawn in full.
        if (program.asked.drawnCoarse) program.markForRecompute();
        break;
    case CPMouse::rRelease:
        break;
    }
}

} // namespace

void forgetHoverAndDrag(Program& program, CPMouse& mouse) {
    // The designated index may stay, since the handlers test these flags before they use it.
    program.mouse.mouseOver = program.mouse.grab = false;
    mouse.setCursor(CPMouse::Cursor::Arrow);
}

void evMouse(Program& program, CPMouse& mouse) {
    // While the program is busy the event is dropped whole, before any mouse state changes.
    if (program.busy) return;
    handleMouse(program, mouse);
    showChangeChargeState(program);
}
