// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy.h"

#include "app/globals.h"
#include "app/menu_ids.h"
#include "platform/cpmenu.h"
#include "platform/cpwindow.h"

#include <array>
#include <cstddef>

namespace {

// Each of these would change `charges` or clear the picture under the work, or take a picture
// that is half drawn; Save Lesson As would hold the work up behind its file dialog.
constexpr std::array sceneCommands = {
    showField,      showFieldLines, showEquipotentials, clearFieldAndCharges, clearField,
    fieldAsVectors, fieldAsGrains,  useColors,          whiteBackground,      thickFieldLines,
    printPicture,   savePicture,    copyPicture,        openLesson,           saveLessonAs,
    undoCommand,    redoCommand};

// Their states before the work: the display-mode items carry the mode in theirs.
std::array<bool, sceneCommands.size()> wasEnabled{};

} // namespace

void setBusy(CPWindow& window, int on) {
    CPMenuBase* menu = window.menu();
    if (menu && on && !busy) {
        for (std::size_t i = 0; i < sceneCommands.size(); ++i) {
            wasEnabled[i] = menu->isEnabled(sceneCommands[i]);
            menu->setMenuItemState(sceneCommands[i], CPMenuBase::grayed);
        }
    } else if (menu && !on && busy) {
        for (std::size_t i = 0; i < sceneCommands.size(); ++i)
            if (wasEnabled[i]) menu->setMenuItemState(sceneCommands[i], CPMenuBase::enabled);
    }
    busy = on;
}
