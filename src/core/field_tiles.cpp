// SPDX-License-Identifier: GPL-3.0-or-later
// The field at every probe (field.h fieldAtAll), in tiles of probes vectorised by g++. This file
// alone is built without errno from sqrt and without trapping maths (CMakeLists.txt), so that
// neither the square root nor the division of the tile's loop needs a branch; neither changes a
// value.
#include "core/field.h"
#include "core/parallel_for.h"
#include "core/simd.h"

#include <algorithm>

#include <tbb/blocked_range.h>

namespace core {

namespace {

// fieldAtAll works on tiles of probes: for each charge in turn, every probe of the tile takes its
// contribution, so each probe still sums its charges in array order, while the lanes of the
// vector registers hold neighbouring probes (vector instructions: simd.h).
constexpr std::size_t tileSize = 64;

struct alignas(32) Tile {
    double px[tileSize], py[tileSize], ex[tileSize], ey[tileSize];
};

// A plain loop, which g++ vectorises in the lanes of each build of fieldOfTile.
[[gnu::always_inline]] inline void addCharge(Tile& t, double cx, double cy, double kq) {
    for (std::size_t j = 0; j < tileSize; ++j) {
        const double dx = t.px[j] - cx, dy = t.py[j] - cy;
        const double f = chargeFactor(kq, dx * dx + dy * dy);
        t.ex[j] += f * dx;
        t.ey[j] += f * dy;
    }
}

// Probes [begin, end), at most one tile. The unused tail of a tile computes padding, not output.
// Also built for AVX2, four probes a register (bench_main_loop BM_RecomputeField, BM_Pass).
VOLTARIS_ALSO_AVX2 void fieldOfTile(const ChargeArray& c, const FieldProbes& p, std::size_t begin,
                                    std::size_t end) {
    Tile t;
    const std::size_t count = end - begin;
    std::fill(std::copy(p.x + begin, p.x + end, t.px), t.px + tileSize, 0.0);
    std::fill(std::copy(p.y + begin, p.y + end, t.py), t.py + tileSize, 0.0);
    std::fill(t.ex, t.ex + tileSize, 0.0);
    std::fill(t.ey, t.ey + tileSize, 0.0);
    for (std::size_t i = 0; i < c.size(); ++i)
        addCharge(t, c.x[i], c.y[i], fieldConstant * c.q[i]);
    std::copy(t.ex, t.ex + count, p.ex + begin);
    std::copy(t.ey, t.ey + count, p.ey + begin);
}

} // namespace

void fieldAtAll(const ChargeArray& c, const FieldProbes& probes) {
    const std::size_t tiles = (probes.n + tileSize - 1) / tileSize;
    core::parallelFor(tbb::blocked_range<std::size_t>(0, tiles), [&](const auto& range) {
        for (std::size_t tile = range.begin(); tile != range.end(); ++tile) {
            const std::size_t begin = tile * tileSize;
            fieldOfTile(c, probes, begin, std::min(begin + tileSize, probes.n));
        }
    });
}

} // namespace core
