// SPDX-License-Identifier: GPL-3.0-or-later
// The probes of the scene, each a point with the field of all charges computed there, held once:
// as contiguous arrays of positions and fields, so that the field of all of them is computed on
// every core (recomputeField) and the batch draws them from there (app/views/vector_batch.h).
// How a probe is drawn: app/views/probe_view.h.
#pragma once

#include <cstddef>
#include <vector>

enum class Modus { vector, grain };

// One probe, as a value.
class Probe {
public:
    Probe(double x, double y, double ex, double ey) : _x(x), _y(y), _ex(ex), _ey(ey) {}

    double x() const { return _x; }
    double y() const { return _y; }
    // The field at the probe from the last recomputeField; (0, 0) for a probe placed since.
    double ex() const { return _ex; }
    double ey() const { return _ey; }

private:
    double _x, _y, _ex, _ey;
};

class Probes {
public:
    std::size_t count() const { return px.size(); }
    bool isEmpty() const { return px.empty(); }
    Probe at(std::size_t i) const { return {px[i], py[i], ex[i], ey[i]}; }
    Probe head() const { return at(0); }
    Probe tail() const { return at(count() - 1); }

    // A new probe has no field (0, 0) until the next recomputation.
    void append(double x, double y);
    void removeTail();
    void clear();

    // Read by the field computation and the batch; written only through the calls above and
    // recomputeField.
    std::vector<double> px, py; // positions
    std::vector<double> ex, ey; // the field there
};
