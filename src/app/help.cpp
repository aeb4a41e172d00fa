// Help and About. F1 opens the help like Help > Contents; every other key of the canvas is
// consumed.
#include "app/commands.h"
#include "platform/cpdialog.h"

namespace {
constexpr unsigned vkF1 = 0x70;
}

int evKey(CPKeyboard::Event event, unsigned key, unsigned, CPWindow& window) {
    if (event == CPKeyboard::keyDown && key == vkF1) doIndex(window);
    return 1;
}
