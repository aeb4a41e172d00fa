// SPDX-License-Identifier: GPL-3.0-or-later
// The scan that finds the equipotential lines of the charges over the window.
//
// The grid: columns x = xmin, xmin + dx, ... while x <= xmax and rows y = ymin, ymin + dy, ...
// while y <= ymax, each coordinate made by repeated addition, with dx = (xmax - xmin) / W * s and
// dy = (ymax - ymin) / H * s for a W x H pixel canvas and a step of s pixels. A point of level
// n0 = levelIndex(phi) is marked when n0 is even, n0 < N = trunc(H / D), and one of its
// neighbours has another level: the point at x + dx, at y + dy, at x - dx, or the one below it in
// its column (for the first row, the point at ymin - dy). Lines thus appear at |phi| = D, 2D, ...
//
// The potential is evaluated once per grid point, column by column in parallel. x + dx is the
// next column's x, and y + dy the next row's y, by construction; x - dx need not be the previous
// column's x, so where it is not, the left neighbours are evaluated apart. The marks are exactly
// those of the point-by-point scan.
#pragma once

#include "core/column_levels.h"
#include "core/field.h"
#include "core/world_mapping.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace core {

struct ScanGrid {
    std::vector<double> xs; // the columns, then the x one step past the last
    std::vector<double> ys; // the rows, then the y one step past the last
    double dx = 0, dy = 0;
    int columns() const { return xs.empty() ? 0 : int(xs.size()) - 1; }
    int rows() const { return ys.empty() ? 0 : int(ys.size()) - 1; }
};

ScanGrid scanGrid(const WorldRect& world, int widthPx, int heightPx, int step);

// N = trunc(H / D): the bands a scan of highest potential H and difference D marks lie below it.
inline int levelCount(double highest, double difference) {
    return int(highest / difference);
}

class EquipotentialScan {
public:
    EquipotentialScan(const ChargeArray& charges, ScanGrid grid, double highest, double difference);

    const ScanGrid& grid() const { return _grid; }
    // Scans columns [first, last) on every core. Columns are taken in order from 0.
    void scan(int first, int last);
    // The marked rows of a scanned column, in increasing order.
    const std::vector<int>& marks(int column) const { return _marks[std::size_t(column)]; }

private:
    void computeLevels(int column);
    void markColumn(int column);
    // Level of column c at row r; row -1 is the point below the first row.
    int level(int c, int r) const { return _levels[std::size_t(c) * _stride + std::size_t(r + 1)]; }

    const ChargeArray& _charges;
    ScanGrid _grid;
    double _difference;
    int _highestLevel;
    std::vector<double> _columnYs; // ymin - dy, then the rows and the one past them
    std::size_t _stride;
    std::unique_ptr<ColumnLevels> _columnLevels; // of _columnYs
    std::vector<int> _levels;                    // per column of xs: _stride levels, for _columnYs
    std::vector<std::vector<int>> _marks;
    int _levelsUpTo = 0; // columns [0, _levelsUpTo) have their levels
};

} // namespace core
