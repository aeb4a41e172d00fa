// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/canvas_marks.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace platform {

namespace {
// Paints crosshairs and rings at world points, at sizes that suit the screen. paintMarks turns
// each point into logical pixels through the mapping and the pixel ratio, picks one of three
// drawings, and passes it to inTwoColours, which runs it once per pen. The painter's state is
// saved and restored around the whole.
constexpr double crosshairArm = 8.0; // logical pixels from the centre
constexpr double smallestRing = 6.0; // logical pixels
constexpr double innerPen = 1.5, outerPen = 3.5;

// Each mark twice: wide and light, then narrow and dark over it.
template <class Draw> void inTwoColours(QPainter& painter, Draw draw) {
    painter.setPen(QPen(Qt::white, outerPen, Qt::SolidLine, Qt::FlatCap));
    draw();
    painter.setPen(QPen(Qt::black, innerPen, Qt::SolidLine, Qt::FlatCap));
    draw();
}
} // namespace

void paintMarks(QPainter& painter, const std::vector<CanvasMark>& marks,
                const core::WorldMapping& mapping, double ratio) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const CanvasMark& mark : marks) {
        // The pixel the mapping puts the point on, at its centre.
        const QPointF at((mapping.column(mark.x) + 0.5) / ratio,
                         (mapping.row(mark.y) + 0.5) / ratio);
        // Without a clear circle the arms cross at the point itself.
        if (mark.shape == CanvasMark::Shape::Crosshair && mark.radius <= 0) {
            inTwoColours(painter, [&] {
                painter.drawLine(at - QPointF(crosshairArm, 0), at + QPointF(crosshairArm, 0));
                painter.drawLine(at - QPointF(0, crosshairArm), at + QPointF(0, crosshairArm));
            });
        } else if (mark.shape == CanvasMark::Shape::Crosshair) {
            // World units to device pixels, then to logical ones: radius 30 at 0.5 units per pixel
            // and ratio 2 gives 60, then 30. The arms run from 30 to 38 pixels off the centre.
            const double clear = mark.radius / mapping.unitsPerPixel() / ratio;
            inTwoColours(painter, [&] {
                for (const QPointF arm :
                     {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                    painter.drawLine(at + clear * arm, at + (clear + crosshairArm) * arm);
            });
        } else {
            // A small figure still gets a visible ring: a radius that comes to 2 logical pixels is
            // drawn as 6.
            const double r = std::max(smallestRing, mark.radius / mapping.unitsPerPixel() / ratio);
            inTwoColours(painter, [&] { painter.drawEllipse(at, r, r); });
        }
    }
    painter.restore();
}

} // namespace platform
