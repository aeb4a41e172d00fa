// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/probes.h"

// Grows and shrinks the four arrays together, so that one index means the same probe in each;
// removeTail needs a probe.
void Probes::append(double x, double y) {
    px.push_back(x);
    py.push_back(y);
    ex.push_back(0.0);
    ey.push_back(0.0);
}

void Probes::removeTail() {
    px.pop_back();
    py.pop_back();
    ex.pop_back();
    ey.pop_back();
}

void Probes::clear() {
    px.clear();
    py.clear();
    ex.clear();
    ey.clear();
}
