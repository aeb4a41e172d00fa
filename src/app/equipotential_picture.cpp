// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/equipotential_picture.h"

#include "core/equipotential_lines.h"
#include "platform/vector_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

// SVG readers cut a path off after 32 767 commands (Qt SVG does): paths of at most this many.
constexpr int pathElements = 16384;

std::vector<QPainterPath> pathsOf(const core::WorldMapping& map,
                                  const std::vector<core::WorldLine>& lines) {
    std::vector<QPainterPath> paths(1);
    for (const core::WorldLine& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const QPointF p = platform::pagePoint(map, line[i].x, line[i].y);
            if (paths.back().elementCount() >= pathElements) {
                paths.emplace_back();
                if (i > 0)
                    paths.back().moveTo(platform::pagePoint(map, line[i - 1].x, line[i - 1].y));
            }
            if (i == 0)
                paths.back().moveTo(p);
            else
                paths.back().lineTo(p);
        }
    }
    return paths;
}

} // namespace

bool paintEquipotentialLines(QPainter& painter, const core::WorldMapping& map,
                             const KeptLevels& levels, CPColor color) {
    const auto lines =
        core::equipotentialLines(levels.charges, levels.grid, levels.highest, levels.difference);
    if (!lines) return false;
    // One device pixel wide, as the marks of a scan of single pixels.
    const QPen pen(QColor::fromRgb(color.rgb()), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath& path : pathsOf(map, *lines))
        if (!path.isEmpty()) painter.strokePath(path, pen);
    return true;
}
