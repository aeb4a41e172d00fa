// SPDX-License-Identifier: GPL-3.0-or-later
// Built without errno from sqrt and without trapping maths (CMakeLists.txt), as field_tiles.cpp,
// so that g++ vectorises the sums' loops; neither changes a value.
#include "core/potential_pixels.h"

#include "core/parallel_for.h"
#include "core/potential.h"
#include "core/simd.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include <tbb/blocked_range.h>

namespace core {

namespace {

constexpr double unit = 0x1p-24;            // single precision's unit roundoff
constexpr float smallestSquare = 0x1p-100f; // below this a square loses the bound's precision
constexpr float maxDistance = 2;            // the bound under which steps differ by one at most
constexpr std::int32_t doubtful = -1;

// Columns of a row summed together: the sums of a tile stay in the core's first cache.
constexpr std::size_t tileWidth = 256;

struct alignas(32) Sums {
    float phi[tileWidth], magnitudes[tileWidth], nearest[tileWidth];
};

// The charges in single precision: q, and the squared distances of each to every column (rows
// `columns` apart, padded to whole tiles) and to every row.
struct Terms {
    std::size_t charges, columns;
    std::vector<float> q, dxSquared, dySquared;
    std::vector<double> xs, ys; // the pixels' centres
};

Terms termsOf(const ChargeArray& c, const WorldMapping& map) {
    Terms t;
    t.charges = c.size();
    const auto width = std::size_t(map.width()), height = std::size_t(map.height());
    t.columns = (width + tileWidth - 1) / tileWidth * tileWidth;
    for (std::size_t col = 0; col < width; ++col)
        t.xs.push_back((map.worldX(int(col)) + map.worldX(int(col) + 1)) / 2);
    for (std::size_t row = 0; row < height; ++row)
        t.ys.push_back((map.worldY(int(row)) + map.worldY(int(row) + 1)) / 2);
    t.q.resize(t.charges);
    t.dxSquared.assign(t.charges * t.columns, 1.0f);
    t.dySquared.resize(height * t.charges);
    for (std::size_t i = 0; i < t.charges; ++i) {
        t.q[i] = float(c.q[i]);
        for (std::size_t col = 0; col < width; ++col) {
            const float dx = float(t.xs[col] - c.x[i]);
            t.dxSquared[i * t.columns + col] = dx * dx;
        }
        for (std::size_t row = 0; row < height; ++row) {
            const float dy = float(t.ys[row] - c.y[i]);
            t.dySquared[row * t.charges + i] = dy * dy;
        }
    }
    return t;
}

// phi, S' and the nearest squared distance of the tile of columns from `dxSquared` on, in the row
// of `dySquared`: charges outer, so each pixel sums them in array order while the lanes hold
// neighbouring pixels. A plain loop, which g++ vectorises in each build.
VOLTARIS_ALSO_AVX2 void sumTile(const Terms& t, const float* dxSquared, const float* dySquared,
                                Sums& s) {
    std::fill(s.phi, s.phi + tileWidth, 0.0f);
    std::fill(s.magnitudes, s.magnitudes + tileWidth, 0.0f);
    std::fill(s.nearest, s.nearest + tileWidth, std::numeric_limits<float>::max());
    for (std::size_t i = 0; i < t.charges; ++i) {
        const float* dx2 = dxSquared + i * t.columns;
        const float q = t.q[i], dy2 = dySquared[i];
        for (std::size_t j = 0; j < tileWidth; ++j) {
            const float r2 = dx2[j] + dy2;
            const float term = q / std::sqrt(r2);
            s.phi[j] += term;
            s.magnitudes[j] += std::fabs(term);
            s.nearest[j] = std::min(s.nearest[j], r2);
        }
    }
}

// The colour index of each pixel of the tile (its step + potentialSteps), or doubtful where the
// bound does not hold. NaN fails every comparison: such a pixel is doubtful.
VOLTARIS_ALSO_AVX2 void indexTile(const Sums& s, float largestSum, std::int32_t* index) {
    for (std::size_t j = 0; j < tileWidth; ++j) {
        const float magnitude = std::fabs(s.phi[j]);
        std::int32_t step = 0;
        for (const double limit : potentialStepLimits) // exact in single precision
            step += magnitude >= float(limit);
        const std::int32_t signedStep = s.phi[j] < 0 ? -step : step;
        const bool sure = s.magnitudes[j] < largestSum && s.nearest[j] >= smallestSquare;
        index[j] = sure ? signedStep + potentialSteps : doubtful;
    }
}

// The largest S' for which d stays below maxDistance with n charges (enlarged for the rounding of
// S' itself and of the bound), rounded down.
float largestSumFor(std::size_t n) {
    const double k = double(n) + 7;
    const double margin = k * unit / (1 - 4 * k * unit) * (1 + 0x1p-20);
    return std::nextafter(float(maxDistance / margin), 0.0f);
}

} // namespace

std::size_t potentialPixels(const ChargeArray& charges, const WorldMapping& map,
                            const StepColors& colors, std::uint32_t* bits, std::ptrdiff_t stride) {
    const Terms t = termsOf(charges, map);
    const float largestSum = largestSumFor(t.charges);
    const auto width = std::size_t(map.width());
    std::atomic<std::size_t> doubted = 0;
    parallelFor(tbb::blocked_range<int>(0, map.height()), [&](const tbb::blocked_range<int>& rows) {
        Sums s;
        alignas(32) std::int32_t index[tileWidth];
        std::size_t inDouble = 0;
        for (int row = rows.begin(); row != rows.end(); ++row) {
            std::uint32_t* pixels = bits + std::ptrdiff_t(row) * stride;
            const float* dySquared = t.dySquared.data() + std::size_t(row) * t.charges;
            for (std::size_t first = 0; first < width; first += tileWidth) {
                sumTile(t, t.dxSquared.data() + first, dySquared, s);
                indexTile(s, largestSum, index);
                const std::size_t count = std::min(tileWidth, width - first);
                for (std::size_t j = 0; j < count; ++j) {
                    std::int32_t i = index[j];
                    if (i == doubtful) {
                        const double phi =
                            potentialAt(charges, t.xs[first + j], t.ys[std::size_t(row)]);
                        i = potentialStep(phi) + potentialSteps;
                        ++inDouble;
                    }
                    pixels[first + j] = colors[std::size_t(i)];
                }
            }
        }
        doubted += inDouble;
    });
    return doubted;
}

} // namespace core
