// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/status.h"

#include "app/commands/dialog_controls.h"
#include "platform/kit/cpwindow.h"

// Shows a progress dialog from construction until destruction, which activates the main window
// again. Cancel sets a flag that is never reset: the gauge then stands still, though the text can
// still change, and the running command has to poll the flag to stop.
Status::Status(CPWindow& window)
    : CPModelessDialog(StatusDialog::templateName, CPSize{0, 0}), _window(window),
      _gauge(*this, StatusDialog::gauge), _text(*this, StatusDialog::text) {
    showModeless(window);
}

// The main window has the keyboard again.
Status::~Status() {
    _window.activate();
}

void Status::setText(const QString& text) {
    _text.setText(text);
}

void Status::setPercent(double percent) {
    if (!_abort) _gauge.setPercent(long(percent));
}

int Status::evCancelClick() {
    _abort = true;
    return 1;
}
