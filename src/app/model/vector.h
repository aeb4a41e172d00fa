// SPDX-License-Identifier: GPL-3.0-or-later
// The probes of the scene, each a point with the field of all charges computed there, held once:
// as contiguous arrays of positions and fields, so that the field of all of them is computed on
// every core (recomputeField) and the batch draws them from there (app/views/vector_batch.h).
// How a probe is drawn: app/views/probe_view.h.
#pragma once

#include <cstddef>
#include <vector>

enum Modus { vector = 0, grain = 1 };

// One probe, as a value.
class Vector {
public:
    Vector(double xPos, double yPos, double xComp, double yComp)
        : _xPos(xPos), _yPos(yPos), _xComp(xComp), _yComp(yComp) {}

    double xPos() const { return _xPos; }
    double yPos() const { return _yPos; }
    // The field at the probe from the last recomputeField; (0, 0) for a probe placed since.
    double xComp() const { return _xComp; }
    double yComp() const { return _yComp; }

private:
    double _xPos, _yPos, _xComp, _yComp;
};

class Probes {
public:
    std::size_t count() const { return px.size(); }
    bool isEmpty() const { return px.empty(); }
    Vector at(std::size_t i) const { return {px[i], py[i], ex[i], ey[i]}; }
    Vector head() const { return at(0); }
    Vector tail() const { return at(count() - 1); }

    // A new probe has no field (0, 0) until the next recomputation.
    void append(double x, double y);
    void removeTail();
    void clear();

    // Read by the field computation and the batch; written only through the calls above and
    // recomputeField.
    std::vector<double> px, py; // positions
    std::vector<double> ex, ey; // the field there
};
