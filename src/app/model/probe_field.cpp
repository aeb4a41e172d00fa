// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/probe_field.h"

#include "app/model/program.h"
#include "core/field.h"

// Passes the probes' own arrays to core::fieldAtAll, so the results land in ex and ey without a
// copy.
void recomputeField(Program& program) {
    Probes& p = program.probes;
    core::fieldAtAll(program.charges.array(),
                     {p.px.data(), p.py.data(), p.ex.data(), p.ey.data(), p.count()});
}
