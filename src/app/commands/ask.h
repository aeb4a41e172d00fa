// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs ask for values until they are acceptable.
#pragma once

#include "app/commands/number_field.h"
#include "platform/kit/cp.h"
#include "platform/kit/cpdialog.h"

#include <QString>
#include <optional>
#include <variant>

class CPWindow;

// Why a value was refused: the warning's text, and the edit field to give the keyboard to at the
// next showing (none: the first).
struct Refused {
    QString warning;
    QString edit = {};
};
template <class T> using ReadOrRefused = std::variant<T, Refused>;

// Shows the dialog over the window until OK gives a value that `read` accepts: read returns the
// value, or why it is refused, which a warning tells before the dialog shows again. The dialog
// object stays the same, so a refused value comes back with the text as the user typed it,
// selected. Nothing on Cancel.
template <class Read>
auto askUntilAccepted(CPModalDialog& dialog, CPWindow& window, Read&& read)
    -> std::optional<std::variant_alternative_t<0, decltype(read())>> {
    for (;;) {
        if (dialog.showModal(window) != CPDialog::okButton) return std::nullopt;
        auto value = read();
        if (value.index() == 0) return std::get<0>(std::move(value));
        const Refused& refused = std::get<Refused>(value);
        CP::warning(refused.warning);
        dialog.focusAtNextShowing(refused.edit);
    }
}

// The number in the edit field, or why the field refuses it, worded in the interface's language.
ReadOrRefused<double> readField(const CPEdit& edit, NumberField field);
