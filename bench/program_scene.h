// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state as start-up, the charges of scene.h and Image > Show Field leave it, for the
// benchmarks and the soak: the main window of 1163 x 838 pixels (or a canvas of another size) and
// its world, white on black, colours on.
#pragma once

#include "scene.h"

#include "app/model/charge.h"
#include "app/model/probes.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "app/start/voltaris.h"
#include "app/views/scene.h"
#include "core/world_mapping.h"
#include "platform/kit/cpwindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

enum class Probes { Grid, None };

struct SceneLayout {
    Modus mode = Modus::vector;
    Probes probes = Probes::Grid;
    int columns = 5, rows = 2; // of charges: ten by default
    int handProbes = 0;        // placed after the grid, as by left clicks
    // The canvas in logical pixels: the main window's, or a full screen's.
    CPSize canvas = {canvasWidth, canvasHeight};
};

class ProgramScene {
public:
    explicit ProgramScene(SceneLayout layout = {}) {
        program.objects.window =
            std::make_unique<CPWindow>(QStringLiteral("Voltaris"), nullptr, layout.canvas);
        fitWorld(program);
        const core::WorldRect world = program.mapping.world();
        program.modus = layout.mode;
        program.gridWidth = gridSize;
        _placed = teacherCharges(world.xmax, world.ymax, layout.columns, layout.rows);
        for (const PlacedCharge& c : _placed)
            program.charges.append(Charge(c.x, c.y, c.q));
        if (layout.probes == Probes::Grid)
            for (const Point& p : probeGrid(world.xmax, world.ymax))
                newProbe(p.x, p.y, program);
        for (const Point& p : scatteredProbes(world.xmax, world.ymax, layout.handProbes))
            newProbe(p.x, p.y, program);
        mainLoopPass(program, Wait::No); // the first picture, shown
    }
    ~ProgramScene() {
        doClearFieldAndCharges(program);
        program.recalc = false;
        program.objects.window.reset();
    }
    ProgramScene(const ProgramScene&) = delete;
    ProgramScene& operator=(const ProgramScene&) = delete;

    // The first charge, one step further on its way, as when it is dragged.
    void nudge() {
        const Point p = nudged(_placed.front(), _pass++);
        program.charges.moveTo(0, p.x, p.y);
    }

    // White on black, colours on: the options' defaults.
    Program program;

private:
    std::vector<PlacedCharge> _placed;
    std::int64_t _pass = 0;
};

} // namespace bench
