// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/new_charge.h"

#include "app/commands/ask.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "core/scene_limits.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

void newCharge(double x, double y, Program& program) {
    if (program.charges.count() >= std::size_t(core::maxCharges)) {
        CP::warning(QCoreApplication::translate("Charges", "No more charges can be placed. %1")
                        .arg(chargeLimitText()));
        return;
    }
    CPWindow& window = *program.window();
    CPModalDialog dialog(ChargesDialog::templateName, CPSize{0, 0});
    CPEdit edit(dialog, ChargesDialog::amount);
    const std::optional<double> q =
        askUntilAccepted(dialog, window, [&] { return readField(edit, NumberField::Amount); });
    if (!q) return;
    const Charge placed(x, y, *q);
    program.charges.append(placed);
    drawCharge(window.canvas(), placed, program.options);
    program.markForRecompute();
    window.activate();
}
