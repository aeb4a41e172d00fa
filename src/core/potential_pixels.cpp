// SPDX-License-Identifier: GPL-3.0-or-later
// Built without errno from sqrt and without trapping maths (CMakeLists.txt), as field_tiles.cpp,
// so that g++ vectorises the sums' loops; neither changes a value.
#include "core/potential_pixels.h"

#include "core/parallel_for.h"
#include "core/potential.h"
#include "core/potential_memo.h"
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
constexpr double doubleUnit = 0x1p-53;      // double precision's
constexpr float smallestSquare = 0x1p-100f; // below this a square loses the bound's precision
constexpr float maxDistance = 2;            // the bound under which steps differ by one at most
constexpr std::int32_t doubtful = -1;
// A changed charge costs two terms in double at every pixel: the memo is updated while at most one
// charge in this many has changed, and summed anew otherwise.
constexpr std::size_t chargesPerChange = 8;

struct PixelSum {
    double phi;
    float bound;
};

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
// bound does not hold; and each pixel's phi and bound (margin S') for the memo. NaN fails every
// comparison: such a pixel is doubtful.
VOLTARIS_ALSO_AVX2 void indexTile(const Sums& s, float largestSum, float margin,
                                  std::int32_t* index, double* phi, float* bound) {
    for (std::size_t j = 0; j < tileWidth; ++j) {
        const float magnitude = std::fabs(s.phi[j]);
        std::int32_t step = 0;
        for (const double limit : potentialStepLimits) // exact in single precision
            step += magnitude >= float(limit);
        const std::int32_t signedStep = s.phi[j] < 0 ? -step : step;
        const bool sure = s.magnitudes[j] < largestSum && s.nearest[j] >= smallestSquare;
        index[j] = sure ? signedStep + potentialSteps : doubtful;
        phi[j] = double(s.phi[j]);
        bound[j] = s.magnitudes[j] * margin;
    }
}

// The bound's factor (n + 7) u for n charges, enlarged for the rounding of S' itself and of the
// bound's own product.
double marginFor(std::size_t n) {
    const double k = double(n) + 7;
    return k * unit / (1 - 4 * k * unit) * (1 + 0x1p-20);
}

// The largest S' for which d stays below maxDistance with n charges, rounded down.
float largestSumFor(std::size_t n) {
    return std::nextafter(float(maxDistance / marginFor(n)), 0.0f);
}

// A bound computed in double, as a float no smaller.
float roundedUp(double b) {
    return float(b * (1 + 0x1p-22));
}

// phi at (x, y) in double precision as potentialAt sums it, and its bound: each term within
// 7 units 2^-53 of q / r, and the sum adding at most n - 1 of them times S.
PixelSum summedInDouble(const ChargeArray& c, double x, double y) {
    double magnitudes = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = x - c.x[i], dy = y - c.y[i];
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r != 0) magnitudes += std::fabs(c.q[i] / r);
    }
    const double k = double(c.size()) + 7;
    return {potentialAt(c, x, y), roundedUp(k * doubleUnit * magnitudes * (1 + 0x1p-20))};
}

// Every pixel summed anew, in single precision where the bound allows, into the memo and the
// picture.
std::size_t sumEveryPixel(const ChargeArray& charges, const WorldMapping& map,
                          const StepColors& colors, std::uint32_t* bits, std::ptrdiff_t stride,
                          PotentialMemo& memo) {
    memo.startOver(charges, map);
    const Terms t = termsOf(charges, map);
    const float largestSum = largestSumFor(t.charges);
    const float margin = roundedUp(marginFor(t.charges));
    const auto width = std::size_t(map.width());
    std::atomic<std::size_t> doubted = 0;
    parallelFor(tbb::blocked_range<int>(0, map.height()), [&](const tbb::blocked_range<int>& rows) {
        Sums s;
        alignas(32) std::int32_t index[tileWidth];
        alignas(32) double phi[tileWidth];
        alignas(32) float bound[tileWidth];
        std::size_t inDouble = 0;
        for (int row = rows.begin(); row != rows.end(); ++row) {
            std::uint32_t* pixels = bits + std::ptrdiff_t(row) * stride;
            const std::size_t at = std::size_t(row) * width;
            const float* dySquared = t.dySquared.data() + std::size_t(row) * t.charges;
            for (std::size_t first = 0; first < width; first += tileWidth) {
                sumTile(t, t.dxSquared.data() + first, dySquared, s);
                indexTile(s, largestSum, margin, index, phi, bound);
                const std::size_t count = std::min(tileWidth, width - first);
                for (std::size_t j = 0; j < count; ++j) {
                    std::int32_t i = index[j];
                    PixelSum p{phi[j], bound[j]};
                    if (i == doubtful) {
                        p = summedInDouble(charges, t.xs[first + j], t.ys[std::size_t(row)]);
                        i = potentialStep(p.phi) + potentialSteps;
                        ++inDouble;
                    }
                    memo.phi[at + first + j] = p.phi;
                    memo.bound[at + first + j] = p.bound;
                    pixels[first + j] = colors[std::size_t(i)];
                }
            }
        }
        doubted += inDouble;
    });
    return doubted;
}

