// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/status.h"

#include "platform/kit/cpwindow.h"

namespace {
constexpr int textId = 101, gaugeId = 103;
}

Status::Status(CPWindow& window)
    : CPModelessDialog(QStringLiteral("Status"), CPSize{0, 0}), _window(window),
      _gauge(*this, gaugeId), _text(*this, textId) {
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
    _abort = 1;
    return 1;
}
