// SPDX-License-Identifier: GPL-3.0-or-later
// A short text beside the pointer (the program's readout), painted over the picture on the screen
// and never into it: below and to the right of the pointer, on its other side where the view's
// edge would cut it off.
#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

namespace platform {

// The area the note takes for this pointer in a view of that size.
QRect noteArea(const QString& text, QPoint pointer, QSize view, const QFontMetrics& metrics);

// The note in the tool tip's colours, framed.
void paintNote(QPainter& painter, const QRect& area, const QString& text);

} // namespace platform
