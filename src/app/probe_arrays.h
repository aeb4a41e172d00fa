// SPDX-License-Identifier: GPL-3.0-or-later
// Where the field of every probe vector lives: the probes of `vectors`, oldest first, as
// contiguous arrays, so that the field of all of them is computed on every core
// (recomputeField) and the batch draws them from there (showVectors). A Vector reads its own
// field from its slot here.
#pragma once

#include <cstddef>
#include <vector>

class ProbeArrays {
public:
    // The arrays of the probes in `vectors` now. They are rebuilt only when probes came or went
    // (positions never change); a probe that was there before keeps its field, a new one has
    // none (0, 0) until the next recomputation.
    static ProbeArrays& current();

    std::size_t size() const { return px.size(); }

    std::vector<double> px, py; // positions
    std::vector<double> ex, ey; // the field there

private:
    void refresh();

    unsigned long _generation = ~0UL;
};
