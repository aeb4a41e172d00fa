// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/null_points.h"

#include "app/model/color.h"
#include "app/model/options.h"
#include "platform/kit/cpcanvas.h"
#include "platform/picture/vector_picture.h"

#include <QPainter>
#include <algorithm>

namespace {

// The arm in world units.
double armLength(const CPCanvas& canvas) {
    return nullCrossArm * canvas.unitsPerLogicalPixel();
}

} // namespace

std::vector<core::NullPoint> shownNullPoints(const core::ChargeArray& charges,
                                             const Options& options, const core::WorldRect& world) {
    if (!options.isNullPointShown) return {};
    return core::findNullPoints(charges, world);
}

void drawNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                    CPCanvas& canvas) {
    if (points.empty()) return;
    const double a = armLength(canvas);
    canvas.penColor(foregroundColor(options));
    for (const core::NullPoint& p : points) {
        canvas.move(p.x - a, p.y);
        canvas.draw(p.x + a, p.y);
        canvas.move(p.x, p.y - a);
        canvas.draw(p.x, p.y + a);
    }
}

void paintNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                     const CPCanvas& canvas, QPainter& painter) {
    if (points.empty()) return;
    const core::WorldMapping& map = canvas.mapping();
    const double a = armLength(canvas);
    painter.setPen(QPen(QColor::fromRgb(foregroundColor(options).rgb()), canvas.devicePenWidth(1),
                        Qt::SolidLine, Qt::SquareCap));
    for (const core::NullPoint& p : points) {
        painter.drawLine(platform::pagePoint(map, p.x - a, p.y),
                         platform::pagePoint(map, p.x + a, p.y));
        painter.drawLine(platform::pagePoint(map, p.x, p.y - a),
                         platform::pagePoint(map, p.x, p.y + a));
    }
}

bool isNearNullPoint(const std::vector<core::NullPoint>& points, double x, double y, double reach) {
    return std::any_of(points.begin(), points.end(), [&](const core::NullPoint& p) {
        return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) <= reach * reach;
    });
}
