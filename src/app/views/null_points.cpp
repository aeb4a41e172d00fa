// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/null_points.h"

#include "app/model/color.h"
#include "app/model/program.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/vector_picture.h"

#include <QPainter>
#include <algorithm>

namespace {

// The arm in world units.
double armLength(const CPCanvas& canvas) {
    // The arm is set in logical pixels and turned into world units here, so the cross keeps its
    // size on screen whatever the scale of the world.
    return nullCrossArm * canvas.unitsPerLogicalPixel();
}

} // namespace

void drawNullPoints(Program& program) {
    std::vector<core::NullPoint>& points = program.nullPoints;
    // Emptied before the option is tested: paintNullPoints draws whatever the list holds without
    // asking the option, so points left here would still reach the vector picture after switching
    // off.
    points.clear();
    if (!program.options.isNullPointShown) return;
    points =
        core::findNullPoints(program.charges.array(), program.window()->canvas().mapping().world());
    if (points.empty()) return;
    CPCanvas& canvas = program.window()->canvas();
    const double a = armLength(canvas);
    canvas.penColor(foregroundColor(program.options));
    for (const core::NullPoint& p : points) {
        canvas.move(p.x - a, p.y);
        canvas.draw(p.x + a, p.y);
        canvas.move(p.x, p.y - a);
        canvas.draw(p.x, p.y + a);
    }
}

void paintNullPoints(const Program& program, QPainter& painter) {
    const std::vector<core::NullPoint>& points = program.nullPoints;
    if (points.empty()) return;
    const CPCanvas& canvas = program.window()->canvas();
    const core::WorldMapping& map = canvas.mapping();
    const double a = armLength(canvas);
    // The square cap lengthens a line by half the pen's width at both ends, so the end points
    // themselves are covered.
    painter.setPen(QPen(QColor::fromRgb(foregroundColor(program.options).rgb()),
                        canvas.devicePenWidth(1), Qt::SolidLine, Qt::SquareCap));
    for (const core::NullPoint& p : points) {
        painter.drawLine(platform::pagePoint(map, p.x - a, p.y),
                         platform::pagePoint(map, p.x + a, p.y));
        painter.drawLine(platform::pagePoint(map, p.x, p.y - a),
                         platform::pagePoint(map, p.x, p.y + a));
    }
}

bool isNearNullPoint(const Program& program, double x, double y, double reach) {
    // The list changes only with a redraw, so the option is asked here too rather than relying on
    // an emptied list.
    if (!program.options.isNullPointShown) return false;
    const std::vector<core::NullPoint>& points = program.nullPoints;
    return std::any_of(points.begin(), points.end(), [&](const core::NullPoint& p) {
        // Squares are compared, which spares the root; a point exactly at the reach still counts.
        return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) <= reach * reach;
    });
}
