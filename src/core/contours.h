// SPDX-License-Identifier: GPL-3.0-or-later
// Contour lines of a function sampled on a grid, by marching squares.
//
// The samples: v(c, r) = values[c * rows + r] for columns c < C and rows r < R (a column's rows
// side by side, as potentialColumn fills them); points are given in grid units (c, r). A sample
// is above a level L when v >= L (NaN is below). A cell (c, r)..(c + 1, r + 1) whose corners are
// not all on one side holds one segment of the line, or two where two opposite corners are above
// and the other two below (a saddle): then the centre value, the mean of the four corners,
// decides; at or above L the corners above join through the centre, and the segments cut off the
// two below, else the two above. A segment ends on the cell's edges where the straight line
// between the edge's two samples reaches L: (c + t, r) with t = (L - v(c, r)) / (v(c + 1, r) -
// v(c, r)), and (c, r + t) likewise.
//
// Segments that share a point on an edge are joined into polylines: a line is closed (its first
// point repeated at its end) or runs from the grid's border to its border. A point shared by two
// lines where a sample equals L exactly may split one line into two that touch.
//
// Error: for a function whose second derivative along an edge is at most M and whose slope there
// is at least g (per grid unit), an edge's point lies within M / (8 g) grid units of the
// function's own crossing on that edge, and a segment within a cell strays from a line of
// curvature k by at most k / 4 grid units (the sagitta of a chord of at most sqrt 2).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace core {

struct ContourPoint {
    double column, row;
};
using Contour = std::vector<ContourPoint>;

// The lines of each level, in the order of `levels`, which is increasing. Each level's lines
// come in the order their first cell is met, columns outer, rows inner. None when the lines
// would have more than maxSegments segments in all.
std::optional<std::vector<std::vector<Contour>>> traceContours(const double* values, int columns,
                                                               int rows,
                                                               std::span<const double> levels,
                                                               std::size_t maxSegments);

} // namespace core
