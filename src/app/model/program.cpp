// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/program.h"

#include "platform/kit/cpdialog.h"
#include "platform/kit/cpkeyboard.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

// Defaulted here, where the handlers' headers are included, because unique_ptr needs the complete
// types to delete them.
MainObjects::MainObjects() = default;
MainObjects::~MainObjects() = default;

void fitWorld(Program& program) {
    CPCanvas& canvas = program.window()->canvas();
    // The world follows the logical size, so it is the same on every pixel density.
    const CPSize logical = canvas.logicalSize();
    program.mapping = core::WorldMapping(canvas.width(), canvas.height(),
                                         core::worldFor(logical.width, logical.height));
    canvas.useMapping(program.mapping);
}

bool linesAreLive(const Program& program) {
    return program.options.isLiveLines && !program.asked.inOrder.empty();
}
