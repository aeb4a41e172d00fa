// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/null_points.h"

#include "app/model/color.h"
#include "app/model/options.h"
#include "platform/kit/cpcanvas.h"
#include "platform/picture/vector_picture.h"

#include <QPainter>
#include <algorithm>

namespace {

// The ring's radius in world units.
double ringRadius(const CPCanvas& canvas) {
    // Scaling by the units of a logical pixel keeps the ring the same size on screen at any zoom:
    // at 0.5 units a pixel, 4 pixels are 2 units.
    return nullRingRadius * canvas.unitsPerLogicalPixel();
}

} // namespace

std::vector<core::NullPoint> shownNullPoints(const core::ChargeArray& charges,
                                             const Options& options, const core::WorldRect& world) {
    // With the option off the search is not run, and the functions below, given no points, draw
    // nothing and find nothing near.
    if (!options.isNullPointShown) return {};
    return core::findNullPoints(charges, world);
}

void drawNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                    CPCanvas& canvas) {
    if (points.empty()) return;
    const double a = ringRadius(canvas);
    canvas.penColor(foregroundColor(options));
    canvas.fillColor(CPColor::transparent());
    // A wider pen as rings a device pixel apart inward.
    const int rings = canvas.devicePenWidth(scenePenWidth(options));
    const double step = canvas.mapping().unitsPerPixel();
    for (const core::NullPoint& p : points)
        for (int k = 0; k < rings; ++k) {
            // The outermost ring keeps the full radius and the others shrink by a device pixel
            // each: a radius of 4 with a step of 0.5 and three rings gives 4, 3.5 and 3.
            const double r = a - k * step;
            canvas.ellipse(p.x - r, p.y + r, p.x + r, p.y - r);
        }
}

void paintNullPoints(const std::vector<core::NullPoint>& points, const Options& options,
                     const CPCanvas& canvas, QPainter& painter) {
    if (points.empty()) return;
    const core::WorldMapping& map = canvas.mapping();
    const double a = ringRadius(canvas);
    painter.setPen(QPen(QColor::fromRgb(foregroundColor(options).rgb()),
                        canvas.devicePenWidth(scenePenWidth(options))));
    // Without a brush the ellipse leaves the picture inside the ring visible.
    painter.setBrush(Qt::NoBrush);
    for (const core::NullPoint& p : points)
        painter.drawEllipse(QRectF(platform::pagePoint(map, p.x - a, p.y + a),
                                   platform::pagePoint(map, p.x + a, p.y - a)));
}

bool isNearNullPoint(const std::vector<core::NullPoint>& points, double x, double y, double reach) {
    return std::any_of(points.begin(), points.end(), [&](const core::NullPoint& p) {
        // Squares are compared, which needs no root; a point exactly at the reach counts, as 3 and
        // 4 away with a reach of 5.
        return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) <= reach * reach;
    });
}
