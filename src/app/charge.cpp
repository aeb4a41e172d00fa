// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/charge.h"

#include "app/ask.h"
#include "app/fault_text.h"
#include "app/globals.h"
#include "core/numbers.h"
#include "core/scene_limits.h"
#include "platform/cp.h"
#include "platform/cpdialog.h"
#include "platform/cpwindow.h"

#include <QCoreApplication>
#include <cmath>

// Draws charges on the window's canvas, copies them into arrays for computation, and lets the user
// place new ones. Placing runs from the count check through the dialog to a Charge that paints
// itself when built, joins the shared charges list and is followed by setting recalc; a full scene
// or Cancel changes neither.
Charge::Charge(double x, double y, double q, CPWindow& window)
    : _q(q), _x(x), _y(y), _theWnd(window) {
    show();
}

void Charge::show() {
    CPCanvas& canvas = _theWnd.canvas();
    canvas.penColor(CPColor::toRGB(0));
    canvas.fillColor(chargeColor(_q));
    canvas.ellipse(_x - 1, _y + 1, _x + 1, _y - 1);
}

CPColor chargeColor(double q) {
    // Zero would be coloured as negative here, but newCharge refuses an amount of 0.
    return CPColor::toRGB(q > 0 ? 4 : 1);
}

double Charge::distance(double x, double y) const {
    return std::sqrt((x - _x) * (x - _x) + (y - _y) * (y - _y));
}

void gatherCharges(core::ChargeArray& into) {
    into.clear();
    for (CPPtrListIterator<Charge> it(charges,
                                      CPPtrListIterator<Charge>::Registration::Unregistered);
         it.hasCurrent(); it.next())
        into.push(it.current()->xPos(), it.current()->yPos(), it.current()->getQ());
}

namespace {
constexpr int amountId = 101;
} // namespace

void newCharge(double x, double y, CPWindow& window) {
    // Checked before the dialog opens, so nobody is asked for an amount that could not be used.
    if (charges.count() >= std::size_t(core::maxCharges)) {
        CP::warning(QCoreApplication::translate("Charges", "No more charges can be placed. %1")
                        .arg(chargeLimitText()));
        return;
    }
    CPModalDialog dialog(QStringLiteral("Charges"), CPSize{0, 0});
    CPEdit edit(dialog, amountId);
    // Text without a number keeps the amount read last.
    double amount = 1000;
    const std::optional<double> q =
        askUntilAccepted(dialog, window, [&]() -> std::optional<double> {
            // amount outlives each round of the dialog: text without a number gives 1000 at first,
            // but after a refused 0 it leaves 0 and is refused again.
            if (auto read = core::readGroupedDouble(edit.text())) amount = *read;
            if (amount == 0 || std::fabs(amount) > core::maxChargeAmount) return std::nullopt;
            return amount;
        });
    if (!q) return;
    charges.append(new Charge(x, y, *q, window));
    recalc = 1;
    window.activate();
}
