// SPDX-License-Identifier: GPL-3.0-or-later
// Two passes on every core: the band of each sample (how many levels lie at or below it), then
// the cells, a block of columns at a time, each block's segments in cell order. The segments are
// then sorted by level, keeping that order, and each level's are joined at the points they share.
#include "core/contours.h"

#include "core/parallel_for.h"
#include <oneapi/tbb/blocked_range.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace core {

namespace {

constexpr int blockColumns = 32;

struct Segment {
    std::size_t level;
    std::uint64_t from, to; // the edges the ends lie on
    ContourPoint a, b;
};

// The cell's edges: 0 from (c, r) to (c + 1, r), 1 from (c + 1, r) to (c + 1, r + 1), 2 from
// (c, r + 1) to (c + 1, r + 1), 3 from (c, r) to (c, r + 1). Per case (bit 0: (c, r) above, 1:
// (c + 1, r), 2: (c + 1, r + 1), 3: (c, r + 1)) the edges a segment joins; saddles apart.
constexpr int saddleA = 5, saddleB = 10;
constexpr std::array<std::array<int, 2>, 16> joins = {{{-1, -1},
                                                       {3, 0},
                                                       {0, 1},
                                                       {3, 1},
                                                       {1, 2},
                                                       {-1, -1},
                                                       {0, 2},
                                                       {2, 3},
                                                       {2, 3},
                                                       {0, 2},
                                                       {-1, -1},
                                                       {1, 2},
                                                       {1, 3},
                                                       {0, 1},
                                                       {3, 0},
                                                       {-1, -1}}};
// A saddle's two segments: those cutting off corners (c + 1, r) and (c, r + 1), or (c, r) and
// (c + 1, r + 1).
constexpr std::array<int, 4> cutOffBD = {0, 1, 2, 3}, cutOffAC = {3, 0, 1, 2};

class Grid {
public:
    Grid(const double* values, int columns, int rows)
        : _values(values), _columns(columns), _rows(rows) {}

    double at(int c, int r) const { return _values[index(c, r)]; }
    std::size_t index(int c, int r) const { return std::size_t(c) * std::size_t(_rows) + r; }
    int columns() const { return _columns; }
    int rows() const { return _rows; }

    // Edge e of cell (c, r): its key and its point at the level.
    std::uint64_t key(int c, int r, int e) const {
        switch (e) {
        case 0:
            return 2 * std::uint64_t(index(c, r));
        case 1:
            return 2 * std::uint64_t(index(c + 1, r)) + 1;
        case 2:
            return 2 * std::uint64_t(index(c, r + 1));
        default:
            return 2 * std::uint64_t(index(c, r)) + 1;
        }
    }
    ContourPoint point(int c, int r, int e, double level) const {
        switch (e) {
        case 0:
            return {c + fraction(at(c, r), at(c + 1, r), level), double(r)};
        case 1:
            return {double(c + 1), r + fraction(at(c + 1, r), at(c + 1, r + 1), level)};
        case 2:
            return {c + fraction(at(c, r + 1), at(c + 1, r + 1), level), double(r + 1)};
        default:
            return {double(c), r + fraction(at(c, r), at(c, r + 1), level)};
        }
    }

private:
    // From the first sample towards the second, always in that order, so that both cells of an
    // edge find the same point. Within [0, 1]; 0 where it is not a number.
    static double fraction(double from, double to, double level) {
        const double t = (level - from) / (to - from);
        return t > 0 ? std::min(t, 1.0) : 0.0;
    }

    const double* _values;
    int _columns, _rows;
};

// Per sample, how many levels lie at or below it: it is above level i when its band exceeds i.
std::vector<int> bandsOf(const Grid& g, std::span<const double> levels) {
    std::vector<int> bands(g.index(g.columns(), 0));
    parallelFor(tbb::blocked_range<int>(0, g.columns()), [&](const auto& range) {
        for (int c = range.begin(); c != range.end(); ++c)
            for (int r = 0; r < g.rows(); ++r) {
                const double v = g.at(c, r);
                bands[g.index(c, r)] =
                    v == v ? int(std::upper_bound(levels.begin(), levels.end(), v) - levels.begin())
                           : 0;
            }
    });
    return bands;
}

class CellPass {
public:
    CellPass(const Grid& g, std::span<const double> levels, const std::vector<int>& bands)
        : _g(g), _levels(levels), _bands(bands) {}

