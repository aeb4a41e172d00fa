// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/full_screen.h"

#include "app/commands/menu_ids.h"
#include "app/model/program.h"
#include "app/model/scene_state.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpwindow.h"

// Moves the window between its own size and full screen, and refits the scene once the canvas has
// a new size. One reading of the window's state decides both the new screen and the menu's check
// mark.
void doFullScreen(Program& program) {
    CPWindow& window = *program.window();
    const bool toFull = window.shownOn() == CPWindow::Screen::Window;
    window.showOn(toFull ? CPWindow::Screen::Full : CPWindow::Screen::Window);
    CPMenuBase& menu = *window.menu();
    menu.setMenuItemState(MenuId::fullScreen, toFull ? CPMenuBase::checked : CPMenuBase::unchecked);
}

void fitSceneToCanvas(Program& program) {
    // Copied before the grid is laid, so the probes put back after it are those from before.
    const core::Scene scene = currentScene(program);
    fitWorld(program);
    if (program.fieldGrid == core::GridShown::yes) {
        buildFieldGrid(program);
        for (const core::ScenePoint& p : scene.probes)
            newProbe(p.x, p.y, program);
    }
    program.markForRecompute();
}
