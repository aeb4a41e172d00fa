// SPDX-License-Identifier: GPL-3.0-or-later
// Charges written as a list of {x, y, q}, in the order of the list.
#pragma once

#include "core/field.h"

#include <array>
#include <initializer_list>

inline core::ChargeArray charges(std::initializer_list<std::array<double, 3>> xyq) {
    core::ChargeArray c;
    for (const auto& [x, y, q] : xyq)
        c.push(x, y, q);
    return c;
}
