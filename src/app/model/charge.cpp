// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/charge.h"

#include "core/scene_limits.h"

#include <cmath>
#include <iterator>

// Keeps the x, y and q arrays in step, so that one index names the same charge in all three, and
// raises the generation when charges come or go.
double Charge::distance(double x, double y) const {
    return std::sqrt((x - _x) * (x - _x) + (y - _y) * (y - _y));
}

void Charges::insertAt(std::size_t index, const Charge& c) {
    // An index past the end is cut to the count, which puts the charge at the tail.
    const auto at = std::ptrdiff_t(std::min(index, count()));
    _array.x.insert(_array.x.begin() + at, c.x());
    _array.y.insert(_array.y.begin() + at, c.y());
    _array.q.insert(_array.q.begin() + at, c.q());
    ++_generation;
}

void Charges::removeAt(std::size_t index) {
    const auto at = std::ptrdiff_t(index);
    _array.x.erase(_array.x.begin() + at);
    _array.y.erase(_array.y.begin() + at);
    _array.q.erase(_array.q.begin() + at);
    ++_generation;
}

// The generation stays as it is: a move shifts no index, so a kept one still holds.
void Charges::moveTo(std::size_t index, double x, double y) {
    _array.x[index] = x;
    _array.y[index] = y;
}

void Charges::clear() {
    _array.clear();
    ++_generation;
}

std::optional<std::size_t> Charges::indexAt(double x, double y) const {
    // Where discs overlap the lowest index wins; a point exactly on the rim misses.
    for (std::size_t i = 0; i < count(); ++i)
        if (at(i).distance(x, y) < core::chargeRadius) return i;
    return std::nullopt;
}
