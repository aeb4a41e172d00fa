// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/place.h"

#include "app/commands/fault_text.h"
#include "app/commands/history.h"
#include "app/commands/new_charge.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "core/scene_limits.h"
#include "platform/kit/cp.h"

#include <QCoreApplication>

// The dialog places at most one charge, at the tail.
void placeCharge(Program& program, double x, double y) {
    const std::size_t before = program.charges.count();
    newCharge(x, y, program);
    if (program.charges.count() > before) recordChargePlaced(program);
}

// With the most probes a scene holds, the grid's included, warns instead.
void placeProbe(Program& program, double x, double y) {
    if (program.probes.count() >= std::size_t(core::maxProbes)) {
        CP::warning(QCoreApplication::translate("Mouse", "No more probes can be placed. %1")
                        .arg(probeLimitText()));
        return;
    }
    newProbe(x, y, program);
    recordProbePlaced(program);
}
