// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/level_labels.h"

#include "app/model/color.h"
#include "app/model/options.h"
#include "app/views/screen_numbers.h"
#include "core/contour_marks.h"
#include "core/equipotential_lines.h"
#include "core/level_labels.h"
#include "core/scene_limits.h"
#include "platform/kit/cpcanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// In logical pixels: the letters' height, the room beside the number within its box, how far a
// label keeps from a charge's disc, and the distance between the points tried along a line.
constexpr double letterPixels = 10, sidePadding = 2, discMargin = 2, spacingPixels = 2;

// The size is set in pixels, not points, so that the measured width fits the drawn letters; it is
// at least 1 because QFont refuses a pixel size of 0 or less.
QFont labelFont(int pixels) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, pixels));
    return font;
}

// The boxes of the scan's kind that mark the zero level's pieces: single pixels for a scan of
// single pixels, else the cells of its grid.
std::vector<platform::PixelBox> zeroLevelBoxes(const std::vector<core::LevelPiece>& pieces,
                                               const core::WorldMapping& map,
                                               const core::ScanGrid& g, int step) {
    std::vector<platform::PixelBox> boxes;
    for (const core::LevelPiece& piece : pieces) {
        // The other levels are skipped, since only the zero level still needs marks.
        if (piece.level != 0) continue;
        // The step is that of the scan, not of the grid the pieces were traced over: a full scan
        // is traced over a coarser grid, yet its marks stay single pixels.
        if (step == 1) {
            for (const core::GridMark& m : core::linePixels(piece.world, map))
                boxes.push_back({m.column, m.row, m.column, m.row});
            continue;
        }
        for (const core::GridMark& m : core::contourCells(piece.grid, g.columns(), g.rows())) {
            // A mark names a cell by its lower indices, so the cell reaches to c + 1 and r + 1.
            // World y grows upward and pixel rows downward, which is why ys[r + 1] gives the top
            // of the box.
            const std::size_t c = std::size_t(m.column), r = std::size_t(m.row);
            boxes.push_back({map.column(g.xs[c]), map.row(g.ys[r + 1]), map.column(g.xs[c + 1]),
                             map.row(g.ys[r])});
        }
    }
    return boxes;
}

// Paints the label on a copy of the canvas's pixels under its box and puts the copy back.
void drawLabel(CPCanvas& canvas, const QFont& font, const core::LevelLabel& label, QColor text,
               QColor back) {
    const QRect box = labelPixels(canvas.mapping(), label);
    QImage pixels = canvas.copyPixels(box);
    if (pixels.isNull()) return;
    pixels.setDevicePixelRatio(1); // drawn in the picture's own pixels, as the box is
    QPainter painter(&pixels);
    painter.fillRect(pixels.rect(), back);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QRect(QPoint(0, 0), box.size()), Qt::AlignCenter, levelText(label.level));
    // The painter must let go of the image before the canvas takes it.
    painter.end();
    canvas.putPixels(box.intersected(QRect(0, 0, canvas.width(), canvas.height())).topLeft(),
                     pixels);
}

} // namespace

// The sign comes from the level and the digits from its rounded size: -24.6 becomes a minus sign
// and 25, while -0.4 rounds to 0 and carries no sign.
QString levelText(double level) {
    const qlonglong size = std::llround(std::fabs(level));
    if (size == 0) return QStringLiteral("0");
    return (level > 0 ? QStringLiteral("+") : QString(QChar(0x2212))) + screenForm().toString(size);
}

// Turns the label's world size back into whole pixels and centres it on the label's point: 24
// units at 0.5 units a pixel are 48 pixels, and a centre at u = 100 puts the left edge at 76.
// Screen and vector page both use this, so their boxes agree.
QRect labelPixels(const core::WorldMapping& map, const core::LevelLabel& label) {
    const double perPixel = map.unitsPerPixel();
    const int width = int(std::lround(label.size.width / perPixel));
    const int height = int(std::lround(label.size.height / perPixel));
    return {int(std::lround(map.u(label.at.x) - width / 2.0)),
            int(std::lround(map.v(label.at.y) - height / 2.0)), width, height};
}

