// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/potential_background.h"

#include "app/model/color.h"
#include "app/model/program.h"
#include "platform/kit/cpcanvas.h"
#include "platform/kit/cpwindow.h"
#include "platform/picture/vector_picture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The legend's measures in logical pixels: its distance from the picture's edges, its padding,
// the size of a step's box and the letters' height; with Projector Colors larger boxes and
// letters of 16 pixels.
constexpr int legendMargin = 8, legendPadding = 6;
struct LegendSizes {
    int stepHeight, stepWidth, letterPixels;
};
constexpr LegendSizes usualSizes{13, 18, 11}, projectorSizes{19, 24, 16};

// Gives the legend's text a translation context of its own, since the functions that draw it
// belong to no class.
struct Legend {
    Q_DECLARE_TR_FUNCTIONS(Legend)
};

core::Backdrop backdropOf(const Options& options) {
    return options.isBackgroundWhite ? core::Backdrop::White : core::Backdrop::Black;
}

// The limit between the step k (above) and the one below it, with its sign.
double limitBelow(int k) {
    // The limits are stored once, for the positive side, and mirrored: k = 1 gives the first
    // limit, k = 0 its negative, and k = -1 the negative of the second. The lowest step has no
    // limit below it, so k must lie above -potentialSteps.
    return k > 0 ? core::potentialStepLimits[std::size_t(k - 1)]
                 : -core::potentialStepLimits[std::size_t(-k)];
}

// Where the colour of step k lies in StepColors.
std::size_t colorIndex(int k) {
    // Shifts the signed step to an index from 0: the lowest step lies at 0, step 0 at
    // potentialSteps and the highest at twice that.
    const int index = k + core::potentialSteps;
    return std::size_t(index);
}

// The top left corner of the legend in the bottom right corner of a picture.
QPoint legendCorner(const QImage& legend, int width, int height, double ratio) {
    // The margin scales with the pixel ratio like the legend itself: at a ratio of 1, a legend 100
    // wide in a picture 800 wide starts at 800 - 8 - 100 = 692.
    const int margin = int(std::lround(legendMargin * ratio));
    return {width - margin - legend.width(), height - margin - legend.height()};
}

} // namespace

core::StepColors stepColors(const Options& options) {
    core::StepColors colors{};
    // Both ends are included, so that each step from lowest to highest gets its colour.
    for (int k = -core::potentialSteps; k <= core::potentialSteps; ++k)
        colors[colorIndex(k)] = platform::opaque(
            CPColor::fromValue(core::potentialColorValue(k, backdropOf(options))).rgb());
    return colors;
}

void drawBackground(const core::ChargeArray& charges, const Options& options,
                    core::PotentialMemo& memo, CPCanvas& canvas) {
    if (!options.isPotentialShown) {
        // The memo is left alone here, as no potential is summed.
        canvas.clear(backgroundColor(options));
        return;
    }
    const core::StepColors colors = stepColors(options);
    canvas.paintPixels([&](const platform::Scanlines& pixels) {
        core::potentialPixels(charges, canvas.mapping(), colors, pixels.bits, pixels.stride, memo);
    });
}

void drawPotentialLegend(const Options& options, CPCanvas& canvas) {
    if (!options.isPotentialShown) return;
    // Built at the canvas's own ratio, so that the legend goes in pixel for pixel, unscaled.
    const QImage legend = potentialLegend(options, canvas.pixelRatio());
    canvas.putPixels(legendCorner(legend, canvas.width(), canvas.height(), canvas.pixelRatio()),
                     legend);
}

void paintBackground(const core::ChargeArray& charges, const Options& options,
                     const core::WorldMapping& map, QPainter& painter) {
    if (!options.isPotentialShown) {
        painter.fillRect(QRectF(QPointF(0, 0), platform::pageOf(map)),
                         QColor::fromRgb(backgroundColor(options).rgb()));
        return;
    }
    // One 32-bit word a pixel, as potentialPixels writes them; the stride it takes counts words,
    // hence the bytes of a line divided by 4.
    QImage background(map.width(), map.height(), QImage::Format_RGB32);
    core::PotentialMemo fresh; // a picture of its own: every pixel summed
    core::potentialPixels(charges, map, stepColors(options),
                          reinterpret_cast<std::uint32_t*>(background.bits()),
                          background.bytesPerLine() / 4, fresh);
    painter.drawImage(QRectF(QPointF(0, 0), platform::pageOf(map)), background);
}

void paintPotentialLegend(const Options& options, const CPCanvas& canvas, QPainter& painter) {
    if (!options.isPotentialShown) return;
    const QImage legend = potentialLegend(options, canvas.pixelRatio());
    painter.drawImage(legendCorner(legend, canvas.width(), canvas.height(), canvas.pixelRatio()),
                      legend);
}

QImage potentialLegend(const Options& options, double pixelRatio) {
    const auto px = [pixelRatio](double logical) { return int(std::lround(logical * pixelRatio)); };
    const LegendSizes sizes = options.isForProjector ? projectorSizes : usualSizes;
    QFont font = QGuiApplication::font();
    font.setPixelSize(px(sizes.letterPixels));
    const QFontMetrics metrics(font);
    const QLocale locale;
    const QString title = Legend::tr("Potential");
    // The label column is as wide as the widest limit. The loop starts one above the lowest step,
    // which has no limit below it.
    int labelWidth = 0;
    for (int k = -core::potentialSteps + 1; k <= core::potentialSteps; ++k)
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(locale.toString(limitBelow(k))));
    const int pad = px(legendPadding), boxW = px(sizes.stepWidth), boxH = px(sizes.stepHeight);
    const int steps = 2 * core::potentialSteps + 1, titleH = metrics.height();
    // The wider of the title and a row decides: a title of 50 against 18 + 6 + 30 = 54 gives 54,
    // and the padding on both sides makes it 66.
    const int width = std::max(metrics.horizontalAdvance(title), boxW + pad + labelWidth) + 2 * pad;
    const int height = pad + titleH + pad + steps * boxH + pad;

    const QColor back = QColor::fromRgb(backgroundColor(options).rgb());
    const QColor fore = QColor::fromRgb(foregroundColor(options).rgb());
    const core::StepColors colors = stepColors(options);
    QImage legend(width, height, QImage::Format_RGB32);
    legend.fill(back);
    QPainter painter(&legend);
    painter.setFont(font);
    painter.setPen(fore);
    painter.drawText(QRect(pad, pad, width - 2 * pad, titleH), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    const int top = pad + titleH + pad;
    for (int i = 0; i < steps; ++i) {
        const int k = core::potentialSteps - i; // from the highest step down
        painter.fillRect(QRect(pad, top + i * boxH, boxW, boxH),
                         QColor::fromRgb(colors[colorIndex(k)]));
        // The last box is the lowest step, so there is one label fewer than boxes.
        if (i + 1 == steps) break;
        // The label is centred on the edge between two boxes, because its limit separates them:
        // with boxes 13 high the first edge is at top + 13 and the label runs from top + 7 to top
        // + 20.
        const QRect label(pad + boxW + pad, top + (i + 1) * boxH - boxH / 2, labelWidth, boxH);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, locale.toString(limitBelow(k)));
    }
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn after the boxes, which would otherwise cover it. A one-pixel outline from
    // drawRect reaches a pixel beyond the rectangle's width and height, so both are reduced by 1;
    // without that the outer frame would lose its right and bottom sides.
    painter.drawRect(QRect(pad, top, boxW, steps * boxH).adjusted(0, 0, -1, -1));
    painter.drawRect(legend.rect().adjusted(0, 0, -1, -1));
    return legend;
}
