// SPDX-License-Identifier: GPL-3.0-or-later
// A traced line as marks of the kind the scan draws: single pixels, or cells of the scan's grid.
// Pixels: the pixel of each point of the line in world coordinates and those between two that
// are not neighbours, so the line has no gap. Cells: for a contour in the scan grid's units
// (core/contours.h), the cell each of its segments lies in. Marks outside the picture or the grid
// are left out, and a mark is not repeated right after itself.
#pragma once

#include "core/contours.h"
#include "core/equipotential_lines.h"
#include "core/world_mapping.h"

#include <vector>

namespace core {

struct GridMark {
    int column, row;
    bool operator==(const GridMark&) const = default;
};

std::vector<GridMark> linePixels(const WorldLine& line, const WorldMapping& map);
std::vector<GridMark> contourCells(const Contour& line, int columns, int rows);

} // namespace core
