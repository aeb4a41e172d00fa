// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contour_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// Candidates pass in line order through one Marks collector, which drops those out of range and
// immediate repeats. Pixels come from stepping between mapped points, cells from segment
// midpoints.
class Marks {
public:
    Marks(int columns, int rows) : _columns(columns), _rows(rows) {}
    void add(GridMark m) {
        if (m.column < 0 || m.row < 0 || m.column >= _columns || m.row >= _rows) return;
        // Compares with the last mark kept, so leaving the range and returning to the same mark
        // adds nothing.
        if (!_out.empty() && _out.back() == m) return;
        _out.push_back(m);
    }
    std::vector<GridMark> done() && { return std::move(_out); }

private:
    int _columns, _rows;
    std::vector<GridMark> _out;
};

// The pixels after a up to b, each a neighbour of the one before.
void walk(GridMark a, GridMark b, Marks& marks) {
    const int dc = b.column - a.column, dr = b.row - a.row;
    const int steps = std::max(std::abs(dc), std::abs(dr));
    // Starts at 1 because the caller has already added a; equal ends give no steps, hence no
    // division by zero. From (0, 0) to (4, 2): (1, 1), (2, 1), (3, 2), (4, 2).
    for (int k = 1; k <= steps; ++k)
        marks.add({a.column + int(std::lround(double(dc) * k / steps)),
                   a.row + int(std::lround(double(dr) * k / steps))});
}

} // namespace

std::vector<GridMark> linePixels(const WorldLine& line, const WorldMapping& map) {
    Marks marks(map.width(), map.height());
    const auto pixelOf = [&map](WorldPoint p) { return GridMark{map.column(p.x), map.row(p.y)}; };
    if (line.empty()) return std::move(marks).done();
    GridMark last = pixelOf(line.front());
    marks.add(last);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const GridMark next = pixelOf(line[i]);
        walk(last, next, marks);
        // Advances even when next is outside the picture, so a line re-entering is walked from its
        // true position.
        last = next;
    }
    return std::move(marks).done();
}

std::vector<GridMark> contourCells(const Contour& line, int columns, int rows) {
    Marks marks(columns, rows);
    // A segment's ends lie on cell edges, which neighbours share; the midpoint picks one cell: (2,
    // 3.5) to (2.5, 3) gives (2, 3).
    for (std::size_t i = 1; i < line.size(); ++i)
        marks.add({int(std::floor((line[i - 1].column + line[i].column) / 2)),
                   int(std::floor((line[i - 1].row + line[i].row) / 2))});
    return std::move(marks).done();
}

} // namespace core
