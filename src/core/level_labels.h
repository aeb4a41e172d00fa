// SPDX-License-Identifier: GPL-3.0-or-later
// Where the equipotentials' labels go: one label per piece of a level (a closed curve or an open
// piece), a box centred on a point of the piece that overlaps no charge's disc and no other label,
// and lies wholly within the picture.
//
// The points tried lie along the piece a spacing apart, from its highest point outwards (the
// labels of nested curves then stand in a column, those of lines across the picture at its top),
// alternately forward and back; the first that fits takes the label. Pieces are labelled in the
// order given. A piece shorter than its label is left without one (the label would hide it), and
// so is one with no point that fits.
#pragma once

#include "core/equipotential_lines.h"
#include "core/field.h"
#include "core/world_mapping.h"

#include <functional>
#include <span>
#include <vector>

namespace core {

// A label's box in world units.
struct LabelSize {
    double width, height;
};

struct LevelLabel {
    double level;
    WorldPoint at; // the box's centre, on the piece
    LabelSize size;
    double left() const { return at.x - size.width / 2; }
    double right() const { return at.x + size.width / 2; }
    double bottom() const { return at.y - size.height / 2; }
    double top() const { return at.y + size.height / 2; }
};

// What a label keeps clear of: the discs of the charges, and the picture's edges.
struct LabelBounds {
    const ChargeArray& charges;
    double discRadius;
    WorldRect within;
};

// Boxes that share more than an edge.
bool labelsOverlap(const LevelLabel& a, const LevelLabel& b);
// A box that reaches inside the disc of radius r about (x, y).
bool labelMeetsDisc(const LevelLabel& label, double x, double y, double r);

// The labels of the pieces, in their order, each piece at most one; `sizeOf` gives a level's
// box, `spacing` the distance between the points tried (world units, more on a long piece, so
// that at most a few hundred are tried).
std::vector<LevelLabel> placeLevelLabels(std::span<const LevelPiece> pieces,
                                         const std::function<LabelSize(double level)>& sizeOf,
                                         const LabelBounds& bounds, double spacing);

} // namespace core
