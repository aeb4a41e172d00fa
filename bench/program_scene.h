// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state as start-up, the charges of scene.h and Image > Show Field leave it, for the
// benchmarks and the soak: the main window of 1163 x 838 pixels and its world, white on black,
// colours on.
#pragma once

#include "scene.h"

#include "app/charge.h"
#include "app/globals.h"
#include "app/scene.h"
#include "app/vector.h"
#include "app/voltaris.h"
#include "core/world_mapping.h"
#include "platform/cpwindow.h"

#include <cstdint>
#include <vector>

namespace bench {

enum class Probes { Grid, None };

struct SceneLayout {
    Modus mode = vector;
    Probes probes = Probes::Grid;
    int columns = 5, rows = 2; // of charges: ten by default
    int handProbes = 0;        // placed after the grid, as by left clicks
};

class ProgramScene {
public:
    explicit ProgramScene(SceneLayout layout = {}) : _savedModus(modus) {
        theWnd =
            new CPWindow(QStringLiteral("Voltaris"), nullptr, CPSize{canvasWidth, canvasHeight});
        CPCanvas& canvas = theWnd->canvas();
        XMAX = core::worldRight(canvas.width(), canvas.height(), YMAX);
        canvas.window(XMIN, XMAX, YMIN, YMAX);
        bkColor = CPColor::toRGB(0);
        fgColor = CPColor::toRGB(15);
        colors = 1;
        modus = layout.mode;
        gridWidth = gridSize;
        _placed = teacherCharges(XMAX, YMAX, layout.columns, layout.rows);
        for (const PlacedCharge& c : _placed)
            charges.append(new Charge(c.x, c.y, c.q, *theWnd));
        if (layout.probes == Probes::Grid)
            for (const Point& p : probeGrid(XMAX, YMAX))
                newVector(p.x, p.y, *theWnd);
        for (const Point& p : scatteredProbes(XMAX, YMAX, layout.handProbes))
            newVector(p.x, p.y, *theWnd);
        mainLoopPass(Wait::No); // the first picture, shown
    }
    ~ProgramScene() {
        doClearFieldAndCharges();
        recalc = 0;
        delete theWnd;
        theWnd = nullptr;
        modus = _savedModus;
    }
    ProgramScene(const ProgramScene&) = delete;
    ProgramScene& operator=(const ProgramScene&) = delete;

    // The first charge, one step further on its way, as when it is dragged.
    void nudge() {
        const Point p = nudged(_placed.front(), _pass++);
        charges.head()->setPosition(p.x, p.y);
    }

private:
    Modus _savedModus;
    std::vector<PlacedCharge> _placed;
    std::int64_t _pass = 0;
};

} // namespace bench
