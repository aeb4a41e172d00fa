// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpbitmap.h"

#include "platform/kit/cpcanvas.h"

#include <QRect>

#include <algorithm>

namespace {

// The pixels of a world rectangle, both corner pixels included. (Not QRect::normalized, which
// moves swapped edges by a pixel.)
QRect pixelRect(const CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    const core::WorldMapping& map = canvas.mapping();
    const int c0 = map.column(x0), c1 = map.column(x1), r0 = map.row(y0), r1 = map.row(y1);
    return QRect(QPoint(std::min(c0, c1), std::min(r0, r1)),
                 QPoint(std::max(c0, c1), std::max(r0, r1)));
}

} // namespace

void CPBitmap::get(CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    _pixels = canvas.copyPixels(pixelRect(canvas, x0, y0, x1, y1));
}

void CPBitmap::put(CPCanvas& canvas, double x0, double y0, double x1, double y1) {
    if (_pixels.isNull()) return;
    const QRect r =
        pixelRect(canvas, x0, y0, x1, y1).intersected(QRect(0, 0, canvas.width(), canvas.height()));
    canvas.putPixels(r.topLeft(), _pixels);
}
