// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/new_charge.h"

#include "app/commands/ask.h"
#include "app/commands/dialog_controls.h"
#include "app/commands/fault_text.h"
#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "app/views/screen_numbers.h"
#include "core/scene_limits.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpdialog.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

// One dialog serves both uses: a given current amount changes the title and fills the field, none
// leaves the dialog as its template has it. The program must have a window, which is dereferenced
// unchecked.
std::optional<double> askChargeAmount(Program& program, std::optional<double> current) {
    CPWindow& window = *program.window();
    CPModalDialog dialog(ChargesDialog::templateName, CPSize{0, 0});
    CPEdit edit(dialog, ChargesDialog::amount);
    if (current) {
        dialog.widget()->setWindowTitle(
            QCoreApplication::translate("Charges", "Change Charge", "the dialog's title"));
        edit.setText(amountText(*current).toStdString());
    }
    const std::optional<double> q =
        askUntilAccepted(dialog, window, [&] { return readField(edit, NumberField::Amount); });
    // Runs after Cancel too, before the empty result is returned.
    window.activate();
    return q;
}

void newCharge(double x, double y, Program& program) {
    // Tested before the dialog opens, so nobody types an amount that could not be placed.
    if (program.charges.count() >= std::size_t(core::maxCharges)) {
        CP::warning(QCoreApplication::translate("Charges", "No more charges can be placed. %1")
                        .arg(chargeLimitText()));
        return;
    }
    const std::optional<double> q = askChargeAmount(program, std::nullopt);
    // Cancel leaves the charges untouched; placeCharge then sees an unchanged count and records no
    // step.
    if (!q) return;
    const Charge placed(x, y, *q);
    program.charges.append(placed);
    // The new charge is drawn at once, and the field follows with the recompute marked below.
    drawCharge(program.window()->canvas(), placed, program.options);
    program.markForRecompute();
}