void labelEquipotentials(CPCanvas& canvas, const Options& options, const core::ChargeArray& charges,
                         const core::ScanGrid& grid, double highest, double difference, int step,
                         std::size_t roomBytes, KeptMarks& kept) {
    if (!options.isEquipotentialLabelled) return;
    const core::WorldMapping& map = canvas.mapping();
    // A scan of single pixels has its lines traced for the labels over a grid of two: a quarter of
    // the work (BM_Equipotentials/labelled), the lines within a fraction of a pixel of the finer
    // grid's away from the charges (core/contours.h).
    const core::ScanGrid traced =
        step == 1 ? core::scanGrid(map.world(), canvas.width(), canvas.height(), labelGridStep)
                  : grid;
    // Without pieces there is neither a zero line nor a label, and the layer stays as it was.
    auto pieces = core::levelPieces(charges, traced, highest, difference, core::ZeroLevel::Traced);
    if (!pieces) return;
    const std::vector<platform::PixelBox> zero = zeroLevelBoxes(*pieces, map, traced, step);
    const std::size_t zeroBytes = zero.size() * sizeof(platform::PixelBox);
    if (zeroBytes > roomBytes) {
        // A zero line that is not drawn must not get a label either, so its pieces go before the
        // labels are placed.
        std::erase_if(*pieces, [](const core::LevelPiece& p) { return p.level == 0; });
    } else {
        // The boxes drawn are also the ones kept, so that the layer holds what the canvas shows.
        canvas.fillBoxes(zero.data(), zero.size(), kept.color);
        kept.boxes.reserve(kept.boxes.size() + zero.size());
        kept.boxes.insert(kept.boxes.end(), zero.begin(), zero.end());
        // The vector picture traces its lines by these levels and would leave the zero line out
        // without this.
        if (kept.levels) kept.levels->zero = core::ZeroLevel::Traced;
        // The labels share the same room: of 1000 bytes, 600 for the zero line leave 400.
        roomBytes -= zeroBytes;
    }

    const double ratio = canvas.pixelRatio(), perPixel = map.unitsPerPixel();
    const int letters = int(std::lround(letterPixels * ratio));
    const QFont font = labelFont(letters);
    const QFontMetrics metrics(font);
    // Measures in device pixels and answers in world units, in which the labels are placed. At a
    // ratio of 2 the padding adds 4 pixels on each side of the number.
    const auto sizeOf = [&](double level) {
        const int width =
            metrics.horizontalAdvance(levelText(level)) + 2 * int(std::lround(sidePadding * ratio));
        return core::LabelSize{width * perPixel, metrics.height() * perPixel};
    };
    // A logical length times the ratio is in device pixels, and times perPixel in world units, as
    // the charge's radius is.
    const core::LabelBounds bounds{charges, core::chargeRadius + discMargin * ratio * perPixel,
                                   map.world()};
    std::vector<core::LevelLabel> labels =
        core::placeLevelLabels(*pieces, sizeOf, bounds, spacingPixels * ratio * perPixel);
    // The labels are drawn and kept all together or not at all; the zero line stays in either
    // case.
    if (labels.size() * sizeof(core::LevelLabel) > roomBytes) return;

    const QColor text = QColor::fromRgb(kept.color.rgb());
    const CPColor background = backgroundColor(options);
    for (const core::LevelLabel& label : labels)
        drawLabel(canvas, font, label, text, QColor::fromRgb(background.rgb()));
    // The background and letter size are kept with the labels because paintLevelLabels gets no
    // options and must repeat this drawing. The labels are moved away here, so this comes after
    // the loop that draws them.
    kept.labels = {std::move(labels), background, letters};
}

void paintLevelLabels(QPainter& painter, const core::WorldMapping& map, const KeptMarks& kept) {
    const KeptLabels& shown = kept.labels;
    if (shown.labels.empty()) return;
    painter.save();
    painter.setFont(labelFont(shown.letterPixels));
    painter.setPen(QColor::fromRgb(kept.color.rgb()));
    const QColor back = QColor::fromRgb(shown.background.rgb());
    for (const core::LevelLabel& label : shown.labels) {
        const QRect box = labelPixels(map, label);
        // The box goes down before its text, to cover the line beneath.
        painter.fillRect(box, back);
        painter.drawText(box, Qt::AlignCenter, levelText(label.level));
    }
    painter.restore();
}
