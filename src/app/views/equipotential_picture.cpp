// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/equipotential_picture.h"

#include "core/equipotential_lines.h"
#include "platform/picture/vector_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

// The traced points, a grid step apart, are thinned to those that keep each line within this
// many pixels of them: a few in a hundred of the pen's width, and a fifth as many points.
constexpr double thinning = 0.05;

// Douglas and Peucker's rule: the point farthest from the chord stays if it lies farther than
// the tolerance, and each half is thinned so.
void thin(const std::vector<QPointF>& p, std::size_t first, std::size_t last,
          std::vector<char>& kept) {
    while (last > first + 1) {
        const QPointF chord = p[last] - p[first];
        const double length = std::hypot(chord.x(), chord.y());
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const QPointF d = p[i] - p[first];
            const double off = length > 0
                                   ? std::fabs(chord.x() * d.y() - chord.y() * d.x()) / length
                                   : std::hypot(d.x(), d.y());
            if (off > farthest) farthest = off, at = i;
        }
        if (farthest <= thinning) return;
        kept[at] = 1;
        thin(p, first, at, kept);
        first = at; // the second half in this loop
    }
}

// The line on the page, thinned; a closed line is split at its middle point, which stays.
std::vector<QPointF> pagePoints(const core::WorldMapping& map, const core::WorldLine& line) {
    std::vector<QPointF> p;
    p.reserve(line.size());
    for (const core::WorldPoint& w : line)
        p.push_back(platform::pagePoint(map, w.x, w.y));
    if (p.size() < 3) return p;
    std::vector<char> kept(p.size(), 0);
    const std::size_t middle = p.size() / 2;
    kept.front() = kept[middle] = kept.back() = 1;
    thin(p, 0, middle, kept);
    thin(p, middle, p.size() - 1, kept);
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (kept[i]) out.push_back(p[i]);
    return out;
}

std::vector<QPainterPath> pathsOf(const core::WorldMapping& map,
                                  const std::vector<core::WorldLine>& lines) {
    std::vector<QPainterPath> paths(1);
    for (const core::WorldLine& line : lines) {
        const std::vector<QPointF> p = pagePoints(map, line);
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (paths.back().elementCount() >= platform::maxPathElements) {
                paths.emplace_back();
                if (i > 0) paths.back().moveTo(p[i - 1]);
            }
            if (i == 0)
                paths.back().moveTo(p[i]);
            else
                paths.back().lineTo(p[i]);
        }
    }
    return paths;
}

} // namespace

bool paintEquipotentialLines(QPainter& painter, const core::WorldMapping& map,
                             const KeptLevels& levels, CPColor color) {
    const auto lines = core::equipotentialLines(levels.charges, levels.grid, levels.highest,
                                                levels.difference, levels.zero);
    if (!lines) return false;
    // One device pixel wide, as the marks of a scan of single pixels.
    const QPen pen(QColor::fromRgb(color.rgb()), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath& path : pathsOf(map, *lines))
        if (!path.isEmpty()) painter.strokePath(path, pen);
    return true;
}
