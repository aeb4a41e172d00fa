// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy.h"

#include "app/command_table.h"
#include "app/program.h"
#include "platform/cpmenu.h"
#include "platform/cpwindow.h"

// Grays the refused menu commands when work begins and enables again only those that were enabled
// before. program.busy changes last, because the loop compares it with on: a repeated call leaves
// the saved states alone.
void setBusy(Program& program, int on) {
    CPMenuBase* menu = program.window() ? program.window()->menu() : nullptr;
    std::map<int, bool>& was = program.busyMenu.wasEnabled;
    for (const Command& c : commands()) {
        if (!menu || c.whileBusy != Command::WhileBusy::Refused) continue;
        if (on && !program.busy) {
            was[c.id] = menu->isEnabled(c.id);
            menu->setMenuItemState(c.id, CPMenuBase::grayed);
        } else if (!on && program.busy && was[c.id]) {
            menu->setMenuItemState(c.id, CPMenuBase::enabled);
        }
    }
    program.busy = on;
}
