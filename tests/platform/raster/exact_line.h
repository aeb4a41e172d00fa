// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle of the line walk: the pixels of a line computed exactly, in integers.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace exact {

using Pixel = std::pair<int, int>; // (column, row)

// Pixel i of the line from (0, 0) to (dx, dy): with n = max(|dx|, |dy|) it is offset by i d / n
// on each axis, rounded with halves towards the first pixel.
inline Pixel linePixel(int dx, int dy, int i) {
    const int n = std::max(std::abs(dx), std::abs(dy));
    const auto offset = [&](int d) {
        if (n == 0) return 0;
        const int k = int((2LL * i * std::abs(d) + n - 1) / (2LL * n));
        return d < 0 ? -k : k;
    };
    return {offset(dx), offset(dy)};
}

// The pixels of the segment between two pixels.
inline std::set<Pixel> line(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0, dy = y1 - y0, n = std::max(std::abs(dx), std::abs(dy));
    std::set<Pixel> out;
    for (int i = 0; i <= n; ++i) {
        const auto [x, y] = linePixel(dx, dy, i);
        out.insert({x0 + x, y0 + y});
    }
    return out;
}

} // namespace exact
