// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/live_lines.h"

#include "app/commands/equipotentials.h"
#include "app/commands/field_line_views.h"
#include "app/commands/field_lines.h"
#include "app/commands/history.h"
#include "app/commands/mouse.h"
#include "app/commands/option_commands.h"
#include "app/model/program.h"
#include "app/views/charge_view.h"
#include "app/views/level_labels.h"
#include "app/views/potential_background.h"
#include "app/views/scene_description.h"
#include "core/line_counts.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// The cost of the work on two cores (BM_LiveDrag's scene, bench/README.md): a field line's steps
// for each charge the field sums, and one evaluation of the potential at a point of the scan for
// each charge.
constexpr double msPerLineAndCharge = 0.8e-3;
constexpr double msPerPointAndCharge = 0.7e-6;
// Exact Field Lines against the fixed steps (BM_TraceLines/exact and /euler), and Label
// Equipotentials' potential and contours for each point of its grid and each charge
// (BM_LiveDrag/live:2 against live:1).
constexpr double exactLineFactor = 2.6;
constexpr double msPerLabelPointAndCharge = 2.2e-6;

struct LiveText {
    Q_DECLARE_TR_FUNCTIONS(LiveText)
};

double fieldLinesMs(const Program& program, const FieldLinesAsked& asked) {
    const std::vector<double> q = program.charges.array().q;
    const core::LineStarts starts(
        core::linesPerCharge(q, asked.perCharge, lineShare(program.options)));
    const double factor = program.options.isLineExact ? exactLineFactor : 1;
    return factor * msPerLineAndCharge * double(starts.count()) * double(q.size());
}

// The points of a grid of `step` pixels over the canvas, each edge included.
double gridPoints(const CPCanvas& canvas, int step) {
    const int columns = canvas.width() / step + 1, rows = canvas.height() / step + 1;
    return double(columns) * double(rows);
}

double scanMs(const Program& program, int step) {
    const CPCanvas& canvas = program.window()->canvas();
    const auto charges = double(program.charges.count());
    double ms = msPerPointAndCharge * gridPoints(canvas, step) * charges;
    if (program.options.isEquipotentialLabelled)
        ms +=
            msPerLabelPointAndCharge * gridPoints(canvas, std::max(step, labelGridStep)) * charges;
    return ms;
}

// By the mouse, or by a finger that came down on a charge.
bool isDragged(const Program& program) {
    const TouchState& t = program.touch;
    return program.mouse.grab || (t.down && t.charge && program.history.drag);
}

void drawAsked(Program& program, const LinesAsked& asked, ScanDetail coarsest) {
    CPCanvas& canvas = program.window()->canvas();
    if (const auto* lines = std::get_if<FieldLinesAsked>(&asked)) {
        traceFieldLinesHere(program, lines->perCharge);
    } else {
        const auto& e = std::get<EquipotentialsAsked>(asked);
        const ScanDetail detail = coarsest == ScanDetail::Preview ? coarsest : e.detail;
        scanEquipotentialsHere(program, e.highest, e.difference, scanStep(canvas, detail));
    }
    drawCharges(canvas, program.charges, program.options);
    drawPotentialLegend(program.options, canvas);
}

// Every asked line drawn into the frozen picture, shown at the end.
void drawAllHere(Program& program, ScanDetail coarsest) {
    CPWindow& window = *program.window();
    window.freeze(true);
    for (const LinesAsked& a : program.asked.inOrder)
        drawAsked(program, a, coarsest);
    window.redraw();
}

// Each asked command run again, as the user runs it: the progress dialog, and Cancel. A window
// not shown (a picture drawn from the command line) has no dialog: the lines are drawn at once.
void drawOnceByCommands(Program& program) {
    if (!program.window()->isVisible()) {
        drawAllHere(program, ScanDetail::Full);
        return describeScene(program);
    }
    for (const LinesAsked& asked : std::vector(program.asked.inOrder)) {
        if (program.recalc || program.quit) return; // the next pass draws the scene anew
        if (const auto* lines = std::get_if<FieldLinesAsked>(&asked)) {
            drawFieldLines(program, lines->perCharge);
        } else {
            const auto& e = std::get<EquipotentialsAsked>(asked);
            drawEquipotentials(program, e.highest, e.difference,
                               scanStep(program.window()->canvas(), e.detail));
        }
    }
    describeScene(program);
}

} // namespace

double retraceMs(const Program& program, ScanDetail equipotentials) {
    double ms = 0;
    for (const LinesAsked& asked : program.asked.inOrder) {
        if (const auto* lines = std::get_if<FieldLinesAsked>(&asked)) {
            ms += fieldLinesMs(program, *lines);
            continue;
        }
        const auto& e = std::get<EquipotentialsAsked>(asked);
        const ScanDetail detail = equipotentials == ScanDetail::Preview ? equipotentials : e.detail;
        ms += scanMs(program, scanStep(program.window()->canvas(), detail));
    }
    return ms;
}

void drawLiveLines(Program& program) {
    AskedLines& asked = program.asked;
    asked.drawnCoarse = false;
    if (!linesAreLive(program) || asked.next == DrawAsked::OnceMore) return;
    const double fullMs = retraceMs(program, ScanDetail::Full);
    // A picture drawn from the command line waits for its lines: no one is there to be told.
    if (fullMs > liveLimitMs && program.window()->isVisible()) {
        asked.tooLong = true;
        return;
    }
    const ScanDetail detail =
        isDragged(program) && fullMs > liveFrameMs ? ScanDetail::Preview : ScanDetail::Full;
    drawAllHere(program, detail);
    asked.drawnCoarse = detail == ScanDetail::Preview;
}

void afterLiveLines(Program& program) {
    AskedLines& asked = program.asked;
    if (std::exchange(asked.tooLong, false)) {
        // The drag ends here: the message takes the mouse's release.
        recordDragEnd(program);
        if (CPMouse* mouse = program.objects.mouse.get()) forgetHoverAndDrag(program, *mouse);
        CP::warning(LiveText::tr("Live Lines would take too long for this scene and are turned "
                                 "off. The lines are drawn once more as their commands draw "
                                 "them."));
        toggleOption(program, &Options::isLiveLines);
        asked.next = DrawAsked::OnceMore;
        return; // drawn after the next pass's redraw
    }
    if (asked.next != DrawAsked::OnceMore || program.recalc) return;
    asked.next = DrawAsked::WithLiveLines;
    drawOnceByCommands(program);
}
