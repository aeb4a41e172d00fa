// SPDX-License-Identifier: GPL-3.0-or-later
// The point charges of the scene, held once: in the arrays the field reads (core::ChargeArray),
// kept up to date by every edit. Each is a disc of core::chargeRadius (core/scene_limits.h); how
// it is drawn: app/views/charge_view.h.
#pragma once

#include "core/field.h"

#include <cstddef>
#include <optional>

// One charge, as a value.
class Charge {
public:
    Charge(double x, double y, double q) : _q(q), _x(x), _y(y) {}

    // Euclidean distance from the charge to (x, y), in world units.
    double distance(double x, double y) const;

    double x() const { return _x; }
    double y() const { return _y; }
    double q() const { return _q; }

private:
    double _q;
    double _x;
    double _y;
};

class Charges {
public:
    std::size_t count() const { return _array.size(); }
    bool isEmpty() const { return _array.size() == 0; }
    Charge at(std::size_t index) const {
        return {_array.x[index], _array.y[index], _array.q[index]};
    }
    Charge head() const { return at(0); }
    Charge tail() const { return at(count() - 1); }
    // The arrays the field, the lines and the potential read.
    const core::ChargeArray& array() const { return _array; }

    void append(const Charge& c) { insertAt(count(), c); }
    // Before the charge at `index`; at the tail for the count.
    void insertAt(std::size_t index, const Charge& c);
    void removeAt(std::size_t index);
    void moveTo(std::size_t index, double x, double y);
    void setAmount(std::size_t index, double q) { _array.q[index] = q; }
    void clear();

    // The oldest charge within its radius of (x, y).
    std::optional<std::size_t> indexAt(double x, double y) const;
    // Changes whenever a charge comes or goes, so that a charge's index kept from before can be
    // told stale.
    unsigned long generation() const { return _generation; }

private:
    core::ChargeArray _array;
    unsigned long _generation = 0;
};
