// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs ask for values until they are acceptable.
#pragma once

#include "platform/kit/cpdialog.h"

#include <optional>

class CPWindow;

// Shows the dialog over the window until OK gives a value that `read` accepts: read returns the
// value, or nothing to show the dialog again. The dialog object stays the same, so a refused
// value comes back with the text as the user typed it. Nothing on Cancel.
template <class Read>
auto askUntilAccepted(CPModalDialog& dialog, CPWindow& window, Read&& read) -> decltype(read()) {
    for (;;) {
        if (dialog.showModal(window) != CPDialog::okButton) return std::nullopt;
        if (auto value = read()) return value;
    }
}
