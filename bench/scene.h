// SPDX-License-Identifier: GPL-3.0-or-later
// The scene the benchmarks and the soak run on: a 300 x 300 probe grid over the world of a
// 1163 x 838 window, and charges spread over it as a teacher spreads them.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace bench {

inline constexpr int canvasWidth = 1163, canvasHeight = 838;
inline constexpr int gridSize = 300; // probes per row and per column

struct Point {
    double x, y;
};

// The probes of Image > Show Field with an N x N grid: column by column from the left, each
// column from bottom to top, both edges of the world included.
inline std::vector<Point> probeGrid(double xmax, double ymax, int n = gridSize) {
    std::vector<Point> probes;
    probes.reserve(std::size_t(n) * std::size_t(n));
    const double dx = xmax / (n - 1), dy = ymax / (n - 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            probes.push_back({i * dx, j * dy});
    return probes;
}

// Probes placed by hand all over the world, at places drawn from mt19937's own output.
inline std::vector<Point> scatteredProbes(double xmax, double ymax, int count) {
    std::mt19937 rng(20240612);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; }; // [0, 1)
    std::vector<Point> probes;
    probes.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double x = unit() * xmax;
        probes.push_back({x, unit() * ymax});
    }
    return probes;
}

struct PlacedCharge {
    double x, y, q;
};

// Ten charges as a teacher spreads them over the board: one in each cell of a 5 x 2 layout
// within the middle 80 % of the world, jittered, |q| between 100 and 1000, signs mixed. The
// numbers come from mt19937's own output (fixed by the standard), so every library gives the
// same scene.
inline std::vector<PlacedCharge> teacherCharges(double xmax, double ymax, int columns = 5,
                                                int rows = 2) {
    std::mt19937 rng(20240611);
    const auto unit = [&rng] { return double(rng()) / 4294967296.0; }; // [0, 1)
    const double cellW = 0.8 * xmax / columns, cellH = 0.8 * ymax / rows;
    std::vector<PlacedCharge> placed;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double x = 0.1 * xmax + (c + 0.2 + 0.6 * unit()) * cellW;
            const double y = 0.1 * ymax + (r + 0.2 + 0.6 * unit()) * cellH;
            const double magnitude = 100.0 + 900.0 * unit();
            const double sign = (r + c) % 2 == 0 ? 1.0 : -1.0;
            placed.push_back({x, y, sign * magnitude});
        }
    }
    return placed;
}

// A charge moved back and forth by a little, one step per pass, as when it is dragged.
inline Point nudged(const PlacedCharge& c, std::int64_t pass) {
    const double step = pass % 2 == 0 ? 0.5 : 0.0;
    return {c.x + step, c.y + step};
}

} // namespace bench
