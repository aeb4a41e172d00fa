// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: a backing picture drawn in world coordinates.
//
// All drawing goes into the QImage; a widget that shows the canvas paints from it. While frozen,
// drawing goes to the picture only and the screen keeps showing the last picture; redraw shows
// the new one in one go. Drawing never dispatches events. A clear is carried out by the next
// drawing (or look at the picture): a batch of figures then clears each band of rows just before it
// draws there, while the band is in the core's cache.
#pragma once

#include "core/world_mapping.h"
#include "platform/kit/cp.h"
#include "platform/raster/cpcolor.h"
#include "platform/raster/raster.h"
#include "platform/raster/stroke_batch.h"

#include <QImage>
#include <cstddef>
#include <functional>
#include <optional>

class QWidget;

class CPCanvas {
public:
    // `size` in logical pixels; the picture has the device's pixels, `ratio` of them to one
    // logical pixel, and the world mapping and all drawing use them. Pen widths are logical.
    explicit CPCanvas(CPSize size, double ratio = 1.0);
    // The rasteriser points into the canvas's own picture.
    CPCanvas(const CPCanvas&) = delete;
    CPCanvas& operator=(const CPCanvas&) = delete;

    // The world mapping all drawing goes through. The canvas has one of its own (one world unit a
    // device pixel until window() sets it), used until it is given one held elsewhere: that one is
    // then the only source of the world, made for this canvas's picture size, and must outlive
    // the canvas's drawing. window() goes back to the canvas's own.
    void window(double xmin, double xmax, double ymin, double ymax);
    void useMapping(const core::WorldMapping& mapping);
    const core::WorldMapping& mapping() const { return *_map; }

    void move(double x, double y);
    void draw(double x, double y);
    void ellipse(double x0, double y0, double x1, double y1);
    void rectangle(double x0, double y0, double x1, double y1);
    void putPixel(double x, double y, CPColor color);
    void clear(CPColor color);
    void penColor(CPColor color);
    void fillColor(CPColor color);
    void penWidthM(int width); // 1, or 2 for thick lines

    // Figures 0..count - 1, given by `figures` as segments and pixels in world coordinates: the
    // picture is the one the same move / draw / putPixel calls on this canvas would leave, but the
    // work is spread over the cores, and `figures` is called on several threads at once. The pen
    // is left where the last segment ends, in its colour.
    void drawFigures(std::size_t count, const platform::StrokeBatch::Figures& figures);

    // Boxes of whole pixels, in one colour: what putPixel or a rectangle in that pen and fill
    // colour would draw over the same pixels, for marks by the thousand.
    void fillBoxes(const platform::PixelBox* boxes, std::size_t count, CPColor color);

    // Every pixel of the picture from `paint`, given the picture's pixels (opaque words, rows
    // `stride` apart); a clear not yet carried out is dropped.
    using PixelPainter = std::function<void(const platform::Scanlines& pixels)>;
    void paintPixels(const PixelPainter& paint);

    // The pixels of the picture in the rectangle, as a copy of their own (clipped to the picture),
    // and putting such a copy back with its top left corner at a pixel.
    QImage copyPixels(const QRect& rect) const;
    void putPixels(QPoint at, const QImage& pixels);

    // A new picture of `size` logical pixels at the same ratio, cleared to the colour of the last
    // clear; drawing goes through the canvas's own mapping again until it is given one for the
    // new size. Unchanged: the picture's device size is already this.
    enum class Resized { Unchanged, Yes };
    Resized resize(CPSize size);

    // The picture's size in device pixels.
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    double pixelRatio() const { return _ratio; }
    // World units across one logical pixel: what a size given in logical pixels spans.
    double unitsPerLogicalPixel() const { return _ratio * _map->unitsPerPixel(); }
    CPSize logicalSize() const;
    int penWidth() const { return _logicalPenWidth; }
    // A pen of `logicalWidth` (1 thin, 2 thick) in device pixels, as the picture draws it.
    int devicePenWidth(int logicalWidth) const;
    const QImage& image() const {
        settle();
        return _image;
    }

    void freeze(bool on);
    bool isFrozen() const { return _frozen; }
    // Ends the freeze and shows the picture.
    void redraw();

    // The widget that shows this canvas; it is asked to repaint when the picture changes.
    void setView(QWidget* view) { _view = view; }
    void markShown() { _dirty = false; }

private:
    void changed();
    void setPenWidth(int width);
    // Carries out a pending clear. The picture is the same before and after for anyone who looks.
    void settle() const {
        if (_clearTo) _raster.fill(*_clearTo);
        _clearTo.reset();
    }

    double _ratio;
    mutable QImage _image;
    mutable platform::Raster _raster;
    mutable std::optional<QRgb> _clearTo; // a clear not yet carried out
    QRgb _lastClear = qRgb(0, 0, 0);
    core::WorldMapping _ownMap;
    const core::WorldMapping* _map = &_ownMap;
    double _curU = 0, _curV = 0;
    CPColor _pen = CPColor::toRGB(0);
    CPColor _fill = CPColor::toRGB(15);
    int _logicalPenWidth = 1;
    platform::PenWidth _penWidth = platform::PenWidth::One;
    platform::StrokeBatch _batch;
    bool _frozen = false;
    bool _dirty = false;
    QWidget* _view = nullptr;
};
