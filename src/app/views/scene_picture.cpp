// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/scene_picture.h"

#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "app/views/equipotential_picture.h"
#include "app/views/level_labels.h"
#include "app/views/null_points.h"
#include "app/views/potential_background.h"
#include "app/views/scene.h"
#include "app/views/vector_batch.h"
#include "core/scene_limits.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/vector_picture.h"

#include <QPainter>
#include <variant>

namespace {

// Paints the standing picture through a QPainter, using the canvas's mapping. paintScene goes from
// back to front: background, probes, null points, kept layers, charges, legend. Each kept layer is
// a variant, and std::visit picks the paintLayer for its kind. The null points and kept layers are
// taken as stored in the program, not worked out again, so the scene must have been drawn before.
void paintLayer(QPainter& painter, const core::WorldMapping& map, const KeptLines& kept,
                platform::PictureUse) {
    const LineFigures figures(kept.lines);
    platform::paintFigures(painter, map, kept.penWidth, figures.count(), figures);
}

void paintLayer(QPainter& painter, const core::WorldMapping& map, const KeptMarks& kept,
                platform::PictureUse use) {
    // The tests run left to right. In print, or without levels, the boxes are painted at once; for
    // a file the lines are tried first, and the boxes follow only if that call returns false.
    if (use != platform::PictureUse::File || !kept.levels ||
        !paintEquipotentialLines(painter, map, *kept.levels, kept.color))
        platform::paintBoxes(painter, map, kept.boxes.data(), kept.boxes.size(), kept.color);
    paintLevelLabels(painter, map, kept);
}

} // namespace

void paintScene(const Program& program, QPainter& painter, platform::PictureUse use) {
    const CPCanvas& canvas = program.window()->canvas();
    const core::WorldMapping& map = canvas.mapping();
    // Asks the canvas for the pen in device pixels, from the same scenePenWidth that redrawScene
    // sets.
    const int probePen = canvas.devicePenWidth(scenePenWidth(program.options));
    paintBackground(program.charges.array(), program.options, map, painter);
    platform::paintFigures(painter, map, probePen, program.probes.count(),
                           probeFigures(program.probes, program.modus, grainLength(program),
                                        colorRule(program.options), arrowLengths(program)));
    paintNullPoints(program.nullPoints, program.options, canvas, painter);
    for (const KeptLayer& layer : program.kept)
        std::visit([&](const auto& kept) { paintLayer(painter, map, kept, use); }, layer);
    paintCharges(painter, canvas, program.charges, program.options);
    paintPotentialLegend(program.options, canvas, painter);
}
