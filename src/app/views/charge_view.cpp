// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/charge_view.h"

#include "app/model/charge.h"
#include "app/model/color.h"
#include "app/model/options.h"
#include "app/views/screen_numbers.h"
#include "core/contrast.h"
#include "core/scene_limits.h"
#include "platform/kit/cpcanvas.h"
#include "platform/picture/vector_picture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>

namespace {

constexpr int black = 0, white = 15;
// With Projector Colors: light red and blue on black, deep ones on white.
constexpr CPColor projectorOnBlack[2] = {{110, 160, 255}, {255, 90, 90}};
constexpr CPColor projectorOnWhite[2] = {{0, 0, 200}, {200, 0, 0}};
// The sign's letters span this part of the disc's diameter; the amount's letters are this many
// logical pixels high (at least 16 with Projector Colors), this far from the disc.
constexpr double signPart = 0.8;
constexpr int amountPixels = 12, projectorAmountPixels = 16, amountGap = 3;

QFont sizedFont(double pixels, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setWeight(weight);
    return font;
}

// Where a charge's marks go on the page of device pixels.
struct MarkPlace {
    QPointF centre;
    double radius; // in device pixels
    double ratio;  // device pixels to a logical one
};

MarkPlace placeOf(const CPCanvas& canvas, const Charge& c) {
    const core::WorldMapping& map = canvas.mapping();
    return {platform::pagePoint(map, c.x(), c.y()), core::chargeRadius / map.unitsPerPixel(),
            canvas.pixelRatio()};
}

QFont amountFont(const Options& options, double ratio) {
    return sizedFont(ratio * (options.isForProjector ? projectorAmountPixels : amountPixels),
                     QFont::Normal);
}

QRectF amountArea(const MarkPlace& at, const QString& text, const QFontMetrics& metrics) {
    const double left = at.centre.x() + at.radius + amountGap * at.ratio;
    const double height = metrics.height();
    return {left, at.centre.y() - height / 2, double(metrics.horizontalAdvance(text) + 1), height};
}

// The rectangle the marks take, in device pixels.
QRect marksArea(const MarkPlace& at, const Charge& c, const Options& options) {
    QRectF area(at.centre - QPointF(at.radius, at.radius), QSizeF(2 * at.radius, 2 * at.radius));
    if (options.isAmountShown)
        area |=
            amountArea(at, signedAmountText(c.q()), QFontMetrics(amountFont(options, at.ratio)));
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void paintMarks(QPainter& painter, const MarkPlace& at, const Charge& c, const Options& options) {
    if (options.isChargeSignShown) {
        const QRectF disc(at.centre - QPointF(at.radius, at.radius),
                          QSizeF(2 * at.radius, 2 * at.radius));
        painter.setFont(sizedFont(2 * at.radius * signPart, QFont::Bold));
        painter.setPen(QColor::fromRgb(signColor(chargeColor(c.q(), options)).rgb()));
        painter.drawText(disc, Qt::AlignCenter,
                         c.q() > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"));
    }
    if (options.isAmountShown) {
        const QFont font = amountFont(options, at.ratio);
        const QString text = signedAmountText(c.q());
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(foregroundColor(options).rgb()));
        painter.drawText(amountArea(at, text, QFontMetrics(font)), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    }
}

// The disc's outline in device pixels: one, or the probes' pen with Projector Colors.
int outlinePixels(const CPCanvas& canvas, const Options& options) {
    return options.isForProjector ? canvas.devicePenWidth(scenePenWidth(options)) : 1;
}

bool hasMarks(const Options& options) {
    return options.isChargeSignShown || options.isAmountShown;
}

} // namespace

CPColor chargeColor(double q, const Options& options) {
    const int positive = q > 0 ? 1 : 0;
    if (!options.isForProjector) return CPColor::toRGB(positive ? 4 : 1);
    return options.isBackgroundWhite ? projectorOnWhite[positive] : projectorOnBlack[positive];
}

CPColor signColor(CPColor disc) {
    const CPColor dark = CPColor::toRGB(black), light = CPColor::toRGB(white);
    return core::contrastRatio(disc.value(), dark.value()) >=
                   core::contrastRatio(disc.value(), light.value())
               ? dark
               : light;
}

void drawCharge(CPCanvas& canvas, const Charge& charge, const Options& options) {
    const double x = charge.x(), y = charge.y(), r = core::chargeRadius;
    canvas.penColor(CPColor::toRGB(black));
    canvas.fillColor(chargeColor(charge.q(), options));
    canvas.ellipse(x - r, y + r, x + r, y - r);
    // With Projector Colors the probes' wider pen, as outlines a device pixel apart inward.
    canvas.fillColor(CPColor::transparent());
    const double step = canvas.mapping().unitsPerPixel();
    for (int k = 1; k < outlinePixels(canvas, options); ++k)
        canvas.ellipse(x - r + k * step, y + r - k * step, x + r - k * step, y - r + k * step);
    if (!hasMarks(options)) return;
    // The text is painted into a copy of the pixels under it, which then goes back.
    const MarkPlace at = placeOf(canvas, charge);
    const QRect area =
        marksArea(at, charge, options).intersected(QRect(0, 0, canvas.width(), canvas.height()));
    if (area.isEmpty()) return;
    QImage pixels = canvas.copyPixels(area);
    {
        QPainter painter(&pixels);
        painter.translate(-area.topLeft());
        paintMarks(painter, at, charge, options);
    }
    canvas.putPixels(area.topLeft(), pixels);
}

void drawCharges(CPCanvas& canvas, const Charges& charges, const Options& options) {
    for (std::size_t i = 0; i < charges.count(); ++i)
        drawCharge(canvas, charges.at(i), options);
}

void paintCharges(QPainter& painter, const CPCanvas& canvas, const Charges& charges,
                  const Options& options) {
    const core::WorldMapping& map = canvas.mapping();
    const double r = core::chargeRadius;
    for (std::size_t i = 0; i < charges.count(); ++i) {
        const Charge c = charges.at(i);
        // As drawCharge: the disc in the box of its radius and its outline.
        painter.setPen(
            QPen(QColor::fromRgb(CPColor::toRGB(black).rgb()), outlinePixels(canvas, options)));
        painter.setBrush(QColor::fromRgb(chargeColor(c.q(), options).rgb()));
        painter.drawEllipse(QRectF(platform::pagePoint(map, c.x() - r, c.y() + r),
                                   platform::pagePoint(map, c.x() + r, c.y() - r)));
        if (hasMarks(options)) paintMarks(painter, placeOf(canvas, c), c, options);
    }
}
