// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog of the long drawing commands: one line of text, a percentage bar and a
// Cancel button. The command sets the text, moves the bar as it works and asks after each move
// whether Cancel was pressed; the dialog itself never stops anything.
#pragma once

#include "platform/kit/cpdialog.h"

class CPWindow;

class Status : public CPModelessDialog {
public:
    // Shows the dialog at once, over the window, where its template places it.
    explicit Status(CPWindow& window);
    ~Status() override;

    void setText(const QString& text);
    // Shows the percentage truncated toward zero, then dispatches pending events, so that a
    // Cancel clicked before it is seen by the next isAbort. After Cancel it changes nothing.
    void setPercent(double percent);
    int isAbort() const { return _abort; }

protected:
    // Cancel, or Escape: the dialog closes at once, and isAbort is nonzero from now on.
    int evCancelClick() override;

private:
    CPWindow& _window;
    CPPercentBar _gauge;
    CPStatic _text;
    short _abort = 0;
};
