// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/touch.h"

#include "app/commands/change_charge.h"
#include "app/commands/history.h"
#include "app/commands/keyboard.h"
#include "app/commands/place.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "platform/kit/cpwindow.h"

namespace {

using platform::Touch;

// The charge the finger came down on, if it still holds.
std::optional<std::size_t> touchedCharge(const Program& program) {
    const TouchState& t = program.touch;
    if (t.charge && t.chargeIn == program.charges.generation() &&
        *t.charge < program.charges.count())
        return t.charge;
    return std::nullopt;
}

void fingerDown(Program& program, double x, double y) {
    TouchState& t = program.touch;
    t.down = true;
    t.moved = false;
    t.start = {x, y};
    t.charge = program.charges.indexAt(x, y);
    t.chargeIn = program.charges.generation();
}

void fingerMoved(Program& program, double x, double y) {
    program.touch.moved = true;
    const std::optional<std::size_t> c = touchedCharge(program);
    if (!c) return;
    recordDragMove(program, *c);
    program.charges.moveTo(*c, x, y);
    program.markForRecompute();
}

// A tap places a probe on empty space; a drag ends, or deletes the charge dropped outside.
void fingerUp(Program& program, double x, double y) {
    const std::optional<std::size_t> c = touchedCharge(program);
    if (!c) {
        if (!program.touch.moved) placeProbe(program, program.touch.start.x, program.touch.start.y);
        return;
    }
    if (!program.history.drag) return;
    // Live lines drawn coarse while the charge moved are drawn in full.
    if (program.asked.drawnCoarse) program.markForRecompute();
    if (program.window()->canvas().mapping().world().contains(x, y)) return recordDragEnd(program);
    recordChargeDeleted(program, *c, stateOf(program.charges.at(*c)));
    deleteCharge(*c, program);
}

void fingerHeld(Program& program) {
    const TouchState& t = program.touch;
    if (const std::optional<std::size_t> c = touchedCharge(program))
        changeCharge(program, *c);
    else
        placeCharge(program, t.start.x, t.start.y);
}

// A dragged charge goes back where it was, and the drag leaves no step.
void cancelled(Program& program) {
    const std::optional<std::size_t> c = touchedCharge(program);
    const std::optional<HistoryState::OpenDrag>& drag = program.history.drag;
    if (c && drag && drag->index == *c) {
        program.charges.moveTo(*c, drag->from.x, drag->from.y);
        program.markForRecompute();
    }
    recordDragEnd(program);
}

} // namespace

void evTouch(Program& program, Touch touch, double x, double y) {
    if (program.busy || program.mouse.grab) return;
    if (touch == Touch::Down) {
        mouseUsed(program);
        return fingerDown(program, x, y);
    }
    if (!program.touch.down) return;
    if (touch == Touch::Move) return fingerMoved(program, x, y);
    program.touch.down = false;
    if (touch == Touch::Up) fingerUp(program, x, y);
    if (touch == Touch::Held) fingerHeld(program);
    if (touch == Touch::Cancel) cancelled(program);
}
