// SPDX-License-Identifier: GPL-3.0-or-later
// What the long commands drew into the picture since the last scene redraw, in drawing order:
// the field lines' segments and the equipotentials' marks. The vector picture of the scene draws
// them again; the scene redraw, which erases them from the picture, drops them.
#pragma once

#include "core/equipotential_lines.h"
#include "core/equipotential_scan.h"
#include "core/field.h"
#include "core/level_labels.h"

#include "platform/raster/cpcolor.h"
#include "platform/raster/raster.h"
#include "platform/raster/stroke_batch.h"

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

struct LineSegment {
    double x0, y0, x1, y1;
    CPColor color;
};
// What one field line draws: the segments of its steps that can show in the picture, in order,
// and with Arrows on Field Lines its head's two segments last.
using LineSegments = std::vector<LineSegment>;

struct KeptLines {
    std::vector<LineSegments> lines;
    int penWidth = 1; // in device pixels
};
// What a scan of single pixels traced: a picture file draws its lines from them.
struct KeptLevels {
    core::ChargeArray charges;
    core::ScanGrid grid;
    double highest = 0, difference = 0;
    core::ZeroLevel zero = core::ZeroLevel::Left; // traced with Label Equipotentials
};
// The levels' values written on the lines (Label Equipotentials), in the marks' colour on boxes
// of the background colour, letters of that many device pixels.
struct KeptLabels {
    std::vector<core::LevelLabel> labels;
    CPColor background;
    int letterPixels = 0;
};
struct KeptMarks {
    std::vector<platform::PixelBox> boxes;
    CPColor color;
    std::optional<KeptLevels> levels = std::nullopt; // none for a preview's cells
    KeptLabels labels = {};
};
using KeptLayer = std::variant<KeptLines, KeptMarks>;

// The memory a kept drawing holds, its vectors' room counted whole (core::maxKeptBytes bounds
// all layers together).
std::size_t keptLayerBytes(const KeptLayer& layer);
std::size_t keptLayerBytes(const std::vector<KeptLayer>& layers);
// The bytes of `limit` left once `extra` more are kept beside the layers.
std::size_t keptRoomLeft(const std::vector<KeptLayer>& layers, std::size_t extra,
                         std::size_t limit);

// The segments of the lines, in order, as the figures of one batch of drawing.
class LineFigures {
public:
    explicit LineFigures(std::span<const LineSegments> lines);
    std::size_t count() const { return _firstOf.back(); }
    void operator()(std::size_t first, std::size_t last, platform::WorldSegments& out) const;

private:
    std::span<const LineSegments> _lines;
    std::vector<std::size_t> _firstOf; // the first segment of each line, and one past the last
};
