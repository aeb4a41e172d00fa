// SPDX-License-Identifier: GPL-3.0-or-later
// A contour traced over the scan's grid (core/contours.h, grid units) as marks the way the scan
// marks its lines: with a step of one pixel, the grid point nearest each point of the contour and
// the points between two that are not neighbours, so the line has no gap; with a coarser step,
// the cell each of its segments lies in. Marks outside columns x rows are left out, and a mark is
// not repeated right after itself.
#pragma once

#include "core/contours.h"

#include <vector>

namespace core {

struct GridMark {
    int column, row;
    bool operator==(const GridMark&) const = default;
};
enum class MarkShape { Points, Cells };

std::vector<GridMark> contourMarks(const Contour& line, int columns, int rows, MarkShape shape);

} // namespace core
