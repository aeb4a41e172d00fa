// SPDX-License-Identifier: GPL-3.0-or-later
// What the last potential background summed (potential_pixels.h): the picture's size and world,
// the charges, and for every pixel phi together with a bound on how far the exact sum at the
// pixel's centre may lie from it. The next picture of the same size and world, after a few
// charges have changed, takes their old terms out of phi and their new ones in.
#pragma once

#include "core/field.h"
#include "core/world_mapping.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace core {

struct PotentialMemo {
    int width = 0, height = 0;
    WorldRect world;
    ChargeArray charges;      // as summed
    std::vector<double> phi;  // pixel (c, r) at r * width + c
    std::vector<float> bound; // |exact sum - phi| <= bound, the same pixels

    // The indices of the charges that differ from those summed (position or amount), when the
    // picture has this size and world, there are as many charges, and at most `most` differ;
    // otherwise nothing: every pixel is summed anew.
    std::optional<std::vector<std::size_t>> changed(const ChargeArray& now, const WorldMapping& map,
                                                    std::size_t most) const;

    // The picture of this size and world, for these charges, its pixels' phi and bound to follow.
    void startOver(const ChargeArray& now, const WorldMapping& map);
};

} // namespace core
