// SPDX-License-Identifier: GPL-3.0-or-later
// Help. F1 (also with Shift or Ctrl) opens the manual like Help > Contents; every other key of
// the canvas is consumed.
#include "app/commands.h"
#include "platform/cphelp.h"

namespace {
constexpr unsigned vkF1 = 0x70;
}

int evKey(CPKeyboard::Event event, unsigned key, unsigned, CPWindow& window) {
    if (event == CPKeyboard::keyDown && key == vkF1) doIndex(window);
    return 1;
}

void doIndex(CPWindow& window) {
    CPHelp::showContents(window, QStringLiteral("contents"));
}
