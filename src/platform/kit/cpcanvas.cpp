// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/cpcanvas.h"

#include "platform/kit/cp.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The colour a figure's pen or fill draws in; none for a transparent one.
std::optional<QRgb> drawnColor(CPColor c) {
    if (c.isTransparent()) return std::nullopt;
    return c.rgb();
}

// The rasteriser's strokes hold pixel coordinates in 16 bits: a picture has at most 32 767 pixels
// a side, far more than any screen.
constexpr int maxSide = 32767;

// The picture of a canvas `size` logical pixels large, in the device's pixels.
QImage devicePicture(CPSize size, double ratio) {
    const auto side = [ratio](int logical) {
        // At a ratio of 1.5, 101 logical pixels give 151.5, rounded to 152. A side of 0 becomes 1,
        // so an empty size still gets a picture.
        return std::clamp(int(std::lround(logical * ratio)), 1, maxSide);
    };
    QImage image(side(size.width), side(size.height), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}
} // namespace

// Members are initialised in the order of their declaration: the picture takes the corrected
// _ratio, then the rasteriser and the mapping build on the picture. A ratio below 1 counts as 1.
CPCanvas::CPCanvas(CPSize size, double ratio)
    : _ratio(ratio >= 1 ? ratio : 1.0), _image(devicePicture(size, _ratio)), _raster(&_image),
      _ownMap(_image.width(), _image.height(),
              {0, double(_image.width() - 1), 0, double(_image.height() - 1)}) {
    setPenWidth(1);
}

CPCanvas::Resized CPCanvas::resize(CPSize size) {
    QImage picture = devicePicture(size, _ratio);
    if (picture.size() == _image.size()) return Resized::Unchanged;
    _image = std::move(picture);
    // The old rasteriser was made for the pixels that the line above has just replaced.
    _raster = platform::Raster(&_image);
    // The new picture starts black; the last clear colour is left pending, which also covers a
    // clear that was still waiting.
    _clearTo = _lastClear;
    // Also lets go of a mapping held elsewhere, since that one was made for the old size.
    window(0, width() - 1, 0, height() - 1);
    changed();
    return Resized::Yes;
}

CPSize CPCanvas::logicalSize() const {
    return {int(std::lround(width() / _ratio)), int(std::lround(height() / _ratio))};
}

void CPCanvas::window(double xmin, double xmax, double ymin, double ymax) {
    _ownMap = core::WorldMapping(width(), height(), {xmin, xmax, ymin, ymax});
    _map = &_ownMap;
}

void CPCanvas::useMapping(const core::WorldMapping& mapping) {
    Q_ASSERT(mapping.width() == width() && mapping.height() == height());
    _map = &mapping;
}

void CPCanvas::changed() {
    // _dirty means a repaint is already asked for, so a run of drawing calls asks the view once
    // until markShown. While frozen the flag stays as it is, and redraw makes up for it.
    if (_frozen || _dirty) return;
    _dirty = true;
    if (_view) _view->update();
}

void CPCanvas::move(double x, double y) {
    // The current point is kept in device pixels, so changing the mapping afterwards does not move
    // it.
    _curU = _map->u(x);
    _curV = _map->v(y);
}

void CPCanvas::draw(double x, double y) {
    const double u = _map->u(x), v = _map->v(y);
    // A transparent pen only moves the current point; a pending clear stays pending.
    if (!_pen.isTransparent()) {
        settle();
        _raster.line(_curU, _curV, u, v, _pen.rgb(), _penWidth);
        changed();
    }
    _curU = u;
    _curV = v;
}

void CPCanvas::ellipse(double x0, double y0, double x1, double y1) {
    // The pending clear must come first: carried out later, it would wipe out this figure.
    settle();
    _raster.ellipse(_map->u(x0), _map->v(y0), _map->u(x1), _map->v(y1), drawnColor(_pen),
                    drawnColor(_fill));
    changed();
}

