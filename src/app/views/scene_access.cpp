// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/scene_access.h"

#include "app/model/program.h"
#include "app/views/readout.h"
#include "app/views/screen_numbers.h"
#include "core/scene_limits.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

namespace {

// Tells a screen reader about the scene through the canvas's view. viewOf gives null without a
// window or view, and announce and showChargeAccess then do nothing. The announcements fill one
// translated sentence with amounts, places and readout values and pass it to announce, while
// showChargeAccess hands over the whole list of charges with the selected one.
CanvasView* viewOf(Program& program) {
    CPWindow* window = program.window();
    return window ? window->view() : nullptr;
}

void announce(Program& program, const QString& text) {
    if (CanvasView* view = viewOf(program)) view->announce(text);
}

// The readout there on one line.
QString valuesAt(const Program& program, core::ScenePoint at) {
    return oneLine(readoutText(program, at.x, at.y));
}

// The field and the potential there, as the probe's arrow will show them.
QString fieldAt(const Program& program, core::ScenePoint at) {
    // Sums over the charges without looking for a probe or a null point, so the text does not
    // depend on what the last redraw left.
    const ReadoutValues v = readoutValuesAt(program.charges.array(), at.x, at.y);
    return oneLine(fieldReadoutText(v.ex, v.ey, v.phi));
}

} // namespace

QString chargeName(const Charge& charge) {
    return QCoreApplication::translate("SceneAccess", "Charge %1 at %2",
                                       "a charge's amount and place")
        .arg(signedAmountText(charge.q()), pointText(charge.x(), charge.y()));
}

void showChargeAccess(Program& program) {
    CanvasView* view = viewOf(program);
    if (!view) return;
    std::vector<platform::CanvasItem> items;
    items.reserve(program.charges.count());
    // The items follow the charges one for one; leaving a charge out would shift those after it
    // against the list.
    for (std::size_t i = 0; i < program.charges.count(); ++i) {
        const Charge c = program.charges.at(i);
        items.push_back({chargeName(c), c.x(), c.y(), core::chargeRadius});
    }
    view->setItems(std::move(items), program.keyboard.selectedCharge(program.charges));
}

// The text is read from the charge as passed, so a deleted one must still be alive here, and a
// moved or changed one must already have its new values.
void announceCharge(Program& program, ChargeNews news, const Charge& charge) {
    const QString amount = signedAmountText(charge.q());
    const QString at = pointText(charge.x(), charge.y());
    // Without a default, a compiler can warn when a new kind of news has no case.
    switch (news) {
    case ChargeNews::Placed:
        return announce(
            program,
            QCoreApplication::translate("SceneAccess", "Charge %1 placed at %2").arg(amount, at));
    case ChargeNews::Moved:
        return announce(
            program,
            QCoreApplication::translate("SceneAccess", "Charge %1 moved to %2").arg(amount, at));
    case ChargeNews::AmountChanged:
        return announce(program,
                        QCoreApplication::translate("SceneAccess", "Charge at %2 changed to %1")
                            .arg(amount, at));
    case ChargeNews::Deleted:
        return announce(
            program,
            QCoreApplication::translate("SceneAccess", "Charge %1 at %2 deleted").arg(amount, at));
    }
}

void announceProbePlaced(Program& program, core::ScenePoint at) {
    announce(program, QCoreApplication::translate("SceneAccess", "Probe placed at %1: %2")
                          .arg(pointText(at.x, at.y), fieldAt(program, at)));
}

void announceCursor(Program& program) {
    // Without a cursor nothing is said. Over a charge the values are only its amount, by the
    // readout's order of charge, probe and point.
    if (const std::optional<core::ScenePoint> c = program.keyboard.cursor)
        announce(program, QCoreApplication::translate("SceneAccess", "Cursor at %1: %2")
                              .arg(pointText(c->x, c->y), valuesAt(program, *c)));
}
