// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/potential_memo.h"

namespace core {

namespace {

bool sameWorld(const WorldRect& a, const WorldRect& b) {
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

} // namespace

std::optional<std::vector<std::size_t>>
PotentialMemo::changed(const ChargeArray& now, const WorldMapping& map, std::size_t most) const {
    if (map.width() != width || map.height() != height || !sameWorld(map.world(), world) ||
        now.size() != charges.size() || phi.empty())
        return std::nullopt;
    std::vector<std::size_t> differ;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Charges are paired by index, so two unequal ones that swap places in the array count as
        // two changes.
        if (now.x[i] == charges.x[i] && now.y[i] == charges.y[i] && now.q[i] == charges.q[i])
            continue;
        // Tested before the push, so exactly `most` differences still pass. With 7 charges
        // potentialPixels gives 7 / 8 = 0: one change already returns nothing, while no change
        // returns an empty list and the stored phi is reused.
        if (differ.size() == most) return std::nullopt;
        differ.push_back(i);
    }
    return differ;
}

void PotentialMemo::startOver(const ChargeArray& now, const WorldMapping& map) {
    width = map.width();
    height = map.height();
    world = map.world();
    charges = now;
    // Each factor is widened first, so the product is not computed in int, where a large picture
    // could overflow.
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    phi.assign(pixels, 0.0);
    bound.assign(pixels, 0.0f);
}

} // namespace core
