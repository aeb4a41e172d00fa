// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/kept_drawing.h"

#include <algorithm>
#include <numeric>

namespace {

// Measures the memory of the kept layers and presents the segments of many lines as one numbered
// run. keptRoomLeft builds on keptLayerBytes, which picks the bytesOf for the type each layer
// holds. LineFigures sums the lines' lengths once, so that a batch can start at any segment
// without walking the lines before it.
template <class T> std::size_t vectorBytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

std::size_t bytesOf(const KeptLines& kept) {
    // This counts the inner vectors' own objects; the loop adds the segments' room they hold
    // elsewhere.
    std::size_t bytes = vectorBytes(kept.lines);
    for (const LineSegments& line : kept.lines)
        bytes += vectorBytes(line);
    return bytes;
}

std::size_t bytesOf(const KeptMarks& kept) {
    std::size_t bytes = vectorBytes(kept.boxes) + vectorBytes(kept.labels.labels);
    if (const auto& l = kept.levels)
        bytes += vectorBytes(l->charges.x) + vectorBytes(l->charges.y) + vectorBytes(l->charges.q) +
                 vectorBytes(l->grid.xs) + vectorBytes(l->grid.ys);
    return bytes;
}

} // namespace

std::size_t keptLayerBytes(const KeptLayer& layer) {
    return std::visit([](const auto& kept) { return bytesOf(kept); }, layer);
}

std::size_t keptLayerBytes(const std::vector<KeptLayer>& layers) {
    return std::accumulate(
        layers.begin(), layers.end(), vectorBytes(layers),
        [](std::size_t sum, const KeptLayer& l) { return sum + keptLayerBytes(l); });
}

LineFigures::LineFigures(std::span<const LineSegments> lines)
    : _lines(lines), _firstOf(lines.size() + 1, 0) {
    // Lines of 3, 0 and 2 segments give 0, 3, 3, 5.
    for (std::size_t i = 0; i < lines.size(); ++i)
        _firstOf[i + 1] = _firstOf[i] + lines[i].size();
}

void LineFigures::operator()(std::size_t first, std::size_t last,
                             platform::WorldSegments& out) const {
    out.resize(last - first);
    std::size_t line =
        std::size_t(std::upper_bound(_firstOf.begin(), _firstOf.end(), first) - _firstOf.begin()) -
        1;
    for (std::size_t k = first; k < last; ++k) {
        // A loop, since several empty lines may follow each other.
        while (k >= _firstOf[line + 1])
            ++line;
        const LineSegment& s = _lines[line][k - _firstOf[line]];
        const std::size_t o = k - first;
        out.x0[o] = s.x0, out.y0[o] = s.y0, out.x1[o] = s.x1, out.y1[o] = s.y1;
        out.color[o] = s.color;
        out.kind[o] = platform::WorldSegments::Line;
    }
}

std::size_t keptRoomLeft(const std::vector<KeptLayer>& layers, std::size_t extra,
                         std::size_t limit) {
    const std::size_t used = keptLayerBytes(layers) + extra;
    // Compared before subtracting, as the unsigned difference would wrap round.
    return used < limit ? limit - used : 0;
}
