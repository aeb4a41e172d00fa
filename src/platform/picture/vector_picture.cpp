// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture/vector_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace platform {

namespace {

// A canvas pixel is a CSS pixel, as a browser shows the screen picture at 100 %.
constexpr int pixelsPerInch = 96;
// 72 points over 96 pixels make 0.75, so a page 800 pixels wide becomes 600 points wide.
constexpr double pointsPerPixel = 72.0 / pixelsPerInch;

// The target is the whole device in its own units, so the same painting fits any resolution. False
// when painting could not begin or end, which the callers turn into empty bytes.
bool paintOn(QPaintDevice& device, QSizeF page, const PicturePainter& paint) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    paintScaled(painter, QRectF(0, 0, device.width(), device.height()), page, paint,
                PictureUse::File);
    // Ending the painting completes the output, so the callers read their buffer only after this.
    return painter.end();
}

QByteArray svg(QSizeF page, const QString& title, const PicturePainter& paint) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&bytes);
    generator.setTitle(title);
    generator.setResolution(pixelsPerInch);
    generator.setSize(page.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), page));
    if (!paintOn(generator, page, paint)) return {};
    return bytes.data();
}

QByteArray pdf(QSizeF page, const QString& title, const PicturePainter& paint) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setTitle(title);
    writer.setCreator(title);
    // ExactMatch keeps the page from snapping to a standard paper size close to it.
    writer.setPageSize(
        QPageSize(page * pointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Set before painting: with margins the device's width and height would cover only the area
    // inside them.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!paintOn(writer, page, paint)) return {};
    return bytes.data();
}

} // namespace

QSizeF pageOf(const core::WorldMapping& map) {
    return QSizeF(map.width(), map.height());
}

QPointF pagePoint(const core::WorldMapping& map, double x, double y) {
    return QPointF(map.u(x), map.v(y));
}

void paintScaled(QPainter& painter, const QRectF& target, QSizeF page, const PicturePainter& paint,
                 PictureUse use) {
    painter.save();
    painter.translate(target.topLeft());
    // Both page sides must be nonzero. A page 800 wide in a target 1600 wide is scaled by 2.
    painter.scale(target.width() / page.width(), target.height() / page.height());
    // In page units, as the scale is already set; intersecting keeps a clip the caller has made.
    painter.setClipRect(QRectF(QPointF(0, 0), page), Qt::IntersectClip);
    paint(painter, use);
    painter.restore();
}

QByteArray vectorPicture(VectorFormat format, QSizeF page, const QString& title,
                         const PicturePainter& paint) {
    return format == VectorFormat::Svg ? svg(page, title, paint) : pdf(page, title, paint);
}

} // namespace platform
