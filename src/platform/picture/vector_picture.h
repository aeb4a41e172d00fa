// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture as vectors, for SVG and PDF files. The page is the canvas's picture, one
// unit a pixel, pixel (c, r) the square from (c, r) to (c + 1, r + 1): the world rectangle and the
// half pixel around it that the screen shows too. Line widths are those of the screen, and an
// image of the canvas's size lies on its pixels.
#pragma once

#include "core/world_mapping.h"
#include "platform/kit/picture_painter.h"
#include "platform/raster/cpcolor.h"
#include "platform/raster/raster.h"
#include "platform/raster/stroke_batch.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <functional>

class QPainter;
class QRectF;

namespace platform {

enum class VectorFormat { Svg, Pdf };

// SVG readers cut a path off after 32 767 commands (Qt SVG does), so long lines are split into
// paths of at most this many elements.
inline constexpr int maxPathElements = 16384;

// The page of a canvas of that mapping.
QSizeF pageOf(const core::WorldMapping& map);
// Where a world point lies on the page.
QPointF pagePoint(const core::WorldMapping& map, double x, double y);

// Paints the picture with its page scaled into the target, a rectangle of the painter's device,
// and clipped to it. Everything on the page scales alike, line widths included.
void paintScaled(QPainter& painter, const QRectF& target, QSizeF page, const PicturePainter& paint,
                 PictureUse use);

// The file's bytes, painted into memory; empty when the device could not be painted on.
QByteArray vectorPicture(VectorFormat format, QSizeF page, const QString& title,
                         const PicturePainter& paint);

// Figures 0..count - 1, as a batch of drawing takes them (StrokeBatch::Figures), as paths: the
// segments of one colour in one path, stroked penWidth pixels wide; pixels as filled squares of
// one pixel. The colours come in the order of their first figure: where figures of two colours
// cross, the one first drawn in a later colour lies on top. Segments are clipped to the page.
void paintFigures(QPainter& painter, const core::WorldMapping& map, double penWidth,
                  std::size_t count, const StrokeBatch::Figures& figures);

// Boxes of whole pixels, in one colour, as an image of the canvas's size over the page (marks by
// the thousand stay small that way).
void paintBoxes(QPainter& painter, const core::WorldMapping& map, const PixelBox* boxes,
                std::size_t count, CPColor color);

} // namespace platform
