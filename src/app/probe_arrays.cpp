// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/probe_arrays.h"

#include "app/globals.h"
#include "app/vector.h"

#include <utility>

ProbeArrays& ProbeArrays::current() {
    static ProbeArrays p;
    p.refresh();
    return p;
}

void ProbeArrays::refresh() {
    if (_generation == vectors.generation()) return;
    _generation = vectors.generation();
    std::vector<double> oldEx, oldEy;
    std::swap(ex, oldEx);
    std::swap(ey, oldEy);
    px.clear();
    py.clear();
    for (vectors.restartAtHead(); vectors.hasCurrent(); vectors.next()) {
        Vector& v = *vectors.current();
        // A slot is the probe's place in the arrays last built, or none for a new probe.
        const bool kept = v._slot < oldEx.size();
        ex.push_back(kept ? oldEx[v._slot] : 0.0);
        ey.push_back(kept ? oldEy[v._slot] : 0.0);
        v._slot = px.size();
        px.push_back(v.xPos());
        py.push_back(v.yPos());
    }
}