// One charge's old term taken out of phi along a row and its new one put in. The bound grows by
// the two terms' errors (7 units 2^-53 each, as above) and the two additions' (one unit of each
// result): at most 16 units 2^-53 of |phi| + |old term| + |new term|.
struct TermChange {
    double oldX, oldY, oldQ, newX, newY, newQ;
};

VOLTARIS_ALSO_AVX2 void changeTerm(const TermChange& m, const double* xs, double y,
                                   std::size_t width, double* phi, float* bound) {
    const double oldDy = y - m.oldY, newDy = y - m.newY;
    for (std::size_t j = 0; j < width; ++j) {
        const double oldDx = xs[j] - m.oldX, newDx = xs[j] - m.newX;
        const double oldR = std::sqrt(oldDx * oldDx + oldDy * oldDy);
        const double newR = std::sqrt(newDx * newDx + newDy * newDy);
        const double oldTerm = oldR != 0 ? m.oldQ / oldR : 0.0;
        const double newTerm = newR != 0 ? m.newQ / newR : 0.0;
        const double before = phi[j];
        phi[j] = before - oldTerm + newTerm;
        const double grown =
            double(bound[j]) +
            16 * doubleUnit * (std::fabs(before) + std::fabs(oldTerm) + std::fabs(newTerm));
        bound[j] = float(grown * (1 + 0x1p-22));
    }
}

// The memo's pixels after the changed charges' terms have been exchanged, into the picture: a
// pixel whose bound has grown to maxDistance, or whose phi is not finite, is summed anew in double
// precision.
std::size_t updateChanged(const ChargeArray& charges, const WorldMapping& map,
                          const StepColors& colors, std::uint32_t* bits, std::ptrdiff_t stride,
                          PotentialMemo& memo, const std::vector<std::size_t>& changed) {
    const auto width = std::size_t(map.width());
    std::vector<double> xs(width), ys(std::size_t(map.height()));
    for (std::size_t col = 0; col < width; ++col)
        xs[col] = (map.worldX(int(col)) + map.worldX(int(col) + 1)) / 2;
    for (std::size_t row = 0; row < ys.size(); ++row)
        ys[row] = (map.worldY(int(row)) + map.worldY(int(row) + 1)) / 2;
    std::atomic<std::size_t> doubted = 0;
    parallelFor(tbb::blocked_range<int>(0, map.height()), [&](const tbb::blocked_range<int>& rows) {
        std::size_t inDouble = 0;
        for (int row = rows.begin(); row != rows.end(); ++row) {
            const std::size_t at = std::size_t(row) * width;
            double* phi = memo.phi.data() + at;
            float* bound = memo.bound.data() + at;
            const double y = ys[std::size_t(row)];
            for (const std::size_t i : changed) {
                const TermChange m{memo.charges.x[i], memo.charges.y[i], memo.charges.q[i],
                                   charges.x[i],      charges.y[i],      charges.q[i]};
                changeTerm(m, xs.data(), y, width, phi, bound);
            }
            std::uint32_t* pixels = bits + std::ptrdiff_t(row) * stride;
            for (std::size_t j = 0; j < width; ++j) {
                if (!(bound[j] < maxDistance) || !std::isfinite(phi[j])) {
                    const PixelSum p = summedInDouble(charges, xs[j], y);
                    phi[j] = p.phi;
                    bound[j] = p.bound;
                    ++inDouble;
                }
                const int index = potentialStep(phi[j]) + potentialSteps;
                pixels[j] = colors[std::size_t(index)];
            }
        }
        doubted += inDouble;
    });
    for (const std::size_t i : changed) {
        memo.charges.x[i] = charges.x[i];
        memo.charges.y[i] = charges.y[i];
        memo.charges.q[i] = charges.q[i];
    }
    return doubted;
}

} // namespace

std::size_t potentialPixels(const ChargeArray& charges, const WorldMapping& map,
                            const StepColors& colors, std::uint32_t* bits, std::ptrdiff_t stride,
                            PotentialMemo& memo) {
    const auto changed = memo.changed(charges, map, charges.size() / chargesPerChange);
    if (!changed) return sumEveryPixel(charges, map, colors, bits, stride, memo);
    return updateChanged(charges, map, colors, bits, stride, memo, *changed);
}

} // namespace core
