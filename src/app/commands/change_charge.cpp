// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/change_charge.h"

#include "app/commands/history.h"
#include "app/commands/menu_ids.h"
#include "app/commands/new_charge.h"
#include "app/model/program.h"
#include "app/views/scene_access.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"

// Finds the charge to act on, asks for its new amount and, if that differs, stores it, records the
// change for the history, marks the scene for recomputing and announces it. The command and its
// menu item use the same lookup, so the item is enabled just when the command would find a charge.
void changeCharge(Program& program, std::size_t index) {
    recordDragEnd(program);
    const double before = program.charges.at(index).q();
    const std::optional<double> q = askChargeAmount(program, before);
    // The dialog's events may not change the charges: its window is modal.
    if (!q || *q == before || index >= program.charges.count()) return;
    program.charges.setAmount(index, *q);
    // The old amount is passed along because the charge itself already holds the new one.
    recordAmountChanged(program, index, before);
    program.markForRecompute();
    announceCharge(program, ChargeNews::AmountChanged, program.charges.at(index));
}

std::optional<std::size_t> chargeToChange(const Program& program) {
    if (const std::optional<std::size_t> selected =
            program.keyboard.selectedCharge(program.charges))
        return selected;
    const MouseState& m = program.mouse;
    // An index is good only for the generation of charges it was found in: after a change the same
    // number could name another charge.
    if (m.mouseOver && m.designated && m.designatedIn == program.charges.generation() &&
        *m.designated < program.charges.count())
        return m.designated;
    return std::nullopt;
}

void doChangeCharge(Program& program) {
    if (const std::optional<std::size_t> index = chargeToChange(program))
        changeCharge(program, *index);
}

void showChangeChargeState(Program& program) {
    CPWindow* window = program.window();
    CPMenuBase* menu = window ? window->menu() : nullptr;
    // While busy the item stays as setBusy left it; enabling it here would let the command through
    // during the work.
    if (!menu || program.busy) return;
    menu->setMenuItemState(MenuId::changeCharge,
                           chargeToChange(program) ? CPMenuBase::enabled : CPMenuBase::grayed);
}
