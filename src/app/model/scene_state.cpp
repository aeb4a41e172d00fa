// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/scene_state.h"

#include "app/model/program.h"

namespace {

// Turns the running program's scene into a core::Scene value and back, and holds the edits that do
// it. applyScene compares the wanted scene with currentScene and rebuilds only the part that
// differs, charges or field. The edits only mark the scene for recomputing, so a run of them costs
// no field computation in between. The grid's probes stand first in the array, so currentScene can
// leave them out and buildFieldGrid can make them again from the width.
bool sameField(const core::Scene& a, const core::Scene& b) {
    return a.grid == b.grid && a.gridWidth == b.gridWidth && a.probes == b.probes;
}

// Raises the charges' generation even if their count ends the same, so indices kept from before go
// stale.
void replaceCharges(const std::vector<core::SceneCharge>& all, Program& program) {
    program.charges.clear();
    for (const core::SceneCharge& c : all)
        program.charges.append(Charge(c.x, c.y, c.q));
}

void replaceField(const core::Scene& scene, Program& program) {
    // Set first, because buildFieldGrid reads it. Either branch below clears the old probes, so
    // the hand-placed ones land after the grid.
    program.gridWidth = short(scene.gridWidth);
    if (scene.grid == core::GridShown::yes)
        buildFieldGrid(program);
    else
        doClearField(program);
    for (const core::ScenePoint& p : scene.probes)
        newProbe(p.x, p.y, program);
}

} // namespace

core::SceneCharge stateOf(const Charge& charge) {
    return {charge.q(), charge.x(), charge.y()};
}

core::Scene currentScene(const Program& program) {
    core::Scene scene;
    for (std::size_t i = 0; i < program.charges.count(); ++i)
        scene.charges.push_back(stateOf(program.charges.at(i)));
    scene.grid = program.fieldGrid;
    scene.gridWidth = program.gridWidth;
    // With a grid of width 3 the first 9 probes are skipped and the copy starts at index 9.
    const std::size_t ofGrid = program.fieldGrid == core::GridShown::yes
                                   ? std::size_t(program.gridWidth) * std::size_t(program.gridWidth)
                                   : 0;
    const Probes& p = program.probes;
    for (std::size_t i = ofGrid; i < p.count(); ++i)
        scene.probes.push_back({p.px[i], p.py[i]});
    return scene;
}

void applyScene(const core::Scene& scene, Program& program) {
    const core::Scene now = currentScene(program);
    if (scene.charges != now.charges) replaceCharges(scene.charges, program);
    if (!sameField(scene, now)) replaceField(scene, program);
    program.markForRecompute();
}

void insertCharge(std::size_t index, const core::SceneCharge& charge, Program& program) {
    program.charges.insertAt(index, Charge(charge.x, charge.y, charge.q));
    program.markForRecompute();
}

void deleteCharge(std::size_t index, Program& program) {
    program.charges.removeAt(index);
    program.markForRecompute();
}

void doClearField(Program& program) {
    program.probes.clear();
    program.fieldGrid = core::GridShown::no;
    program.markForRecompute();
}

void doClearFieldAndCharges(Program& program) {
    program.charges.clear();
    doClearField(program);
}

void newProbe(double x, double y, Program& program) {
    program.probes.append(x, y);
    program.markForRecompute();
}

void buildFieldGrid(Program& program) {
    const int n = program.gridWidth;
    const core::WorldRect& world = program.mapping.world();
    // n probes span n - 1 gaps, so n must be at least 2: 5 probes over a width of 8 stand 2 apart,
    // the last on the edge.
    const double dx = world.width() / (n - 1), dy = world.height() / (n - 1);
    doClearField(program);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            newProbe(world.xmin + i * dx, world.ymin + j * dy, program);
    // Set after the probes are built, since doClearField resets it to no.
    program.fieldGrid = core::GridShown::yes;
    program.markForRecompute();
}