void CPCanvas::rectangle(double x0, double y0, double x1, double y1) {
    settle();
    _raster.rectangle(_map->u(x0), _map->v(y0), _map->u(x1), _map->v(y1), drawnColor(_pen),
                      drawnColor(_fill));
    changed();
}

void CPCanvas::putPixel(double x, double y, CPColor color) {
    if (!color.isTransparent()) {
        settle();
        _raster.pixel(_map->u(x), _map->v(y), color.rgb());
        changed();
    }
}

void CPCanvas::clear(CPColor color) {
    // No pixel is touched here, and a second clear before any drawing just replaces the first.
    // Transparent clears to black.
    _clearTo = color.isTransparent() ? qRgb(0, 0, 0) : color.rgb();
    _lastClear = *_clearTo;
    changed();
}

void CPCanvas::penColor(CPColor color) {
    _pen = color;
}

void CPCanvas::fillColor(CPColor color) {
    _fill = color;
}

void CPCanvas::penWidthM(int width) {
    setPenWidth(width);
}

// Thin or thick, in logical pixels; the device's pixels are as many times wider.
void CPCanvas::setPenWidth(int width) {
    _logicalPenWidth = width >= 2 ? 2 : 1;
    _penWidth = platform::PenWidth(devicePenWidth(_logicalPenWidth));
}

int CPCanvas::devicePenWidth(int logicalWidth) const {
    // At a ratio of 1.5 the thin pen is 1.5, rounded to 2, and the thick one 3. High ratios stop
    // at PenWidth::Four.
    const long device = std::lround(logicalWidth * _ratio);
    return int(std::clamp<long>(device, 1, long(platform::PenWidth::Four)));
}

void CPCanvas::drawFigures(std::size_t count, const platform::StrokeBatch::Figures& figures) {
    // The batch gets the pending clear itself instead of a settle beforehand. It must then be
    // reset, or the next drawing would clear the figures away.
    const platform::StrokeBatch::PenState end =
        _batch.draw(_raster, *_map, _penWidth, {_curU, _curV, _pen}, count, figures, _clearTo);
    _clearTo.reset();
    _curU = end.u;
    _curV = end.v;
    _pen = end.color;
    if (count) changed();
}

void CPCanvas::fillBoxes(const platform::PixelBox* boxes, std::size_t count, CPColor color) {
    if (!color.isTransparent() && count) {
        settle();
        for (std::size_t i = 0; i < count; ++i)
            _raster.fillBox(color.rgb(), boxes[i]);
        changed();
    }
}

void CPCanvas::paintPixels(const PixelPainter& paint) {
    // Left pending, the clear would wipe out the painted pixels at the next drawing.
    _clearTo.reset();
    paint(_raster.pixels());
    changed();
}

QImage CPCanvas::copyPixels(const QRect& rect) const {
    settle();
    return _image.copy(rect.intersected(_image.rect()));
}

// Row by row into the scanlines: a QPainter on the picture could detach it from the rasteriser.
void CPCanvas::putPixels(QPoint at, const QImage& pixels) {
    settle();
    const QImage src = pixels.convertToFormat(QImage::Format_RGB32);
    // The clipped target also sets where reading starts. A copy 10 pixels wide put at column -3
    // covers columns 0 to 6, read from its own columns 3 to 9.
    const QRect target = QRect(at, src.size()).intersected(_image.rect());
    if (target.isEmpty()) return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(_image.scanLine(y));
        std::copy(from + (target.left() - at.x()), from + (target.right() - at.x()) + 1,
                  to + target.left());
    }
    changed();
}

void CPCanvas::freeze(bool on) {
    if (on) {
        _frozen = true;
    } else {
        redraw();
    }
}

void CPCanvas::redraw() {
    _frozen = false;
    // Resetting the flag first makes changed() ask for a repaint even if one was already noted
    // before the freeze.
    _dirty = false;
    changed();
}
