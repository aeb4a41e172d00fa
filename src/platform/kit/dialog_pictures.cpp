// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kit/dialog_pictures.h"

#include "platform/kit/cp.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace platform {

QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio) {
    const QString path = CP::findResource(QStringLiteral("images"), name);
    if (path.isEmpty()) return {};
    // Other formats come back at the file's own size; the size and pixel ratio asked for apply
    // only to SVG.
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return QPixmap(path);
    QSvgRenderer svg(path);
    if (!svg.isValid()) return {};
    // A size of 100 by 50 at ratio 2 gives 200 by 100 pixels. With the ratio set on the pixmap,
    // the painter still works in the 100 by 50 units used below.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void showPictures(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const QVariant name = label->property("cpPicture");
        if (!name.isValid()) continue;
        label->setAlignment(Qt::AlignCenter);
        // An SVG is drawn at the size the label has now, so the dialog should be laid out first.
        label->setPixmap(picture(name.toString(), label->size(), dialog.devicePixelRatioF()));
    }
}

} // namespace platform
