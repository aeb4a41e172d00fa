// SPDX-License-Identifier: GPL-3.0-or-later
// The charges and the labels placed so far are kept in buckets of a square grid at least as large
// as any box, so a box tried meets only those of the few buckets it spans.
#include "core/level_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace core {

bool labelsOverlap(const LevelLabel& a, const LevelLabel& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

bool labelMeetsDisc(const LevelLabel& label, double x, double y, double r) {
    const double nx = std::clamp(x, label.left(), label.right());
    const double ny = std::clamp(y, label.bottom(), label.top());
    return (nx - x) * (nx - x) + (ny - y) * (ny - y) < r * r;
}

namespace {

// At most this many points are tried along one piece.
constexpr double mostTries = 256;

class Buckets {
public:
    explicit Buckets(double cell) : _cell(cell) {}

    // Calls `visit` with every item filed in a bucket the box spans, until it returns true.
    template <class Visit>
    bool any(double x0, double y0, double x1, double y1, const Visit& visit) const {
        for (std::int64_t i = index(x0); i <= index(x1); ++i)
            for (std::int64_t j = index(y0); j <= index(y1); ++j) {
                const auto found = _items.find(key(i, j));
                if (found == _items.end()) continue;
                for (const std::size_t item : found->second)
                    if (visit(item)) return true;
            }
        return false;
    }
    void file(std::size_t item, double x0, double y0, double x1, double y1) {
        for (std::int64_t i = index(x0); i <= index(x1); ++i)
            for (std::int64_t j = index(y0); j <= index(y1); ++j)
                _items[key(i, j)].push_back(item);
    }

private:
    std::int64_t index(double v) const { return std::int64_t(std::floor(v / _cell)); }
    static std::int64_t key(std::int64_t i, std::int64_t j) { return (i << 32) ^ (j & 0xffffffff); }

    double _cell;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> _items;
};

// A world line measured along its length.
class AlongLine {
public:
    explicit AlongLine(const WorldLine& line) : _line(line), _at(line.size(), 0.0) {
        for (std::size_t i = 1; i < line.size(); ++i)
            _at[i] = _at[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
    double length() const { return _at.empty() ? 0 : _at.back(); }
    double lengthUpTo(std::size_t point) const { return _at[point]; }
    WorldPoint at(double s) const {
        const auto next = std::upper_bound(_at.begin(), _at.end(), s);
        if (next == _at.begin()) return _line.front();
        if (next == _at.end()) return _line.back();
        const std::size_t i = std::size_t(next - _at.begin());
        const double t = (s - _at[i - 1]) / (_at[i] - _at[i - 1]);
        return {_line[i - 1].x + t * (_line[i].x - _line[i - 1].x),
                _line[i - 1].y + t * (_line[i].y - _line[i - 1].y)};
    }

private:
    const WorldLine& _line;
    std::vector<double> _at; // the length up to each point
};

class Placement {
public:
    Placement(const LabelBounds& bounds, double cell) : _bounds(bounds), _buckets(cell) {
        const double r = bounds.discRadius;
        const ChargeArray& c = bounds.charges;
        for (std::size_t i = 0; i < c.size(); ++i)
            _buckets.file(i, c.x[i] - r, c.y[i] - r, c.x[i] + r, c.y[i] + r);
    }

    bool fits(const LevelLabel& label) const {
        const WorldRect& w = _bounds.within;
        if (label.left() < w.xmin || label.right() > w.xmax || label.bottom() < w.ymin ||
            label.top() > w.ymax)
            return false;
        const ChargeArray& c = _bounds.charges;
        const std::size_t charges = c.size();
        return !_buckets.any(
            label.left(), label.bottom(), label.right(), label.top(), [&](std::size_t item) {
                return item < charges
                           ? labelMeetsDisc(label, c.x[item], c.y[item], _bounds.discRadius)
                           : labelsOverlap(label, _placed[item - charges]);
            });
    }
    void place(const LevelLabel& label) {
        _buckets.file(_bounds.charges.size() + _placed.size(), label.left(), label.bottom(),
                      label.right(), label.top());
        _placed.push_back(label);
    }
    std::vector<LevelLabel> placed() && { return std::move(_placed); }

private:
    const LabelBounds& _bounds;
    Buckets _buckets;
    std::vector<LevelLabel> _placed;
};

// Where the points tried begin: the piece's highest point (the first of them), so that the labels
// of nested curves stand in a column above what they enclose.
double startOf(const WorldLine& line, const AlongLine& along) {
    std::size_t top = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i].y > line[top].y) top = i;
    return along.lengthUpTo(top);
}

// The first point of the piece, from its start outwards, where the label fits: half way round a
// closed line either way, to the ends of an open one.
std::optional<LevelLabel> firstFit(const Placement& placement, const WorldLine& line,
                                   LabelSize size, double level, double spacing) {
    if (line.size() < 2) return std::nullopt;
    const AlongLine along(line);
    const double length = along.length();
    if (length < size.width) return std::nullopt;
    const double step = std::max(spacing, length / mostTries);
    const double start = startOf(line, along);
    const bool closed = line.front().x == line.back().x && line.front().y == line.back().y;
    const double reach = closed ? length / 2 : std::max(start, length - start);
    for (int k = 0;; ++k) {
        const int steps = (k + 1) / 2; // 0, 1, 1, 2, 2, ...: forward, then back
        const double off = step * (k % 2 == 1 ? steps : -steps);
        if (std::fabs(off) > reach) return std::nullopt;
        double s = start + off;
        if (closed)
            s = s < 0 ? s + length : (s > length ? s - length : s);
        else if (s < 0 || s > length)
            continue;
        const LevelLabel label{level, along.at(s), size};
        if (placement.fits(label)) return label;
    }
}

} // namespace

std::vector<LevelLabel> placeLevelLabels(std::span<const LevelPiece> pieces,
                                         const std::function<LabelSize(double level)>& sizeOf,
                                         const LabelBounds& bounds, double spacing) {
    std::vector<LabelSize> sizes;
    sizes.reserve(pieces.size());
    double cell = 2 * bounds.discRadius;
    for (const LevelPiece& piece : pieces) {
        sizes.push_back(sizeOf(piece.level));
        cell = std::max({cell, sizes.back().width, sizes.back().height});
    }
    Placement placement(bounds, cell > 0 ? cell : 1.0);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (const auto label = firstFit(placement, pieces[i].world, sizes[i], pieces[i].level,
                                        std::max(spacing, 1e-9 * cell)))
            placement.place(*label);
    return std::move(placement).placed();
}

} // namespace core
