// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/busy.h"

#include "app/commands/command_table.h"
#include "app/model/program.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"

// Grays the refused commands when work begins and, when it ends, enables those that were enabled
// before; without a menu only the flag changes.
void setBusy(Program& program, bool on) {
    CPMenuBase* menu = program.window() ? program.window()->menu() : nullptr;
    std::map<int, bool>& was = program.busyMenu.wasEnabled;
    for (const Command& c : commands()) {
        if (!menu || c.whileBusy != Command::WhileBusy::Refused) continue;
        if (on && !program.busy) {
            was[int(c.id)] = menu->isEnabled(c.id);
            menu->setMenuItemState(c.id, CPMenuBase::grayed);
        } else if (!on && program.busy && was[int(c.id)]) {
            menu->setMenuItemState(c.id, CPMenuBase::enabled);
        }
    }
    // Set last: the loop compares it with `on`, so a repeated call neither saves grayed states as
    // the earlier ones nor restores twice.
    program.busy = on;
}
