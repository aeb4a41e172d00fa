// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state in one object: the scene, the display options, the flags, the settings
// file and the window with its handlers. gmain (or a test) makes it and hands it to every command;
// nothing else in the program holds any of it.
#pragma once

#include "app/model/asked_lines.h"
#include "app/model/busy_state.h"
#include "app/model/charge.h"
#include "app/model/color.h"
#include "app/model/document_state.h"
#include "app/model/history_state.h"
#include "app/model/kept_drawing.h"
#include "app/model/keyboard_state.h"
#include "app/model/mouse_state.h"
#include "app/model/options.h"
#include "app/model/probes.h"
#include "app/model/recovery_state.h"
#include "app/model/touch_state.h"
#include "core/lesson.h"
#include "core/null_points.h"
#include "core/potential_memo.h"
#include "core/scene_limits.h"
#include "core/world_mapping.h"

#include <memory>

class CPKeyboard;
class CPMenu;
class CPMouse;
class CPTimedDialog;
class CPWindow;

// The window and its handlers, in order of creation; destroyed in reverse.
struct MainObjects {
    MainObjects();
    ~MainObjects();
    std::unique_ptr<CPKeyboard> keyboard;
    std::unique_ptr<CPMenu> menu;
    std::unique_ptr<CPWindow> window;
    std::unique_ptr<CPMouse> mouse;
    std::unique_ptr<CPTimedDialog> startDialog;
};

struct Program {
    Program() = default;
    // The canvas draws through `mapping`, where it is.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The scene: charges oldest first, probes oldest first (the field grid's first).
    Charges charges;
    Probes probes;
    short gridWidth = core::defaultGridWidth;
    // Whether the first gridWidth x gridWidth probes are the field grid of Show Field.
    core::GridShown fieldGrid = core::GridShown::no;
    // What the long commands drew since the last scene redraw.
    std::vector<KeptLayer> kept;
    // What the long commands were last asked to draw (Live Lines, lessons).
    AskedLines asked;
    // The null points the last redraw found and marked (Show Null Points).
    std::vector<core::NullPoint> nullPoints;
    // What the last redraw's potential background summed, for the next one to keep.
    core::PotentialMemo potentialMemo;

    // World <-> pixel of the window's canvas: the only source of the world, set by fitWorld. The
    // canvas draws through it.
    core::WorldMapping mapping;

    // The display.
    Options options;
    Modus modus = Modus::vector;

    // The main loop's flags: the scene changed and must be recomputed and redrawn; long work
    // runs; the program is to end.
    bool recalc = false;
    bool busy = false;
    bool quit = false;
    // The one way to tell that the scene changed.
    void markForRecompute() { recalc = true; }

    SettingsFile settings;
    DocumentState document;
    HistoryState history;
    MouseState mouse;
    KeyboardState keyboard;
    TouchState touch;
    BusyState busyMenu;
    RecoveryState recovery;

    // The main window and its handlers while the program runs.
    MainObjects objects;
    // The main window (null before start-up and after shutdown).
    CPWindow* window() const { return objects.window.get(); }
};

// Whether the pass draws the lines the long commands were asked for (app/commands/live_lines.h):
// Live Lines on and something asked.
bool linesAreLive(const Program& program);

// The world of the window's canvas as its logical size makes it (core::worldFor), with the
// canvas drawing through it from now on; start-up calls it, and so must whatever changes the
// canvas's size.
void fitWorld(Program& program);
