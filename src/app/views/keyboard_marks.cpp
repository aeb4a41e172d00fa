// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/keyboard_marks.h"

#include "app/model/program.h"
#include "core/scene_limits.h"
#include "platform/kit/canvas_view.h"
#include "platform/kit/cpwindow.h"

namespace {
// The ring lies clear of the charge's disc.
constexpr double ringRadius = 1.6 * core::chargeRadius;
// The crosshair leaves a disc under it clear, its outline too: a "-" under a cross reads as a "+".
constexpr double clearOfDisc = 1.25 * core::chargeRadius;
} // namespace

void showKeyboardMarks(Program& program) {
    CPWindow* window = program.window();
    if (!window || !window->view()) return;
    using platform::CanvasMark;
    std::vector<CanvasMark> marks;
    const KeyboardState& k = program.keyboard;
    if (const std::optional<std::size_t> selected = k.selectedCharge(program.charges)) {
        const Charge c = program.charges.at(*selected);
        marks.push_back({CanvasMark::Shape::Ring, c.x(), c.y(), ringRadius});
    }
    if (k.lastUsed == LastUsed::Keyboard && k.cursor) {
        const bool onCharge = program.charges.indexAt(k.cursor->x, k.cursor->y).has_value();
        marks.push_back(
            {CanvasMark::Shape::Crosshair, k.cursor->x, k.cursor->y, onCharge ? clearOfDisc : 0});
    }
    window->view()->setMarks(std::move(marks));
}
