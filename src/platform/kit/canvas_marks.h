// SPDX-License-Identifier: GPL-3.0-or-later
// Marks at world points, painted over the picture on the screen and never into it: a crosshair
// (the keyboard's cursor) and a ring (around a chosen figure). Each is drawn dark on light, so it
// shows on either background.
#pragma once

#include "core/world_mapping.h"

#include <vector>

class QPainter;

namespace platform {

struct CanvasMark {
    enum class Shape { Crosshair, Ring };
    Shape shape = Shape::Crosshair;
    double x = 0, y = 0;
    // The ring's radius in world units; for the crosshair, the clear circle at its centre in world
    // units, its arms of a length of their own on the screen beyond it.
    double radius = 0;
    bool operator==(const CanvasMark&) const = default;
};

// Paints the marks on a view of logical pixels over a picture of `ratio` device pixels to one,
// drawn through `mapping`.
void paintMarks(QPainter& painter, const std::vector<CanvasMark>& marks,
                const core::WorldMapping& mapping, double ratio);

} // namespace platform
