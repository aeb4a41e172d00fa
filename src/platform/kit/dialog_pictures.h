// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in dialog templates: a label with the string property "cpPicture" shows the picture
// of that name from the resource folder "images" (found without regard to case). An SVG picture
// is drawn at the screen's pixel density, so it stays sharp; its aspect is kept, centred.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

// Sets the picture of every such label among the widget's children.
void showPictures(QWidget& dialog);

// The picture of that name at a size in device-independent pixels (null if there is none).
QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio);

} // namespace platform
