// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of an item of a LetterMenu: its text without any of its marks (Qt's
// own item leaves every mark but the first), the letter that runs it, and whether it is checkable
// and checked.
#pragma once

class QAction;

namespace platform {

// Installs the accessible items of LetterMenu once; later calls do nothing.
void useMenuItemAccess();
// Tells screen readers that the item's check mark changed.
void tellCheckChange(QAction& item);

} // namespace platform
