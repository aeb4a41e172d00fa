// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/keyboard.h"

#include "app/commands/change_charge.h"
#include "app/commands/commands.h"
#include "app/commands/full_screen.h"
#include "app/commands/history.h"
#include "app/commands/place.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/views/keyboard_marks.h"
#include "app/views/readout.h"
#include "app/views/scene_access.h"
#include "platform/kit/cpkeyboard.h"
#include "platform/kit/cpwindow.h"

#include <algorithm>

namespace {

// The virtual-key codes of the canvas's keys.
enum Vk : unsigned {
    tab = 0x09,
    enter = 0x0D,
    escape = 0x1B,
    pageUp = 0x21,
    pageDown = 0x22,
    end = 0x23,
    home = 0x24,
    left = 0x25,
    up = 0x26,
    right = 0x27,
    down = 0x28,
    insert = 0x2D,
    del = 0x2E,
    letterN = 'N',
    letterP = 'P',
    f1 = 0x70,
};

// World units a cursor key moves.
constexpr double step = 1.0, fineStep = 0.1, farStep = 10.0;

enum class Direction { Forward, Backward };

double stepFor(unsigned flag) {
    // Ctrl is tested first, so Ctrl and Shift together move by 10, not by 0.1.
    if (flag & CPKeyboard::controlHeld) return farStep;
    if (flag & CPKeyboard::shiftHeld) return fineStep;
    return step;
}

const core::WorldRect& worldOf(const Program& program) {
    return program.window()->canvas().mapping().world();
}

// The cursor, at first in the world's middle.
core::ScenePoint cursorOf(Program& program) {
    // A reference to the stored cursor: the middle is written there on first use and is not worked
    // out again. A world from -8 to 12 gives x = 2.
    std::optional<core::ScenePoint>& cursor = program.keyboard.cursor;
    if (!cursor) {
        const core::WorldRect& w = worldOf(program);
        cursor = core::ScenePoint{(w.xmin + w.xmax) / 2, (w.ymin + w.ymax) / 2};
    }
    return *cursor;
}

// What a key does to a cursor beyond the world's edge: the cursor alone comes into the world; a
// selected charge there (a lesson of a wider window, or full screen left) moves by its steps and
// no further out, rather than jump to the edge.
enum class Beyond { IntoTheWorld, ByItsSteps };

double keptIn(double to, double from, double lowest, double highest, Beyond beyond) {
    if (beyond == Beyond::IntoTheWorld) return std::clamp(to, lowest, highest);
    // The range is widened just far enough to take in the starting place. In a world ending at 10,
    // a charge at 14 may step to 13 but is held at 14 when it tries for 15; a free cursor going
    // from 14 to 13 is put at 10 by the line above.
    return std::clamp(to, std::min(lowest, from), std::max(highest, from));
}

// Where a cursor key takes the cursor, within the world; none for other keys.
std::optional<core::ScenePoint> cursorMoved(unsigned key, unsigned flag, core::ScenePoint at,
                                            const core::WorldRect& world, Beyond beyond) {
    const core::ScenePoint from = at;
    const double d = stepFor(flag);
    switch (key) {
    case left:
        at.x -= d;
        break;
    case right:
        at.x += d;
        break;
    case up:
        at.y += d;
        break;
    case down:
        at.y -= d;
        break;
    case pageUp:
        // Page Up and Page Down go 10 units whatever modifier is held; d is not used.
        at.y += farStep;
        break;
    case pageDown:
        at.y -= farStep;
        break;
    case home:
        at.x = world.xmin;
        break;
    case end:
        at.x = world.xmax;
        break;
    default:
        return std::nullopt;
    }
    // Both coordinates are kept in, even when the key changed only one: a free cursor that lies
    // above the world comes down to its edge on a press of Left.
    return core::ScenePoint{keptIn(at.x, from.x, world.xmin, world.xmax, beyond),
                            keptIn(at.y, from.y, world.ymin, world.ymax, beyond)};
}

// The cursor goes there, and the selected charge with it.
void moveCursor(Program& program, core::ScenePoint to) {
    program.keyboard.cursor = to;
    const std::optional<std::size_t> selected = program.keyboard.selectedCharge(program.charges);
    if (!selected) return;
    // Must come before moveTo: the first call of a run reads the charge's present position as the
    // start of the drag.
    recordDragMove(program, *selected);
    program.charges.moveTo(*selected, to.x, to.y);
    program.markForRecompute();
}

void select(Program& program, std::optional<std::size_t> index) {
    program.keyboard.selected = index;
    // The list's generation is stored beside the index, which has a meaning only for the list it
    // was taken from.
    program.keyboard.selectedIn = program.charges.generation();
    // Ending the selection leaves the cursor where it is.
    if (!index) return;
    const Charge c = program.charges.at(*index);
    program.keyboard.cursor = core::ScenePoint{c.x(), c.y()};
}

// Oldest first, round the list.
void selectNext(Program& program, Direction direction) {
    const std::size_t n = program.charges.count();
    // Also keeps the remainders below from dividing by zero.
    if (n == 0) return;
    const std::optional<std::size_t> now = program.keyboard.selectedCharge(program.charges);
    const bool forward = direction == Direction::Forward;
    // With nothing selected, Tab begins at the oldest charge and Shift+Tab at the newest. With
    // three charges, forward from 2 gives (2 + 1) % 3 = 0 and backward from 0 gives (0 + 3 - 1) %
    // 3 = 2; adding n first keeps the unsigned index from wrapping below zero.
    if (!now)
        select(program, forward ? 0 : n - 1);
    else
        select(program, forward ? (*now + 1) % n : (*now + n - 1) % n);
}

void deleteSelected(Program& program) {
    const std::optional<std::size_t> index = program.keyboard.selectedCharge(program.charges);
    if (!index) return;
    // A copy, because the charge is still announced after it has left the list.
    const Charge gone = program.charges.at(*index);
    recordChargeDeleted(program, *index, stateOf(gone));
    deleteCharge(*index, program);
    // The old index would now name another charge or none.
    select(program, std::nullopt);
    announceCharge(program, ChargeNews::Deleted, gone);
}

void placeChargeAt(Program& program, core::ScenePoint at) {
    // Placing may add nothing, so the count tells whether there is a new tail charge to announce.
    const std::size_t before = program.charges.count();
    placeCharge(program, at.x, at.y);
    if (program.charges.count() > before)
        announceCharge(program, ChargeNews::Placed, program.charges.tail());
}

void placeProbeAt(Program& program, core::ScenePoint at) {
    const std::size_t before = program.probes.count();
    placeProbe(program, at.x, at.y);
    if (program.probes.count() > before) announceProbePlaced(program, at);
}

void changeSelected(Program& program) {
    if (const std::optional<std::size_t> index = program.keyboard.selectedCharge(program.charges))
        changeCharge(program, *index);
}

// Escape ends the selection; with none, it leaves full screen.
void escapeKey(Program& program) {
    // With a charge selected in full screen, it takes two presses to get out: the first ends the
    // selection, the second leaves full screen.
    const bool selecting = program.keyboard.selectedCharge(program.charges).has_value();
    if (!selecting && program.window()->shownOn() == CPWindow::Screen::Full)
        return doFullScreen(program);
    select(program, std::nullopt);
}

bool actsOn(unsigned key) {
    switch (key) {
    case insert:
    case letterN:
    case letterP:
    case tab:
    case enter:
    case escape:
    case del:
        return true;
    default:
        return false;
    }
}

// A key that acts ends a run of moves first; Shift or Ctrl alone ends none.
void otherKey(Program& program, unsigned key, unsigned flag) {
    if (!actsOn(key)) return;
    recordDragEnd(program);
    program.keyboard.lastUsed = LastUsed::Keyboard;
    const core::ScenePoint at = cursorOf(program);
    // With Ctrl held, Insert, N and P place nothing; Shift makes no difference to them.
    const bool plain = !(flag & CPKeyboard::controlHeld);
    if ((key == insert || key == letterN) && plain)
        placeChargeAt(program, at);
    else if (key == letterP && plain)
        placeProbeAt(program, at);
    else if (key == enter)
        changeSelected(program);
    else if (key == tab)
        selectNext(program,
                   flag & CPKeyboard::shiftHeld ? Direction::Backward : Direction::Forward);
    else if (key == escape)
        escapeKey(program);
    else if (key == del)
        deleteSelected(program);
}

// One key press on the canvas. cursorMoved decides whether it is a cursor key; if it gives no
// place, the key goes to otherKey. The marks, menu state, accessibility and readout are brought up
// to date after either, since both can change the cursor or the selection.
void canvasKey(Program& program, unsigned key, unsigned flag) {
    const Beyond beyond = program.keyboard.selectedCharge(program.charges) ? Beyond::ByItsSteps
                                                                           : Beyond::IntoTheWorld;
    const std::optional<core::ScenePoint> moved =
        cursorMoved(key, flag, cursorOf(program), worldOf(program), beyond);
    if (moved) {
        moveCursor(program, *moved);
        program.keyboard.lastUsed = LastUsed::Keyboard;
    } else {
        otherKey(program, key, flag);
    }
    showKeyboardMarks(program);
    showChangeChargeState(program);
    showChargeAccess(program);
    refreshReadout(program);
}

// A cursor key let go: the cursor's place, or the selected charge's, is told once its run ends.
void cursorKeyUp(Program& program, unsigned key, unsigned flag) {
    if (flag & CPKeyboard::repeated || program.keyboard.lastUsed != LastUsed::Keyboard) return;
    const core::ScenePoint at = cursorOf(program);
    // Asked only whether the key is a cursor key; the place it returns is dropped, so the flag and
    // the Beyond value passed here do not matter.
    if (!cursorMoved(key, 0, at, worldOf(program), Beyond::IntoTheWorld)) return;
    if (const std::optional<std::size_t> selected =
            program.keyboard.selectedCharge(program.charges))
        announceCharge(program, ChargeNews::Moved, program.charges.at(*selected));
    else
        announceCursor(program);
}

} // namespace

void mouseUsed(Program& program) {
    // The mouse's own drag is open while it holds a charge.
    if (!program.mouse.grab) recordDragEnd(program);
    // Further mouse events stop here, so the marks and the readout are redrawn only when the
    // keyboard was used last. The run of moves has to be closed before this return.
    if (program.keyboard.lastUsed == LastUsed::Mouse) return;
    program.keyboard.lastUsed = LastUsed::Mouse;
    showKeyboardMarks(program);
    refreshReadout(program);
}

// Returns 1 on every path, so each key counts as consumed. F1 is tested before the busy and grab
// checks and therefore works during long work or a mouse drag.
int evKey(Program& program, CPKeyboard::Event event, unsigned key, unsigned flag) {
    if (event == CPKeyboard::keyUp && !program.busy && !program.mouse.grab)
        cursorKeyUp(program, key, flag);
    if (event != CPKeyboard::keyDown) return 1;
    if (key == f1)
        doHelpContents(program);
    else if (!program.busy && !program.mouse.grab)
        canvasKey(program, key, flag);
    return 1;
}
