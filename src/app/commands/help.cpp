// SPDX-License-Identifier: GPL-3.0-or-later
// Help. F1 (also with Shift or Ctrl) opens the manual like Help > Contents; every other key of
// the canvas is consumed.
#include "app/commands/commands.h"
#include "app/model/program.h"
#include "platform/kit/cphelp.h"

#include <QCoreApplication>

namespace {
constexpr unsigned vkF1 = 0x70;
}

int evKey(Program& program, CPKeyboard::Event event, unsigned key, unsigned) {
    if (event == CPKeyboard::keyDown && key == vkF1) doHelpContents(program);
    return 1;
}

void doHelpContents(Program& program) {
    // The manual of the interface's language: its translation names its folder.
    CPHelp::showContents(*program.window(),
                         QCoreApplication::translate("Help", "contents",
                                                     "the manual's first page, in the resource "
                                                     "folder of its language (de/contents)"));
}
