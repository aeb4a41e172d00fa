// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture/vector_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>

namespace platform {

namespace {

// A canvas pixel is a CSS pixel, as a browser shows the screen picture at 100 %.
constexpr int pixelsPerInch = 96;
// 72 points over 96 pixels make 0.75, so a page 800 pixels wide becomes 600 points wide.
constexpr double pointsPerPixel = 72.0 / pixelsPerInch;

// The page painted from the device's top left corner, one page unit a pixel at 96 dots per inch
// of the device's resolution.
bool paintOn(QPaintDevice& device, QSizeF page, const PicturePainter& paint) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double scale = device.logicalDpiX() / double(pixelsPerInch);
    paintScaled(painter, QRectF(QPointF(0, 0), page * scale), page, paint, PictureUse::File);
    return painter.end();
}

QByteArray number(double value) {
    return QByteArray::number(value, 'g', 12);
}

// Qt's SVG writer gives the size in millimetres, rounded to six digits, which other programs
// round to pixels again; the page's own size in pixels is what they draw exactly.
void sizeInPixels(QByteArray& svg, QSizeF page) {
    static const QRegularExpression size(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
    const QString head = QString::fromUtf8(svg.left(512));
    const QRegularExpressionMatch m = size.match(head);
    if (!m.hasMatch()) return;
    const QByteArray exact =
        "<svg width=\"" + number(page.width()) + "\" height=\"" + number(page.height()) + "\"";
    svg.replace(m.capturedStart(), m.capturedLength(), exact);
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
    QByteArray svg = bytes.data();
    sizeInPixels(svg, page);
    return svg;
}

// Qt's PDF writer keeps a page of whole points. The page is made that of the size rounded up and
// drawn from its top left corner; then its box is narrowed to the exact size there, in as many
// bytes as before, padded with spaces, so that every offset of the file stays true.
void exactMediaBox(QByteArray& pdf, QSizeF whole, QSizeF exact) {
    const qsizetype start = pdf.indexOf("/MediaBox [");
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(']', start);
    if (end < 0) return;
    // The box's corners: left, bottom, right, top, with y up from the page's foot.
    QByteArray box = "/MediaBox [0 " + number(whole.height() - exact.height()) + " " +
                     number(exact.width()) + " " + number(whole.height());
    const qsizetype length = end + 1 - start;
    if (box.size() + 1 > length) return;
    box += QByteArray(length - box.size() - 1, ' ') + "]";
    pdf.replace(start, length, box);
}

QByteArray pdf(QSizeF page, const QString& title, const PicturePainter& paint) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setTitle(title);
    writer.setCreator(title);
    const QSizeF exact = page * pointsPerPixel;
    const QSizeF whole(std::ceil(exact.width()), std::ceil(exact.height()));
    writer.setPageSize(QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!paintOn(writer, page, paint)) return {};
    QByteArray pdf = bytes.data();
    if (whole != exact) exactMediaBox(pdf, whole, exact);
    return pdf;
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
