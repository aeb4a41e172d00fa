// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Contents, which F1 on the canvas opens too (keyboard.h).
#include "app/commands/commands.h"
#include "app/model/program.h"
#include "platform/kit/cphelp.h"

#include <QCoreApplication>

void doHelpContents(Program& program) {
    // The manual of the interface's language: its translation names its folder.
    CPHelp::showContents(*program.window(),
                         QCoreApplication::translate("Help", "contents",
                                                     "the manual's first page, in the resource "
                                                     "folder of its language (de/contents)"));
}
