/*
 * Copies a world rectangle of a canvas into a kept picture and puts it back later, both ways
 * through the canvas's own mapping. A put without an earlier get does nothing.
 */
#include "platform/cpbitmap.h"

#include "platform/cpcanvas.h"

#include <QRect>

namespace {

// The pixels of a world rectangle, both corner pixels included.
QRect pixelRect(const CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    const core::WorldMapping& map = canvas.mapping();
    return QRect(QPoint(map.column(x0), map.row(y0)), QPoint(map.column(x1), map.row(y1)))
        .normalized();
}

} // namespace

void CPBitmap::get(CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    _pixels = canvas.copyPixels(pixelRect(canvas, x0, y0, x1, y1));
}

void CPBitmap::put(CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    if (_pixels.isNull()) return;
    // Only the clipped corner is used: a rectangle starting at column -3 is put at column 0.
    const QRect r = pixelRect(canvas, x0, y0, x1, y1).intersected(QRect(0, 0, canvas.width(),
                                                                         canvas.height()));
    canvas.putPixels(r.topLeft(), _pixels);
}