    // The segments of cells (c, r) for c in [first, last).
    void run(int first, int last, std::vector<Segment>& out) const {
        for (int c = first; c < last; ++c)
            for (int r = 0; r + 1 < _g.rows(); ++r)
                cell(c, r, out);
    }

private:
    void cell(int c, int r, std::vector<Segment>& out) const {
        const std::array<int, 4> band = {_bands[_g.index(c, r)], _bands[_g.index(c + 1, r)],
                                         _bands[_g.index(c + 1, r + 1)],
                                         _bands[_g.index(c, r + 1)]};
        const auto [low, high] = std::minmax_element(band.begin(), band.end());
        for (int i = *low; i < *high; ++i) {
            int kind = 0;
            for (int k = 0; k < 4; ++k)
                kind |= int(band[std::size_t(k)] > i) << k;
            const double level = _levels[std::size_t(i)];
            if (kind == saddleA || kind == saddleB) {
                const double centre =
                    (_g.at(c, r) + _g.at(c + 1, r) + _g.at(c + 1, r + 1) + _g.at(c, r + 1)) / 4;
                const bool joined = centre >= level; // the corners above join through the centre
                const std::array<int, 4>& edges = (kind == saddleA) == joined ? cutOffBD : cutOffAC;
                add(c, r, std::size_t(i), edges[0], edges[1], out);
                add(c, r, std::size_t(i), edges[2], edges[3], out);
            } else {
                add(c, r, std::size_t(i), joins[std::size_t(kind)][0], joins[std::size_t(kind)][1],
                    out);
            }
        }
    }
    void add(int c, int r, std::size_t level, int e0, int e1, std::vector<Segment>& out) const {
        const double l = _levels[level];
        out.push_back({level, _g.key(c, r, e0), _g.key(c, r, e1), _g.point(c, r, e0, l),
                       _g.point(c, r, e1, l)});
    }

    const Grid& _g;
    std::span<const double> _levels;
    const std::vector<int>& _bands;
};

// The segments of one level, in cell order, joined at their shared points.
std::vector<Contour> join(std::span<const Segment> segments) {
    struct Node {
        ContourPoint p;
        int next[2] = {-1, -1};
    };
    std::vector<Node> nodes;
    std::unordered_map<std::uint64_t, int> nodeOf;
    nodeOf.reserve(2 * segments.size());
    const auto node = [&](std::uint64_t key, ContourPoint p) {
        const auto [it, added] = nodeOf.try_emplace(key, int(nodes.size()));
        if (added) nodes.push_back({p});
        return it->second;
    };
    const auto link = [&](int from, int to) {
        int* next = nodes[std::size_t(from)].next;
        next[next[0] < 0 ? 0 : 1] = to;
    };
    for (const Segment& s : segments) {
        const int a = node(s.from, s.a), b = node(s.to, s.b);
        link(a, b), link(b, a);
    }
    std::vector<Contour> lines;
    std::vector<char> taken(nodes.size(), 0);
    const auto walk = [&](int start) {
        Contour& line = lines.emplace_back();
        int previous = -1, at = start;
        while (at >= 0 && !taken[std::size_t(at)]) {
            taken[std::size_t(at)] = 1;
            line.push_back(nodes[std::size_t(at)].p);
            const int* next = nodes[std::size_t(at)].next;
            const int ahead = next[0] != previous ? next[0] : next[1];
            previous = at, at = ahead;
        }
        if (at == start) line.push_back(line.front()); // round: closed
    };
    // The lines from border to border first, from either end, then the closed ones.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!taken[i] && nodes[i].next[1] < 0) walk(int(i));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!taken[i]) walk(int(i));
    return lines;
}

} // namespace

std::optional<std::vector<std::vector<Contour>>> traceContours(const double* values, int columns,
                                                               int rows,
                                                               std::span<const double> levels,
                                                               std::size_t maxSegments) {
    std::vector<std::vector<Contour>> lines(levels.size());
    if (columns < 2 || rows < 2 || levels.empty()) return lines;
    const Grid g(values, columns, rows);
    const std::vector<int> bands = bandsOf(g, levels);
    const CellPass cells(g, levels, bands);
    const int blocks = (columns - 1 + blockColumns - 1) / blockColumns;
    std::vector<std::vector<Segment>> found(static_cast<std::size_t>(blocks));
    std::atomic<std::size_t> total = 0;
    parallelFor(tbb::blocked_range<int>(0, blocks, 1), [&](const auto& range) {
        for (int b = range.begin(); b != range.end(); ++b) {
            if (total.load(std::memory_order_relaxed) > maxSegments) return;
            std::vector<Segment>& out = found[std::size_t(b)];
            cells.run(b * blockColumns, std::min(columns - 1, (b + 1) * blockColumns), out);
            total.fetch_add(out.size(), std::memory_order_relaxed);
        }
    });
    if (total.load() > maxSegments) return std::nullopt;

    // By level, each level's in block order and so in cell order.
    std::vector<std::size_t> firstOf(levels.size() + 1, 0);
    for (const std::vector<Segment>& block : found)
        for (const Segment& s : block)
            ++firstOf[s.level + 1];
    std::partial_sum(firstOf.begin(), firstOf.end(), firstOf.begin());
    std::vector<Segment> byLevel(firstOf.back());
    std::vector<std::size_t> fill(firstOf.begin(), firstOf.end() - 1);
    for (const std::vector<Segment>& block : found)
        for (const Segment& s : block)
            byLevel[fill[s.level]++] = s;
    parallelFor(tbb::blocked_range<std::size_t>(0, levels.size()), [&](const auto& range) {
        for (std::size_t i = range.begin(); i != range.end(); ++i)
            lines[i] = join(std::span(byLevel).subspan(firstOf[i], firstOf[i + 1] - firstOf[i]));
    });
    return lines;
}

} // namespace core
