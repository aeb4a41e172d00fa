// Figures and marks of the canvas as vectors (platform/vector_picture.h).
#include "platform/vector_picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// The figures' paths, one pair a colour, in the order of each colour's first figure.
class ColourPaths {
public:
    struct Paths {
        QRgb color;
        QPainterPath lines, pixels;
    };

    Paths& of(CPColor color) {
        const auto [at, added] = _index.try_emplace(color.rgb(), _paths.size());
        if (added) _paths.push_back({color.rgb(), {}, {}});
        return _paths[at->second];
    }
    const std::vector<Paths>& all() const { return _paths; }

private:
    std::unordered_map<QRgb, std::size_t> _index;
    std::vector<Paths> _paths;
};

// The part of the segment a..b within the box (Liang and Barsky); false when none is.
bool clip(QPointF& a, QPointF& b, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double lo[2] = {box.left() - a.x(), box.top() - a.y()};
    const double hi[2] = {box.right() - a.x(), box.bottom() - a.y()};
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (lo[i] > 0 || hi[i] < 0) return false;
            continue;
        }
        double enter = lo[i] / d[i], leave = hi[i] / d[i];
        if (d[i] < 0) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    if (!(t0 <= t1)) return false; // also NaN
    const QPointF from = a;
    a = from + t0 * (b - from);
    b = from + t1 * (b - from);
    return true;
}

void addLine(QPainterPath& path, QPointF a, QPointF b) {
    // A segment that goes on from where the last one ended continues its subpath.
    if (path.isEmpty() || path.currentPosition() != a) path.moveTo(a);
    path.lineTo(b);
}

constexpr std::size_t chunk = 4096;

} // namespace

void paintFigures(QPainter& painter, const core::WorldMapping& map, double penWidth,
                  std::size_t count, const StrokeBatch::Figures& figures) {
    // Beyond the page by more than a pen's width nothing shows.
    const QRectF box = QRectF(QPointF(0, 0), pageOf(map)).adjusted(-2, -2, 2, 2);
    ColourPaths paths;
    WorldSegments s;
    for (std::size_t first = 0; first < count; first += chunk) {
        figures(first, std::min(count, first + chunk), s);
        for (std::size_t i = 0; i < s.size(); ++i) {
            QPointF a = pagePoint(map, s.x0[i], s.y0[i]);
            if (s.kind[i] == WorldSegments::Pixel && box.contains(a))
                paths.of(s.color[i]).pixels.addRect(QRectF(a - QPointF(0.5, 0.5), QSizeF(1, 1)));
            if (s.kind[i] != WorldSegments::Line) continue;
            QPointF b = pagePoint(map, s.x1[i], s.y1[i]);
            if (clip(a, b, box)) addLine(paths.of(s.color[i]).lines, a, b);
        }
    }
    painter.save();
    for (const ColourPaths::Paths& p : paths.all()) {
        const QColor color = QColor::fromRgb(p.color);
        if (!p.lines.isEmpty())
            painter.strokePath(p.lines, QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap));
        if (!p.pixels.isEmpty()) painter.fillPath(p.pixels, color);
    }
    painter.restore();
}

void paintBoxes(QPainter& painter, const core::WorldMapping& map, const PixelBox* boxes,
                std::size_t count, CPColor color) {
    QImage marks(map.width(), map.height(), QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    Raster raster(&marks);
    for (std::size_t i = 0; i < count; ++i)
        raster.fillBox(color.rgb(), boxes[i]);
    painter.drawImage(QPointF(-0.5, -0.5), marks);
}

} // namespace platform
