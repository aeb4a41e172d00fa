// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of every short line as a table of offsets, so that drawing one is a fixed run of
// stores with no loop.
//
// Pattern (dx, dy) holds the pixels of the line from (0, 0) to (dx, dy) as the walk sets them
// (line_walk.h), as offsets from its first pixel for one row stride, its last pixel repeated up
// to `entries` entries. The length of a line among many short ones at random angles is a coin
// toss, and a mispredicted loop exit costs as much as the line. The table has 19 x 19 patterns of
// ten offsets, 14 KB: it pays where many lines are drawn into the same rows, which stay in the
// core's cache with it (bench_main_loop BM_Update/vector); lines drawn one by one all over an
// image push it out of the first-level cache, and there the walk is faster (bench_canvas
// BM_CanvasArrows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class ShortLines {
public:
    // Lines of up to shortLength + 1 pixels.
    static constexpr int shortLength = 9, entries = shortLength + 1;
    struct Pattern {
        std::int32_t offset[entries];
    };

    explicit ShortLines(std::ptrdiff_t stride);
    // Whether the table holds the line to (dx, dy). Unsigned: one comparison for both bounds.
    static bool holds(int dx, int dy) {
        constexpr unsigned reach = 2 * shortLength;
        return (unsigned(dx + shortLength) <= reach) & (unsigned(dy + shortLength) <= reach);
    }
    const Pattern& pattern(int dx, int dy) const { return _patterns[std::size_t(indexOf(dx, dy))]; }

private:
    static constexpr int side = 2 * shortLength + 1;
    // The line's place in the table, row by row; never negative for a line the table holds.
    static constexpr int indexOf(int dx, int dy) {
        return (dy + shortLength) * side + dx + shortLength;
    }
    std::unique_ptr<Pattern[]> _patterns;
};

} // namespace platform
