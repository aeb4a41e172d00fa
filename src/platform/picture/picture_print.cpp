// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the window's picture: one page with the caption, the picture and its frame.
#include "platform/picture/picture_commands.h"

#include "platform/kit/cpprinter.h"
#include "platform/kit/cpsave.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/vector_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

constexpr qreal captionPoints = 12;
constexpr qreal framePoints = 1;  // width of the frame's outline
constexpr qreal shadowPoints = 3; // offset of its shadow
constexpr qreal pointsPerInch = 72;

struct PageLayout {
    QRectF caption, picture;
};

// The picture as large as the page allows below the caption and a gap of half its height,
// centred across, with room for the frame; the caption centred over the picture.
PageLayout layOut(const QRectF& page, QSizeF picture, qreal captionHeight, qreal frameRoom) {
    const qreal gap = captionHeight / 2;
    const QRectF room =
        page.adjusted(frameRoom, captionHeight + gap + frameRoom, -frameRoom, -frameRoom);
    const qreal scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    const QSizeF size = picture * scale;
    const QRectF shown(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                       size.height());
    return {QRectF(shown.left(), page.top(), shown.width(), captionHeight), shown};
}

QRectF outlineOf(const QRectF& picture, qreal width) {
    return picture.adjusted(-width / 2, -width / 2, width / 2, width / 2);
}

// Under the picture.
void drawShadow(QPainter& painter, const QRectF& picture, CPColor shadow, qreal dotsPerPoint) {
    if (shadow.isTransparent()) return;
    const qreal offset = shadowPoints * dotsPerPoint;
    painter.fillRect(outlineOf(picture, framePoints * dotsPerPoint).translated(offset, offset),
                     QColor(shadow.rgb()));
}

// Over the picture's edge, so that no rounding of the picture's pixels covers it.
void drawOutline(QPainter& painter, const QRectF& picture, CPColor outline, qreal dotsPerPoint) {
    if (outline.isTransparent()) return;
    const qreal width = framePoints * dotsPerPoint;
    painter.setPen(QPen(QColor(outline.rgb()), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outlineOf(picture, width));
}

// What the page shows: the window's vector picture where it has one, else its pixels.
struct Picture {
    QSizeF size; // the canvas's pixels
    QImage pixels;
    PicturePainter vectors;
};

// The canvas's pixels, the vector picture's page (pageOf) too.
QSizeF sizeOf(const CPCanvas& canvas) {
    return QSizeF(canvas.width(), canvas.height());
}

Picture pictureOf(CPWindow& window) {
    if (window.vectorPicture()) return {sizeOf(window.canvas()), {}, window.vectorPicture()};
    return {sizeOf(window.canvas()), window.canvas().image().copy(), {}};
}

QPageLayout::Orientation orientationOf(QSizeF picture) {
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The whole canvas is scaled into its place on the page, its pens with it (the vector picture's
// line widths are in the canvas's device pixels): the page looks like the screen, whatever the
// printer's resolution and the screen's pixel ratio, and lines stay sharp at any resolution.
void drawPicture(QPainter& painter, const QRectF& place, const Picture& picture) {
    if (picture.vectors)
        paintScaled(painter, place, picture.size, picture.vectors, PictureUse::Print);
    else
        painter.drawImage(place, picture.pixels);
}

// Paints the page; false when the device cannot be painted on.
bool paintPage(QPagedPaintDevice& device, const Picture& picture, const QString& caption) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const qreal dotsPerPoint = device.logicalDpiY() / pointsPerInch;
    QFont font = QGuiApplication::font();
    font.setPointSizeF(captionPoints);
    painter.setFont(font);
    const qreal captionHeight = caption.isEmpty() ? 0 : painter.fontMetrics().height();
    const CPWindow::PrintFrame frame = CPWindow::printFrame();
    const qreal frameRoom = (framePoints + shadowPoints) * dotsPerPoint;
    const PageLayout page = layOut(QRectF(0, 0, device.width(), device.height()), picture.size,
                                   captionHeight, frameRoom);
    drawShadow(painter, page.picture, frame.shadow, dotsPerPoint);
    drawPicture(painter, page.picture, picture);
    drawOutline(painter, page.picture, frame.outline, dotsPerPoint);
    painter.setPen(Qt::black);
    painter.drawText(page.caption, Qt::AlignHCenter | Qt::AlignBottom, caption);
    return painter.end();
}

void tellNotPrinted(CPWindow& window) {
    QMessageBox::warning(&window, window.caption(),
                         QCoreApplication::translate("Print", "The picture could not be printed."));
}

} // namespace

void printOn(QPrinter& printer, CPWindow& window, PageTurn turn) {
    const Picture picture = pictureOf(window);
    if (turn == PageTurn::ToThePicture) printer.setPageOrientation(orientationOf(picture.size));
    const bool titled = CPWindow::printFrame().caption == CPWindow::Caption::Title;
    const QString caption = titled ? window.caption() : QString();
    if (!printer.outputFileName().isEmpty()) {
        // The same page, written into memory first and then saved as any file is, never by the
        // printer itself: a printer of the system given a file writes a PDF there too.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (paintPage(writer, picture, caption))
            CP::saveChosenFile(&window, printer.outputFileName(), pdf.data());
        else
            tellNotPrinted(window);
        return;
    }
    if (!paintPage(printer, picture, caption)) tellNotPrinted(window);
}

void printPicture(CPWindow& window) {
    QPrinter printer(CPPrinter::printerMode());
    printer.setDocName(window.caption());
    // The dialog shows the page turned to the picture; a teacher may still turn it there.
    printer.setPageOrientation(orientationOf(sizeOf(window.canvas())));
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer, window, PageTurn::AsChosen);
}

} // namespace platform
