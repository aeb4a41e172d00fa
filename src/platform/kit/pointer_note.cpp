// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/pointer_note.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

namespace platform {

namespace {
// Places a short text beside the pointer and paints it; noteArea adds the padding that paintNote
// takes off again, so both need the same text and font.
constexpr int padding = 3;
// Clear of the arrow cursor, which hangs below and to the right of its hot spot.
constexpr QPoint besidePointer{14, 18};
constexpr int otherSide = 4;
} // namespace

QRect noteArea(const QString& text, QPoint pointer, QSize view, const QFontMetrics& metrics) {
    const QRect textArea = metrics.boundingRect(QRect(), Qt::TextDontClip, text);
    const QSize size = textArea.size() + QSize(2 * padding, 2 * padding);
    QPoint at = pointer + besidePointer;
    // Each axis flips alone: in a view 200 wide, a note 60 wide at pointer x 150 would end at 224,
    // so it starts at 150 - 4 - 60 = 86.
    if (at.x() + size.width() > view.width()) at.rx() = pointer.x() - otherSide - size.width();
    if (at.y() + size.height() > view.height()) at.ry() = pointer.y() - otherSide - size.height();
    return QRect(at, size);
}

void paintNote(QPainter& painter, const QRect& area, const QString& text) {
    const QPalette colours = QToolTip::palette();
    painter.fillRect(area, colours.color(QPalette::ToolTipBase));
    painter.setPen(colours.color(QPalette::ToolTipText));
    // A one-pixel pen draws the right and bottom edges a pixel beyond the rectangle; shrinking it
    // keeps the frame inside the area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.drawText(area.adjusted(padding, padding, -padding, -padding), Qt::TextDontClip, text);
}

} // namespace platform
