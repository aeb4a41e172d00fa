// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/equipotential_scan.h"

#include "core/potential.h"

#include "core/parallel_for.h"
#include <oneapi/tbb/blocked_range.h>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// from, from + d, ... while <= to, then the next one; empty when the step cannot advance.
std::vector<double> byRepeatedAddition(double from, double to, double d) {
    std::vector<double> v;
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(d > 0)) return v;
    double x = from;
    for (; x <= to; x += d)
        v.push_back(x);
    // The extra value lies past `to`: from 0 to 1 by 0.4 gives 0, 0.4, 0.8 and 1.2. When from > to
    // it is the only one.
    v.push_back(x);
    return v;
}

} // namespace

ScanGrid scanGrid(const WorldRect& world, int widthPx, int heightPx, int step) {
    ScanGrid g;
    g.dx = world.width() / widthPx * step;
    g.dy = world.height() / heightPx * step;
    g.xs = byRepeatedAddition(world.xmin, world.xmax, g.dx);
    g.ys = byRepeatedAddition(world.ymin, world.ymax, g.dy);
    // One empty axis empties the other, so columns() and rows() are zero together.
    if (g.xs.empty() || g.ys.empty()) g.xs.clear(), g.ys.clear();
    return g;
}

EquipotentialScan::EquipotentialScan(const ChargeArray& charges, ScanGrid grid, double highest,
                                     double difference)
    : _charges(charges), _grid(std::move(grid)), _difference(difference),
      _highestLevel(levelCount(highest, difference)) {
    // An empty grid has no ys.front() to read below.
    if (_grid.columns() == 0) return;
    _columnYs.push_back(_grid.ys.front() - _grid.dy);
    _columnYs.insert(_columnYs.end(), _grid.ys.begin(), _grid.ys.end());
    // This is rows() + 2: 3 rows give 4 entries in ys and a stride of 5. The point below the first
    // row sits at index 0, hence the r + 1 in level().
    _stride = _columnYs.size();
    _columnLevels = std::make_unique<ColumnLevels>(_charges, _columnYs.data(), _stride, difference);
    // Sized by xs, one column more than is marked, so that level(c + 1, r) exists for the last
    // marked column.
    _levels.resize(_grid.xs.size() * _stride);
    _marks.resize(std::size_t(_grid.columns()));
}

void EquipotentialScan::computeLevels(int column) {
    _columnLevels->levels(_grid.xs[std::size_t(column)], &_levels[std::size_t(column) * _stride]);
}

void EquipotentialScan::markColumn(int c) {
    const int rows = _grid.rows();
    const double x = _grid.xs[std::size_t(c)], left = x - _grid.dx;
    // The comparison is exact on purpose: after 0.1, 0.2, 0.30000000000000004 with dx = 0.1,
    // subtracting dx gives 0.20000000000000004, which is not the previous column's x.
    const bool leftIsColumn = c > 0 && left == _grid.xs[std::size_t(c) - 1];
    std::vector<int>& marks = _marks[std::size_t(c)];
    marks.clear();
    // Points whose mark hangs on the left neighbour alone, when that is no column.
    thread_local std::vector<int> undecided;
    // The buffer outlives the call on its thread, so rows of an earlier column must be dropped.
    undecided.clear();
    for (int r = 0; r < rows; ++r) {
        const int n0 = level(c, r);
        if ((n0 & 1) || n0 >= _highestLevel) continue;
        // The left neighbour is read only when it is a column.
        if (level(c + 1, r) != n0 || level(c, r + 1) != n0 || level(c, r - 1) != n0 ||
            (leftIsColumn && level(c - 1, r) != n0))
            marks.push_back(r);
        else if (!leftIsColumn)
            undecided.push_back(r);
    }
    if (undecided.empty()) return;
    thread_local std::vector<double> ys, phi;
    ys.resize(undecided.size());
    phi.resize(undecided.size());
    for (std::size_t i = 0; i < undecided.size(); ++i)
        ys[i] = _grid.ys[std::size_t(undecided[i])];
    // One call evaluates all undecided rows at x - dx; phi[i] belongs to row undecided[i].
    potentialColumn(_charges, left, ys.data(), phi.data(), ys.size());
    for (std::size_t i = 0; i < undecided.size(); ++i)
        if (levelIndex(phi[i], _difference) != level(c, undecided[i]))
            marks.push_back(undecided[i]);
    // Rows decided late were appended after higher ones (2, 7, then 4), and marks() promises
    // increasing order.
    std::sort(marks.begin(), marks.end());
}

void EquipotentialScan::scan(int first, int last) {
    // A column needs the levels of the next one too.
    const int levelsTo = std::min(last + 1, int(_grid.xs.size()));
    // Only columns without levels are computed: scan(0, 4) fills 0 to 4, then scan(4, 8) fills 5
    // to 8. The inner max leaves the range empty rather than reversed when nothing is new.
    parallelFor(tbb::blocked_range<int>(_levelsUpTo, std::max(_levelsUpTo, levelsTo)),
                [this](const auto& range) {
                    for (int c = range.begin(); c != range.end(); ++c)
                        computeLevels(c);
                });
    _levelsUpTo = std::max(_levelsUpTo, levelsTo);
    // Marking is a second loop because markColumn reads the levels of columns c - 1 and c + 1,
    // which must be complete first. Each task writes only its own column's marks.
    parallelFor(tbb::blocked_range<int>(first, last), [this](const auto& range) {
        for (int c = range.begin(); c != range.end(); ++c)
            markColumn(c);
    });
}

} // namespace core
