// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/scene.h"

#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "app/views/null_points.h"
#include "app/views/potential_background.h"
#include "app/views/vector_batch.h"
#include "platform/kit/cpwindow.h"

// Rebuilds the standing picture from the program's state, back to front, so the order of the calls
// is the stacking order. The window is frozen first and shown by the last call. On the way the
// kept layers are emptied and the null points stored, which the readout and the scene's
// description read later.
void redrawScene(Program& program) {
    CPWindow& window = *program.window();
    window.freeze(true);
    CPCanvas& canvas = window.canvas();
    drawBackground(program.charges.array(), program.options, program.potentialMemo, canvas);
    program.kept.clear();
    canvas.penWidthM(scenePenWidth(program.options));
    showVectors(canvas, program.probes, program.modus, grainLength(program),
                colorRule(program.options), arrowLengths(program));
    canvas.penWidthM(1);
    program.nullPoints =
        shownNullPoints(program.charges.array(), program.options, program.mapping.world());
    drawNullPoints(program.nullPoints, program.options, canvas);
    drawCharges(canvas, program.charges, program.options);
    drawPotentialLegend(program.options, canvas);
    window.redraw();
}

double grainLength(const Program& program) {
    // Rows of n probes leave n - 1 gaps: 11 rows in a world 100 high give 10. gridWidth must be
    // above 1.
    return program.mapping.world().height() / (program.gridWidth - 1);
}

ArrowLengths arrowLengths(const Program& program) {
    if (!program.options.isArrowDirectionOnly) return {};
    const std::size_t side = std::size_t(program.gridWidth);
    // With the grid hidden this is 0, so each probe gets the hand-placed length.
    const std::size_t grid = program.fieldGrid == core::GridShown::yes ? side * side : 0;
    return {ArrowLengths::Rule::Fixed, grid, grainLength(program), handArrowLength};
}
