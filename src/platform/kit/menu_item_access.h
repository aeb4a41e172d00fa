// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of an item of a LetterMenu: its text without any of its marks (Qt's
// own item leaves every mark but the first), and the letter that runs it.
#pragma once

namespace platform {

// Installs the accessible items of LetterMenu once; later calls do nothing.
void useMenuItemAccess();

} // namespace platform
