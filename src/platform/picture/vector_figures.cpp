// SPDX-License-Identifier: GPL-3.0-or-later
// Figures and marks of the canvas as vectors (platform/picture/vector_picture.h).
#include "platform/picture/vector_picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// The figures in layers of one colour each, drawn bottom to top, such that the picture is the one
// of the figures drawn one by one: a figure joins the topmost layer of its colour when no later
// layer comes near it, else it starts a new layer on top. Nearness is kept per tile of the page:
// the topmost layer that drew there.
class Layers {
public:
    struct Layer {
        QRgb color;
        std::vector<QPainterPath> lines;
        QPainterPath pixels;
    };

    explicit Layers(QSizeF page)
        : _columns(int(page.width()) / tile + 2), _rows(int(page.height()) / tile + 2),
          _top(std::size_t(_columns) * std::size_t(_rows), -1), _seen(_top.size(), 0) {}

    void line(QPointF a, QPointF b, CPColor color) {
        const std::vector<int>& tiles = tilesNear(a, b);
        QPainterPath& path = linePath(layerFor(color, tiles));
        // A segment that goes on from where the last one ended continues its subpath.
        if (path.isEmpty() || path.currentPosition() != a) path.moveTo(a);
        path.lineTo(b);
    }
    void pixel(QPointF a, CPColor color) {
        const int layer = layerFor(color, tilesNear(a, a));
        _layers[std::size_t(layer)].pixels.addRect(
            QRectF(std::floor(a.x()), std::floor(a.y()), 1, 1));
    }
    const std::vector<Layer>& all() const { return _layers; }

private:
    // Tiles of 8 pixels. A stroke reaches 2 pixels beside its line (half the widest pen, 4 pixels)
    // and as far beyond its ends (square caps): the tiles within 2 pixels across and down of
    // points 4 pixels apart along it are taken as its.
    static constexpr int tile = 8;
    static constexpr double reach = 2;

    QPainterPath& linePath(int layer) {
        std::vector<QPainterPath>& lines = _layers[std::size_t(layer)].lines;
        if (lines.empty() || lines.back().elementCount() >= maxPathElements) lines.emplace_back();
        return lines.back();
    }

    // The layer the figure on these tiles goes into; they are marked as its.
    int layerFor(CPColor color, const std::vector<int>& tiles) {
        int above = -1;
        for (const int t : tiles)
            above = std::max(above, _top[std::size_t(t)]);
        const auto own = _topOfColor.find(color.rgb());
        int layer = own != _topOfColor.end() ? own->second : -1;
        if (layer < above || layer < 0) {
            layer = int(_layers.size());
            _layers.push_back({color.rgb(), {}, {}});
            _topOfColor[color.rgb()] = layer;
        }
        for (const int t : tiles)
            _top[std::size_t(t)] = layer;
        return layer;
    }

    // The tiles within reach of the segment (a clipped one, so on the page or just beside it).
    const std::vector<int>& tilesNear(QPointF a, QPointF b) {
        _tiles.clear();
        ++_figure;
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int steps = int(length / (tile / 2.0)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const QPointF p = a + (b - a) * (double(i) / steps);
            const int c0 = column(p.x() - reach), c1 = column(p.x() + reach);
            const int r0 = row(p.y() - reach), r1 = row(p.y() + reach);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const std::size_t t = std::size_t(r) * std::size_t(_columns) + std::size_t(c);
                    if (_seen[t] == _figure) continue;
                    _seen[t] = _figure;
                    _tiles.push_back(int(t));
                }
        }
        return _tiles;
    }
    // The page and a margin of up to a tile around it: tile 0 lies before the page.
    int column(double u) const {
        return std::clamp(int(std::floor(u / tile)) + 1, 0, _columns - 1);
    }
    int row(double v) const { return std::clamp(int(std::floor(v / tile)) + 1, 0, _rows - 1); }

    int _columns, _rows;
    std::vector<int> _top; // per tile: the topmost layer there, -1 for none
    std::unordered_map<QRgb, int> _topOfColor;
    std::vector<Layer> _layers;
    std::vector<int> _tiles;
    std::vector<std::uint64_t> _seen; // per tile: the last figure that found it
    std::uint64_t _figure = 0;
};

// The part of the segment a..b within the box (Liang and Barsky); false when none is.
bool clip(QPointF& a, QPointF& b, const QRectF& box) {
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y())) return false;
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
    if (t0 > t1) return false;
    const QPointF from = a;
    a = from + t0 * (b - from);
    b = from + t1 * (b - from);
    return true;
}

constexpr std::size_t chunk = 4096;

} // namespace

void paintFigures(QPainter& painter, const core::WorldMapping& map, double penWidth,
                  std::size_t count, const StrokeBatch::Figures& figures) {
    // Beyond the page by more than a pen's width nothing shows.
    const QRectF box = QRectF(QPointF(0, 0), pageOf(map)).adjusted(-2, -2, 2, 2);
    Layers layers(pageOf(map));
    WorldSegments s;
    for (std::size_t first = 0; first < count; first += chunk) {
        figures(first, std::min(count, first + chunk), s);
        for (std::size_t i = 0; i < s.size(); ++i) {
            QPointF a = pagePoint(map, s.x0[i], s.y0[i]);
            if (s.kind[i] == WorldSegments::Pixel && box.contains(a)) layers.pixel(a, s.color[i]);
            if (s.kind[i] != WorldSegments::Line) continue;
            QPointF b = pagePoint(map, s.x1[i], s.y1[i]);
            if (clip(a, b, box)) layers.line(a, b, s.color[i]);
        }
    }
    painter.save();
    for (const Layers::Layer& layer : layers.all()) {
        const QColor color = QColor::fromRgb(layer.color);
        const QPen pen(color, penWidth, Qt::SolidLine, Qt::SquareCap);
        for (const QPainterPath& lines : layer.lines)
            painter.strokePath(lines, pen);
        if (!layer.pixels.isEmpty()) painter.fillPath(layer.pixels, color);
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
    painter.drawImage(QPointF(0, 0), marks);
}

} // namespace platform
